"""The built program on a real X server, used as a user would: clicks, typed keys, a paste, and
what the window then shows, pixel by pixel.

Usage: test_quirnax.py PROGRAM [unittest arguments]
Exits with 77 (skipped) when an X tool it needs is not installed.
"""

import unittest

import chart_rules as chart
import x_session
from x_session import Clipboard, Program, XServer, read_clipboard, wait_for

CAPTION = ("     QUIRNAX  <=> Spektrumanalyse an Hf-Mischer-Schaltungen"
           "                 Vers. 1.0   ZEBKU")
PROGRAM = None  # set from the command line

# (Left, Top, Width, Height) in the window's client coordinates.
FE1 = (438, 329, 49, 22)
FE2 = (438, 380, 49, 22)  # fitted to its font, as FE1
SPEKTRUM = (510, 356, 71, 21)
HELP_BUTTON = (42, 10, 65, 19)  # HilfeEin and HilfeAus
PRINT_BUTTON = (264, 10, 81, 19)  # Buttondruck and Bdruckweg
ENDE = (514, 10, 65, 19)
INFOHELP = (82, 50, 449, 269)
MDRUCKEN = (84, 50, 445, 267)
CHART_SPOT = (chart.SURFACE_LEFT + 300, chart.SURFACE_TOP + 100)

WINDOW_BACKGROUND = (192, 192, 192)
# The message box keeps the style's own face colour; its text is black.
BOX_FACE = (239, 239, 239)
BOX_TEXT = (0, 0, 0)
# The level-scale labels lie over the surface's first columns; the level ticks start at 24.
FIRST_CHECKED_COLUMN = 24


def chart_mismatches(image, f1, f2):
    """Surface pixels that differ from the chart the rules give for f1 and f2, as
    ((x, y), seen, expected), in surface coordinates."""
    expected = chart.expected_chart(f1, f2)
    mismatches = []
    for y, row in enumerate(expected):
        for x in range(FIRST_CHECKED_COLUMN, chart.SURFACE_WIDTH):
            want = row[x]
            if want == chart.TITLE:
                continue
            if want == chart.UNDRAWN:
                want = WINDOW_BACKGROUND
            seen = image[chart.SURFACE_LEFT + x, chart.SURFACE_TOP + y]
            if seen != want:
                mismatches.append(((x, y), seen, want))
    return mismatches


def pixels_in(image, rect, colours):
    left, top, width, height = rect
    return sum(1 for y in range(top, top + height) for x in range(left, left + width)
               if image[x, y] in colours)


class ProgramTest(unittest.TestCase):
    arguments = ()  # the program's command line

    @classmethod
    def setUpClass(cls):
        cls.server = XServer()
        cls.addClassCleanup(cls.server.close)

    def setUp(self):
        self.program = Program(self.server, PROGRAM, self.arguments)
        self.addCleanup(self.program.close)

    # -- acting ---------------------------------------------------------------------------

    def click(self, rect_or_point):
        if len(rect_or_point) == 4:
            self.program.click_control(rect_or_point)
        else:
            self.program.click(*rect_or_point)

    def clear_field(self, field):
        self.click(field)
        self.server.press("ctrl+a", "BackSpace")

    def type_into(self, field, text):
        self.clear_field(field)
        self.server.type_text(text)

    def paste_into(self, field, text):
        self.clear_field(field)
        with Clipboard(self.server, text):
            self.server.press("ctrl+v")
            self.assert_field_shows(field, text)

    # -- observing ------------------------------------------------------------------------

    def assert_field_shows(self, field, text):
        """Copies the field's whole text to the clipboard, as a user would, and reads it."""
        def copied():
            self.click(field)
            self.server.press("ctrl+a", "ctrl+c")
            return read_clipboard(self.server) == text
        try:
            wait_for(copied, f"the field to show {text!r}", timeout=5)
        except x_session.Timeout:
            raise self.failureException(
                f"field shows {read_clipboard(self.server)!r}, expected {text!r}") from None

    def assert_chart_shows(self, f1, f2):
        """Waits until the surface shows the chart for f1 and f2, then checks its title."""
        try:
            image = self.program.wait_for_pixels(
                lambda image: not chart_mismatches(image, f1, f2),
                f"the chart for F1 = {f1}, F2 = {f2}")
        except x_session.Timeout:
            mismatches = chart_mismatches(self.program.screenshot(), f1, f2)
            listed = "\n".join(f"  surface {point}: seen {seen}, expected {want}"
                               for point, seen, want in mismatches[:12])
            raise self.failureException(
                f"chart for F1 = {f1}, F2 = {f2}: {len(mismatches)} pixels differ, "
                f"first ones:\n{listed}") from None
        left, top, width, height = chart.TITLE_BOX
        title = (chart.SURFACE_LEFT + left, chart.SURFACE_TOP + top, width, height)
        self.assertEqual(image[chart.SURFACE_LEFT + 31, chart.SURFACE_TOP + 0],
                         chart.TITLE_BACKGROUND, "title box over the frame's corner")
        self.assertGreater(pixels_in(image, title, {chart.TITLE_TEXT}), 20,
                           "yellow title text")
        return image

    def assert_memo_covers_chart(self, memo):
        """The memo is shown over the chart: no level line or red line shows through, and it
        carries black text."""
        image = self.program.wait_for_pixels(
            lambda image: pixels_in(image, memo, {chart.LEVEL_LINE, chart.RED}) == 0,
            "a text box to cover the chart")
        self.assertGreater(pixels_in(image, memo, {chart.BLACK}), 100, "text in the box")

    def wait_for_message_box(self):
        return wait_for(lambda: self.server.find_windows("^quirnax$"),
                        "the message box")[0]


