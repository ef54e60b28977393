"""A private X server with the program in it, driven by real input events.

XServer starts Xvfb on a free display; Program starts the built program there and finds its
window. Clicks and keys go through xdotool (XTEST events, as from a real mouse and keyboard),
the clipboard is served by xclip, and window screenshots come from xwd, parsed here into pixels
that are addressed in the window's client coordinates; the whole screen is read from Xvfb's
framebuffer. Every wait polls a condition until a deadline; every process started here is ended
by its pid.
"""

import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

TOOLS = ("Xvfb", "xdotool", "xclip", "xwd", "xwininfo")
DEFAULT_TIMEOUT = 10.0


class Timeout(AssertionError):
    pass


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def program_from_command_line(usage, missing=missing_tools):
    """Takes the program's path off the command line, leaving the rest to unittest; exits with
    77, CTest's "skipped", when a tool the tests need is not installed."""
    if len(sys.argv) < 2:
        sys.exit(usage)
    program = sys.argv.pop(1)
    absent = missing()
    if absent:
        print(f"skipped: {', '.join(absent)} not installed", file=sys.stderr)
        sys.exit(77)
    return program


def wait_for(condition, what, timeout=DEFAULT_TIMEOUT, interval=0.05):
    """Polls condition() until it returns something truthy, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Timeout(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def end_process(process, timeout=5.0):
    """Ends a process started here: SIGTERM, then SIGKILL if it does not go."""
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout)


def start_reporting(command, name, timeout=DEFAULT_TIMEOUT):
    """Starts a server that writes one line about itself (its display, its address) to the file
    descriptor whose number stands in command as "{fd}"; returns the process and that line."""
    read_end, write_end = os.pipe()
    try:
        process = subprocess.Popen(
            [part.format(fd=write_end) for part in command],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    finally:
        os.close(write_end)
    try:
        deadline = time.monotonic() + timeout
        received = b""
        while not received.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or process.poll() is not None:
                raise Timeout(f"{name} did not report itself")
            ready, _, _ = select.select([read_end], [], [], remaining)
            if ready:
                chunk = os.read(read_end, 256)
                if not chunk:
                    raise Timeout(f"{name} closed its report pipe")
                received += chunk
        return process, received.decode().strip()
    except BaseException:
        end_process(process)
        raise
    finally:
        os.close(read_end)


class XServer:
    """Xvfb on a display it picks itself (-displayfd), by default 1024x768x24, no window
    manager."""

    def __init__(self, timeout=DEFAULT_TIMEOUT, screen="1024x768x24"):
        # The server keeps its screen in a file there, which shows what a viewer sees.
        self.framebuffer_dir = tempfile.TemporaryDirectory(prefix="quirnax-xvfb-")
        try:
            self.process, number = start_reporting(
                ["Xvfb", "-displayfd", "{fd}", "-screen", "0", screen, "-nolisten", "tcp",
                 "-noreset", "-fbdir", self.framebuffer_dir.name], "Xvfb", timeout)
        except BaseException:
            self.framebuffer_dir.cleanup()
            raise
        self.display = ":" + number

    def environment(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        for name in ("WAYLAND_DISPLAY", "XAUTHORITY"):
            env.pop(name, None)
        return env

    def run(self, *command, input_text=None, check=True):
        completed = subprocess.run(
            command, env=self.environment(), input=input_text, capture_output=True,
            text=True, timeout=DEFAULT_TIMEOUT)
        if check and completed.returncode != 0:
            raise AssertionError(f"{' '.join(command)} failed: {completed.stderr.strip()}")
        return completed.stdout

    def xdotool(self, *arguments, check=True):
        return self.run("xdotool", *arguments, check=check)

    def find_windows(self, name_pattern):
        """Ids of the mapped windows whose title matches the regular expression."""
        found = self.xdotool("search", "--onlyvisible", "--name", name_pattern, check=False)
        return [int(line) for line in found.split()]

    def window_name(self, window):
        return self.xdotool("getwindowname", str(window)).rstrip("\n")

    def geometry(self, window):
        """(x, y, width, height) of the window's client area on the screen. From xwininfo: xdotool
        adds the offset of a window manager's frame twice."""
        values = {}
        for line in self.run("xwininfo", "-id", str(window)).splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return tuple(int(values[key]) for key in (
            "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def press(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    def type_text(self, text):
        # Read from stdin so that text starting with "-" is not taken for an option.
        self.run("xdotool", "type", "--delay", "15", "--file", "-", input_text=text)

    def screenshot(self, window):
        return XwdImage(subprocess.run(
            ["xwd", "-silent", "-id", str(window)], env=self.environment(),
            capture_output=True, check=True, timeout=DEFAULT_TIMEOUT).stdout)

    def screen_shot(self):
        """The whole screen as displayed, read from the server's framebuffer. Not "xwd -root":
        that one builds its picture window by window and paints a window black where it lies
        over another window of the same colormap, as a dialog over its own main window does."""
        with open(os.path.join(self.framebuffer_dir.name, "Xvfb_screen0"), "rb") as screen:
            return XwdImage(screen.read())

    def focused_window(self):
        return int(self.xdotool("getwindowfocus"))

    def window_property(self, window, name):
        """The values of a window's property as xprop prints them (numbers, window ids or atom
        names), or None when the window has no such property; window None is the root."""
        target = ["-root"] if window is None else ["-id", str(window)]
        output = self.run("xprop", *target, "-notype", name, check=False).strip()
        # "NAME = 1, 2" for numbers and atoms, "NAME: window id # 0x1, 0x2" for windows.
        if "=" in output:
            values = output.partition("=")[2]
        elif "#" in output:
            values = output.partition("#")[2]
        else:
            return None
        return [value.strip() for value in values.split(",")]

    def window_ids(self, window, name):
        return [int(value, 16) for value in self.window_property(window, name) or []]

    def frame_extents(self, window):
        """(left, right, top, bottom) of the frame a window manager put around the window."""
        extents = self.window_property(window, "_NET_FRAME_EXTENTS")
        return tuple(int(value) for value in extents) if extents else (0, 0, 0, 0)

    def framed_geometry(self, window):
        """(x, y, width, height) of the window with its frame."""
        x, y, width, height = self.geometry(window)
        left, right, top, bottom = self.frame_extents(window)
        return x - left, y - top, width + left + right, height + top + bottom

    def close(self):
        end_process(self.process)
        self.framebuffer_dir.cleanup()


class WindowManager:
    """Openbox with its default configuration on the server, until closed."""

    def __init__(self, server, timeout=DEFAULT_TIMEOUT):
        self.server = server
        self.home = tempfile.TemporaryDirectory(prefix="quirnax-openbox-")
        env = server.environment()
        env.update(HOME=self.home.name, XDG_CONFIG_HOME=os.path.join(self.home.name, "config"))
        self.process = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for(self._managing, "openbox to manage the screen", timeout)
        except BaseException:
            self.close()
            raise

    def _managing(self):
        if self.process.poll() is not None:
            raise AssertionError(f"openbox ended early with code {self.process.returncode}")
        return self.server.window_property(None, "_NET_SUPPORTING_WM_CHECK") is not None

    def close(self):
        end_process(self.process)
        self.home.cleanup()


class Clipboard:
    """Owns the CLIPBOARD selection with a text until closed (xclip in the foreground)."""

    def __init__(self, server, text):
        self.server = server
        self.process = subprocess.Popen(
            ["xclip", "-quiet", "-selection", "clipboard", "-in"], env=server.environment(),
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            self.process.stdin.write(text.encode())
            self.process.stdin.close()
            wait_for(lambda: self.server_text() == text, "xclip to own the clipboard")
        except BaseException:
            self.close()
            raise

    def server_text(self):
        return read_clipboard(self.server)

    def close(self):
        end_process(self.process)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def read_clipboard(server):
    completed = subprocess.run(
        ["xclip", "-selection", "clipboard", "-out"], env=server.environment(),
        capture_output=True, timeout=DEFAULT_TIMEOUT)
    return completed.stdout.decode() if completed.returncode == 0 else None


class Program:
    """The program under test, started in the server; its main window found by its caption."""

    CAPTION_PATTERN = "QUIRNAX"

    def __init__(self, server, executable, arguments=(), timeout=DEFAULT_TIMEOUT):
        self.server = server
        self.runtime_dir = tempfile.TemporaryDirectory(prefix="quirnax-e2e-")
        env = server.environment()
        env.update(QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.runtime_dir.name,
                   LC_ALL="C.UTF-8", NO_AT_BRIDGE="1")
        self.log_path = os.path.join(self.runtime_dir.name, "program.log")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(
                [executable, *arguments], env=env, stdout=log, stderr=subprocess.STDOUT)
        try:
            self.window = wait_for(self._main_window, "the main window to be mapped", timeout)
            self.x, self.y, self.width, self.height = server.geometry(self.window)
        except BaseException:
            self.close()
            raise

    def _main_window(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended early with code {self.process.returncode}:"
                                 f"\n{self.log()}")
        windows = self.server.find_windows(self.CAPTION_PATTERN)
        return windows[0] if windows else None

    def click(self, x, y):
        """A left click at client coordinates of the main window."""
        self.server.xdotool("mousemove", str(self.x + x), str(self.y + y), "click", "1")

    def click_control(self, rect):
        left, top, width, height = rect
        self.click(left + width // 2, top + height // 2)

    def screenshot(self):
        return self.server.screenshot(self.window)

    def wait_for_pixels(self, condition, what, timeout=DEFAULT_TIMEOUT):
        """Takes screenshots until condition(image) holds; returns the last image."""
        return wait_for(lambda: (lambda image: image if condition(image) else None)(
            self.screenshot()), what, timeout, interval=0.1)

    def wait_for_exit(self, timeout=DEFAULT_TIMEOUT):
        return self.process.wait(timeout)

    def log(self):
        with open(self.log_path, errors="replace") as log:
            return log.read()[-2000:]

    def close(self):
        end_process(self.process)
        self.runtime_dir.cleanup()


class XwdImage:
    """A window dump in X Window Dump format (TrueColor, 24 or 32 bits per pixel)."""

    def __init__(self, data):
        fields = struct.unpack(">25I", data[:100])
        (header_size, _version, pixmap_format, _depth, self.width, self.height, _xoffset,
         byte_order, _unit, _bit_order, _pad, self.bits_per_pixel, self.bytes_per_line,
         _visual, red_mask, green_mask, blue_mask, _bits_rgb, _entries, ncolors) = fields[:20]
        if pixmap_format != 2 or self.bits_per_pixel not in (24, 32):
            raise ValueError(f"unsupported xwd image: format {pixmap_format}, "
                             f"{self.bits_per_pixel} bits per pixel")
        self.pixels = data[header_size + 12 * ncolors:]
        self.byteorder = "little" if byte_order == 0 else "big"
        self.masks = [(mask, (mask & -mask).bit_length() - 1)
                      for mask in (red_mask, green_mask, blue_mask)]

    def __getitem__(self, point):
        x, y = point
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError(f"pixel {point} outside the {self.width}x{self.height} image")
        size = self.bits_per_pixel // 8
        start = y * self.bytes_per_line + x * size
        value = int.from_bytes(self.pixels[start:start + size], self.byteorder)
        return tuple((value & mask) >> shift for mask, shift in self.masks)
