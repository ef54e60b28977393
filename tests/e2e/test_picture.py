"""Getting the picture out of the program, as a user does: Alt+Print and the chart's context
menu copy it to the clipboard; what arrives there, and later in files and on printed pages, is
compared pixel for pixel with the window on the screen. None of it changes the window, and the
keyboard focus stays where it was.

Usage: test_picture.py PROGRAM GROUP [unittest arguments]
Exits with 77 (skipped) when an X tool or a poppler tool (poppler-utils) it needs is not
installed.
"""

import math
import os
import shutil
import subprocess
import tempfile
import unittest

import test_quirnax as window_tests
import x_session
from picture_files import read_png, read_ppm
from test_quirnax import CHART_SPOT, FE1, FE2, ProgramTest
from x_session import wait_for


PDF_TOOLS = ("pdfinfo", "pdfimages", "pdftoppm")


def missing_tools():
    return x_session.missing_tools() + [tool for tool in PDF_TOOLS if shutil.which(tool) is None]


def clipboard_png(server):
    completed = subprocess.run(
        ["xclip", "-selection", "clipboard", "-t", "image/png", "-out"],
        env=server.environment(), capture_output=True, timeout=x_session.DEFAULT_TIMEOUT)
    return completed.stdout if completed.returncode == 0 and completed.stdout else None


def differences(picture, screen, size, blinking=None):
    """((x, y), in the picture, on the screen) wherever the two differ within size, apart from
    the rectangle of a field whose text cursor blinks."""
    width, height = size
    if (picture.width, picture.height) != size:
        return [("size", (picture.width, picture.height), size)]

    def blinks(x, y):
        return blinking is not None and (
            blinking[0] <= x < blinking[0] + blinking[2]
            and blinking[1] <= y < blinking[1] + blinking[3])
    return [((x, y), picture[x, y], screen[x, y])
            for y in range(height) for x in range(width)
            if picture[x, y] != screen[x, y] and not blinks(x, y)]


def unwritable_folder():
    """A folder this user may not create files in: sysfs refuses even root."""
    if os.geteuid() == 0:
        return "/sys"
    folder = tempfile.mkdtemp(prefix="quirnax-locked-")
    os.chmod(folder, 0o555)
    return folder


def read_file(path):
    with open(path, "rb") as file:
        return file.read()


def embedded_images(pdf):
    """The images a PDF holds, as stored (pdfimages), and whether each is stored lossless and
    marked for no smoothing."""
    listing = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True,
                             check=True, timeout=30).stdout.splitlines()[2:]
    with tempfile.TemporaryDirectory(prefix="quirnax-images-") as folder:
        subprocess.run(["pdfimages", "-png", pdf, os.path.join(folder, "image")], check=True,
                       timeout=60)
        images = [read_png(read_file(os.path.join(folder, name)))
                  for name in sorted(os.listdir(folder))]
    kinds = [(line.split()[8], line.split()[9]) for line in listing]  # encoding, interpolation
    return list(zip(images, kinds))


def rasterise(pdf, pixels_per_inch):
    """The PDF's pages as poppler renders them (pdftoppm)."""
    with tempfile.TemporaryDirectory(prefix="quirnax-pages-") as folder:
        subprocess.run(["pdftoppm", "-r", str(pixels_per_inch), pdf,
                        os.path.join(folder, "page")], check=True, timeout=100)
        return [read_ppm(read_file(os.path.join(folder, name)))
                for name in sorted(os.listdir(folder))]


def picture_box(page):
    """(left, top, right, bottom) of what is printed on the white page, right and bottom
    exclusive."""
    white = b"\xff" * (3 * page.width)
    rows = [y for y in range(page.height) if page.rows[y] != white]
    row = page.rows[rows[0]]
    left = (len(row) - len(row.lstrip(b"\xff"))) // 3
    right = len(row.rstrip(b"\xff")) // 3
    return left, rows[0], right, rows[-1] + 1


def printed_differences(page, box, screen):
    """Pixels of the printed picture unlike the screen pixel they show. The picture's pixels are
    blocks of several page pixels; only page pixels within one pixel of a block's edge may mix
    colours, as enlarging by a fraction must."""
    left, top, right, bottom = box
    across, down = (right - left) / 640, (bottom - top) / 465
    found = []
    for y in range(465):
        y0, y1 = top + y * down, top + (y + 1) * down
        for x in range(640):
            x0, x1 = left + x * across, left + (x + 1) * across
            want = screen[x, y]
            for page_y in range(math.ceil(y0 + 1), math.floor(y1 - 1)):
                for page_x in range(math.ceil(x0 + 1), math.floor(x1 - 1)):
                    if page[page_x, page_y] != want:
                        found.append(((x, y), (page_x, page_y), page[page_x, page_y], want))
    return found


