"""The program on a high-DPI screen: at a device pixel ratio of 2 the whole window scales as one,
twice as wide and high, every control at twice its place, and the chart is enlarged without blur,
each of its pixels a 2x2 block of one colour. At a ratio of 1 nothing changes.

Usage: test_hidpi.py PROGRAM [unittest arguments]
Exits with 77 (skipped) when an X tool it needs is not installed.
"""

import os
import shutil
import subprocess
import tempfile
import unittest

import test_picture
import test_quirnax as window_tests
import x_session
from picture_files import read_png
from x_session import Program, XServer, wait_for

PROGRAM = None  # set from the command line

# Large enough for the window at twice its size.
SCREEN = "2560x1600x24"
CLIENT_SIZE = (640, 465)

# Plain-coloured parts of controls, each with a rectangle of the window (at ratio 1) that holds
# the part and nothing else of that colour, and how many device pixels an edge of the part may
# lie off its place at ratio 2 (none: panels and the classic edit frame scale exactly).
PANEL2_RED = ("Panel2, the red plate \"F1 >\"", (255, 0, 0), (350, 320, 75, 40), 0)
PANEL4_BLUE = ("Panel4, the blue plate around Spektrum", (0, 0, 255), (500, 344, 90, 45), 0)
FE1_WHITE = ("FE1's white field", (255, 255, 255), (436, 327, 53, 26), 0)
PLAIN_PARTS = (PANEL2_RED, PANEL4_BLUE, FE1_WHITE)

WERT1 = (136, 322, 29, 14)  # the table value "2.000" after start-up


