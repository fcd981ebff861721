"""Turns the dot rows of lcd_glyphs into TrueType outlines and advance widths."""

# A dot is one pixel at the read-out's em of 13 pixels, and a whole number of font units, so
# that its edges fall on pixel edges there and the read-out draws every dot sharp.
DOT = 100
UNITS_PER_EM = 13 * DOT
# Row 8 stands on the baseline.
BASELINE_ROW = 8
X_HEIGHT_ROW = 2
CAP_HEIGHT = (BASELINE_ROW + 1) * DOT
X_HEIGHT = (BASELINE_ROW + 1 - X_HEIGHT_ROW) * DOT
# One dark column before every glyph keeps neighbours apart.
SIDE_BEARING = DOT


def layout(dots):
    """The glyph's contours (lists of integer points, clockwise) and its advance width."""
    contours = [_rectangle(*box) for box in _boxes(dots)]
    return contours, SIDE_BEARING + len(dots[0]) * DOT


def _boxes(dots):
    """The lit dots as rectangles (left, top, right, bottom) in dots: each row's runs, with the
    same run on the rows below it joined to it."""
    open_runs, boxes = {}, []
    for row, line in enumerate(dots + [""]):
        runs = set(_runs(line))
        for run in set(open_runs) - runs:
            boxes.append((run[0], open_runs.pop(run), run[1], row))
        for run in runs - set(open_runs):
            open_runs[run] = row
    return sorted(boxes, key=lambda box: (box[1], box[0]))


def _runs(line):
    start = None
    for column, dot in enumerate(line + "."):
        if dot == "#" and start is None:
            start = column
        elif dot != "#" and start is not None:
            yield start, column
            start = None


def _rectangle(left, top, right, bottom):
    """Clockwise, as TrueType wants outer contours, with y up from the baseline."""
    x0, x1 = SIDE_BEARING + left * DOT, SIDE_BEARING + right * DOT
    y0, y1 = (BASELINE_ROW + 1 - bottom) * DOT, (BASELINE_ROW + 1 - top) * DOT
    return [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