def blocks_differing(image, screen, factor, blinking=None):
    """Rows of the screen (640x465) whose pixels are not each a factor x factor block of the
    same colour in the image, apart from rows of a field whose text cursor blinks."""
    return [y for y in range(465)
            if not (blinking and blinking[1] <= y < blinking[1] + blinking[3])
            and any(image.rows[factor * y + dy] != b"".join(
                bytes(screen[x, y]) * factor for x in range(640)) for dy in range(factor))]


def pdf_info(pdf):
    """What pdfinfo reads from the PDF, or None while it is not a whole PDF yet."""
    completed = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, timeout=30)
    if completed.returncode != 0:
        return None
    return dict(line.split(":", 1) for line in completed.stdout.splitlines() if ":" in line)


class PictureTest(ProgramTest):
    def setUp(self):
        # The program's home, where its file dialog opens and Qt keeps the dialog's settings, and
        # the folder the pictures are saved in are fresh folders.
        self.home = tempfile.TemporaryDirectory(prefix="quirnax-home-")
        self.addCleanup(self.home.cleanup)
        os.environ["HOME"] = self.home.name
        self.folder = tempfile.TemporaryDirectory(prefix="quirnax-pictures-")
        self.addCleanup(self.folder.cleanup)
        super().setUp()

    def pictures_in_home(self):
        return [name for name in os.listdir(self.home.name) if not name.startswith(".")]

    def assert_same_as_screen(self, picture, scale=1, blinking=None):
        screen = self.program.screenshot()
        found = differences(picture, screen, (scale * 640, scale * 465), blinking)
        self.assertEqual(found[:10], [], f"{len(found)} pixels differ from the screen")

    def assert_focus_in(self, field, text_before, typed):
        """Keys typed now reach the field: its text grows by them."""
        self.server.type_text(typed)
        self.assert_field_shows(field, text_before + typed)

    def copied_picture(self):
        return read_png(wait_for(lambda: clipboard_png(self.server),
                                 "a PNG image on the clipboard"))

    def open_print_dialog(self):
        self.server.press("ctrl+p")
        dialog = wait_for(lambda: self.server.find_windows("^Drucken$"), "the print dialog")[0]
        wait_for(lambda: self.server.focused_window() == dialog, "the dialog to take the focus")

    def print_to_pdf_file(self, path, file_field_key="alt+d"):
        """Prints through the print dialog into a PDF file and returns what pdfinfo reads from
        it."""
        self.open_print_dialog()
        # Without printers of the system the dialog offers the PDF file. Its label "Ausgabe&datei:"
        # shares Alt+D with the button "&Drucken"; Qt hands a key that several hold to each in
        # turn, and the first Alt+D goes to the label, which focuses the field. Untranslated, the
        # label is "Output &file:".
        self.server.press(file_field_key, "ctrl+a")
        self.server.type_text(path)
        self.server.press("Return")
        wait_for(lambda: not self.server.find_windows("^Drucken$"), "the print dialog to close")
        return wait_for(lambda: os.path.exists(path) and pdf_info(path), "the printed PDF")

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


