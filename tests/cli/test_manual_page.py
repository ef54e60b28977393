"""The manual page written from the program's --help: its sections in their usual order, the exit
status a section of its own, and the planner's options and examples in it.

Usage: test_manual_page.py MANUAL_PAGE_GZ
"""

import gzip
import re
import sys
import unittest

PAGE = None


class ManualPage(unittest.TestCase):
    def setUp(self):
        with gzip.open(PAGE, "rt", encoding="utf-8") as page:
            self.text = page.read()
        self.sections = re.findall(r'^\.SH "?([^"\n]+)"?$', self.text, re.MULTILINE)

    def section(self, name):
        start = self.text.index(f"\n.SH {name}\n" if " " not in name else f'\n.SH "{name}"\n')
        end = self.text.find("\n.SH ", start + 1)
        return self.text[start:end if end >= 0 else None]

    def test_sections_in_order_with_the_exit_status_its_own(self):
        self.assertEqual(self.sections, ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS",
                                         "EXAMPLES", "EXIT STATUS"])
        self.assertNotIn("Exit status", self.section("EXAMPLES"))
        exit_status = self.section("EXIT STATUS")
        for code in ("0", "1", "2"):
            self.assertIn(f".TP\n{code}\n", exit_status)

    def test_two_tone_options_and_example(self):
        options = self.section("OPTIONS")
        for option in ("tone\\-level", "iip2", "iip3"):
            self.assertIn(f"\\fB\\-\\-{option}\\fR", options)
        self.assertIn("quirnax \\-\\-products 10 10.1 \\-\\-tone\\-level \\-10",
                      self.section("EXAMPLES"))

    def test_planner_options_and_examples(self):
        options = self.section("OPTIONS")
        for option in ("plan", "plan\\-if", "wanted", "guard", "search", "if", "bandwidth", "lo"):
            self.assertIn(f"\\fB\\-\\-{option}\\fR", options)
        examples = self.section("EXAMPLES")
        self.assertIn("quirnax \\-\\-plan 100:130 144:146 \\-\\-band 28:30", examples)
        self.assertIn("quirnax \\-\\-plan\\-if 144:146 \\-\\-if 1:140 \\-\\-bandwidth 0.5", examples)

    def test_level_options_and_example(self):
        options = self.section("OPTIONS")
        for option in ("spurs", "signal", "signal\\-level", "threshold"):
            self.assertIn(f"\\fB\\-\\-{option}\\fR", options)
        self.assertIn("\\-\\-spurs mixer.csv \\-\\-threshold 70\n", self.section("EXAMPLES"))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    PAGE = sys.argv.pop(1)
    unittest.main()
