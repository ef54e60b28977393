"""The installed program on its own, with the build tree and the source tree out of its reach.

The program loads its print module on the first print, from a path relative to itself. A path
into the build tree compiled into it would let a packaged program load a library from wherever
the package was built, a folder that anyone able to write there could fill. So the build is
installed into a fresh folder outside both trees, and the installed program runs in a mount
namespace of its own in which an empty read-only tmpfs lies over each tree: the command line,
the export and a print to a PDF file must all work there. What the loader maps of the installed
files must not name either tree. With Qt's translations folder hidden as well, as where
qt6-translations-l10n is not installed, the program still prints, through Qt's English print
dialog, and says nothing about the missing translation.

Usage: test_installed.py CMAKE QTPATHS BUILD_DIR SOURCE_DIR [unittest arguments]
Exits with 77 (skipped) when an X tool, a poppler tool or unshare is not installed, or when no
private mount namespace can be made here (neither as root nor in a user namespace).
"""

import os
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cli"))

import test_command_line as cli  # noqa: E402
import test_picture  # noqa: E402
import test_quirnax as window_tests  # noqa: E402

MODULE = "lib/quirnax/modules/libquirnax_print.so"
PROGRAM = "bin/quirnax"

# Set by main(): the installed tree and the folders hidden from it.
STAGE = None
TREES = ()
BUILD_MODULE = None  # the print module as the build tree holds it
TRANSLATIONS = None  # Qt's translations folder
UNTRANSLATED = None  # the installed program with Qt's translations hidden too

# Re-runs itself in a new mount namespace, covers the trees there (the deepest first, so that a
# tree inside another is covered before the outer one hides its mount point), refuses to go on
# while any of them still shows a file, and runs the command in /: a working folder inside a tree
# would still reach the files below the tmpfs.
HIDE_SCRIPT = """\
#!/bin/sh
if [ "${{QUIRNAX_TREES_HIDDEN-}}" != 1 ]; then
    QUIRNAX_TREES_HIDDEN=1 exec unshare {unshare} -- "$0" "$@"
fi
unset QUIRNAX_TREES_HIDDEN
set -e
for tree in {trees}; do
    mount -t tmpfs -o ro,size=4k quirnax-hidden "$tree"
done
for tree in {trees}; do
    if [ -n "$(ls -A "$tree" 2>/dev/null)" ]; then
        echo "hide-trees: $tree still shows files" >&2
        exit 125
    fi
done
cd /
exec "$@"
"""

# Creating a mount namespace takes CAP_SYS_ADMIN; without it, a user namespace in which the user
# is root gives it.
UNSHARE_WAYS = (["--mount", "--propagation", "private"],
                ["--map-root-user", "--mount", "--propagation", "private"])


def missing_tools():
    return test_picture.missing_tools() + [
        tool for tool in ("unshare", "mount") if shutil.which(tool) is None]


def inside(path, tree):
    return os.path.commonpath([path, tree]) == tree


def write_script(path, text):
    with open(path, "w") as script:
        script.write(text)
    os.chmod(path, 0o755)


def make_hide_script(folder, trees, name="hide-trees"):
    """Writes the script that runs a command with the trees hidden, in the first way that works
    here; returns its path, or None and why no way works."""
    path = os.path.join(folder, name)
    refusals = []
    for way in UNSHARE_WAYS if os.geteuid() == 0 else UNSHARE_WAYS[1:]:
        write_script(path, HIDE_SCRIPT.format(
            unshare=" ".join(way),
            trees=" ".join(shlex.quote(tree) for tree in sorted(trees, key=len, reverse=True))))
        probe = subprocess.run([path, "true"], capture_output=True, text=True, timeout=30)
        if probe.returncode == 0:
            return path, None
        refusals.append(f"unshare {' '.join(way)}: {probe.stderr.strip()}")
    return None, "; ".join(refusals)


def install(cmake, build_dir, stage):
    completed = subprocess.run([cmake, "--install", build_dir, "--prefix", stage],
                               capture_output=True, text=True, timeout=120)
    if completed.returncode != 0:
        sys.exit(f"cmake --install failed:\n{completed.stdout}{completed.stderr}")


def loaded_bytes(path):
    """The bytes of an ELF file (64-bit, little-endian) that the loader maps into memory: its
    PT_LOAD segments. Left out are the sections never loaded, such as the debug information,
    which names the folders the sources were compiled in and which a package strips."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:6] != b"\x7fELF\x02\x01":
        raise ValueError(f"{path} is no 64-bit little-endian ELF file")
    program_headers, = struct.unpack_from("<Q", data, 0x20)
    entry_size, entries = struct.unpack_from("<HH", data, 0x36)
    segments = []
    for index in range(entries):
        kind, _flags, offset, _vaddr, _paddr, size = struct.unpack_from(
            "<IIQQQQ", data, program_headers + index * entry_size)
        if kind == 1:  # PT_LOAD
            segments.append(data[offset:offset + size])
    return b"".join(segments)


def hidden_from(pid, tree):
    """Whether the tree is absent or empty in the file system as the process sees it: through
    /proc/PID/root, paths resolve in the process's own mount namespace."""
    seen = f"/proc/{pid}/root{tree}"
    return not os.path.exists(seen) or not os.listdir(seen)


def mapped_files(pid):
    """The files the process has mapped into its memory, as /proc/PID/maps names them."""
    with open(f"/proc/{pid}/maps") as maps:
        fields = [line.split(None, 5) for line in maps]
    return {entry[5].strip() for entry in fields if len(entry) == 6 and entry[5].startswith("/")}


