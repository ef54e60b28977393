"""The built program's command line, run as a user runs it: each mode and each error exit, its
exit code, standard output and standard error. Every case runs with no display reachable (the
xcb platform chosen, DISPLAY unset), so a mode that loads the windowing fails visibly.

Usage: test_command_line.py PROGRAM [unittest arguments]
"""

import html
import json
import os
import resource
import shlex
import shutil
import signal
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

# Two tones at -10 dBm into an amplifier with IIP2 +40 and IIP3 +20 dBm, worked out by hand:
# f1 + f2 at -20 - 40, 2*f1 6.02 dB below that; the order-4 products have no level.
TWO_TONES = ["--products", "10", "10.1", "--tone-level", "-10"]
TWO_TONE_LEVELS_TEXT = """\
Products of order 1 to 4 from 19.000 to 21.000 MHz: 5
frequency  order  m   n  expression  level_dbm
   19.900      4  3  -1  3*f1 - f2           \u2013
   20.000      2  2   0  2*f1           -66.02
   20.100      2  1   1  f1 + f2        -60.00
   20.200      2  0   2  2*f2           -66.02
   20.300      4  1  -3  3*f2 - f1           \u2013
"""

# The converter of a 2 m transverter: its LO (F1) searched from 100 to 130 MHz for a 28-30 MHz IF
# and a 144-146 MHz band (F2). 3*f1 - 2*f2 hits the IF from 316/3 to 322/3; 2*f2 - 2*f1 from 129.
PLAN_TRANSVERTER = ["--plan", "100:130", "144:146", "--band", "28:30", "--order", "5",
                    "--wanted", "f2 - f1", "--search", "f1"]
PLAN_TRANSVERTER_TEXT = """\
F1 free in 2 ranges, 27.000000 of 30.000000 MHz

Free:
      from          to      width    proposed     margin  nearest
100.000000  105.333333   5.333333  103.000000   7.000000  3*f1 - 2*f2 (order 5)
107.333334  128.999999  21.666667  118.000000  22.000000  2*f2 - 2*f1 (order 4)

Forbidden:
      from          to     width  products
105.333333  107.333334  2.000000  3*f1 - 2*f2 (order 5)
129.000000  130.000000  1.000000  2*f2 - 2*f1 (order 4)
"""

# A receiver for 144-146 MHz with a 0.5 MHz wide IF and a high LO, its IF searched from 1 to 140.
PLAN_RECEIVER = ["--plan-if", "144:146", "--if", "1:140", "--bandwidth", "0.5", "--order", "5"]
PLAN_RECEIVER_CSV = (
    "kind,from,to,width,exact_from,exact_to,products,proposed,exact_proposed,margin,nearest\r\n"
    "forbidden,1.000000,3.750000,2.750000,1,15/4,"
    "\"rf - lo (order 2, image); 2*lo - 2*rf (order 4)\",,,,\r\n"
    "free,3.750001,46.749999,43.000000,15/4,187/4,,25.000000,25,21.250000,2*lo - 2*rf (order 4)\r\n"
    "forbidden,46.750000,49.916667,3.166667,187/4,599/12,3*rf - 2*lo (order 5),,,,\r\n"
    "free,49.916667,70.999999,21.083333,599/12,71,,60.000000,60,22.000000,2*rf - lo (order 3)\r\n"
    "forbidden,71.000000,74.000000,3.000000,71,74,2*rf - lo (order 3),,,,\r\n"
    "free,74.000001,140.000000,66.000000,74,140,,107.000000,107,33.250000,"
    "3*rf - 2*lo (order 5)\r\n")


# The made-up spur table shipped with the program, and the transverter's LO at order 7 judged by
# it: with the LO as F1 the signal is F2, so 3*f1 - 2*f2 is rated by row 2, column 3 (62 dB),
# 2*f2 - 2*f1 by row 2, column 2 (66 dB), 4*f1 - 3*f2 by row 3, column 4 (75 dB).
SPUR_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "doc",
                          "spur-table-example.csv")
