"""The chart a run must leave on the drawing surface, worked out here from the drawing rules.

expected_chart(f1, f2) replays the frame, ticks, level lines and the nine spectral lines on a
532x179 grid with the same line rule as the program (a line leaves out its end point). Pixels
under the title text are marked TITLE, pixels no step draws UNDRAWN. Nothing here is taken from
the program's own output.
"""

SURFACE_LEFT, SURFACE_TOP = 31, 72  # the surface's place in the window after a run
SURFACE_WIDTH, SURFACE_HEIGHT = 532, 179
CHART_ORIGIN_X, BASELINE_Y, TICK_PIXELS = 31, 172, 5.0

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
LONG_TICK = (200, 0, 250)
LEVEL_LINE = (144, 144, 255)
TITLE_BACKGROUND = (0, 0, 250)
TITLE_TEXT = (255, 255, 0)
RED, BLUE, FUCHSIA, GRAY = (255, 0, 0), (0, 0, 255), (255, 0, 255), (128, 128, 128)

UNDRAWN = "undrawn"
TITLE = "title"
# The title "Spektrum" in 11-pixel bold Arial at (31, 0) lies inside this box; how far it
# reaches depends on the font, so its pixels are checked apart from the rest.
TITLE_BOX = (31, 0, 75, 16)


def frequency_window(f1, f2):
    """(FreqMin, FreqMax) for the inputs, in the program's order of comparisons."""
    top = 3 * f1
    if 2 * f2 > top:
        top = 2 * f2
    freq_max = top + 1
    a, b = f2 - f1, 2 * f1 - f2
    m = a
    if b < m:
        m = b
    if m < 0:
        m = a
    if b < m:
        m = b
    if m < 0:
        m = f1
    m = m - 1
    return (m if m > 0 else 0.0), freq_max


def frequency_to_x(p, freq_min, freq_max):
    tick_step = (freq_max - freq_min) / 100
    return CHART_ORIGIN_X + round(((p - freq_min) * TICK_PIXELS) / tick_step)  # ties to even


def spectral_lines(f1, f2):
    """(value, drawn only above FreqMin, height, colour) of the nine components, in drawing
    order."""
    return [
        (f1 + f2, True, 44, BLUE),
        (f1, False, 160, RED),
        (f2, False, 160, RED),
        (2 * f2 - f1, False, 22, FUCHSIA),
        (2 * f1 - f2, True, 22, FUCHSIA),
        (f2 - f1, True, 44, BLUE),
        (2 * f1, False, 30, GRAY),
        (2 * f2, False, 100, GRAY),
        (3 * f1, False, 84, GRAY),
    ]


def line_columns(f1, f2):
    """Column and colour of every component that is drawn, in drawing order."""
    freq_min, freq_max = frequency_window(f1, f2)
    return [(frequency_to_x(value, freq_min, freq_max), height, colour)
            for value, guarded, height, colour in spectral_lines(f1, f2)
            if not guarded or value > freq_min]


class Canvas:
    def __init__(self):
        self.pixels = [[UNDRAWN] * SURFACE_WIDTH for _ in range(SURFACE_HEIGHT)]
        self.position = (0, 0)
        self.pen = BLACK

    def move_to(self, x, y):
        self.position = (x, y)

    def line_to(self, x, y):
        """Straight lines only, which is all the chart uses; the end point stays undrawn."""
        x0, y0 = self.position
        assert x0 == x or y0 == y
        step_x = (x > x0) - (x < x0)
        step_y = (y > y0) - (y < y0)
        while (x0, y0) != (x, y):
            self.plot(x0, y0, self.pen)
            x0, y0 = x0 + step_x, y0 + step_y
        self.position = (x, y)

    def plot(self, x, y, colour):
        if 0 <= x < SURFACE_WIDTH and 0 <= y < SURFACE_HEIGHT:
            self.pixels[y][x] = colour


def draw_frame(canvas):
    for x in range(31, 561):
        canvas.move_to(x, 172)
        canvas.pen = WHITE
        canvas.line_to(x, 0)
    canvas.pen = BLACK
    canvas.move_to(31, 0)
    for x, y in ((531, 0), (531, 172), (31, 172), (31, 0)):
        canvas.line_to(x, y)
    x, length, counter = 31, 8, 1
    while x < 531:
        canvas.move_to(x, 172)
        canvas.line_to(x, 172 + length)
        x, counter, length = x + 5, counter + 1, 8
        if counter < 11:
            canvas.pen, length = BLACK, 5
        if counter == 11:
            counter, canvas.pen = 1, LONG_TICK
    canvas.pen = BLACK
    canvas.move_to(530, 172)
    canvas.line_to(530, 180)
    y, length, counter = 172, 8, 1
    for _ in range(100):
        canvas.move_to(31, y)
        canvas.line_to(31 - length, y)
        y, counter, length = y - 4, counter + 1, 8
        if counter < 11:
            length = 5
        if counter == 11:
            counter = 1
        if y < 0:
            break
    for y in (132, 92, 52, 12):
        canvas.pen = LEVEL_LINE
        canvas.move_to(31, y)
        canvas.line_to(530, y)
    left, top, width, height = TITLE_BOX
    for y in range(top, top + height):
        for x in range(left, left + width):
            canvas.plot(x, y, TITLE)


def draw_lines(canvas, f1, f2):
    for x, height, colour in line_columns(f1, f2):
        canvas.pen = colour
        canvas.move_to(x, BASELINE_Y - height)
        canvas.line_to(x, BASELINE_Y)


def expected_chart(f1, f2):
    canvas = Canvas()
    draw_frame(canvas)
    draw_lines(canvas, f1, f2)
    return canvas.pixels
