#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kudora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layering check on small trees: each fault it is there for is found; a sound tree passes."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layering_check  # noqa: E402

LAYERS = [["base"], ["store", "speech"], ["widgets"], ["app/logic"], ["app/ui"],
          ["app", "tool"]]
PROGRAMS = ["app", "tool"]
WITHOUT_WIDGETS = ["base", "store", "speech", "app/logic"]
WIDGET_HEADERS = {"QWidget", "qwidget.h", "QDialog"}

# A sound tree: every include points down or sideways, widgets only where they are linked.
SOUND = {
    "base/Numbers.h": "#include <QString>\n",
    "store/Store.h": '#include "base/Numbers.h"\n',
    "speech/Speech.h": '#include "base/Numbers.h"\n#include "store/Store.h"\n',
    "widgets/Button.h": '#include "base/Numbers.h"\n#include <QWidget>\n',
    "app/logic/Core.h": '#include "speech/Speech.h"\n#include <QObject>\n',
    "app/logic/Core.cpp": '#include "app/logic/Core.h"\n#include "Local.h"\n',
    "app/logic/Local.h": "",
    "app/ui/Window.h": '#include "app/logic/Core.h"\n#include "widgets/Button.h"\n',
    "app/main.cpp": '#include "app/ui/Window.h"\n#include "KudoraVersion.h"\n',
    "tool/main.cpp": '#include "store/Store.h"\n',
}

# Name, files added to the sound tree, what the one problem says.
FAULTS = [
    ("up a layer", {"base/Numbers.cpp": '#include "store/Plain.h"\n', "store/Plain.h": ""},
     "base/Numbers.cpp: includes store/Plain.h, which lies up a layer (store is above base)"),
    ("program logic up into its windows",
     {"app/logic/Core.cpp": '#include "app/ui/Plain.h"\n', "app/ui/Plain.h": ""},
     "which lies up a layer (app/ui is above app/logic)"),
    ("a circle sideways", {"store/Store.cpp": '#include "speech/Speech.h"\n'},
     "round in a circle: speech -> store -> speech"),
    ("one program into another", {"tool/main.cpp": '#include "app/logic/Core.h"\n'},
     "tool/main.cpp: includes app/logic/Core.h, a part of the program app"),
    ("a widget header in logic", {"app/logic/Timer.cpp": "#include <QDialog>\n"},
     "app/logic/Timer.cpp: reaches the widget header QDialog"),
    ("a widget header by its module's path",
     {"speech/About.cpp": "#include <QtWidgets/QMessageBox>\n"},
     "speech/About.cpp: reaches the widget header QtWidgets/QMessageBox"),
    ("a widget header through a lower header",
     {"app/logic/Timer.cpp": '#include "widgets/Button.h"\n'},
     "reaches the widget header QWidget through widgets/Button.h, but"),
    ("a folder in no layer", {"extra/Thing.h": ""}, "extra/Thing.h: its folder is in no layer"),
]


def run(files):
    with tempfile.TemporaryDirectory() as src:
        for path, text in files.items():
            os.makedirs(os.path.join(src, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(src, path), "w", encoding="utf-8") as f:
                f.write(text)
        return layering_check.check(src, WIDGET_HEADERS, LAYERS, PROGRAMS, WITHOUT_WIDGETS)


class LayeringCheck(unittest.TestCase):
    def test_sound_tree_passes(self):
        self.assertEqual(run(SOUND), [])

    def test_each_fault_is_found(self):
        for name, added, expected in FAULTS:
            with self.subTest(name):
                problems = run({**SOUND, **added})
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])

    def test_subfolder_belongs_to_its_listed_parent(self):
        # A library's own parts (platform/x11 beside platform) include each other freely.
        problems = run({**SOUND, "widgets/x11/Tray.h": '#include "widgets/Button.h"\n',
                        "widgets/Button.cpp": '#include "widgets/x11/Tray.h"\n'})
        self.assertEqual(problems, [])


if __name__ == "__main__":
    unittest.main()
