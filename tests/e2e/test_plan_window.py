"""The planning window "Frequenzplan" under a real window manager (openbox), driven by real keys
and clicks: Ctrl+F in the main window opens it with the main window's inputs, the keyboard
changes its question and it answers at once, a free row double-clicked or a click into a free range
of its chart gives the main window a pair of inputs, which runs at once, its chart is pixel for pixel the chart that --chart writes for
the same question and size, and a screen reader reads its table and its chart through AT-SPI.

What the window shows is read as a screen reader reads it (names, texts, the table's cells and
the controls' places), and its chart from the screen. Each run keeps the window's settings in a
folder of its own, so that every test starts from the window's first start.

Usage: test_plan_window.py PROGRAM GROUP [unittest arguments]
Exits with 77 (skipped) when an X tool, openbox, D-Bus, the AT-SPI bus launcher or pyatspi is
missing.
"""

import os
import shutil
import subprocess
import tempfile
import unittest

import test_quirnax as window_tests
import test_screen_reader as reader
import x_session
from picture_files import Picture, read_png
from x_session import WindowManager, wait_for

PLAN_TITLE = "^Frequenzplan$"
# Large enough for the planning window's first size of 1180x760 with its frame.
SCREEN = "1600x1000x24"
# The converter's question the window asks on its first start, as the command line asks it.
FIRST_QUESTION = ["--plan", "100:130", "144:146", "--band", "28:30", "--order", "5",
                  "--wanted", "f2 - f1", "--search", "f1"]
# The chart's room left and right of its plot, and the searched range's share shown on each side
# of it: where a value of the searched input stands on the chart.
PLOT_LEFT_ROOM, PLOT_RIGHT_ROOM, SIDE_ROOM = 74, 18, 0.03
CURSOR = (0, 0, 0)
# The height of the title line above a chart file's chart: the window's chart has none.
TITLE_HEIGHT = 24


def chart_column(value, searched, width):
    """The chart's column of a value of the searched input, the whole searched range in view."""
    low, high = searched
    room = (high - low) * SIDE_ROOM
    return PLOT_LEFT_ROOM + (value - low + room) / (high - low + 2 * room) * (
        width - PLOT_LEFT_ROOM - PLOT_RIGHT_ROOM)


def screen_rows(image, rect):
    """The pixels of a rectangle of a window dump as rows of packed RGB bytes."""
    left, top, width, height = rect
    size = image.bits_per_pixel // 8
    plain = (size == 4 and image.byteorder == "little"
             and [mask for mask, _ in image.masks] == [0xFF0000, 0xFF00, 0xFF])
    rows = []
    for y in range(top, top + height):
        if plain:
            start = y * image.bytes_per_line + left * 4
            line = image.pixels[start:start + 4 * width]
            row = bytearray(3 * width)
            row[0::3], row[1::3], row[2::3] = line[2::4], line[1::4], line[0::4]
            rows.append(bytes(row))
        else:
            rows.append(bytes(value for x in range(left, left + width)
                              for value in image[x, y]))
    return rows


def differing_pixels(picture, rows):
    """(x, y) wherever the picture and the rows differ; the picture's size must be theirs."""
    found = []
    for y, (wanted, seen) in enumerate(zip(picture.rows, rows)):
        if wanted != seen:
            found += [(x, y) for x in range(picture.width)
                      if wanted[3 * x:3 * x + 3] != seen[3 * x:3 * x + 3]]
    return found


class PlanServer(reader.AccessibleServer):
    """Xvfb on a screen large enough for the planning window, whose programs talk to a private
    session bus, serve AT-SPI and keep their settings in a folder that config_home names."""

    def __init__(self, bus_address):
        super().__init__(bus_address, screen=SCREEN)
        self.config_home = None

    def environment(self):
        env = super().environment()
        if self.config_home:
            env["XDG_CONFIG_HOME"] = self.config_home
        return env


