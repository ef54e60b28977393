#!/usr/bin/env python3
"""Measures quirnax against the floor of its toolkit, a bare Qt Widgets window (quirnax_baseline).

One command: builds both programs and the redraw bench in one build tree and build type, starts a
private X server (Xvfb -noreset) and a private session bus, and then measures, interleaved:

  * time from exec to the first frame on the X server, seen from outside: the window is mapped
    and a known pixel of it shows the expected colour;
  * peak resident memory (VmHWM) once the first frame is up;
  * instructions to the first frame under callgrind (dumped when the frame is seen);
  * redraw latency in-process: a click on "Spektrum" until its pixels are painted (offscreen);
  * the command line without windowing: "quirnax --table" and "quirnax --plan-if" at order 25
    against "quirnax --version", in time and in instructions (no display is offered, so a run
    that loaded the windowing would fail);
  * the exact planner at order 25 in-process, against a grid search at 1 kHz steps
    (quirnax_plan_bench);
  * the planning window in-process (quirnax_plan_window_bench): opening it as Ctrl+F does, and
    recomputing and repainting at order 25 on a large chart.

It prints medians, min-max and the ratios against the targets. Speed is never part of the test
suite; this is run by hand on a quiet machine.

Needs: Xvfb (xvfb), dbus-run-session (dbus-bin), valgrind, libX11.
"""

import argparse
import ctypes
import ctypes.util
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
WINDOW_SIZE = (640, 465)
SCREEN = "1280x1024x24"

TARGET_FIRST_FRAME_RATIO = 1.17
TARGET_RSS_EXTRA_MIB = 2.85
TARGET_INSTRUCTION_RATIO = 1.2
TARGET_PLAN_IF_RATIO = 1.2
TARGET_REDRAW_MS = 0.5


@dataclass(frozen=True)
class Program:
    name: str
    target: str
    probe: tuple  # (x, y) in the window's client area
    colour: int  # 0xRRGGBB that the probe shows once the first frame is up


# The program's first frame shows the white plotting area of the chart; the baseline's its
# silver background.
PROGRAM = Program("quirnax", "quirnax", (200, 150), 0xFFFFFF)
BASELINE = Program("baseline", "quirnax_baseline", (200, 150), 0xC0C0C0)
REDRAW_TARGET = "quirnax_redraw_bench"
PLAN_TARGET = "quirnax_plan_bench"
PLAN_WINDOW_TARGET = "quirnax_plan_window_bench"
TABLE_ARGUMENTS = ("--table", "10", "12")
PLAN_IF_ARGUMENTS = ("--plan-if", "144:146", "--if", "1:140", "--bandwidth", "0.5", "--order",
                     "25")
VERSION_ARGUMENTS = ("--version",)


# --- X access through libX11, so that the frame is watched without starting a tool per poll ----


class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
        ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


