#!/usr/bin/env python3
"""The layer checker on small made-up trees: each offence it must name, and
what it must let pass."""
import os
import sys
import tempfile
import unittest

# The checker is imported from the source tree, which must not gain a cache.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import check_layers  # noqa: E402

ORDER = """# lowest first
base   base
middle middle
top    app/top
"""


class Tree:
    """A source tree of three libraries (base, middle, app/top) and the
    build's record of them; each case edits files, links or the order."""

    def __init__(self, root):
        self.root = root
        self.order = ORDER
        self.links = {"base": [], "middle": ["velko_base", "m"], "top": ["velko_middle", "velko_base", "PkgConfig::X"]}
        self.dirs = {"base": "base", "middle": "middle", "top": "app/top"}
        self.files = {
            "base/b.h": "#pragma once\n",
            "base/b.cpp": '#include "base/b.h"\n',
            "middle/m.h": '#pragma once\n#include "base/b.h"\n',
            "middle/m.cpp": '#include "middle/m.h"\n#include <vector>\n',
            "middle/sub/only_header.h": "#pragma once\n",
            "app/top/t.h": "#pragma once\n",
            "app/top/t.cpp": '#include "app/top/t.h"\n#include "middle/m.h"\n#include "middle/sub/only_header.h"\n',
            "app/top/tests/t_test.cpp": '#include "app/top/t.h"\n',
            "base/tests/fixture.h": '#include "app/top/t.h"\n',
        }

    def run(self):
        for rel, text in self.files.items():
            path = os.path.join(self.root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        order = os.path.join(self.root, "order.txt")
        with open(order, "w") as f:
            f.write(self.order)
        targets = os.path.join(self.root, "targets.txt")
        with open(targets, "w") as f:
            for name, folder in self.dirs.items():
                sources = [os.path.join(self.root, rel) for rel in self.files
                           if rel.endswith(".cpp") and os.path.dirname(rel) == folder]
                f.write(f"library {name}\ndir {os.path.join(self.root, folder)}\n"
                        f"links {';'.join(self.links[name])}\nsources {';'.join(sources)}\n")
        return check_layers.check(order, targets, self.root)


class LayerChecker(unittest.TestCase):
    def tree(self):
        d = tempfile.TemporaryDirectory()
        self.addCleanup(d.cleanup)
        return Tree(d.name)

    def test_a_tree_that_keeps_the_order_passes(self):
        # Downward links and includes, links that are not velko_ libraries,
        # standard headers and test folders are all allowed.
        self.assertEqual(self.tree().run(), [])

    def test_each_offence_is_named(self):
        def upward_link(t):
            t.links["base"].append("velko_top")

        def upward_include_in_a_source(t):
            t.files["base/b.cpp"] += '#include "middle/m.h"\n'

        def upward_include_in_a_header(t):
            t.files["middle/m.h"] += '  #  include "app/top/t.h"\n'

        def include_of_a_header_only_folder(t):
            t.files["base/b.h"] += '#include "middle/sub/only_header.h"\n'

        def unlisted_library(t):
            t.order = ORDER.replace("middle middle\n", "")

        def wrong_folder(t):
            t.order = ORDER.replace("app/top", "top")

        def listed_twice(t):
            t.order = ORDER + "base base\n"

        def listed_but_not_built(t):
            t.order = ORDER + "ghost ghost\n"

        cases = [
            (upward_link, "velko_base links velko_top, which is listed above it"),
            (upward_include_in_a_source, "base/b.cpp:2: velko_base includes middle/m.h of velko_middle"),
            (upward_include_in_a_header, "middle/m.h:3: velko_middle includes app/top/t.h of velko_top"),
            (include_of_a_header_only_folder, "base/b.h:2: velko_base includes middle/sub/only_header.h of velko_middle"),
            (unlisted_library, "velko_middle (built in middle) is not listed"),
            (wrong_folder, "velko_top is built in app/top, but"),
            (listed_twice, "base is listed twice"),
            (listed_but_not_built, "lists ghost, which the build does not declare"),
        ]
        for edit, expected in cases:
            with self.subTest(edit.__name__):
                t = self.tree()
                edit(t)
                errors = t.run()
                self.assertEqual(len(errors), 1, errors)
                self.assertIn(expected, errors[0])

    def test_the_order_decides_not_the_folder_names(self):
        # The same tree with middle and top swapped in the order: each of
        # top's uses of middle is now upward.
        t = self.tree()
        t.order = "base base\ntop app/top\nmiddle middle\n"
        errors = t.run()
        self.assertIn("velko_top links velko_middle, which is listed above it", errors)
        self.assertEqual(sum("velko_top includes middle/" in e for e in errors), 2, errors)
        self.assertEqual(len(errors), 3, errors)


if __name__ == "__main__":
    unittest.main()