class PlanWindowTest(window_tests.ProgramTest):
    """The program under openbox with AT-SPI; opened() gives the planning window."""

    arguments = ()

    @classmethod
    def setUpClass(cls):
        reader.start_accessible_session(cls, PlanServer)
        cls.window_manager = WindowManager(cls.server)
        cls.addClassCleanup(cls.window_manager.close)
        import pyatspi
        cls.pyatspi = pyatspi

    def setUp(self):
        config = tempfile.TemporaryDirectory(prefix="quirnax-config-")
        self.addCleanup(config.cleanup)
        self.server.config_home = config.name
        super().setUp()
        self.server.config_home = None
        self.wait_for_frame(self.program.window)
        self.program.x, self.program.y, _, _ = self.server.geometry(self.program.window)
        desktop = self.pyatspi.Registry.getDesktop(0)
        self.application = wait_for(lambda: next(
            (app for app in desktop if app is not None
             and app.get_process_id() == self.program.process.pid), None),
            "the program to appear on the accessibility bus")

    def wait_for_frame(self, window):
        return wait_for(lambda: self.server.window_property(window, "_NET_FRAME_EXTENTS"),
                        "openbox to frame the window")

    # -- the planning window --------------------------------------------------------------

    def open_plan(self):
        """Ctrl+F in the main window; returns the planning window's id once it is framed and has
        the focus, and keeps its accessible window as self.plan."""
        wait_for(lambda: self.server.focused_window() == self.program.window,
                 "the main window to have the focus")
        self.server.press("ctrl+f")
        window = wait_for(lambda: self.server.find_windows(PLAN_TITLE), "the planning window")[0]
        self.wait_for_frame(window)
        wait_for(lambda: self.server.focused_window() == window,
                 "the planning window to have the focus")
        self.plan_window = window
        self.plan = wait_for(lambda: next(
            (child for child in self.application if child is not None
             and child.name == "Frequenzplan"), None), "the planning window on the bus")
        return window

    def find(self, name, role=None, root=None):
        """The control on screen with this accessible name (and role)."""
        def found():
            for accessible in reader.showing_descendants(root or self.plan, self.pyatspi):
                if accessible.name == name and role in (None, accessible.getRoleName()):
                    return accessible
            return None
        return wait_for(found, f"the control {name!r}")

    def screen_rect(self, accessible):
        extents = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return extents.x, extents.y, extents.width, extents.height

    def plan_rect(self, accessible):
        """The control's place in the planning window's client area."""
        x, y, _, _ = self.server.geometry(self.plan_window)
        left, top, width, height = self.screen_rect(accessible)
        return left - x, top - y, width, height

    def click_on(self, accessible, x=None, y=None):
        """A left click into the control, at its middle or at x, y inside it."""
        left, top, width, height = self.screen_rect(accessible)
        x = width // 2 if x is None else x
        y = height // 2 if y is None else y
        self.server.xdotool("mousemove", str(left + x), str(top + y), "click", "1")

    def type_over(self, accessible, text):
        self.click_on(accessible)
        self.server.press("ctrl+a", "BackSpace")
        self.server.type_text(text)

    def summary(self):
        return self.find("Ergebnis", "label").description

    def wait_for_summary(self, text):
        try:
            wait_for(lambda: self.summary() == text, f"the summary {text!r}")
        except x_session.Timeout:
            raise self.failureException(f"summary reads {self.summary()!r}, "
                                        f"expected {text!r}") from None

    def table_rows(self):
        """The table's cells, row by row, as a screen reader reads them."""
        table = self.find("Freie und gesperrte Bereiche", "table").queryTable()
        return [tuple(table.getAccessibleAt(row, column).name
                      for column in range(table.nColumns)) for row in range(table.nRows)]

    def move_pointer_away(self):
        """Off both windows, so that no tooltip nor hover shows."""
        self.server.xdotool("mousemove", "1590", "990")

    def main_field_text(self, name):
        field = self.find(name, "text", root=self.application.getChildAtIndex(0))
        return field.queryText().getText(0, -1)

    def main_fields(self):
        return self.main_field_text("F1 in MHz"), self.main_field_text("F2 in MHz")

    def side_by_side(self):
        """The planning window at its least size in the screen's top left corner, the main window
        right of it, so that neither hides the other's pixels."""
        self.server.xdotool("windowsize", str(self.plan_window), "860", "560",
                            "windowmove", str(self.plan_window), "0", "0")
        self.server.xdotool("windowmove", str(self.program.window), "940", "0")
        wait_for(lambda: self.server.geometry(self.plan_window)[2] == 860
                 and self.server.framed_geometry(self.plan_window)[0] < 20,
                 "the planning window's new place and size")
        plan = self.server.framed_geometry(self.plan_window)
        main = wait_for(lambda: (lambda x, y, width, height: (x, y, width, height)
                                 if x >= plan[0] + plan[2] else None)(
            *self.server.framed_geometry(self.program.window)), "the main window's new place")
        self.program.x, self.program.y, _, _ = self.server.geometry(self.program.window)
        self.assertLessEqual(main[0] + main[2], 1600)

    def chart_comparison(self, chart, question=FIRST_QUESTION):
        """Writes the question's chart with --chart, its chart area at the size of the window's
        chart below the file's title line; returns a function that takes a screenshot and gives
        the pixels (x, y) of the chart that differ from the file's chart area."""
        rect = self.plan_rect(chart)
        width, height = rect[2:]
        with tempfile.TemporaryDirectory(prefix="quirnax-chart-") as folder:
            path = os.path.join(folder, "chart.png")
            subprocess.run([window_tests.PROGRAM, *question, "--chart", path,
                            "--size", f"{width}x{height + TITLE_HEIGHT}"], check=True, timeout=30,
                           env=self.server.environment())
            with open(path, "rb") as file:
                titled = read_png(file.read())
        self.assertEqual((titled.width, titled.height), (width, height + TITLE_HEIGHT))
        picture = Picture(width, height, titled.rows[TITLE_HEIGHT:])

        def differences():
            self.assertEqual(self.plan_rect(chart), rect, "the chart stays where it was")
            return differing_pixels(
                picture, screen_rows(self.server.screenshot(self.plan_window), rect))
        return differences


