#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that a user who types the program's name in a menu's search gets the program first.

Usage: menu_search_check.py TERM FIRST.desktop OTHER.desktop...   Exit status 1 with one line
per language in which another entry comes before FIRST.

The ranking is Budgie's (its menu starts the first entry on Enter): a name with a word that
begins with the term scores 0, any other name its edit distance from the term; one point less
where the generic name, the comment or the command holds the term, one less where a keyword
does; the lowest score comes first, equal scores by name.
"""
import re
import sys


def entry(path):
    """The [Desktop Entry] group's keys, localised keys included."""
    keys, group = {}, None
    with open(path, encoding="utf-8") as file:
        for line in file:
            line = line.rstrip("\n")
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                keys[key.strip()] = value.strip()
    return keys


def localised(keys, key, language):
    return keys.get(f"{key}[{language}]", keys.get(key)) if language else keys.get(key)


def distance(a, b):
    row = list(range(len(b) + 1))
    for i, ca in enumerate(a, 1):
        previous, row[0] = row[0], i
        for j, cb in enumerate(b, 1):
            previous, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, previous + (ca != cb))
    return row[-1]


def starts_a_word(term, text):
    return any(word.startswith(term) for word in re.split(r"[^\w]+", text))


def score(keys, term, language):
    name = localised(keys, "Name", language).lower()
    value = 0 if starts_a_word(term, name) else distance(name, term)
    fields = [localised(keys, k, language) for k in ("GenericName", "Comment")] + [keys.get("Exec")]
    if any(term in f.lower() for f in fields if f):
        value -= 1
    keywords = (localised(keys, "Keywords", language) or "").lower().split(";")
    if any(term in k for k in keywords if k):
        value -= 1
    return value, name


def main(term, first, others):
    term = term.lower()
    entries = {path: entry(path) for path in [first] + others}
    languages = {""} | {
        m.group(1) for keys in entries.values() for k in keys if (m := re.match(r"\w+\[(\w+)\]", k))
    }
    problems = []
    for language in sorted(languages):
        ranked = sorted(entries, key=lambda path: score(entries[path], term, language))
        if ranked[0] != first:
            problems.append(f"{language or 'untranslated'}: \"{term}\" finds {ranked[0]} before "
                            f"{first}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