class ChartRules(unittest.TestCase):
    """The chart worked out here agrees with the program's worked examples."""

    def test_line_columns_of_known_inputs(self):
        cases = [
            (10, 12, [381, 181, 214, 248, 148, 48, 348, 414, 514]),
            # F2 = 2 F1: the lower IM3 (0 MHz) is left out, lines meet at 153, 275 and 397.
            (10, 20, [397, 153, 275, 397, 153, 275, 519, 397]),
            # 1102 MHz wide: the lower IM2 stands on the left edge, 3 F1 on the last column.
            (400, 500, [394, 168, 213, 258, 122, 31, 349, 440, 531]),
        ]
        for f1, f2, columns in cases:
            with self.subTest(f1=f1, f2=f2):
                self.assertEqual([x for x, _, _ in chart.line_columns(f1, f2)], columns)


class WindowAsItOpens(ProgramTest):
    def test_caption_size_start_values_and_the_chart_for_10_and_12(self):
        self.assertEqual(self.server.window_name(self.program.window), CAPTION)
        self.assertEqual((self.program.width, self.program.height), (640, 465))
        self.assert_chart_shows(10, 12)
        self.assert_field_shows(FE1, "10.00")
        self.assert_field_shows(FE2, "12.00")


class InputFields(ProgramTest):
    def test_typing_keeps_digits_and_points_and_turns_commas_into_points(self):
        self.type_into(FE1, "-1a, 55+")
        self.server.press("Return", "BackSpace")
        self.assert_field_shows(FE1, "1.5")
        # Editing alone starts no run.
        self.assert_chart_shows(10, 12)
        self.click(SPEKTRUM)
        self.assert_chart_shows(1.5, 12)

    def test_characters_typed_with_a_modifier_held_pass_the_filter(self):
        self.clear_field(FE1)
        self.server.press("alt+a", "alt+minus", "alt+space", "super+b", "alt+shift+x",
                          "alt+5", "alt+comma")
        self.assert_field_shows(FE1, "5.")

    def test_pasted_text_is_not_filtered(self):
        self.paste_into(FE2, "1.5e1")
        self.click(SPEKTRUM)
        self.assert_chart_shows(10, 15)