class OpenedFromTheMainWindow(PlanWindowTest):
    arguments = ("110", "145")

    def test_ctrl_f_opens_the_plan_with_the_main_windows_f1_as_the_charts_cursor(self):
        """F1 = 110 lies in the searched 100 to 130 MHz: the window's chart is the file's chart
        with only the dashed cursor and its label added, at the column of 110 MHz."""
        window = self.open_plan()
        self.assertEqual(self.server.window_name(window), "Frequenzplan")
        self.assertNotEqual(window, self.program.window)
        # Wholly on the screen, its frame included, though the window manager frames it only
        # once it is mapped.
        x, y, width, height = self.server.framed_geometry(window)
        screen_width, screen_height = (int(side) for side in SCREEN.split("x")[:2])
        self.assertGreaterEqual(min(x, y), 0)
        self.assertLessEqual(x + width, screen_width)
        self.assertLessEqual(y + height, screen_height)
        self.wait_for_summary("F1 frei in 2 Bereichen: 27 von 30 MHz.")
        chart = self.find("Störprodukt-Diagramm")
        self.move_pointer_away()
        left, top, width, height = self.plan_rect(chart)
        # A line 1.5 pixels wide, antialiased: black in the column the value falls into.
        column = int(chart_column(110, (100, 130), width))
        differences = self.chart_comparison(chart)

        def cursor_drawn():
            screen = self.server.screenshot(self.plan_window)
            found = differences()
            line = [y for x, y in found if x == column and screen[left + x, top + y] == CURSOR]
            # Apart from the line, only its label right of it at the plot's top differs.
            off_line = [(x, y) for x, y in found if abs(x - column) > 1
                        and not (column < x < column + 160 and y < 120)]
            return len(line) > height // 4 and not off_line, line, off_line
        try:
            wait_for(lambda: cursor_drawn()[0], "the cursor of F1 = 110 on the chart")
        except x_session.Timeout:
            _, line, off_line = cursor_drawn()
            raise self.failureException(
                f"{len(line)} black pixels at column {column}; differing off the cursor: "
                f"{off_line[:10]} ({len(off_line)})") from None


