"""The bash completion of the program, driven as bash drives it: the words of a command line in
COMP_WORDS, the completion function called, its candidates read from COMPREPLY (it builds them
with compgen). Its options must be exactly those that the program's --help lists.

Usage: test_completion.py PROGRAM COMPLETION_FILE [unittest arguments]
"""

import os
import re
import shlex
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None
COMPLETION = None


def completions(*words, folder=None):
    """The candidates for the last of words, which may be empty, after "quirnax"."""
    line = ["quirnax", *words]
    script = (f"source {shlex.quote(COMPLETION)}\n"
              f"COMP_WORDS=({' '.join(shlex.quote(w) for w in line)})\n"
              f"COMP_CWORD={len(line) - 1}\n"
              "_quirnax\n"
              'printf "%s\\n" "${COMPREPLY[@]}"\n')
    done = subprocess.run(["bash", "--norc", "--noprofile", "-c", script], cwd=folder,
                          capture_output=True, text=True, check=True)
    return sorted(filter(None, done.stdout.split("\n")))


class Completion(unittest.TestCase):
    def test_options_are_those_of_the_help(self):
        help_text = subprocess.run([PROGRAM, "--help"], capture_output=True, text=True,
                                   check=True).stdout
        listed = set(re.findall(r"^\s+(?:(-\w), )?(--[\w-]+)", help_text, re.MULTILINE))
        options = {name for pair in listed for name in pair if name}
        self.assertEqual(set(completions("-")), options)

    def test_words_and_options(self):
        cases = [
            (("--fo",), ["--format"]),
            (("--pl",), ["--plan", "--plan-if"]),
            (("--products", "10", "12", "--format", ""), ["csv", "json", "text"]),
            (("--plan", "--format", "j"), ["json"]),
            (("--plan-if", "144:146", "--lo", ""), ["high", "low"]),
            (("--plan", "--search", "f"), ["f1", "f2"]),
            (("--plan", "--signal", ""), ["f1", "f2"]),
            (("--sig",), ["--signal", "--signal-level"]),
            (("--threshold", ""), []),
            # Values the user types: nothing is offered.
            (("--order", ""), []),
            (("--plan-if", ""), []),
            (("--wanted", ""), []),
            (("--products", "10", "12", "--tone-level", ""), []),
            (("--iip3", ""), []),
            (("--ii",), ["--iip2", "--iip3"]),
            # F1 and F2 are typed too.
            (("--table", ""), []),
        ]
        for words, expected in cases:
            with self.subTest(words=words):
                self.assertEqual(completions(*words), expected)

    def test_files_written_or_read_complete_as_file_names(self):
        with tempfile.TemporaryDirectory() as folder:
            open(os.path.join(folder, "chart.png"), "w").close()
            open(os.path.join(folder, "mixer.csv"), "w").close()
            self.assertEqual(completions("--export", "ch", folder=folder), ["chart.png"])
            self.assertEqual(completions("--plan", "--spurs", "mi", folder=folder), ["mixer.csv"])


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    PROGRAM, COMPLETION = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]])
