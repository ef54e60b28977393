"""The built program's command line, run as a user runs it: each mode and each error exit, its
exit code, standard output and standard error. Every case runs with no display reachable (the
xcb platform chosen, DISPLAY unset), so a mode that loads the windowing fails visibly.

Usage: test_command_line.py PROGRAM [unittest arguments]
"""

import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest
from dataclasses import dataclass, field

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

PRODUCTS_10_12 = """\
frequency  order  m   n  expression
    2.000      2  1  -1  f2 - f1
    8.000      3  2  -1  2*f1 - f2
   10.000      1  1   0  f1
   12.000      1  0   1  f2
   14.000      3  1  -2  2*f2 - f1
   20.000      2  2   0  2*f1
   22.000      2  1   1  f1 + f2
   24.000      2  0   2  2*f2
   30.000      3  3   0  3*f1
   32.000      3  2   1  2*f1 + f2
   34.000      3  1   2  f1 + 2*f2
   36.000      3  0   3  3*f2
"""

PRODUCTS_10_12_BAND_20_24 = """\
Products of order 1 to 5 from 20.000 to 24.000 MHz: 3
frequency  order  m  n  expression
   20.000      2  2  0  2*f1
   22.000      2  1  1  f1 + f2
   24.000      2  0  2  2*f2
"""


@dataclass
class Case:
    name: str
    arguments: list
    code: int
    out: object = ""  # the standard output, or a check of it
    err: str = ""
    env: dict = field(default_factory=dict)  # changes to the environment, None to remove
    files: dict = field(default_factory=dict)  # file name: PNG size, or None for no file
    stdout_file: str = None  # a file that takes the standard output in place of the test


CASES = [
    Case("help", ["--help"], 0, lambda out: out.startswith("Usage: quirnax [F1 F2]\n")),
    Case("short help", ["-h"], 0, lambda out: "Examples:\n" in out),
    Case("version", ["--version"], 0, "quirnax 1.0\n"),
    Case("unknown long option", ["--frob", "10", "12"], 2,
         err="quirnax: unknown option --frob; see quirnax --help\n"),
    Case("unknown short option", ["-x"], 2,
         err="quirnax: unknown option -x; see quirnax --help\n"),
    Case("window without a display", [], 1,
         err="quirnax: cannot open the display: DISPLAY is not set\n"),
    Case("window with an unreachable display", ["10", "12"], 1, env={"DISPLAY": ":59999"},
         err="quirnax: cannot open the display \":59999\" (DISPLAY)\n"),
    Case("window with one input", ["10"], 2, err="quirnax: F1 and F2 are both needed\n"),
    Case("window with an input that is not a number", ["abc", "12"], 2,
         err="quirnax: F1: \"abc\" is not a number\n"),
    Case("table", ["--table", "10", "12"], 0, TABLE_10_12),
    Case("table read as typed: comma, exponent", ["--table", "10,0", "1.2e1"], 0, TABLE_10_12),
    Case("table as CSV", ["--table", "10", "25", "--format", "csv"], 0, TABLE_10_25_CSV),
    Case("table as JSON", ["--format", "json", "--table", "10", "20"], 0,
         lambda out: json.loads(out)["rows"][1] == {
             "name": "IM3", "expression": "2*f1 - f2", "value": 0, "text": "0!"}
         and json.loads(out)["rows"][7]["value"] == 0.41),
    Case("input that is not a number", ["--table", "12,5x", "14"], 2,
         err="quirnax: F1: \"12,5x\" is not a number\n"),
    Case("F2 not a number", ["--table", "10", ""], 2, err="quirnax: F2: \"\" is not a number\n"),
    Case("F1 not below F2", ["--table", "12", "12"], 1, err="quirnax: F2 muß > F1 sein!\n"),
    Case("table without inputs", ["--table"], 2, err="quirnax: F1 and F2 are both needed\n"),
    Case("three inputs", ["--table", "1", "2", "3"], 2,
         err="quirnax: more than the two inputs F1 and F2\n"),
    Case("unknown format", ["--table", "10", "12", "--format", "xml"], 2,
         err="quirnax: --format: \"xml\" is none of text, csv, json\n"),
    Case("format without a value", ["--table", "10", "12", "--format"], 2,
         err="quirnax: Missing value after '--format'. See quirnax --help.\n"),
    # Each option that belongs to some modes, in every mode it does not belong to.
    Case("order beside table", ["--table", "10", "12", "--order", "3"], 2,
         err="quirnax: --order needs --products\n"),
    Case("order beside export", ["--export", "{folder}/chart.png", "10", "12", "--order", "3"],
         2, err="quirnax: --order needs --products\n", files={"chart.png": None}),
    Case("order for the window", ["10", "12", "--order", "3"], 2,
         err="quirnax: --order needs --products\n"),
    Case("band beside table", ["--table", "10", "12", "--band", "20:24"], 2,
         err="quirnax: --band needs --products\n"),
    Case("band beside export", ["--export", "{folder}/chart.png", "10", "12", "--band", "20:24"],
         2, err="quirnax: --band needs --products\n", files={"chart.png": None}),
    Case("band for the window", ["--band", "20:24"], 2,
         err="quirnax: --band needs --products\n"),
    Case("format beside export", ["--export", "{folder}/chart.png", "10", "12", "--format",
         "csv"], 2, err="quirnax: --format needs --table or --products\n",
         files={"chart.png": None}),
    Case("format for the window", ["10", "12", "--format", "text"], 2,
         err="quirnax: --format needs --table or --products\n"),
    Case("scale beside table", ["--table", "10", "12", "--scale", "2"], 2,
         err="quirnax: --scale needs --export\n"),
    Case("scale beside products", ["--products", "10", "12", "--scale", "2"], 2,
         err="quirnax: --scale needs --export\n"),
    Case("scale for the window", ["--scale", "1", "10", "12"], 2,
         err="quirnax: --scale needs --export\n"),
    Case("two modes", ["--table", "--products", "10", "12"], 2,
         err="quirnax: --table, --products and --export exclude each other\n"),
    # A short report fails when it is flushed, a long one (the products up to order 25, some
    # 25 kB) already while it is written.
    Case("table to a full standard output", ["--table", "10", "12"], 1,
         err="quirnax: cannot write to standard output\n", stdout_file="/dev/full"),
    Case("products to a full standard output", ["--products", "10", "12", "--order", "25"], 1,
         err="quirnax: cannot write to standard output\n", stdout_file="/dev/full"),
    Case("products", ["--products", "10", "12"], 0, PRODUCTS_10_12),
    Case("products in a band", ["--products", "10", "12", "--order", "5", "--band", "20:24"], 0,
         PRODUCTS_10_12_BAND_20_24),
    Case("no products in the band", ["--products", "10", "12", "--band", "20.5:21,5"], 0,
         "Products of order 1 to 3 from 20.500 to 21.500 MHz: none\n"),
    Case("products as CSV", ["--products", "10", "25", "--order", "1", "--format", "csv"], 0,
         "frequency,order,m,n,expression\r\n10.000,1,1,0,f1\r\n25.000,1,0,1,f2\r\n"),
    Case("products as JSON", ["--products", "0.1", "0.3", "--order", "25", "--band", "0:1",
         "--format", "json"], 0,
         lambda out: json.loads(out)["band"] == {"low": 0, "high": 1}
         and len(json.loads(out)["products"]) > 0
         and {"frequency": 0.1, "text": "0.100", "order": 1, "m": 1, "n": 0,
              "expression": "f1"} in json.loads(out)["products"]),
    Case("order beyond 25", ["--products", "10", "12", "--order", "26"], 2,
         err="quirnax: --order: \"26\" is not a whole number from 1 to 25\n"),
    Case("band the wrong way round", ["--products", "10", "12", "--band", "5:4"], 2,
         err="quirnax: --band: \"5:4\" ends below its start\n"),
    Case("band without a colon", ["--products", "10", "12", "--band", "5"], 2,
         err="quirnax: --band: \"5\" is not LO:HI in MHz\n"),
    Case("export at scale 2", ["--export", "{folder}/chart.png", "10", "12", "--scale", "2"], 0,
         files={"chart.png": (1280, 930)}),
    Case("export into a folder that does not exist", ["--export", "{folder}/no/chart.png", "10",
         "12"], 1, err="quirnax: cannot write {folder}/no/chart.png: No such file or directory\n"),
    Case("export refused", ["--export", "{folder}/chart.png", "12", "10"], 1,
         err="quirnax: F2 muß > F1 sein!\n", files={"chart.png": None}),
    Case("export at a scale beyond 4", ["--export", "{folder}/chart.png", "1", "2", "--scale",
         "5"], 2, err="quirnax: --scale: \"5\" is not a whole number from 1 to 4\n",
         files={"chart.png": None}),
]