PLAN_LEVELS = ["--plan", "100:130", "144:146", "--band", "28:30", "--order", "7", "--wanted",
               "f2 - f1", "--search", "f1", "--spurs", SPUR_TABLE]
# 4*f1 - 3*f2 reaches the channel in both free ranges at 75 dB: the best is the one whose proposed
# value lies farther from a product. The nearest product's place is known, not its rejection.
PLAN_LEVELS_TEXT = """\
F1 free in 2 ranges, 27.000000 of 30.000000 MHz

Free:
      from          to      width    proposed    margin  nearest                margin_db
100.000000  105.333333   5.333333  103.000000  2.000000  4*f1 - 3*f2 (order 7)         75
107.333334  128.999999  21.666667  118.000000  4.000000  4*f1 - 3*f2 (order 7)         75

Forbidden:
      from          to     width  products
105.333333  107.333334  2.000000  3*f1 - 2*f2 (order 5, 62 dB)
129.000000  130.000000  1.000000  2*f2 - 2*f1 (order 4, 66 dB)

Best free range: 107.333334 to 128.999999, level margin 75 dB
"""
PLAN_LEVELS_CSV = (
    "kind,from,to,width,exact_from,exact_to,products,proposed,exact_proposed,margin,nearest,"
    "margin_db\r\n"
    "free,100.000000,105.333333,5.333333,100,316/3,,103.000000,103,2.000000,"
    "4*f1 - 3*f2 (order 7),75\r\n"
    "forbidden,105.333333,107.333334,2.000000,316/3,322/3,\"3*f1 - 2*f2 (order 5, 62 dB)\",,,,,\r\n"
    "free,107.333334,128.999999,21.666667,322/3,129,,118.000000,118,4.000000,"
    "4*f1 - 3*f2 (order 7),75\r\n"
    "forbidden,129.000000,130.000000,1.000000,129,130,\"2*f2 - 2*f1 (order 4, 66 dB)\",,,,,\r\n"
    "best,107.333334,128.999999,21.666667,322/3,129,,118.000000,118,4.000000,"
    "4*f1 - 3*f2 (order 7),75\r\n")
# The pieces of the searched range where the same products reach the channel, by the pairs there.
PLAN_LEVELS_SEGMENTS = [
    ("100", "201/2", True, False, []),
    ("201/2", "205/2", True, True, [(4, -3)]),
    ("205/2", "316/3", False, False, []),
    ("316/3", "322/3", True, True, [(3, -2)]),
    ("322/3", "115", False, False, []),
    ("115", "117", True, True, [(4, -3)]),
    ("117", "129", False, False, []),
    ("129", "130", True, True, [(2, -2)]),
]
# Each forbidden range by its ends, with its products' expressions and rejections.
def rated_ranges(entries):
    return [(e["from"], e["to"], [(p["expression"], p["rejection_db"]) for p in e["products"]])
            for e in entries]


def segments(plan):
    return [(e["from"], e["to"], e["from_included"], e["to_included"],
             [(p["m"], p["n"]) for p in e["products"]]) for e in plan["segments"]]


# A spur table with one row of rejections, the bad ones by their faults; each file's line 3 is at
# fault but the header's.
GOOD_HEAD = "# made up\nsignal\\lo,0,1,2\n"
BAD_TABLES = [
    ("a cell that is not a number", GOOD_HEAD + "0,,35,x\n", 3, 'cell "x" is not a number'),
    ("a negative cell", GOOD_HEAD + "0,,-35,40\n", 3,
     'cell "-35" is negative; a rejection is 0 dB or more'),
    ("a gap in the LO harmonics", "# made up\nsignal\\lo,0,1,3\n0,,35,40\n", 2,
     'header cell "3" where LO harmonic 2 belongs'),
    ("a gap in the signal harmonics", GOOD_HEAD + "0,,35,40\n2,25,0,35\n", 4,
     'row "2" where signal harmonic 1 belongs'),
    ("a row longer than the header", GOOD_HEAD + "0,,35,40,30\n", 3,
     "the row is longer than the header's 4 cells"),
]


