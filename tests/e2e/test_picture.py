"""Getting the picture out of the program, as a user does: Alt+Print and the chart's context
menu copy it to the clipboard; what arrives there, and later in files and on printed pages, is
compared pixel for pixel with the window on the screen. None of it changes the window, and the
keyboard focus stays where it was.

Usage: test_picture.py PROGRAM GROUP [unittest arguments]
Exits with 77 (skipped) when an X tool it needs is not installed.
"""

import subprocess
import unittest

import test_quirnax as window_tests
import x_session
from picture_files import read_png
from test_quirnax import CHART_SPOT, FE1, FE2, ProgramTest
from x_session import wait_for


def clipboard_png(server):
    completed = subprocess.run(
        ["xclip", "-selection", "clipboard", "-t", "image/png", "-out"],
        env=server.environment(), capture_output=True, timeout=x_session.DEFAULT_TIMEOUT)
    return completed.stdout if completed.returncode == 0 and completed.stdout else None


def differences(picture, screen, size):
    """((x, y), in the picture, on the screen) wherever the two differ within size."""
    width, height = size
    if (picture.width, picture.height) != size:
        return [("size", (picture.width, picture.height), size)]
    return [((x, y), picture[x, y], screen[x, y])
            for y in range(height) for x in range(width) if picture[x, y] != screen[x, y]]


class PictureTest(ProgramTest):
    def assert_same_as_screen(self, picture, scale=1):
        screen = self.program.screenshot()
        found = differences(picture, screen, (scale * 640, scale * 465))
        self.assertEqual(found[:10], [], f"{len(found)} pixels differ from the screen")

    def assert_focus_in(self, field, text_before, typed):
        """Keys typed now reach the field: its text grows by them."""
        self.server.type_text(typed)
        self.assert_field_shows(field, text_before + typed)

    def copied_picture(self):
        return read_png(wait_for(lambda: clipboard_png(self.server),
                                 "a PNG image on the clipboard"))

    def open_chart_menu(self):
        self.server.xdotool("mousemove", str(self.program.x + CHART_SPOT[0]),
                            str(self.program.y + CHART_SPOT[1]), "click", "3")
        wait_for(lambda: len(self.server.xdotool("search", "--onlyvisible", "--class",
                                                 "quirnax", check=False).split()) > 1,
                 "the context menu to open")


class Copy(PictureTest):
    def test_alt_print_copies_the_window_as_on_the_screen(self):
        self.assert_chart_shows(10, 12)
        self.server.press("alt+Print")
        self.assert_same_as_screen(self.copied_picture())
        self.assert_chart_shows(10, 12)

    def test_the_chart_menu_copies_the_picture_and_a_right_click_runs_nothing(self):
        self.type_into(FE2, "16")
        # The field's blinking cursor would make the screen differ from one moment to the next.
        self.server.press("Tab")
        self.open_chart_menu()
        self.server.press("Down", "Return")  # the first entry, "Bild kopieren"
        picture = self.copied_picture()
        # The new F2 was typed but no run started: the chart still shows 10 and 12.
        self.assert_chart_shows(10, 12)
        self.assert_same_as_screen(picture)

    def test_keys_reach_the_field_that_had_the_focus_after_a_copy(self):
        self.type_into(FE1, "11")
        self.server.press("alt+Print")
        self.copied_picture()
        self.assert_focus_in(FE1, "11", "5")


def main():
    # The program tests of the window start the program that their own module names.
    window_tests.PROGRAM = x_session.program_from_command_line(__doc__)
    unittest.main()


if __name__ == "__main__":
    main()