def png_size(path):
    with open(path, "rb") as file:
        header = file.read(24)
    assert header.startswith(b"\x89PNG\r\n\x1a\n"), f"{path} is no PNG file"
    return struct.unpack(">II", header[16:24])


def run(arguments, changes, runtime_dir, stdout_file=None):
    env = dict(os.environ, LC_ALL="C.UTF-8", XDG_RUNTIME_DIR=runtime_dir)
    for name, value in {**NO_DISPLAY, **changes}.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    if stdout_file is None:
        return subprocess.run([PROGRAM, *arguments], env=env, capture_output=True, timeout=30)
    with open(stdout_file, "wb") as stdout:
        completed = subprocess.run([PROGRAM, *arguments], env=env, stdout=stdout,
                                   stderr=subprocess.PIPE, timeout=30)
    completed.stdout = b""
    return completed


class CommandLine(unittest.TestCase):
    def test_modes_and_exits(self):
        for case in CASES:
            with self.subTest(case.name, arguments=case.arguments), \
                    tempfile.TemporaryDirectory(prefix="quirnax-cli-") as folder:
                os.chmod(folder, 0o700)
                arguments = [argument.format(folder=folder) for argument in case.arguments]
                completed = run(arguments, case.env, folder, case.stdout_file)
                stdout = completed.stdout.decode()
                stderr = completed.stderr.decode()
                self.assertEqual(completed.returncode, case.code, stderr)
                self.assertEqual(stderr, case.err.format(folder=folder))
                if callable(case.out):
                    self.assertTrue(case.out(stdout), stdout)
                else:
                    self.assertEqual(stdout, case.out)
                for name, size in case.files.items():
                    path = os.path.join(folder, name)
                    if size is None:
                        self.assertFalse(os.path.exists(path), f"{name} written")
                    else:
                        self.assertEqual(png_size(path), size)


def main():
    global PROGRAM
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    PROGRAM = sys.argv.pop(1)
    unittest.main()


if __name__ == "__main__":
    main()