def plan_json(check):
    """A check of the JSON plan: its ranges as (from, to, from_included, to_included)."""
    def ranges(entries):
        return [(e["from"], e["to"], e["from_included"], e["to_included"]) for e in entries]
    return lambda out: check(json.loads(out), ranges)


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
    inputs: dict = field(default_factory=dict)  # file name: text, written before the run


CASES = [
    Case("help", ["--help"], 0, lambda out: out.startswith("Usage: quirnax [F1 F2]\n")),
    Case("short help", ["-h"], 0, lambda out: "Examples:\n" in out),
    Case("version", ["--version"], 0, "quirnax 1.1.0\n"),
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
         err="quirnax: --order needs --products, --plan or --plan-if\n"),
    Case("order beside export", ["--export", "{folder}/chart.png", "10", "12", "--order", "3"],
         2, err="quirnax: --order needs --products, --plan or --plan-if\n", files={"chart.png": None}),
    Case("order for the window", ["10", "12", "--order", "3"], 2,
         err="quirnax: --order needs --products, --plan or --plan-if\n"),
    Case("band beside table", ["--table", "10", "12", "--band", "20:24"], 2,
         err="quirnax: --band needs --products or --plan\n"),
    Case("band beside export", ["--export", "{folder}/chart.png", "10", "12", "--band", "20:24"],
         2, err="quirnax: --band needs --products or --plan\n", files={"chart.png": None}),
    Case("band for the window", ["--band", "20:24"], 2,
         err="quirnax: --band needs --products or --plan\n"),
    Case("format beside export", ["--export", "{folder}/chart.png", "10", "12", "--format",
         "csv"], 2, err="quirnax: --format needs --table, --products, --plan or --plan-if\n",
         files={"chart.png": None}),
    Case("format for the window", ["10", "12", "--format", "text"], 2,
         err="quirnax: --format needs --table, --products, --plan or --plan-if\n"),
    Case("scale beside table", ["--table", "10", "12", "--scale", "2"], 2,
         err="quirnax: --scale needs --export\n"),
    Case("scale beside products", ["--products", "10", "12", "--scale", "2"], 2,
         err="quirnax: --scale needs --export\n"),
    Case("scale for the window", ["--scale", "1", "10", "12"], 2,
         err="quirnax: --scale needs --export\n"),
    Case("two modes", ["--table", "--products", "10", "12"], 2,
         err="quirnax: --table, --products, --plan, --plan-if and --export exclude each other\n"),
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
    Case("products with their levels", [*TWO_TONES, "--iip2", "40", "--iip3", "20", "--order",
         "4", "--band", "19:21"], 0, TWO_TONE_LEVELS_TEXT),
    # Without --iip2 the second-order products have no level: an empty field.
    Case("levels as CSV", [*TWO_TONES, "--iip3=20", "--band", "0:11", "--format", "csv"], 0,
         "frequency,order,m,n,expression,level_dbm\r\n"
         "0.100,2,1,-1,f2 - f1,\r\n"
         "9.900,3,2,-1,2*f1 - f2,-70.00\r\n"
         "10.000,1,1,0,f1,-10.00\r\n"
         "10.100,1,0,1,f2,-10.00\r\n"
         "10.200,3,1,-2,2*f2 - f1,-70.00\r\n"),
    Case("levels as JSON", [*TWO_TONES, "--iip2", "40", "--order", "4", "--format", "json"], 0,
         lambda out: json.loads(out)["two_tone"] == {
             "tone_level_dbm": -10, "iip2_dbm": 40, "iip3_dbm": None}
         and {(p["expression"], p["level_dbm"] and round(p["level_dbm"], 4))
                      for p in json.loads(out)["products"]} >= {
             ("f2 - f1", -60), ("f1", -10), ("2*f2", -66.0206), ("2*f1 - f2", None),
             ("3*f1", None), ("3*f1 - f2", None)}),
    Case("an intercept without the tone level", ["--products", "10", "12", "--iip2", "40"], 2,
         err="quirnax: --iip2 needs --tone-level P\n"),
    Case("a tone level that is not a number", [*TWO_TONES[:3], "--tone-level", "-10dBm"], 2,
         err="quirnax: --tone-level: \"-10dBm\" is not a level in dBm\n"),
    Case("an intercept that is not a number", [*TWO_TONES, "--iip3", ""], 2,
         err="quirnax: --iip3: \"\" is not a level in dBm\n"),
    Case("tone level beside the table", ["--table", "10", "12", "--tone-level", "0"], 2,
         err="quirnax: --tone-level needs --products\n"),
    Case("intercept beside the planner", [*PLAN_TRANSVERTER, "--iip3", "20"], 2,
         err="quirnax: --iip3 needs --products\n"),
    Case("intercept for the window", ["10", "12", "--tone-level", "0", "--iip2", "30"], 2,
         err="quirnax: --tone-level needs --products\n"),
    Case("export at scale 2", ["--export", "{folder}/chart.png", "10", "12", "--scale", "2"], 0,
         files={"chart.png": (1280, 930)}),
    Case("export into a folder that does not exist", ["--export", "{folder}/no/chart.png", "10",
         "12"], 1, err="quirnax: cannot write {folder}/no/chart.png: No such file or directory\n"),
    Case("export refused", ["--export", "{folder}/chart.png", "12", "10"], 1,
         err="quirnax: F2 muß > F1 sein!\n", files={"chart.png": None}),
    Case("plan of a transverter's LO", PLAN_TRANSVERTER, 0, PLAN_TRANSVERTER_TEXT),
    # The wanted product in any case, with or without blanks, either way round.
    *(Case(f"wanted written {wanted!r}", [*PLAN_TRANSVERTER[:7], "--wanted", wanted,
                                          *PLAN_TRANSVERTER[9:]], 0, PLAN_TRANSVERTER_TEXT)
      for wanted in ("F2 - F1", "f2-f1", " F1 -F2 ", "-1,1")),
    Case("the usual LO at order 7", [*PLAN_TRANSVERTER[:6], "7", *PLAN_TRANSVERTER[7:],
         "--format", "json"], 0, plan_json(lambda plan, ranges:
         ("115", "117", True, True) in ranges(plan["forbidden"])
         and {"m": 4, "n": -3, "order": 7, "expression": "4*f1 - 3*f2"}
         in plan["forbidden"][2]["products"])),
    Case("plan as JSON", [*PLAN_TRANSVERTER, "--format", "json"], 0, plan_json(
        lambda plan, ranges: ranges(plan["free"]) == [("100", "316/3", True, False),
                                                      ("322/3", "129", False, False)]
        and ranges(plan["forbidden"]) == [("316/3", "322/3", True, True),
                                          ("129", "130", True, True)]
        and plan["free"][0]["to_mhz"] == 316 / 3
        and segments(plan) == [("100", "316/3", True, False, []),
                               ("316/3", "322/3", True, True, [(3, -2)]),
                               ("322/3", "129", False, False, []),
                               ("129", "130", True, True, [(2, -2)])]
        and plan["f1"] == {"from": "100", "to": "130"} and plan["search"] == "f1"
        and plan["wanted"] == [{"m": 1, "n": -1, "expression": "f2 - f1"}]
        and [(e["proposed"], e["margin_mhz"], e["nearest"]) for e in plan["free"]] == [
            ("103", 7, {"m": 3, "n": -2, "order": 5, "expression": "3*f1 - 2*f2"}),
            ("118", 22, {"m": 2, "n": -2, "order": 4, "expression": "2*f2 - 2*f1"})])),
    Case("no product left: no margin", ["--plan", "100:130", "144:146", "--band", "28:30",
         "--order", "1", "--wanted", "1,0", "--wanted", "0,1", "--search", "f1", "--format",
         "json"], 0,
         plan_json(lambda plan, ranges: [(e["proposed"], e["margin_mhz"], e["nearest"])
                                         for e in plan["free"]] == [("115", None, None)])),
    Case("receiver's IF", [*PLAN_RECEIVER, "--format", "csv"], 0, PLAN_RECEIVER_CSV),
    Case("receiver's image in JSON", [*PLAN_RECEIVER, "--format", "json"], 0, plan_json(
        lambda plan, ranges: plan["forbidden"][0]["products"][0] == {
            "m": 1, "n": -1, "order": 2, "expression": "rf - lo", "image": True}
        and "image" not in plan["forbidden"][0]["products"][1]
        and ranges(plan["free"])[-1] == ("74", "140", False, True))),
    Case("low LO: the image below the LO", ["--plan-if", "144:146", "--if", "0.5:1",
         "--bandwidth", "0,5", "--lo", "low", "--order", "2"], 0,
         "IF free in 0 ranges, 0.000000 of 0.500000 MHz\n\nForbidden:\n"
         "    from        to     width  products\n"
         "0.500000  1.000000  0.500000  lo - rf (order 2, image)\n"),
    Case("plan refused like the window", ["--plan", "100:130", "120", "--band", "28:30"], 1,
         err="quirnax: F2 muß > F1 sein!\n"),
    Case("plan with both inputs ranges and no --search", PLAN_TRANSVERTER[:-2], 2,
         err="quirnax: F1 and F2 are both ranges: --search f1 or --search f2 names the one "
             "searched\n"),
    Case("plan with no range", ["--plan", "100", "144", "--band", "28:30"], 2,
         err="quirnax: --plan searches F1 or F2 given as a range A:B; both are frequencies\n"),
    Case("plan searching a frequency", ["--plan", "100:130", "144", "--band", "28:30",
         "--search", "f2"], 2, err="quirnax: --search: F2 is no range A:B to search\n"),
    Case("plan without a channel", ["--plan", "100:130", "144"], 2,
         err="quirnax: --plan needs --band LO:HI\n"),
    Case("ten decimals", ["--plan", "100:130", "144", "--band", "28:30.0000000001"], 2,
         err="quirnax: --band: \"28:30.0000000001\" is not LO:HI with LO below HI, from 0 to "
             "1000000 MHz with at most 9 decimals\n"),
    Case("beyond a million MHz", ["--plan", "100:130", "1000000.5", "--band", "28:30"], 2,
         err="quirnax: F2: \"1000000.5\" is neither a frequency nor a range A:B with A below B, "
             "from 0 to 1000000 MHz with at most 9 decimals\n"),
    Case("an unknown wanted product", ["--plan", "100:130", "144", "--band", "28:30",
         "--wanted", "4*f1"], 2, err="quirnax: --wanted: \"4*f1\" is no product up to order 3 "
         "(write it as --products does, or as M,N)\n"),
    Case("IF wider than the band", [*PLAN_RECEIVER[:5], "3"], 2,
         err="quirnax: --bandwidth: 3 MHz is wider than the band 144:146\n"),
    Case("IF passband reaching 0", ["--plan-if", "144:146", "--if", "0.2:140", "--bandwidth",
         "0.5"], 2, err="quirnax: --if: the IF passband reaches 0 MHz, for the low end 1/5 lies "
         "at or below half the bandwidth and the guard (1/4 MHz)\n"),
    Case("low LO at or below 0", [*PLAN_RECEIVER[:3], "1:150", *PLAN_RECEIVER[4:6], "--lo",
         "low"], 2, err="quirnax: --lo: a low LO falls to 0 MHz or below for some tuned "
         "frequency and IF\n"),
    Case("receiver without a bandwidth", PLAN_RECEIVER[:4], 2,
         err="quirnax: --plan-if needs --bandwidth W\n"),
    Case("receiver given F1 and F2", [*PLAN_RECEIVER, "10", "12"], 2,
         err="quirnax: --plan-if takes no F1 and F2\n"),
    Case("wanted beside the receiver", [*PLAN_RECEIVER, "--wanted", "f2 - f1"], 2,
         err="quirnax: --wanted needs --plan\n"),
    Case("an unknown LO side", [*PLAN_RECEIVER, "--lo", "middle"], 2,
         err="quirnax: --lo: \"middle\" is neither high nor low\n"),
    Case("spur chart as PNG", [*PLAN_TRANSVERTER, "--chart", "{folder}/plan.png"], 0,
         env={"XDG_RUNTIME_DIR": None}, files={"plan.png": (1280, 800)}),
    Case("spur chart of the receiver at a size", [*PLAN_RECEIVER, "--chart", "{folder}/if.png",
         "--size", "640x400"], 0, files={"if.png": (640, 400)}),
    Case("spur chart with no file type", [*PLAN_RECEIVER, "--chart", "{folder}/if.gif"], 2,
         err="quirnax: --chart: \"{folder}/if.gif\" names no .png, .svg or .pdf file\n",
         files={"if.gif": None}),
    Case("spur chart at a size beyond", [*PLAN_RECEIVER, "--chart", "{folder}/if.png", "--size",
         "9000x10"], 2, err="quirnax: --size: \"9000x10\" is not WxH in pixels, each from 100 to "
         "8000\n", files={"if.png": None}),
    Case("spur chart refused like the window", ["--plan", "100:130", "120", "--band", "28:30",
         "--chart", "{folder}/plan.png"], 1, err="quirnax: F2 muß > F1 sein!\n",
         files={"plan.png": None}),
    Case("spur chart into a folder that does not exist", [*PLAN_RECEIVER, "--chart",
         "{folder}/no/if.svg"], 1,
         err="quirnax: cannot write {folder}/no/if.svg: No such file or directory\n"),
    Case("size without a chart's job", ["--table", "10", "12", "--size", "640x400"], 2,
         err="quirnax: --size needs --plan or --plan-if\n"),
    Case("levels: the usual LO is free at a threshold of 70 dB", [*PLAN_LEVELS, "--threshold",
         "70", "--format", "json"], 0, plan_json(
        lambda plan, ranges: ranges(plan["free"]) == [("100", "316/3", True, False),
                                                      ("322/3", "129", False, False)]
        and rated_ranges(plan["forbidden"]) == [("316/3", "322/3", [("3*f1 - 2*f2", 62)]),
                                                ("129", "130", [("2*f2 - 2*f1", 66)])]
        and segments(plan) == PLAN_LEVELS_SEGMENTS
        and plan["segments"][5]["products"][0]["rejection_db"] == 75
        and plan["levels"] == {"spurs": SPUR_TABLE, "reference_dbm": -10, "signal": None,
                               "signal_level_dbm": None, "threshold_db": 70})),
    Case("levels: the usual LO as text", [*PLAN_LEVELS, "--threshold", "70"], 0,
         PLAN_LEVELS_TEXT),
    Case("levels: the usual LO as CSV", [*PLAN_LEVELS, "--threshold", "70", "--format", "csv"], 0,
         PLAN_LEVELS_CSV),
    # No product reaches the channel in any free range: the best has the largest margin in MHz.
    Case("levels: the best where nothing reaches", [*PLAN_LEVELS, "--threshold", "70",
         "--signal-level", "0"], 0, lambda out: out.endswith(
             "\nBest free range: 117.000001 to 128.999999, no product reaches the channel\n")),
    # Each dB of signal above the reference raises a product of the signal's s-th harmonic by s dB
    # and the wanted output by 1 dB: 4*f1 - 3*f2 at 75 - 2*10, the others at 10 dB less.
    Case("levels: a signal 10 dB above the table's reference", [*PLAN_LEVELS, "--threshold", "70",
         "--signal-level", "0", "--format", "json"], 0, plan_json(
        lambda plan, ranges: rated_ranges(plan["forbidden"]) == [
            ("201/2", "205/2", [("4*f1 - 3*f2", 55)]), ("316/3", "322/3", [("3*f1 - 2*f2", 52)]),
            ("115", "117", [("4*f1 - 3*f2", 55)]), ("129", "130", [("2*f2 - 2*f1", 56)])])),
    Case("levels: with no threshold every product forbids, rated", [*PLAN_LEVELS, "--format",
         "json"], 0, plan_json(
        lambda plan, ranges: [p for e in rated_ranges(plan["forbidden"]) for p in e[2]] == [
            ("4*f1 - 3*f2", 75), ("3*f1 - 2*f2", 62), ("4*f1 - 3*f2", 75), ("2*f2 - 2*f1", 66)]
        and segments(plan) == PLAN_LEVELS_SEGMENTS)),
    # F1 the signal: its harmonic picks the row, 3*f1 - 2*f2 from row 3, column 2.
    Case("levels: F1 named the signal", [*PLAN_LEVELS, "--signal", "f1", "--format", "json"], 0,
         plan_json(lambda plan, ranges: rated_ranges(plan["forbidden"])[1]
                   == ("316/3", "322/3", [("3*f1 - 2*f2", 76)]))),
    # The receiver's image is the table's 1x1 entry, 2*lo - 2*rf its 2x2 one.
    Case("levels: the receiver's image", [*PLAN_RECEIVER, "--spurs", SPUR_TABLE, "--format",
         "json"], 0, plan_json(
        lambda plan, ranges: rated_ranges(plan["forbidden"])[0]
        == ("1", "15/4", [("rf - lo", 0), ("2*lo - 2*rf", 66)]))),
    Case("levels: no reference to scale from", [*PLAN_LEVELS[:-1], "{folder}/t.csv",
         "--signal-level", "0"], 2,
         inputs={"t.csv": "signal\\lo,0,1\n0,,35\n1,25,0\n"},
         err="quirnax: --signal-level: {folder}/t.csv gives no reference level (a line "
             "reference,P) to scale the rejections from\n"),
    *(Case(f"bad spur table: {name}", [*PLAN_LEVELS[:-1], "{folder}/t.csv"], 2,
           inputs={"t.csv": text}, err=f"quirnax: {{folder}}/t.csv:{line}: {message}\n")
      for name, text, line, message in BAD_TABLES),
    Case("spur table that does not exist", [*PLAN_LEVELS[:-1], "{folder}/none.csv"], 2,
         err="quirnax: cannot read {folder}/none.csv: No such file or directory\n"),
    Case("spur table that is a folder", [*PLAN_LEVELS[:-1], "{folder}"], 2,
         err="quirnax: cannot read {folder}: file to open is a directory\n"),
    Case("threshold without a spur table", [*PLAN_TRANSVERTER, "--threshold", "70"], 2,
         err="quirnax: --threshold needs --spurs FILE\n"),
    Case("signal level without a spur table", [*PLAN_RECEIVER, "--signal-level", "0"], 2,
         err="quirnax: --signal-level needs --spurs FILE\n"),
    Case("signal for the receiver", [*PLAN_RECEIVER, "--spurs", SPUR_TABLE, "--signal", "f1"], 2,
         err="quirnax: --signal needs --plan\n"),
    Case("signal that is no input", [*PLAN_LEVELS, "--signal", "lo"], 2,
         err="quirnax: --signal: \"lo\" is neither f1 nor f2\n"),
    Case("threshold that is not a number", [*PLAN_LEVELS, "--threshold", "70dB"], 2,
         err="quirnax: --threshold: \"70dB\" is not a number of dB\n"),
    Case("spur table beside the products", ["--products", "10", "12", "--spurs", SPUR_TABLE], 2,
         err="quirnax: --spurs needs --plan or --plan-if\n"),
    Case("export without a runtime folder prints nothing on standard error",
         ["--export", "{folder}/chart.png", "10", "12"], 0, env={"XDG_RUNTIME_DIR": None},
         files={"chart.png": (640, 465)}),
    Case("export at a scale beyond 4", ["--export", "{folder}/chart.png", "1", "2", "--scale",
         "5"], 2, err="quirnax: --scale: \"5\" is not a whole number from 1 to 4\n",
         files={"chart.png": None}),
]