class ScaledServer(XServer):
    """Xvfb whose programs run at a chosen Qt scale factor, or at the ratio that the screen's
    font resolution (Xft.dpi) gives them, as on a desktop set up for a high-DPI screen."""

    def __init__(self):
        super().__init__(screen=SCREEN)
        self.scale = 1

    def set_font_dpi(self, dpi):
        self.run("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                 f"Xft.dpi:\t{dpi}\n")

    def clear_font_dpi(self):
        self.run("xprop", "-root", "-remove", "RESOURCE_MANAGER")

    def environment(self):
        env = super().environment()
        env.pop("QT_SCALE_FACTOR", None)
        if self.scale is not None:
            env["QT_SCALE_FACTOR"] = str(self.scale)
        for name in ("QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                     "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"):
            env.pop(name, None)
        return env


class BlockView:
    """An image seen at ratio 1: pixel (x, y) is the colour of the scale x scale block at
    (scale x, scale y) when the block is of one colour, and a description of the block
    otherwise, which equals no colour."""

    def __init__(self, image, scale):
        self.image, self.scale = image, scale

    def __getitem__(self, point):
        x, y = point
        s = self.scale
        block = {self.image[s * x + dx, s * y + dy] for dx in range(s) for dy in range(s)}
        return block.pop() if len(block) == 1 else f"a blurred block of {sorted(block)}"


def bounding_box(image, colour, area, scale):
    """(left, top, right, bottom) of the pixels of the colour inside area (given at ratio 1),
    right and bottom exclusive."""
    left, top, width, height = (scale * value for value in area)
    xs, ys = [], []
    for y in range(top, top + height):
        for x in range(left, left + width):
            if image[x, y] == colour:
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def has_detail_finer_than_blocks(image, area, scale):
    """Whether some scale x scale block inside area (given at ratio 1) is not of one colour."""
    view = BlockView(image, scale)
    left, top, width, height = area
    return any(isinstance(view[x, y], str)
               for y in range(top, top + height) for x in range(left, left + width))


class HighDpi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = ScaledServer()
        cls.addClassCleanup(cls.server.close)

    def start(self, scale, arguments=()):
        self.server.scale = scale
        program = Program(self.server, PROGRAM, arguments)
        self.addCleanup(program.close)
        return program

    def wait_for_chart(self, program, scale, f1, f2):
        """Waits until the window shows the chart for f1 and f2 enlarged by whole blocks."""
        try:
            return program.wait_for_pixels(
                lambda image: not window_tests.chart_mismatches(BlockView(image, scale), f1, f2),
                f"the chart for F1 = {f1}, F2 = {f2} at scale {scale}")
        except x_session.Timeout:
            mismatches = window_tests.chart_mismatches(
                BlockView(program.screenshot(), scale), f1, f2)
            listed = "\n".join(f"  surface {point}: seen {seen}, expected {want}"
                               for point, seen, want in mismatches[:12])
            raise self.failureException(
                f"chart at scale {scale}: {len(mismatches)} pixels differ, first ones:\n"
                f"{listed}") from None

    def test_window_chart_and_controls_scale_by_the_device_pixel_ratio(self):
        boxes = {}
        for scale in (1, 2):
            program = self.start(scale)
            self.assertEqual((program.width, program.height),
                             (scale * CLIENT_SIZE[0], scale * CLIENT_SIZE[1]), f"scale {scale}")
            image = self.wait_for_chart(program, scale, 10, 12)
            boxes[scale] = {name: bounding_box(image, colour, area, scale)
                            for name, colour, area, _ in PLAIN_PARTS}
            program.close()
        self.assertEqual(boxes[1][PANEL2_RED[0]], (358, 328, 421, 352), "Panel2 at its place")
        for name, _, _, tolerance in PLAIN_PARTS:
            with self.subTest(part=name):
                self.assertIsNotNone(boxes[1][name])
                doubled = tuple(2 * edge for edge in boxes[1][name])
                off = max(abs(seen - want) for seen, want in zip(boxes[2][name], doubled))
                self.assertLessEqual(off, tolerance, f"edges {boxes[2][name]} at ratio 2, "
                                     f"twice those at ratio 1 are {doubled}")

    def test_a_screen_of_192_dpi_gives_sharp_text_and_clicks_land_at_twice_the_place(self):
        if shutil.which("xprop") is None:
            self.skipTest("xprop not installed")
        self.server.set_font_dpi(192)
        self.addCleanup(self.server.clear_font_dpi)
        program = self.start(None)
        self.assertEqual((program.width, program.height), (1280, 930))
        image = self.wait_for_chart(program, 2, 10, 12)
        # Text enlarged from a drawing at ratio 1 would consist of whole 2x2 blocks.
        self.assertTrue(has_detail_finer_than_blocks(image, WERT1, 2), "sharp table text")
        program.click(2 * (window_tests.FE2[0] + 25), 2 * (window_tests.FE2[1] + 10))
        self.server.press("ctrl+a", "BackSpace")
        self.server.type_text("16")
        spektrum_left, spektrum_top, width, height = window_tests.SPEKTRUM
        program.click(2 * spektrum_left + width, 2 * spektrum_top + height)
        self.wait_for_chart(program, 2, 10, 16)

    def test_exported_picture_is_the_window_on_the_screen_pixel_for_pixel(self):
        f1, f2 = 10.7, 14.2
        for scale in (1, 2):
            with self.subTest(scale=scale):
                with tempfile.TemporaryDirectory(prefix="quirnax-export-") as folder:
                    path = os.path.join(folder, "chart.png")
                    env = dict(os.environ)
                    env.pop("DISPLAY", None)
                    subprocess.run([PROGRAM, "--export", path, str(f1), str(f2), "--scale",
                                    str(scale)], env=env, check=True, timeout=60)
                    with open(path, "rb") as file:
                        exported = read_png(file.read())
                size = (scale * 640, scale * 465)
                program = self.start(scale, [str(f1), str(f2)])
                self.wait_for_chart(program, scale, f1, f2)
                # The chart is up before the window manager's activation has repainted the
                # buttons; the window settles on the exported picture.
                try:
                    program.wait_for_pixels(
                        lambda image: not test_picture.differences(exported, image, size),
                        "the window as the exported picture")
                except x_session.Timeout:
                    found = test_picture.differences(exported, program.screenshot(), size)
                    self.assertEqual(found[:10], [], f"{len(found)} pixels differ from the screen")
                program.close()

    def test_alt_print_copies_the_doubled_picture_as_on_the_screen(self):
        program = self.start(2)
        self.wait_for_chart(program, 2, 10, 12)
        self.server.press("alt+Print")
        picture = read_png(wait_for(lambda: test_picture.clipboard_png(self.server),
                                    "a PNG image on the clipboard"))
        found = test_picture.differences(picture, program.screenshot(), (1280, 930))
        self.assertEqual(found[:10], [], f"{len(found)} pixels differ from the screen")


def main():
    global PROGRAM
    PROGRAM = x_session.program_from_command_line(__doc__)
    unittest.main()


if __name__ == "__main__":
    main()