class AnalysisRun(ProgramTest):
    def test_spektrum_button_draws_the_chart_of_the_new_inputs(self):
        cases = [
            ("10", "16"),  # lowest product 2 F1 - F2
            ("0.5", "2"),  # window from 0 MHz, a tick every 0.05 MHz
            ("400", "500"),  # 1102 MHz wide: 3 F1 lands on the last column, 531
        ]
        for f1, f2 in cases:
            with self.subTest(f1=f1, f2=f2):
                self.type_into(FE1, f1)
                self.type_into(FE2, f2)
                self.click(SPEKTRUM)
                self.assert_chart_shows(float(f1), float(f2))

    def test_click_into_the_chart_runs_it_with_coinciding_lines(self):
        # F2 = 2 F1: lines meet at three columns and the lower IM3 (0 MHz) is left out.
        self.type_into(FE2, "20")
        self.click(CHART_SPOT)
        self.assert_chart_shows(10, 20)

    def test_f1_not_below_f2_is_refused_with_a_message_box(self):
        self.type_into(FE1, "12")
        for key in ("Return", "Escape"):
            with self.subTest(key=key):
                self.click(SPEKTRUM)
                box = self.wait_for_message_box()
                self.assertEqual(self.server.window_name(box), "quirnax")
                x, y, width, height = self.server.geometry(box)
                self.assertAlmostEqual(x + width / 2, 512, delta=2,
                                       msg="box centred on the screen")
                self.assertAlmostEqual(y + height / 2, 384, delta=2,
                                       msg="box centred on the screen")
                self.assert_screen_shows_box((x, y, width, height))
                # No window manager hands out the focus here: the box takes it itself.
                wait_for(lambda: self.server.focused_window() == box,
                         "the message box to take the keyboard focus")
                self.server.press(key)
                wait_for(lambda: not self.server.find_windows("^quirnax$"),
                         "the message box to close")
                self.assertIsNone(self.program.process.poll(), "the program goes on after the box")
                # Nothing was drawn; the last chart is back where the box lay over it.
                self.assert_chart_shows(10, 12)
        # The window takes input again.
        self.type_into(FE2, "16")
        self.click(SPEKTRUM)
        self.assert_chart_shows(12, 16)

    def assert_screen_shows_box(self, rect):
        """The screen, not only the box's own window, shows the box's face and its text."""
        _, _, width, height = rect

        def counts():
            image = self.server.screen_shot()
            return (pixels_in(image, rect, {BOX_FACE}), pixels_in(image, rect, {BOX_TEXT}))

        try:
            wait_for(lambda: (lambda face, text: face > width * height // 2 and text > 20)(
                *counts()), "the message box on the screen", timeout=3)
        except x_session.Timeout:
            face, text = counts()
            raise self.failureException(
                f"the screen shows {face} face and {text} text pixels in the box") from None


class StartedWithInputs(ProgramTest):
    arguments = ("7,5", "9")

    def test_fields_hold_the_inputs_as_typed_and_the_start_up_run_uses_them(self):
        self.assert_chart_shows(7.5, 9)
        self.assert_field_shows(FE1, "7.5")
        self.assert_field_shows(FE2, "9")


class StartedWithARefusedPair(ProgramTest):
    arguments = ("12", "10")

    def test_the_refusal_box_appears_over_the_opened_window(self):
        # The program is seen only once its main window is mapped; the box comes after it.
        box = self.wait_for_message_box()
        self.assertTrue(self.server.find_windows(Program.CAPTION_PATTERN), "main window mapped")
        self.assertEqual(self.server.window_name(box), "quirnax")
        wait_for(lambda: self.server.focused_window() == box,
                 "the message box to take the keyboard focus")
        self.server.press("Return")
        wait_for(lambda: not self.server.find_windows("^quirnax$"), "the message box to close")
        self.assertIsNone(self.program.process.poll(), "the program goes on after the box")
        self.assert_field_shows(FE1, "12")
        self.type_into(FE1, "8")
        self.click(SPEKTRUM)
        self.assert_chart_shows(8, 10)


class TextBoxesOverTheChart(ProgramTest):
    def test_help_text_opens_and_closing_it_runs_the_analysis(self):
        self.click(HELP_BUTTON)
        self.assert_memo_covers_chart(INFOHELP)
        self.type_into(FE2, "16")
        self.click(HELP_BUTTON)
        self.assert_chart_shows(10, 16)

    def test_a_run_while_help_is_open_hides_the_text_but_leaves_the_button(self):
        self.click(HELP_BUTTON)
        self.assert_memo_covers_chart(INFOHELP)
        self.type_into(FE2, "16")
        self.click(SPEKTRUM)
        self.assert_chart_shows(10, 16)
        # The button still closes help, so this click runs the analysis instead of opening it.
        self.type_into(FE2, "20")
        self.click(HELP_BUTTON)
        self.assert_chart_shows(10, 20)

    def test_print_hint_opens_stays_on_a_click_into_it_and_closing_it_runs_the_analysis(self):
        self.click(PRINT_BUTTON)
        self.assert_memo_covers_chart(MDRUCKEN)
        self.click(CHART_SPOT)
        self.assert_memo_covers_chart(MDRUCKEN)
        self.type_into(FE2, "20")
        self.click(PRINT_BUTTON)
        self.assert_chart_shows(10, 20)


class Exit(ProgramTest):
    def test_ende_ends_the_program(self):
        self.click(ENDE)
        self.assertEqual(self.program.wait_for_exit(), 0)

    def test_ctrl_q_ends_the_program_as_ende_does(self):
        self.click(FE2)
        self.server.press("ctrl+q")
        self.assertEqual(self.program.wait_for_exit(), 0)


def main():
    global PROGRAM
    PROGRAM = x_session.program_from_command_line(__doc__)
    unittest.main()


if __name__ == "__main__":
    main()