class Save(PictureTest):
    def save_with_dialog(self, path):
        self.server.press("ctrl+s")
        dialog = wait_for(lambda: self.server.find_windows("^Bild speichern$"), "the file dialog")
        wait_for(lambda: self.server.focused_window() == dialog[0], "the dialog to take the focus")
        # The file name field has the focus, its proposed name selected.
        self.server.type_text(path)
        self.server.press("Return")
        wait_for(lambda: not self.server.find_windows("^Bild speichern$"),
                 "the file dialog to close")

    def test_ctrl_s_saves_a_png_as_on_the_screen(self):
        self.assert_chart_shows(10, 12)
        path = os.path.join(self.folder.name, "spektrum.png")
        self.save_with_dialog(path)
        picture = read_png(wait_for(lambda: os.path.exists(path) and read_file(path),
                                    "the PNG file"))
        self.assert_same_as_screen(picture)
        self.assertEqual(os.listdir(self.folder.name), ["spektrum.png"], "no other file left")

    def test_a_pdf_holds_the_picture_crisp_on_one_page_and_the_focus_stays(self):
        self.type_into(FE1, "11")
        path = os.path.join(self.folder.name, "spektrum.pdf")
        self.save_with_dialog(path)
        wait_for(lambda: os.path.exists(path), "the PDF file")
        info = pdf_info(path)
        self.assertEqual(info["Pages"].strip(), "1")
        # The page is the picture at 96 pixels an inch, to the next whole point.
        self.assertEqual(info["Page size"].split(), ["480", "x", "349", "pts"])
        [(image, (encoding, interpolation))] = embedded_images(path)
        self.assertEqual((encoding, interpolation), ("image", "no"), "lossless, not smoothed")
        # Every pixel of the picture is a 4x4 block of its colour.
        self.assertEqual((image.width, image.height), (4 * 640, 4 * 465))
        found = blocks_differing(image, self.program.screenshot(), 4, blinking=FE1)
        self.assertEqual(found[:10], [], "rows unlike the screen")
        self.assert_focus_in(FE1, "11", "5")

    def test_an_unwritable_folder_is_told_in_a_box_and_nothing_is_written(self):
        folder = unwritable_folder()
        path = os.path.join(folder, "spektrum.png")
        self.save_with_dialog(path)
        box = wait_for(lambda: self.server.find_windows("^quirnax$"), "the message box")[0]
        wait_for(lambda: self.server.focused_window() == box, "the box to take the focus")
        self.server.press("Return")
        wait_for(lambda: not self.server.find_windows("^quirnax$"), "the message box to close")
        self.assertFalse(os.path.exists(path))
        self.assertEqual(self.pictures_in_home(), [])
        self.assert_chart_shows(10, 12)

    def test_cancelling_writes_nothing(self):
        self.server.press("ctrl+s")
        dialog = wait_for(lambda: self.server.find_windows("^Bild speichern$"), "the file dialog")
        wait_for(lambda: self.server.focused_window() == dialog[0], "the dialog to take the focus")
        self.server.press("Escape")
        wait_for(lambda: not self.server.find_windows("^Bild speichern$"),
                 "the file dialog to close")
        self.assertEqual(self.pictures_in_home(), [])
        self.assert_chart_shows(10, 12)


class Print(PictureTest):
    def test_printing_to_a_pdf_file_puts_the_picture_centred_and_crisp_on_one_page(self):
        self.assert_chart_shows(10, 12)
        screen = self.program.screenshot()
        path = os.path.join(self.folder.name, "gedruckt.pdf")
        info = self.print_to_pdf_file(path)
        self.assertEqual(info["Pages"].strip(), "1")

        # Stored lossless, unsmoothed, each pixel of the picture a block of whole pixels.
        [(image, kind)] = embedded_images(path)
        self.assertEqual(kind, ("image", "no"))
        factor = image.width // 640
        self.assertEqual((image.width, image.height), (factor * 640, factor * 465))
        self.assertEqual(blocks_differing(image, screen, factor)[:10], [])

        # Rendered at 360 pixels an inch, a pixel of the picture is about 4.5 page pixels wide.
        [page] = rasterise(path, 360)
        left, top, right, bottom = box = picture_box(page)
        self.assertLessEqual(abs(left - (page.width - right)), 1, f"centred across: {box}")
        self.assertLessEqual(abs(top - (page.height - bottom)), 1, f"centred down: {box}")
        # As wide as the page within its margins of about 10 points (50 page pixels) a side.
        self.assertGreater(right - left, page.width - 2 * 60)
        self.assertAlmostEqual((right - left) / (bottom - top), 640 / 465, delta=0.005)
        found = printed_differences(page, box, screen)
        self.assertEqual(found[:5], [], f"{len(found)} page pixels unlike the screen")
        self.assert_chart_shows(10, 12)

    def test_cancelling_the_print_dialog_prints_nothing_and_the_focus_stays(self):
        self.type_into(FE2, "16")
        self.open_print_dialog()
        self.server.press("Escape")
        wait_for(lambda: not self.server.find_windows("^Drucken$"), "the print dialog to close")
        self.assertEqual(self.pictures_in_home(), [])
        self.assert_focus_in(FE2, "16", "5")
        self.assert_chart_shows(10, 12)


def main():
    # The program tests of the window start the program that their own module names.
    window_tests.PROGRAM = x_session.program_from_command_line(__doc__, missing_tools)
    unittest.main()


if __name__ == "__main__":
    main()