def png_size(path):
    with open(path, "rb") as file:
        header = file.read(24)
    assert header.startswith(b"\x89PNG\r\n\x1a\n"), f"{path} is no PNG file"
    return struct.unpack(">II", header[16:24])


def run(arguments, changes, runtime_dir, stdout_file=None, preexec_fn=None):
    env = dict(os.environ, LC_ALL="C.UTF-8", XDG_RUNTIME_DIR=runtime_dir)
    for name, value in {**NO_DISPLAY, **changes}.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    if stdout_file is None:
        return subprocess.run([PROGRAM, *arguments], env=env, capture_output=True, timeout=30,
                              preexec_fn=preexec_fn)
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
                for name, text in case.inputs.items():
                    with open(os.path.join(folder, name), "w", encoding="utf-8") as file:
                        file.write(text)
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

    def test_a_write_cut_short_fails_and_leaves_no_file(self):
        # Files may grow to 4 KiB, below each of these; a write beyond fails with EFBIG rather
        # than ending the program.
        limit = 4096

        def limited():
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)

        jobs = [[*PLAN_TRANSVERTER, "--chart", "{folder}/plan.png"],
                [*PLAN_TRANSVERTER, "--chart", "{folder}/plan.svg"],
                [*PLAN_TRANSVERTER, "--chart", "{folder}/plan.pdf"],
                ["--export", "{folder}/chart.png", "10", "12"]]
        for job in jobs:
            with self.subTest(" ".join(job)), \
                    tempfile.TemporaryDirectory(prefix="quirnax-cli-") as folder:
                arguments = [argument.format(folder=folder) for argument in job]
                path = next(a for a in arguments if a.startswith(folder))
                with tempfile.TemporaryDirectory(prefix="quirnax-runtime-") as runtime_dir:
                    os.chmod(runtime_dir, 0o700)
                    completed = run(arguments, {}, runtime_dir, preexec_fn=limited)
                stderr = completed.stderr.decode()
                self.assertEqual(completed.returncode, 1, stderr)
                # One line: the reason, and no warning of a library before it.
                self.assertTrue(stderr.startswith(f"quirnax: cannot write {path}: "), stderr)
                self.assertEqual(stderr.count("\n"), 1, stderr)
                self.assertTrue(stderr.endswith("\n"), stderr)
                self.assertEqual(os.listdir(folder), [], "nothing is left behind")

    def test_a_chart_files_title_asks_its_question_again(self):
        """The SVG's title is a command line; run again, it answers as the question it came from,
        in every kind of question and with the options that are left out by default."""
        questions = [
            PLAN_TRANSVERTER,
            PLAN_RECEIVER,
            ["--plan", "100.25", "144:146.000000125", "--band", "28:30", "--order", "7",
             "--guard", "0.0125", "--wanted", "2,-1", "--wanted", "f1 + f2"],
            [*PLAN_RECEIVER, "--lo", "low", "--guard", "1E-3"],
            [*PLAN_LEVELS, "--signal", "f1", "--signal-level", "-2.5", "--threshold", "70"],
            [*PLAN_RECEIVER, "--spurs", "{folder}/it's a table.csv", "--threshold", "65.5"],
        ]
        for question in questions:
            with self.subTest(" ".join(question)), \
                    tempfile.TemporaryDirectory(prefix="quirnax-cli-") as folder:
                # A file name that the title must quote for a shell.
                shutil.copy(SPUR_TABLE, os.path.join(folder, "it's a table.csv"))
                question = [argument.replace("{folder}", folder) for argument in question]
                path = os.path.join(folder, "plan.svg")
                completed = run([*question, "--chart", path], {}, folder)
                self.assertEqual(completed.returncode, 0, completed.stderr.decode())
                with open(path, encoding="utf-8") as file:
                    svg = file.read()
                title = html.unescape(svg[svg.index("<title>") + 7:svg.index("</title>")])
                program, *asked = shlex.split(title)
                self.assertEqual(program, "quirnax")
                answers = [subprocess.run([PROGRAM, *arguments, "--format", "json"],
                                          capture_output=True, timeout=30, check=True).stdout
                           for arguments in (question, asked)]
                self.assertEqual(answers[1], answers[0], title)


def main():
    global PROGRAM
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    PROGRAM = sys.argv.pop(1)
    unittest.main()


if __name__ == "__main__":
    main()