class RecomputedOnKeys(PlanWindowTest):
    def test_the_order_typed_or_stepped_changes_the_table_and_the_summary(self):
        """Order 3 leaves the whole range free; stepping up brings back 2*f2 - 2*f1 (order 4) and
        then 3*f1 - 2*f2 (order 5), each time in the table and the summary."""
        self.open_plan()
        order = self.find("Ordnung", "spin button")
        self.click_on(order)
        wait_for(lambda: order.getState().contains(self.pyatspi.STATE_FOCUSED),
                 "the order field to have the focus")
        steps = [
            (lambda: (self.server.press("ctrl+a"), self.server.type_text("3")),
             "F1 frei in 1 Bereich: 30 von 30 MHz.",
             [("frei", "100.000000", "130.000000", "30.000000", "115.000000", "54.000000",
               "2*f1 - f2 (Ordnung 3)", "")]),
            (lambda: self.server.press("Up"),
             "F1 frei in 1 Bereich: 29 von 30 MHz.",
             [("frei", "100.000000", "128.999999", "29.000000", "114.000000", "30.000000",
               "2*f2 - 2*f1 (Ordnung 4)", ""),
              ("gesperrt", "129.000000", "130.000000", "1.000000", "", "", "",
               "2*f2 - 2*f1 (Ordnung 4)")]),
            (lambda: self.server.press("Up"),
             "F1 frei in 2 Bereichen: 27 von 30 MHz.",
             [("frei", "100.000000", "105.333333", "5.333333", "103.000000", "7.000000",
               "3*f1 - 2*f2 (Ordnung 5)", ""),
              ("gesperrt", "105.333333", "107.333334", "2.000000", "", "", "",
               "3*f1 - 2*f2 (Ordnung 5)"),
              ("frei", "107.333334", "128.999999", "21.666667", "118.000000", "22.000000",
               "2*f2 - 2*f1 (Ordnung 4)", ""),
              ("gesperrt", "129.000000", "130.000000", "1.000000", "", "", "",
               "2*f2 - 2*f1 (Ordnung 4)")]),
        ]
        for act, summary, rows in steps:
            with self.subTest(summary=summary):
                act()
                self.wait_for_summary(summary)
                self.assertEqual(self.table_rows(), rows)


class ChartAsTheFile(PlanWindowTest):
    def test_the_resized_windows_chart_is_the_chart_file_of_the_same_question_and_size(self):
        """The window and --chart paint with one painter; fonts or sizes taken from the window's
        surroundings (the main window's bold application font, a stale size after a resize)
        would show as differing pixels. The main window's F1 = 10 lies outside the searched
        100 to 130 MHz, so that no cursor shows."""
        window = self.open_plan()
        chart = self.find("Störprodukt-Diagramm")
        first_size = self.plan_rect(chart)[2:]
        self.server.xdotool("windowsize", str(window), "1000", "700")
        size = wait_for(lambda: (lambda size: size if size != first_size else None)(
            self.plan_rect(chart)[2:]), "the chart to take the window's new size")
        self.move_pointer_away()
        differences = self.chart_comparison(chart)
        try:
            wait_for(lambda: not differences(), "the window's chart to be the file's")
        except x_session.Timeout:
            found = differences()
            raise self.failureException(f"{len(found)} pixels differ in the {size[0]}x{size[1]}"
                                        f" chart, first ones: {found[:12]}") from None


