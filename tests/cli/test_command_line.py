"""The built program's command line, run as a user runs it: each mode and each error exit, its
exit code, standard output and standard error. Every case runs with no display reachable (the
xcb platform chosen, DISPLAY unset), so a mode that loads the windowing fails visibly.

Usage: test_command_line.py PROGRAM [unittest arguments]
"""

import json
import os
import subprocess
import sys
import unittest

PROGRAM = None  # set from the command line

NO_DISPLAY = {"QT_QPA_PLATFORM": "xcb", "DISPLAY": None, "WAYLAND_DISPLAY": None}

TABLE_10_12 = """\
name  expression   value
IM2   f2 - f1      2.000
IM3   2*f1 - f2    8.000
IM3   2*f2 - f1   14.000
IM2   f1 + f2     22.000
OF1   2*f1        20.000
OF2   2*f2        24.000
OF3   3*f1        30.000
      Teilung      0.300
"""

# The window shows " < 0  " and "  0!  " in place of negative and zero values; the command line
# gives the same texts without their blanks.
TABLE_10_25_CSV = (
    "name,expression,value\r\n"
    "IM2,f2 - f1,15.000\r\n"
    "IM3,2*f1 - f2,< 0\r\n"
    "IM3,2*f2 - f1,40.000\r\n"
    "IM2,f1 + f2,35.000\r\n"
    "OF1,2*f1,20.000\r\n"
    "OF2,2*f2,50.000\r\n"
    "OF3,3*f1,30.000\r\n"
    ",Teilung,0.420\r\n")

# (name, arguments, environment changes, exit code, standard output or a check of it,
#  standard error)
CASES = [
    ("help", ["--help"], {}, 0, lambda out: out.startswith("Usage: quirnax [F1 F2]\n"), ""),
    ("short help", ["-h"], {}, 0, lambda out: "Examples:\n" in out, ""),
    ("version", ["--version"], {}, 0, "quirnax 1.0\n", ""),
    ("unknown long option", ["--frob", "10", "12"], {}, 2, "",
     "quirnax: unknown option --frob; see quirnax --help\n"),
    ("unknown short option", ["-x"], {}, 2, "",
     "quirnax: unknown option -x; see quirnax --help\n"),
    ("window without a display", [], {}, 1, "",
     "quirnax: cannot open the display: DISPLAY is not set\n"),
    ("window with an unreachable display", ["10", "12"], {"DISPLAY": ":59999"}, 1, "",
     "quirnax: cannot open the display \":59999\" (DISPLAY)\n"),
    ("window with one input", ["10"], {}, 2, "", "quirnax: F1 and F2 are both needed\n"),
    ("table", ["--table", "10", "12"], {}, 0, TABLE_10_12, ""),
    ("table read as typed: comma, leading point, exponent",
     ["--table", "10,0", "1.2e1"], {}, 0, TABLE_10_12, ""),
    ("table as CSV", ["--table", "10", "25", "--format", "csv"], {}, 0, TABLE_10_25_CSV, ""),
    ("table as JSON", ["--format", "json", "--table", "10", "20"], {}, 0,
     lambda out: json.loads(out)["rows"][1] == {
         "name": "IM3", "expression": "2*f1 - f2", "value": 0, "text": "0!"}
     and json.loads(out)["rows"][7]["value"] == 0.41, ""),
    ("input that is not a number", ["--table", "12,5x", "14"], {}, 2, "",
     "quirnax: F1: \"12,5x\" is not a number\n"),
    ("F2 not a number", ["--table", "10", ""], {}, 2, "",
     "quirnax: F2: \"\" is not a number\n"),
    ("F1 not below F2", ["--table", "12", "12"], {}, 1, "", "quirnax: F2 muß > F1 sein!\n"),
    ("table without inputs", ["--table"], {}, 2, "", "quirnax: F1 and F2 are both needed\n"),
    ("three inputs", ["--table", "1", "2", "3"], {}, 2, "",
     "quirnax: more than the two inputs F1 and F2\n"),
    ("unknown format", ["--table", "10", "12", "--format", "xml"], {}, 2, "",
     "quirnax: --format: \"xml\" is none of text, csv, json\n"),
    ("format without a value", ["--table", "10", "12", "--format"], {}, 2, "",
     "quirnax: Missing value after '--format'. See quirnax --help.\n"),
    ("option of another mode", ["--table", "10", "12", "--order", "3"], {}, 2, "",
     "quirnax: --order needs --products\n"),
    ("two modes", ["--table", "--products", "10", "12"], {}, 2, "",
     "quirnax: --table, --products and --export exclude each other\n"),
]


def run(arguments, changes):
    env = dict(os.environ, LC_ALL="C.UTF-8")
    for name, value in {**NO_DISPLAY, **changes}.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return subprocess.run([PROGRAM, *arguments], env=env, capture_output=True, timeout=30)


class CommandLine(unittest.TestCase):
    def test_modes_and_exits(self):
        for name, arguments, changes, code, out, err in CASES:
            with self.subTest(name, arguments=arguments):
                completed = run(arguments, changes)
                stdout = completed.stdout.decode()
                stderr = completed.stderr.decode()
                self.assertEqual(completed.returncode, code, stderr)
                self.assertEqual(stderr, err)
                if callable(out):
                    self.assertTrue(out(stdout), stdout)
                else:
                    self.assertEqual(stdout, out)


def main():
    global PROGRAM
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    PROGRAM = sys.argv.pop(1)
    unittest.main()


if __name__ == "__main__":
    main()