class InstalledFiles(unittest.TestCase):
    def test_what_the_loader_maps_names_neither_the_build_nor_the_source_tree(self):
        for relative in (PROGRAM, MODULE):
            mapped = loaded_bytes(os.path.join(STAGE, relative))
            for tree in TREES:
                # A C string holds a path in UTF-8, a QStringLiteral in UTF-16.
                for encoding in ("utf-8", "utf-16-le"):
                    with self.subTest(relative, tree=tree, encoding=encoding):
                        self.assertFalse(tree.encode(encoding) in mapped,
                                         f"{relative} names {tree} in {encoding}")


class CommandLine(unittest.TestCase):
    """The command line without a display, as its own tests run it."""

    def test_the_table_and_the_export_work_with_the_trees_hidden(self):
        with tempfile.TemporaryDirectory(prefix="quirnax-cli-") as folder:
            table = cli.run(["--table", "10", "12"], {}, folder)
            self.assertEqual((table.returncode, table.stderr.decode()), (0, ""))
            self.assertEqual(table.stdout.decode(), cli.TABLE_10_12)

            path = os.path.join(folder, "chart.png")
            export = cli.run(["--export", path, "10", "12"], {}, folder)
            self.assertEqual((export.returncode, export.stderr.decode()), (0, ""))
            self.assertEqual(cli.png_size(path), (640, 465))


class Print(test_picture.PictureTest):
    def test_prints_to_a_pdf_file_with_its_installed_module_and_the_trees_hidden(self):
        pid = self.program.process.pid
        # The proof that the program runs where the trees are out of reach: the module that we
        # see in the build tree is not there for the program.
        self.assertTrue(os.path.exists(BUILD_MODULE))
        self.assertFalse(os.path.exists(f"/proc/{pid}/root{BUILD_MODULE}"))
        for tree in TREES:
            self.assertTrue(hidden_from(pid, tree), f"{tree} visible to the program")

        self.assert_chart_shows(10, 12)
        info = self.print_to_pdf_file(os.path.join(self.folder.name, "gedruckt.pdf"))
        self.assertEqual(info["Pages"].strip(), "1")

        # The module that printed is the installed one; nothing is mapped from either tree.
        mapped = mapped_files(pid)
        self.assertIn(os.path.join(STAGE, MODULE), mapped)
        self.assertEqual([path for path in mapped for tree in TREES if inside(path, tree)], [])
        self.assert_chart_shows(10, 12)


class WithoutQtTranslation(test_picture.PictureTest):
    """The installed program where Qt's translations folder is hidden too."""

    def setUp(self):
        installed, window_tests.PROGRAM = window_tests.PROGRAM, UNTRANSLATED
        try:
            super().setUp()
        finally:
            window_tests.PROGRAM = installed

    def test_prints_through_the_english_dialog_and_says_nothing(self):
        self.assertTrue(hidden_from(self.program.process.pid, TRANSLATIONS))
        info = self.print_to_pdf_file(os.path.join(self.folder.name, "gedruckt.pdf"),
                                      file_field_key="alt+f")
        self.assertEqual(info["Pages"].strip(), "1")
        self.assert_chart_shows(10, 12)
        self.assertEqual(self.program.log(), "")


def qt_translations(qtpaths):
    completed = subprocess.run([qtpaths, "--query", "QT_INSTALL_TRANSLATIONS"],
                               capture_output=True, text=True, check=True, timeout=30)
    return os.path.realpath(completed.stdout.strip())


def main():
    global STAGE, TREES, BUILD_MODULE, TRANSLATIONS, UNTRANSLATED
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    cmake, qtpaths = sys.argv[1:3]
    build_dir, source_dir = (os.path.realpath(path) for path in sys.argv[3:5])
    del sys.argv[1:5]
    absent = missing_tools()
    if absent:
        print(f"skipped: {', '.join(absent)} not installed", file=sys.stderr)
        sys.exit(77)

    TREES = (build_dir, source_dir)
    BUILD_MODULE = os.path.join(build_dir, MODULE)
    TRANSLATIONS = qt_translations(qtpaths)
    with tempfile.TemporaryDirectory(prefix="quirnax-installed-") as folder:
        folder = os.path.realpath(folder)
        if any(inside(folder, tree) for tree in TREES):
            sys.exit(f"the temporary folder {folder} lies inside a tree it must be apart from")
        hide, refused = make_hide_script(folder, TREES)
        if hide is None:
            print(f"skipped: no private mount namespace to hide the trees in: {refused}",
                  file=sys.stderr)
            sys.exit(77)
        STAGE = os.path.join(folder, "stage")
        install(cmake, build_dir, STAGE)
        launcher = os.path.join(folder, "quirnax")
        write_script(launcher, "#!/bin/sh\nexec {} {} \"$@\"\n".format(
            shlex.quote(hide), shlex.quote(os.path.join(STAGE, PROGRAM))))
        # A folder that is not there needs no hiding.
        hide_translations, _ = make_hide_script(
            folder, TREES + ((TRANSLATIONS,) if os.path.isdir(TRANSLATIONS) else ()),
            "hide-trees-and-translations")
        UNTRANSLATED = os.path.join(folder, "quirnax-untranslated")
        write_script(UNTRANSLATED, "#!/bin/sh\nexec {} {} \"$@\"\n".format(
            shlex.quote(hide_translations), shlex.quote(os.path.join(STAGE, PROGRAM))))
        # The tests of the window and of the command line start the program that their own
        # modules name.
        window_tests.PROGRAM = cli.PROGRAM = launcher
        result = unittest.main(exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
