"""The program as a screen reader sees it, through AT-SPI: every control reads a name, the edit
fields and the chart surface name what they are, and the texts a run writes into the table and
the markers reach the screen reader, both as change events and when it reads the tree again.
Qt's own file and print dialogs read German buttons. In the planning window (Ctrl+F) the fields
of the group "Pegel" read their names and what they mean, a bad cell of the spur table its fault,
and the table of ranges the column it is sorted by and the order.

The test starts its own D-Bus session bus and the AT-SPI bus launcher in it, so nothing reaches
a desktop session; Qt is told to serve AT-SPI even though no screen reader asked for it.

Usage: test_screen_reader.py PROGRAM [unittest arguments]
Each test class needs a process of its own: the AT-SPI library stays with the first bus it meets.
Exits with 77 (skipped) when an X tool, D-Bus, the AT-SPI bus launcher or pyatspi is missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

import test_quirnax as window_tests
import x_session
from x_session import Program, XServer, end_process, wait_for

PROGRAM = None  # set from the command line
BUS_LAUNCHER_PLACES = ("/usr/libexec/at-spi-bus-launcher",
                       "/usr/lib/at-spi2-core/at-spi-bus-launcher")

# What a screen reader reads for the controls, found by their place in the window after
# start-up: (control, (Left, Top, Width, Height), role, name). Labels size themselves to their
# caption, so only their Left and Top are given.
NAMED_AT_START = [
    ("FE1", window_tests.FE1, "text", "F1 in MHz"),
    ("FE2", window_tests.FE2, "text", "F2 in MHz"),
    ("PaintBox1", (31, 72, 532, 179), None, "Spektrum"),
    ("Spektrum", window_tests.SPEKTRUM, "push button", "Spektrum"),
    ("ende", window_tests.ENDE, "push button", "Ende"),
    ("Panel2", (358, 328, 63, 24), None, "F1 >"),
    ("Wert1", (136, 322), "label", "2.000"),
    ("Wert8", (248, 376), "label", "0.300"),
]
WERT1_PLACE = (136, 322)
# The result table and the markers after a run at 10 and 12 as the screen reader reads them:
# (control, (Left, Top, Width, Height), name), measured once from the running program. The table's
# labels stand at the Left and Top of the stored layout; a marker keeps its stored Top and stands
# right of its spectral line. Labels that take a new caption fit their size to it.
LABELS_AFTER_A_RUN_AT_10_12 = [
    ("Ausgabe1", (72, 322, 33, 12), "f2 - f1 "),
    ("Ausgabe2", (72, 340, 43, 12), "2*f1 - f2 "),
    ("Ausgabe3", (72, 358, 43, 12), "2*f2 - f1 "),
    ("Ausgabe4", (72, 376, 35, 12), "f1 + f2 "),
    ("Ausgabe5", (218, 322, 23, 12), "2*f1 "),
    ("Ausgabe6", (218, 340, 23, 12), "2*f2 "),
    ("Ausgabe7", (218, 358, 23, 12), "3*f1 "),
    ("Ausgabe8", (190, 376, 34, 14), "Teilung"),
    ("gl1", (126, 322, 6, 14), "="),
    ("gl2", (126, 340, 6, 14), "="),
    ("gl3", (126, 358, 6, 14), "="),
    ("gl4", (126, 376, 6, 14), "="),
    ("gl5", (272, 322, 6, 14), "="),
    ("gl6", (272, 340, 6, 14), "="),
    ("gl7", (272, 358, 6, 14), "="),
    ("gl8", (234, 376, 6, 14), "="),
    ("Wert1", (136, 322, 27, 12), "2.000"),
    ("Wert2", (136, 340, 27, 12), "8.000"),
    ("Wert3", (136, 358, 33, 12), "14.000"),
    ("Wert4", (136, 376, 33, 12), "22.000"),
    ("Wert5", (282, 322, 33, 12), "20.000"),
    ("Wert6", (282, 340, 33, 12), "24.000"),
    ("Wert7", (282, 358, 33, 12), "30.000"),
    ("Wert8", (248, 376, 27, 12), "0.300"),
    ("LIM2UT", (72, 264, 15, 10), "IM2"),
    ("LIM2U", (58, 276, 37, 10), "2.0 MHz "),
    ("LIM3UT", (172, 264, 15, 10), "IM3"),
    ("LIM3U", (158, 276, 38, 10), "8.0 MHz "),
    ("LF1T", (205, 60, 14, 10), "F1 "),
    ("LF1", (201, 48, 18, 10), "10.0"),
    ("LF2T", (238, 60, 14, 10), "F2 "),
    ("LF2", (234, 48, 18, 10), "12.0"),
    ("LIM3OT", (272, 264, 15, 10), "IM3"),
    ("LIM3O", (258, 276, 42, 10), "14.0 MHz "),
    ("LO2F1T", (372, 286, 20, 10), "2*F1"),
    ("LO2F1", (358, 298, 42, 10), "20.0 MHz "),
    ("LIM2OT", (405, 264, 18, 10), "IM2 "),
    ("LIM2O", (391, 276, 42, 10), "22.0 MHz "),
    ("LO2F2T", (438, 286, 20, 10), "2*F2"),
    ("LO2F2", (424, 298, 42, 10), "24.0 MHz "),
    ("LO3F1T", (538, 286, 20, 10), "3*F1"),
    ("LO3F1", (524, 298, 42, 10), "30.0 MHz "),
]
MARKER_VALUE_TOP = 48  # the row of LF1 and LF2, the values of F1 and F2 over the chart
NAME_CHANGED = "object:property-change:accessible-name"
FOCUSED = "object:state-changed:focused"


def bus_launcher():
    return next((place for place in BUS_LAUNCHER_PLACES if os.access(place, os.X_OK)), None)


def missing_parts():
    missing = x_session.missing_tools()
    if shutil.which("dbus-daemon") is None:
        missing.append("dbus-daemon")
    if bus_launcher() is None:
        missing.append("at-spi-bus-launcher")
    try:
        import pyatspi  # noqa: F401 -- only whether it can be imported
    except ImportError:
        missing.append(f"pyatspi for {sys.executable}")
    return missing


class SessionBus:
    """A private D-Bus session bus (dbus-daemon), ended by its pid."""

    def __init__(self, timeout=x_session.DEFAULT_TIMEOUT):
        self.process, self.address = x_session.start_reporting(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address={fd}"],
            "dbus-daemon", timeout)

    def close(self):
        end_process(self.process)


class AccessibleServer(XServer):
    """Xvfb whose programs talk to the private session bus and serve AT-SPI."""

    def __init__(self, bus_address, **server):
        super().__init__(**server)
        self.bus_address = bus_address

    def environment(self):
        env = super().environment()
        env.pop("AT_SPI_BUS_ADDRESS", None)
        env.update(DBUS_SESSION_BUS_ADDRESS=self.bus_address,
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        return env


def start_accessible_session(cls, server_class):
    """A private session bus, an X server of server_class on it and the accessibility bus, kept as
    cls.bus, cls.server and cls.launcher and ended with the test class."""
    cls.bus = SessionBus()
    cls.addClassCleanup(cls.bus.close)
    cls.server = server_class(cls.bus.address)
    cls.addClassCleanup(cls.server.close)
    # The AT-SPI library of this process finds the accessibility bus through these.
    os.environ.pop("AT_SPI_BUS_ADDRESS", None)
    os.environ.pop("WAYLAND_DISPLAY", None)
    os.environ.update(DBUS_SESSION_BUS_ADDRESS=cls.bus.address, DISPLAY=cls.server.display)
    cls.launcher = subprocess.Popen(
        [bus_launcher(), "--launch-immediately"], env=cls.server.environment(),
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    cls.addClassCleanup(end_process, cls.launcher)
    # pyatspi calls parts of its own library that are marked deprecated.
    warnings.filterwarnings("ignore", category=DeprecationWarning, module=r"pyatspi\.")


def showing_descendants(accessible, pyatspi):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        yield child
        yield from showing_descendants(child, pyatspi)


class ScreenReader(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        start_accessible_session(cls, AccessibleServer)
        import pyatspi
        from gi.repository import GLib
        cls.pyatspi, cls.main_context = pyatspi, GLib.MainContext.default()

    def setUp(self):
        self.names_changed = []
        listener = lambda event: self.names_changed.append(event.source.name)
        self.pyatspi.Registry.registerEventListener(listener, NAME_CHANGED)
        self.addCleanup(self.pyatspi.Registry.deregisterEventListener, listener, NAME_CHANGED)
        self.program = Program(self.server, PROGRAM)
        self.addCleanup(self.program.close)
        desktop = self.pyatspi.Registry.getDesktop(0)
        self.application = wait_for(lambda: next(
            (app for app in desktop if app is not None
             and app.get_process_id() == self.program.process.pid), None),
            "the program to appear on the accessibility bus")

    # -- reading the tree -----------------------------------------------------------------

    def window_rect(self, accessible):
        extents = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return (extents.x - self.program.x, extents.y - self.program.y, extents.width,
                extents.height)

    def controls(self):
        """(place in the window, role, name) of every control on screen."""
        return [(self.window_rect(accessible), accessible.getRoleName(), accessible.name)
                for accessible in showing_descendants(self.application, self.pyatspi)]

    def read_at(self, place):
        """(role, name) of the controls at place: a full rectangle, or Left and Top."""
        return [(role, name) for rect, role, name in self.controls()
                if rect[:len(place)] == tuple(place)]

    def pump_events(self, seconds=0.05):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.main_context.iteration(False):
                pass
            time.sleep(0.01)

    # -- acting ---------------------------------------------------------------------------

    def type_into(self, field, text):
        self.program.click_control(field)
        self.server.press("ctrl+a", "BackSpace")
        self.server.type_text(text)

    # -- tests ----------------------------------------------------------------------------

    def test_program_window_and_controls_read_their_names_after_start_up(self):
        self.assertEqual(self.application.name, "quirnax")
        self.assertEqual(self.application.getChildAtIndex(0).name, window_tests.CAPTION)
        for control, place, role, name in NAMED_AT_START:
            with self.subTest(control=control):
                found = self.read_at(place)
                self.assertIn(name, [found_name for _, found_name in found], f"at {place}")
                if role is not None:
                    self.assertIn((role, name), found)
        field = next(accessible for accessible in
                     showing_descendants(self.application, self.pyatspi)
                     if accessible.name == "F1 in MHz")
        self.assertEqual(field.queryText().getText(0, -1), "10.00")

    def test_every_control_on_screen_has_a_name_or_holds_named_controls(self):
        unnamed = []
        for accessible in showing_descendants(self.application, self.pyatspi):
            named_inside = any(child.name for child in
                               showing_descendants(accessible, self.pyatspi))
            if not accessible.name.strip() and not named_inside:
                unnamed.append((accessible.getRoleName(), self.window_rect(accessible)))
        self.assertEqual(unnamed, [])

    def test_a_run_tells_the_screen_reader_the_new_table_and_marker_texts(self):
        self.type_into(window_tests.FE1, "11")
        self.program.click(*window_tests.CHART_SPOT)
        # F2 - F1 in the table, and the marker of F1 over the chart.
        expected = {"1.000", "11.0"}
        try:
            wait_for(lambda: self.pump_events() or expected <= set(self.names_changed),
                     "the new texts to be announced")
        except x_session.Timeout:
            missing = expected - set(self.names_changed)
            raise self.failureException(
                f"announced names: {self.names_changed}, missing {missing}") from None
        self.assertEqual([name for _, name in self.read_at(WERT1_PLACE)], ["1.000"])
        marker_values = sorted(name for rect, role, name in self.controls()
                               if role == "label" and rect[1] == MARKER_VALUE_TOP)
        self.assertEqual(marker_values, ["11.0", "12.0"])

    def test_result_and_marker_labels_read_at_their_places_after_a_run(self):
        # A run at 11 first moves the markers and changes the values, so that what is read at
        # the end comes from the run at 10.
        self.type_into(window_tests.FE1, "11")
        self.program.click(*window_tests.CHART_SPOT)
        wait_for(lambda: any(name == "11.0" for _, _, name in self.controls()), "the run at 11")
        self.type_into(window_tests.FE1, "10")
        self.program.click(*window_tests.CHART_SPOT)

        def misplaced():
            read = self.controls()
            return [(control, place, name) for control, place, name in LABELS_AFTER_A_RUN_AT_10_12
                    if (place, "label", name) not in read]
        try:
            wait_for(lambda: not misplaced(), "the labels at their places")
        except x_session.Timeout:
            read = self.controls()
            raise self.failureException("\n".join(
                f"{control} {name!r}: expected at {place}, read at "
                f"{[rect for rect, _, seen in read if seen == name]}"
                for control, place, name in misplaced())) from None

    def test_the_chart_menu_reads_its_four_entries(self):
        # A popup menu is no child of the program in the tree; a screen reader meets it through
        # the focus moving onto its first entry, and reads the others from the same menu.
        focused = []
        listener = lambda event: event.detail1 and focused.append(event.source)
        self.pyatspi.Registry.registerEventListener(listener, FOCUSED)
        self.addCleanup(self.pyatspi.Registry.deregisterEventListener, listener, FOCUSED)
        self.program.server.xdotool(
            "mousemove", str(self.program.x + window_tests.CHART_SPOT[0]),
            str(self.program.y + window_tests.CHART_SPOT[1]), "click", "3")
        wait_for(lambda: len(self.server.xdotool("search", "--onlyvisible", "--class", "quirnax",
                                                 check=False).split()) > 1, "the menu to open")
        self.server.press("Down")
        entry = wait_for(lambda: self.pump_events() or next(
            (source for source in focused if source.getRoleName() == "menu item"), None),
            "the focus on a menu entry")
        menu = entry.parent
        entries = [(menu.getChildAtIndex(i).getRoleName(), menu.getChildAtIndex(i).name)
                   for i in range(menu.childCount)]
        self.assertEqual(entries, [("menu item", "Bild kopieren"),
                                   ("menu item", "Bild speichern \u2026"),
                                   ("menu item", "Drucken \u2026"),
                                   ("menu item", "Frequenzplan \u2026")])
        self.server.press("Escape")

    def test_the_file_and_print_dialogs_read_german_buttons(self):
        # Qt's own dialogs speak the window's language, although the program runs in the C locale.
        cases = [("ctrl+s", "Bild speichern", {"Speichern", "Abbrechen"}),
                 ("ctrl+p", "Drucken", {"Drucken", "Abbrechen"})]
        for key, title, buttons in cases:
            with self.subTest(dialog=title):
                self.server.press(key)
                dialog = wait_for(lambda: next(
                    (window for window in self.application if window is not None
                     and window.name == title), None), f"the dialog {title!r}")
                read = wait_for(lambda: {accessible.name for accessible
                                         in showing_descendants(dialog, self.pyatspi)
                                         if accessible.getRoleName() == "push button"},
                                "the dialog's buttons")
                self.server.press("Escape")
                wait_for(lambda: not self.server.find_windows(f"^{title}$"),
                         f"the dialog {title!r} to close")
                self.assertLessEqual(buttons, read)


class PlanServer(AccessibleServer):
    """An accessible server whose programs keep their settings in a folder of their own, so that
    the planning window starts as on a first start and leaves no settings behind."""

    def __init__(self, bus_address):
        super().__init__(bus_address)
        self.config_home = tempfile.TemporaryDirectory(prefix="quirnax-config-")

    def environment(self):
        env = super().environment()
        env["XDG_CONFIG_HOME"] = self.config_home.name
        return env

    def close(self):
        super().close()
        self.config_home.cleanup()


def descendants(accessible):
    """Every descendant, shown or not: the fields of a form that scrolls lie below its view."""
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


class PlanningWindowRead(unittest.TestCase):
    """The planning window opened with Ctrl+F, on its converter's tab."""

    # The group "Pegel" as a screen reader reads it: (name, role, words of its description).
    LEVEL_FIELDS = [
        ("Spurtabelle laden", "push button", "CSV-Datei"),
        ("Spurtabelle speichern", "push button", "CSV-Datei"),
        ("Zeilen der Spurtabelle", "spin button", "Oberwellen des Signals"),
        ("Spalten der Spurtabelle", "spin button", "Oberwellen des LO"),
        ("Spurtabelle", "table", "in dB unter dem Nutzprodukt"),
        ("Bezugspegel (dBm)", "text", "in dBm"),
        ("Signalpegel (dBm)", "text", "in dBm"),
        ("Schwelle (dB)", "text", "in dB"),
        # A combo box reads its entry as its name.
        ("automatisch", "combo box", "Zeile der Tabelle"),
    ]

    @classmethod
    def setUpClass(cls):
        start_accessible_session(cls, PlanServer)
        import pyatspi
        from gi.repository import GLib
        cls.pyatspi, cls.main_context = pyatspi, GLib.MainContext.default()

    def setUp(self):
        self.program = Program(self.server, PROGRAM)
        self.addCleanup(self.program.close)
        desktop = self.pyatspi.Registry.getDesktop(0)
        application = wait_for(lambda: next(
            (app for app in desktop if app is not None
             and app.get_process_id() == self.program.process.pid), None),
            "the program to appear on the accessibility bus")
        self.server.press("ctrl+f")
        self.plan = wait_for(lambda: next(
            (window for window in application if window is not None
             and window.name == "Frequenzplan"), None), "the planning window on the bus")

    def find(self, name, role):
        try:
            return wait_for(lambda: next(
                (accessible for accessible in descendants(self.plan)
                 if accessible.name == name and accessible.getRoleName() == role), None),
                f"the control {name!r}")
        except x_session.Timeout:
            read = sorted({(accessible.getRoleName(), accessible.name)
                           for accessible in descendants(self.plan)})
            raise self.failureException(f"no {role} {name!r} among {read}") from None

    def click_on(self, accessible):
        extents = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        self.server.xdotool("mousemove", str(extents.x + extents.width // 2),
                            str(extents.y + extents.height // 2), "click", "1")

    def test_the_level_fields_read_their_names_and_what_they_mean(self):
        for name, role, words in self.LEVEL_FIELDS:
            with self.subTest(field=name):
                self.assertIn(words, self.find(name, role).description)

    def test_a_bad_cell_of_the_spur_table_reads_its_fault(self):
        self.find("Zeilen der Spurtabelle", "spin button").queryValue().currentValue = 2
        self.find("Spalten der Spurtabelle", "spin button").queryValue().currentValue = 3
        grid = self.find("Spurtabelle", "table")
        cell = wait_for(lambda: grid.queryTable().getAccessibleAt(1, 2), "the grid's cell")
        self.click_on(cell)
        self.server.press("ctrl+a")
        self.server.type_text("x")
        self.server.press("Return")
        fault = "Keine Zahl in dB; leer, wo unbekannt."
        wait_for(lambda: grid.queryTable().getAccessibleAt(1, 2).description == fault,
                 "the cell's fault")
        # The grid reads the hint below it, which names the cell.
        self.assertEqual(grid.description, "Signal 1, LO 2: " + fault)

    def test_the_range_table_reads_the_column_it_is_sorted_by(self):
        table = self.find("Freie und gesperrte Bereiche", "table")
        headers = table.queryTable()
        self.assertEqual(headers.getColumnHeader(1).description, "sortiert, aufsteigend")
        self.assertEqual(table.description, "Sortiert nach „von (MHz)“, aufsteigend")
        width = headers.getColumnHeader(3)
        self.assertEqual(width.name, "Breite (MHz)")
        for order in ("aufsteigend", "absteigend"):
            with self.subTest(order=order):
                # Apart, so that the two clicks do not make a double click.
                time.sleep(1)
                self.click_on(width)
                wait_for(lambda: headers.getColumnHeader(3).description == f"sortiert, {order}",
                         f"the header to read {order}")
                self.assertEqual(headers.getColumnHeader(1).description, "")
                self.assertEqual(table.description,
                                 f"Sortiert nach „Breite (MHz)“, {order}")


def main():
    global PROGRAM
    PROGRAM = x_session.program_from_command_line(__doc__, missing_parts)
    unittest.main()


if __name__ == "__main__":
    main()