IS_VIEWABLE = 2
Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(~0 & 0xFFFFFFFFFFFFFFFF)
X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class XScreen:
    def __init__(self, display):
        x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                           ctypes.POINTER(XWindowAttributes)]
        x.XGetImage.restype = ctypes.c_void_p
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XGetPixel.restype = ctypes.c_ulong
        x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.c_void_p]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        # A window that vanishes between two requests must not end the benchmark.
        self._ignore_errors = X_ERROR_HANDLER(lambda display, event: 0)
        x.XSetErrorHandler(self._ignore_errors)
        self.x = x
        self.display = x.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open X display {display}")
        self.root = x.XDefaultRootWindow(self.display)

    def find_window(self, size):
        """The client-area origin of a viewable top-level window of that size, or None."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.display, self.root, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return None
        try:
            for i in range(count.value):
                attributes = XWindowAttributes()
                if not self.x.XGetWindowAttributes(self.display, children[i],
                                                   ctypes.byref(attributes)):
                    continue
                if (attributes.map_state == IS_VIEWABLE
                        and (attributes.width, attributes.height) == size):
                    return (attributes.x + attributes.border_width,
                            attributes.y + attributes.border_width)
        finally:
            if children:
                self.x.XFree(children)
        return None

    def pixel(self, x, y):
        image = self.x.XGetImage(self.display, self.root, x, y, 1, 1, ALL_PLANES, Z_PIXMAP)
        if not image:
            return None
        try:
            return self.x.XGetPixel(image, 0, 0) & 0xFFFFFF
        finally:
            self.x.XDestroyImage(image)


# --- the measurements ---------------------------------------------------------------------------


@dataclass
class Samples:
    first_frame_ms: list = field(default_factory=list)
    peak_rss_kib: list = field(default_factory=list)
    instructions: list = field(default_factory=list)


def wait_for_first_frame(screen, program, process, timeout):
    """Seconds from now until the probe pixel shows; raises if the program dies or times out."""
    deadline = time.perf_counter() + timeout
    origin = None
    while time.perf_counter() < deadline:
        if process.poll() is not None:
            raise RuntimeError(f"{program.name} ended with {process.returncode} before its frame")
        if origin is None:
            origin = screen.find_window(WINDOW_SIZE)
        if origin is not None:
            colour = screen.pixel(origin[0] + program.probe[0], origin[1] + program.probe[1])
            if colour == program.colour:
                return time.perf_counter()
        time.sleep(0.0005)
    raise RuntimeError(f"{program.name} showed no first frame within {timeout} s")


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM in /proc status")


def measure_start(screen, program, executable, env, samples, settle):
    started = time.perf_counter()
    process = subprocess.Popen([str(executable)], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        shown = wait_for_first_frame(screen, program, process, timeout=30)
        samples.first_frame_ms.append((shown - started) * 1000.0)
        # Whatever the program does right after its first frame belongs to its peak as well.
        time.sleep(settle)
        samples.peak_rss_kib.append(peak_rss_kib(process.pid))
    finally:
        stop(process)


def measure_instructions(screen, program, executable, env, samples, work_dir):
    out_pattern = work_dir / f"callgrind.{program.name}.%p"
    process = subprocess.Popen(
        ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out_pattern}", str(executable)],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for_first_frame(screen, program, process, timeout=300)
        subprocess.run(["callgrind_control", "--dump=first-frame", str(process.pid)], env=env,
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        dump = work_dir / f"callgrind.{program.name}.{process.pid}.1"
        for _ in range(100):
            if dump.exists() and "totals:" in dump.read_text(errors="replace"):
                break
            time.sleep(0.1)
        match = re.search(r"^(?:totals|summary):\s*(\d+)", dump.read_text(errors="replace"),
                          re.MULTILINE)
        if not match:
            raise RuntimeError(f"no instruction total in {dump}")
        samples.instructions.append(int(match.group(1)))
    finally:
        stop(process)


def measure_redraw(executable, runs):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "QT_QPA_PLATFORM": "offscreen",
           "HOME": os.environ.get("HOME", "/tmp"), "LC_ALL": "C"}
    result = subprocess.run([str(executable), str(runs)], env=env, check=True,
                            capture_output=True, text=True)
    return [float(line) / 1000.0 for line in result.stdout.split()]  # microseconds to ms


def command_line_environment():
    # The xcb platform chosen and no display: loading the windowing would end the run with 1.
    return {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": os.environ.get("HOME", "/tmp"),
            "LANG": "C.UTF-8", "QT_QPA_PLATFORM": "xcb"}


def measure_command_line(executable, rounds, work_dir):
    """Wall time of each run (ms) and instructions of one run under callgrind, for --table,
    --plan-if and --version, interleaved."""
    env = command_line_environment()
    times = {TABLE_ARGUMENTS: [], PLAN_IF_ARGUMENTS: [], VERSION_ARGUMENTS: []}
    for round_number in range(rounds):
        order = list(times) if round_number % 2 == 0 else list(reversed(times))
        for arguments in order:
            started = time.perf_counter()
            subprocess.run([str(executable), *arguments], env=env, check=True,
                           stdout=subprocess.DEVNULL)
            times[arguments].append((time.perf_counter() - started) * 1000.0)
    instructions = {}
    for arguments in times:
        out_file = work_dir / f"callgrind.command-line.{arguments[0].strip('-')}"
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out_file}",
                        str(executable), *arguments], env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        match = re.search(r"^(?:totals|summary):\s*(\d+)", out_file.read_text(errors="replace"),
                          re.MULTILINE)
        instructions[arguments] = int(match.group(1)) if match else None
    return times, instructions


# --- build, session and report ------------------------------------------------------------------


def build(build_dir, build_type):
    configure = ["cmake", "-S", str(ROOT), "-B", str(build_dir)]
    if not (build_dir / "CMakeCache.txt").exists():
        configure.append(f"-DCMAKE_BUILD_TYPE={build_type}")
    subprocess.run(configure, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(build_dir), "--target", PROGRAM.target,
                    BASELINE.target, REDRAW_TARGET, PLAN_TARGET, PLAN_WINDOW_TARGET, "-j2"],
                   check=True,
                   stdout=subprocess.DEVNULL)
    cache = (build_dir / "CMakeCache.txt").read_text()
    used = re.search(r"^CMAKE_BUILD_TYPE:\w+=(.*)$", cache, re.MULTILINE)
    return used.group(1) if used else "?"


def executable_of(build_dir, target):
    for candidate in (build_dir / "bin" / target, build_dir / "bench" / target):
        if candidate.exists():
            return candidate
    raise RuntimeError(f"{target} not found in {build_dir}")


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN,
                             "-noreset", "-nolisten", "tcp", "-br"],
                            pass_fds=[write_end], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        xvfb.kill()
        raise RuntimeError("Xvfb did not start")
    return xvfb, f":{number}"


def describe(values, unit, scale=1.0, digits=1):
    values = [v * scale for v in values]
    return (f"{statistics.median(values):.{digits}f} {unit} "
            f"({min(values):.{digits}f}-{max(values):.{digits}f})")


def progress(text):
    """Progress on a terminal, overwritten in place; nothing when the output goes to a file."""
    if sys.stdout.isatty():
        print(f"\r{text}", end="", flush=True)


def verdict(ok):
    return "met" if ok else "MISSED"


def report_command_line(times, instructions):
    version = times[VERSION_ARGUMENTS]
    print(f"command line  --version {describe(version, 'ms')}")
    for arguments, target in ((TABLE_ARGUMENTS, None), (PLAN_IF_ARGUMENTS, TARGET_PLAN_IF_RATIO)):
        ratio = statistics.median(times[arguments]) / statistics.median(version)
        line = f"              {arguments[0]} {describe(times[arguments], 'ms')}   ratio {ratio:.2f}"
        if target:
            line += f" (target <= {target})  {verdict(ratio <= target)}"
        if instructions[arguments] and instructions[VERSION_ARGUMENTS]:
            line += (f"   instructions {instructions[arguments] / 1e6:.1f} M against"
                     f" {instructions[VERSION_ARGUMENTS] / 1e6:.1f} M")
        print(line)


def report(build_type, rounds, program, baseline, redraw_ms):
    print(f"\nquirnax against the Qt Widgets floor, build type {build_type}, {rounds} rounds"
          " (median, min-max)\n")
    frame_ratio = statistics.median(program.first_frame_ms) / statistics.median(
        baseline.first_frame_ms)
    print(f"first frame   quirnax {describe(program.first_frame_ms, 'ms')}   "
          f"baseline {describe(baseline.first_frame_ms, 'ms')}")
    print(f"              ratio {frame_ratio:.2f} (target <= {TARGET_FIRST_FRAME_RATIO})"
          f"  {verdict(frame_ratio <= TARGET_FIRST_FRAME_RATIO)}")
    extra_mib = (statistics.median(program.peak_rss_kib)
                 - statistics.median(baseline.peak_rss_kib)) / 1024.0
    print(f"peak RSS      quirnax {describe(program.peak_rss_kib, 'MiB', 1 / 1024, 2)}   "
          f"baseline {describe(baseline.peak_rss_kib, 'MiB', 1 / 1024, 2)}")
    print(f"              extra {extra_mib:+.2f} MiB (target <= +{TARGET_RSS_EXTRA_MIB})"
          f"  {verdict(extra_mib <= TARGET_RSS_EXTRA_MIB)}")
    if program.instructions and baseline.instructions:
        instruction_ratio = statistics.median(program.instructions) / statistics.median(
            baseline.instructions)
        print(f"instructions  quirnax {describe(program.instructions, 'M', 1e-6)}   "
              f"baseline {describe(baseline.instructions, 'M', 1e-6)}")
        print(f"              ratio {instruction_ratio:.2f} (target <= {TARGET_INSTRUCTION_RATIO})"
              f"  {verdict(instruction_ratio <= TARGET_INSTRUCTION_RATIO)}")
    print(f"redraw        {describe(redraw_ms, 'ms', 1.0, 3)} over {len(redraw_ms)} runs"
          f" (target median <= {TARGET_REDRAW_MS} ms)"
          f"  {verdict(statistics.median(redraw_ms) <= TARGET_REDRAW_MS)}")


def run_inside_session(args):
    build_dir = Path(args.build_dir).resolve()
    build_type = build(build_dir, args.build_type)
    executables = {p.name: executable_of(build_dir, p.target) for p in (PROGRAM, BASELINE)}
    redraw_executable = executable_of(build_dir, REDRAW_TARGET)

    xvfb, display = start_xvfb()
    work_dir = Path(tempfile.mkdtemp(prefix="quirnax-bench-"))
    runtime_dir = work_dir / "runtime"
    runtime_dir.mkdir(mode=0o700)
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": os.environ.get("HOME", "/tmp"),
           "DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "LANG": "C.UTF-8",
           "XDG_RUNTIME_DIR": str(runtime_dir),
           "DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"]}
    samples = {PROGRAM.name: Samples(), BASELINE.name: Samples()}
    try:
        screen = XScreen(display)
        # One round of each to warm the file cache and the font cache; it is not counted.
        for program in (PROGRAM, BASELINE):
            measure_start(screen, program, executables[program.name], env, Samples(), 0.0)
        for round_number in range(args.rounds):
            # Alternate who goes first, so that neither always follows the other.
            order = (PROGRAM, BASELINE) if round_number % 2 == 0 else (BASELINE, PROGRAM)
            for program in order:
                measure_start(screen, program, executables[program.name], env,
                              samples[program.name], args.settle)
            progress(f"start-up round {round_number + 1}/{args.rounds}")
        for round_number in range(args.callgrind_rounds):
            for program in (PROGRAM, BASELINE):
                measure_instructions(screen, program, executables[program.name], env,
                                     samples[program.name], work_dir)
            progress(f"callgrind round {round_number + 1}/{args.callgrind_rounds}")
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work_dir, ignore_errors=True)

    redraw_ms = measure_redraw(redraw_executable, args.redraw_runs)
    with tempfile.TemporaryDirectory(prefix="quirnax-bench-cli-") as cli_dir:
        cli_times, cli_instructions = measure_command_line(
            executables[PROGRAM.name], args.rounds, Path(cli_dir))
    report(build_type, args.rounds, samples[PROGRAM.name], samples[BASELINE.name], redraw_ms)
    report_command_line(cli_times, cli_instructions)
    subprocess.run([str(executable_of(build_dir, PLAN_TARGET))], check=True)
    with tempfile.TemporaryDirectory(prefix="quirnax-bench-settings-") as settings:
        # The planning window on the offscreen platform, with settings of its own.
        subprocess.run([str(executable_of(build_dir, PLAN_WINDOW_TARGET))], check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=settings),
                       stderr=subprocess.DEVNULL)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build-dir", default=str(ROOT / "build-bench"))
    parser.add_argument("--build-type", default="RelWithDebInfo",
                        help="build type of a new build tree (an existing one keeps its own)")
    parser.add_argument("--rounds", type=int, default=30)
    parser.add_argument("--callgrind-rounds", type=int, default=3)
    parser.add_argument("--redraw-runs", type=int, default=100)
    parser.add_argument("--settle", type=float, default=0.3,
                        help="seconds after the first frame before the peak RSS is read")
    parser.add_argument("--inside-session", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if not args.inside_session:
        # A private session bus, so that neither program meets services of the desktop.
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable,
                                       str(Path(__file__).resolve()), "--inside-session",
                                       *sys.argv[1:]])
    run_inside_session(args)


if __name__ == "__main__":
    main()