class ChosenOnTheChart(PlanWindowTest):
    arguments = ("10", "145")

    def test_a_click_into_a_free_range_gives_the_main_window_a_rounded_pair_which_runs(self):
        """The middle of the chart lies in the middle of the searched range, which is free in
        both cases, and a click there rounds to whole MHz: 115 MHz for F1 (free from 107.333334
        to 128.999999) with F2 at the middle of 144 to 146, 147 MHz for F2 (free from 144 to
        150) with F1 at 100. The main window takes both and draws the spectrum of the pair."""
        cases = [
            ("F1", [], "F1 frei in 2 Bereichen: 27 von 30 MHz.", ("115", "145")),
            ("F2", [("F1 bis (MHz)", ""), ("F2 bis (MHz)", "150")],
             "F2 frei in 1 Bereich: 6 von 6 MHz.", ("100", "147")),
        ]
        self.open_plan()
        self.side_by_side()
        for searched, typed, summary, pair in cases:
            with self.subTest(searched=searched):
                for name, text in typed:
                    self.type_over(self.find(name, "text"), text)
                if searched == "F2":
                    # Qt reads a combo box by its current entry, not by its accessible name.
                    self.click_on(self.find("F1", "combo box"))
                    self.server.press("Down", "Return")
                self.wait_for_summary(summary)
                chart = self.find("Störprodukt-Diagramm")
                _, _, width, height = self.plan_rect(chart)
                self.click_on(chart, PLOT_LEFT_ROOM + (width - PLOT_LEFT_ROOM
                                                       - PLOT_RIGHT_ROOM) // 2, height // 2)
                wait_for(lambda: self.main_fields() == pair,
                         f"the main window's F1 and F2 to read {pair}")
                self.assert_chart_shows(*map(float, pair))


class PickedFromTheTable(PlanWindowTest):
    """The program's defaults, 10 and 12, are no pair of the plan: a pick sets both inputs."""

    def test_a_double_clicked_free_row_gives_the_main_window_a_pair_that_runs(self):
        self.open_plan()
        self.side_by_side()
        table = self.find("Freie und gesperrte Bereiche", "table")
        left, top, width, height = self.screen_rect(table.queryTable().getAccessibleAt(0, 1))
        self.server.xdotool("mousemove", str(left + width // 2), str(top + height // 2),
                            "click", "--repeat", "2", "1")
        # Free from 100 to 316/3: 103 MHz, the whole MHz nearest its middle; F2 from 144 to 146.
        try:
            wait_for(lambda: self.main_fields() == ("103", "145"),
                     "the main window's F1 and F2 to read 103 and 145")
        except x_session.Timeout:
            raise self.failureException(f"the main window reads {self.main_fields()}") from None
        self.assert_chart_shows(103, 145)
        self.assertEqual(self.server.find_windows("^quirnax$"), [], "no message box")
        self.assertTrue(self.server.find_windows(PLAN_TITLE), "the planning window stays")


class ReadByAScreenReader(PlanWindowTest):
    def test_the_table_reads_as_a_table_and_the_chart_names_the_free_ranges(self):
        """A screen reader cannot see the chart: its description names the free ranges, in the
        table's wording, and follows the question as the table does."""
        self.open_plan()
        table = self.find("Freie und gesperrte Bereiche", "table").queryTable()
        self.assertEqual([table.getColumnHeader(column).name
                          for column in range(table.nColumns)],
                         ["Bereich", "von (MHz)", "bis (MHz)", "Breite (MHz)", "Vorschlag (MHz)",
                          "Abstand (MHz)", "Nächstes Produkt", "Produkte"])
        chart = self.find("Störprodukt-Diagramm")
        cases = [
            (None, [("frei", "100.000000", "105.333333"), ("gesperrt", "105.333333", "107.333334"),
                    ("frei", "107.333334", "128.999999"), ("gesperrt", "129.000000", "130.000000")],
             "Freie Bereiche von F1: 100.000000 bis 105.333333 MHz; "
             "107.333334 bis 128.999999 MHz."),
            ("3", [("frei", "100.000000", "130.000000")],
             "Freie Bereiche von F1: 100.000000 bis 130.000000 MHz."),
        ]
        for order, rows, description in cases:
            with self.subTest(order=order):
                if order:
                    self.type_over(self.find("Ordnung", "spin button"), order)
                try:
                    wait_for(lambda: chart.description == description, "the chart's description")
                except x_session.Timeout:
                    raise self.failureException(f"the chart reads {chart.description!r}") from None
                self.assertEqual([row[:3] for row in self.table_rows()], rows)

        # Each field's tooltip is read as its description: what it means, with its unit.
        for name, role, words in [("F1 von (MHz)", "text", "in MHz"),
                                  ("Ordnung", "spin button", "von 1 bis 25")]:
            with self.subTest(field=name):
                self.assertIn(words, self.find(name, role).description)

    def test_the_menu_bar_reads_its_four_menus(self):
        self.open_plan()
        bar = self.find("Menüleiste", "menu bar")
        self.assertEqual([bar.getChildAtIndex(i).name for i in range(bar.childCount)],
                         ["Datei", "Bearbeiten", "Ansicht", "Hilfe"])


if __name__ == "__main__":
    def missing_parts():
        return reader.missing_parts() + [tool for tool in ("openbox", "xprop")
                                         if shutil.which(tool) is None]
    window_tests.PROGRAM = x_session.program_from_command_line(__doc__, missing_parts)
    unittest.main()
