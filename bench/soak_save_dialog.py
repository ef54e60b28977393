#!/usr/bin/env python3
"""How the program's memory grows when the save dialog is opened and cancelled again and again.

Starts the built program on a private X server, opens its save dialog with Ctrl+S and cancels it
with Escape, ROUNDS times, and prints the resident memory (VmRSS) after a warm-up and at the end,
with the growth per round. A dialog that is built anew for each save grows the program by about
18 KiB a round; one that is built once and shown again stays at a few KiB.

    bench/soak_save_dialog.py [--program build/bin/quirnax] [--rounds 200]

Needs what the end-to-end tests need: Xvfb and xdotool.
"""

import argparse
import os
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "e2e"))

from x_session import Program, XServer, wait_for  # noqa: E402

DIALOG = "^Bild speichern$"


def resident_kib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def open_and_cancel(server):
    server.press("ctrl+s")
    wait_for(lambda: server.find_windows(DIALOG), "the save dialog")
    server.press("Escape")
    wait_for(lambda: not server.find_windows(DIALOG), "the save dialog to close")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=str(ROOT / "build" / "bin" / "quirnax"))
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--warm-up", type=int, default=10)
    options = parser.parse_args()

    server = XServer()
    with tempfile.TemporaryDirectory(prefix="quirnax-soak-home-") as home:
        os.environ["HOME"] = home
        program = Program(server, options.program)
        try:
            for _ in range(options.warm_up):
                open_and_cancel(server)
            before = resident_kib(program.process.pid)
            for _ in range(options.rounds):
                open_and_cancel(server)
            after = resident_kib(program.process.pid)
        finally:
            program.close()
            server.close()
    growth = after - before
    print(f"resident after {options.warm_up} warm-up rounds: {before} KiB")
    print(f"resident after {options.rounds} more rounds:   {after} KiB")
    print(f"growth: {growth} KiB in all, {growth / options.rounds:.1f} KiB a round")


if __name__ == "__main__":
    main()
