#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks translation files: every text translated, placeholders kept, accelerators distinct.

Usage: translations_check.py FILE.ts...   Exit status 1 with one line per problem.
Two texts of one context (one window or dialog) whose English accelerators differ must not
share one in the translation: a letter that opens two controls is a trap for keyboard users.
"""
import re
import sys
import xml.etree.ElementTree as ET

ACCELERATOR = re.compile(r"&([^&\s])")
PLACEHOLDER = re.compile(r"%(?:\d+|n)")


def accelerator(text):
    match = ACCELERATOR.search(text.replace("&&", ""))
    return match.group(1).lower() if match else None


def translations_of(message):
    node = message.find("translation")
    if node is None:
        return None, []
    forms = [f.text or "" for f in node.findall("numerusform")]
    return node, forms if forms else [node.text or ""]


def check(path):
    problems = []
    root = ET.parse(path).getroot()
    for context in root.findall("context"):
        name = context.findtext("name")
        keys = {}
        for message in context.findall("message"):
            source = message.findtext("source") or ""
            node, texts = translations_of(message)
            where = f"{path}: {name}: \"{source}\""
            kind = node.get("type") if node is not None else "missing"
            if kind in ("vanished", "obsolete"):
                continue
            if node is None or kind == "unfinished" or not any(t.strip() for t in texts):
                problems.append(f"{where}: not translated")
                continue
            wanted = sorted(set(PLACEHOLDER.findall(source)) - {"%n"})
            for text in texts:
                if sorted(set(PLACEHOLDER.findall(text)) - {"%n"}) != wanted:
                    problems.append(f"{where}: placeholders {wanted} not kept in \"{text}\"")
            if message.get("numerus") == "yes" and not any("%n" in t for t in texts):
                problems.append(f"{where}: the count %n is lost")
            english = accelerator(source)
            if english is None:
                continue
            translated = accelerator(texts[0])
            if translated is None:
                problems.append(f"{where}: the accelerator is lost in \"{texts[0]}\"")
                continue
            keys.setdefault(translated, []).append((english, source, texts[0]))
        for key, users in keys.items():
            if len({english for english, _, _ in users}) > 1:
                listed = ", ".join(f"\"{t}\"" for _, _, t in users)
                problems.append(f"{path}: {name}: &{key} opens more than one control: {listed}")
    return problems


def main(paths):
    problems = [p for path in paths for p in check(path)]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
