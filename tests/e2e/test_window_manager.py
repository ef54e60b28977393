"""The program under a real window manager (openbox), which frames its windows: the main window
and the refusal box open centred on the screen with their frame, the main window keeps its fixed
size, the box is modal, on top and has the keyboard focus, closing it gives the focus back, and a
full run draws the chart.

Usage: test_window_manager.py PROGRAM [unittest arguments]
Exits with 77 (skipped) when openbox or an X tool it needs is not installed.
"""

import shutil
import time
import unittest

import test_quirnax as window_tests
import x_session
from test_quirnax import FE1, FE2, SPEKTRUM
from x_session import WindowManager, wait_for

SCREEN_CENTRE = (512, 384)  # of the server's 1024x768 screen
# How long a double click is given to take effect before the window is measured again.
SETTLE_SECONDS = 0.7


class UnderAWindowManager(window_tests.ProgramTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.window_manager = WindowManager(cls.server)
        cls.addClassCleanup(cls.window_manager.close)

    def setUp(self):
        super().setUp()
        self.wait_for_frame(self.program.window)
        # Clicks count from where the client area stands once the window is framed.
        self.program.x, self.program.y, _, _ = self.server.geometry(self.program.window)

    def wait_for_frame(self, window):
        return wait_for(lambda: self.server.window_property(window, "_NET_FRAME_EXTENTS"),
                        "openbox to frame the window")

    def assert_centred_with_frame(self, window, what):
        extents = self.server.frame_extents(window)
        self.assertTrue(any(extents), f"{what} has a frame")
        x, y, width, height = self.server.framed_geometry(window)
        placed = f"{what} with its frame at {x}, {y}, {width}x{height}"
        self.assertAlmostEqual(x + width / 2, SCREEN_CENTRE[0], delta=1, msg=placed)
        self.assertAlmostEqual(y + height / 2, SCREEN_CENTRE[1], delta=1, msg=placed)

    def test_window_opens_centred_with_its_frame_and_keeps_its_fixed_size(self):
        window = self.program.window
        self.assert_centred_with_frame(window, "the main window")
        actions = self.server.window_property(window, "_NET_WM_ALLOWED_ACTIONS") or []
        for action in ("RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"):
            self.assertNotIn(f"_NET_WM_ACTION_{action}", actions)

        # A double click on the title bar maximises a window that may be maximised.
        x, y, width, _ = self.server.framed_geometry(window)
        _, _, top, _ = self.server.frame_extents(window)
        before = self.server.framed_geometry(window)
        self.server.xdotool("mousemove", str(x + width // 2), str(y + top // 2),
                            "click", "--repeat", "2", "--delay", "100", "1")
        time.sleep(SETTLE_SECONDS)
        self.assertEqual(self.server.framed_geometry(window), before)
        state = self.server.window_property(window, "_NET_WM_STATE") or []
        self.assertFalse([name for name in state if "MAXIMIZED" in name], state)

    def test_refusal_box_is_centred_modal_on_top_and_gives_the_focus_back(self):
        self.type_into(FE1, "12")
        self.click(SPEKTRUM)
        box = self.wait_for_message_box()
        self.wait_for_frame(box)
        self.assert_centred_with_frame(box, "the message box")
        self.assertIn("_NET_WM_STATE_MODAL", self.server.window_property(box, "_NET_WM_STATE"))
        self.assertEqual(self.server.window_ids(box, "WM_TRANSIENT_FOR"), [self.program.window])
        wait_for(lambda: self.server.focused_window() == box, "the box to have the focus")
        stacking = self.server.window_ids(None, "_NET_CLIENT_LIST_STACKING")
        self.assertEqual(stacking[-1], box, "the box lies on top")

        # A click into the window while the box is open leaves the focus in the box.
        self.click(FE2)
        self.server.press("7")
        self.assertEqual(self.server.focused_window(), box)

        self.server.press("Escape")
        wait_for(lambda: not self.server.find_windows("^quirnax$"), "the box to close")
        wait_for(lambda: self.server.focused_window() == self.program.window,
                 "the window to have the focus again")
        # The focus is back on the run button: the keyboard presses it, and F1 is still refused.
        self.server.press("space")
        self.wait_for_message_box()
        self.server.press("Return")
        wait_for(lambda: not self.server.find_windows("^quirnax$"), "the box to close")
        self.assert_field_shows(FE2, "12.00")

    def test_a_full_run_draws_the_chart(self):
        self.type_into(FE2, "16")
        self.click(SPEKTRUM)
        self.assert_chart_shows(10, 16)


def missing_tools():
    return x_session.missing_tools() + [tool for tool in ("openbox", "xprop")
                                         if shutil.which(tool) is None]


def main():
    window_tests.PROGRAM = x_session.program_from_command_line(__doc__, missing_tools)
    unittest.main()


if __name__ == "__main__":
    main()
