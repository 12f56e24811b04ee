#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the folders under src/ include only what lies below them.

Usage: layering_check.py SRC_DIR [QT_WIDGETS_INCLUDE_DIR]
Exit status 1 with one line per problem. Every folder belongs to a layer of LAYERS (a
subfolder to its nearest listed parent); an include may point down a layer or sideways, never
up, never round in a circle, and never from one program into another. Folders in
WITHOUT_WIDGETS reach no Qt Widgets header, not even through another header of the tree: those
are the libraries and program layers that link Qt Core (or Qt Gui) only.
"""
import os
import re
import sys

# Lowest first. A new folder goes into the lowest layer that holds everything it includes.
LAYERS = [
    ["base"],
    ["store", "speech"],
    ["compliments"],
    ["settings"],
    ["speech-ui", "widgets", "platform"],
    ["kudorix/logic", "saver/motion"],
    ["saver/logic"],
    ["kudorix/ui", "saver/ui"],
    ["kudorix", "saver", "kudora-db", "build-tools"],
]
# Each program's own folders; a program uses the libraries, never another program's parts.
PROGRAMS = ["kudorix", "saver", "kudora-db", "build-tools"]
WITHOUT_WIDGETS = ["base", "store", "compliments", "settings", "speech", "kudorix/logic",
                   "saver/logic", "saver/motion"]

SOURCE_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


class Tree:
    """The sources under one folder, with what each includes."""

    def __init__(self, src, layers):
        self.src = src
        self.layer_of = {folder: n for n, row in enumerate(layers) for folder in row}
        self.files = {}  # path relative to src -> [(kind, name)]
        for root, dirs, names in os.walk(src):
            dirs.sort()
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.relpath(os.path.join(root, name), src)
                    with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                        self.files[path] = INCLUDE.findall(f.read())

    def unit(self, path):
        """The listed folder a file belongs to: its nearest listed parent."""
        folder = os.path.dirname(path)
        while folder:
            if folder in self.layer_of:
                return folder
            folder = os.path.dirname(folder)
        return None

    def resolve(self, path, kind, name):
        """The tree's own header an include names, or None for a system or generated one."""
        if kind != '"':
            return None
        for candidate in (os.path.normpath(os.path.join(os.path.dirname(path), name)),
                          os.path.normpath(name)):
            if candidate in self.files:
                return candidate
        return None


def program_of(unit, programs):
    top = unit.split("/")[0]
    return top if top in programs else None


def find_circle(edges):
    """One circle among the folders as a list that ends where it starts, or None."""
    state = {}

    def visit(node, trail):
        state[node] = "open"
        trail.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                return trail[trail.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt, trail)
                if found:
                    return found
        trail.pop()
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node, [])
            if found:
                return found
    return None


def check(src, widget_headers, layers=LAYERS, programs=PROGRAMS, without_widgets=WITHOUT_WIDGETS):
    tree = Tree(src, layers)
    problems = []
    # Down-pointing includes cannot close a circle, and one through an upward include is told
    # as that: only the sideways ones are searched.
    sideways = {}
    for path in sorted(tree.files):
        unit = tree.unit(path)
        if unit is None:
            problems.append(f"{path}: its folder is in no layer; add it to LAYERS in {__file__}")
            continue
        for kind, name in tree.files[path]:
            target = tree.resolve(path, kind, name)
            other = tree.unit(target) if target else None
            if other is None or other == unit:
                continue
            if tree.layer_of[other] > tree.layer_of[unit]:
                problems.append(f"{path}: includes {name}, which lies up a layer "
                                f"({other} is above {unit})")
            elif tree.layer_of[other] == tree.layer_of[unit]:
                sideways.setdefault(unit, set()).add(other)
            own, theirs = program_of(unit, programs), program_of(other, programs)
            if own and theirs and own != theirs:
                problems.append(f"{path}: includes {name}, a part of the program {theirs}")
    circle = find_circle(sideways)
    if circle:
        problems.append("the folders include each other round in a circle: " + " -> ".join(circle))

    def widget_include(path, seen):
        """The first widget header a file reaches, as the chain of includes that gets there."""
        for kind, name in tree.files[path]:
            if name.split("/")[0] == "QtWidgets" or (
                    kind == "<" and os.path.basename(name) in widget_headers):
                return [name]
            target = tree.resolve(path, kind, name)
            if target and target not in seen:
                seen.add(target)
                chain = widget_include(target, seen)
                if chain:
                    return [name] + chain
        return None

    for path in sorted(tree.files):
        if tree.unit(path) in without_widgets:
            chain = widget_include(path, {path})
            if chain:
                through = f" through {' -> '.join(chain[:-1])}" if len(chain) > 1 else ""
                problems.append(f"{path}: reaches the widget header {chain[-1]}{through}, but "
                                "its folder links no widgets")
    return problems


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    widgets_dir = argv[2] if len(argv) == 3 else ""
    widget_headers = set(os.listdir(widgets_dir)) if widgets_dir else set()
    problems = check(argv[1], widget_headers)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
