"""Turns the segment strokes of lcd_glyphs into TrueType outlines and advance widths."""

import math
import re

# Font units per em, and the grid in font units.
UNITS_PER_EM = 1000
COLUMN_WIDTH = 190
ROW_HEIGHT = 160
BAR = 110  # thickness of a segment, and the side of a dot
GAP = 16  # from a node to the tip of a segment that ends there
SIDE_BEARING = 45
NARROWEST = 280  # advance of the narrowest glyphs and of the blank
BASELINE_ROW = 4
X_HEIGHT_ROW = 2
# How high lower-case letters put row 2 over the baseline: above the middle, so that three bars
# fit between x-height and baseline.
X_HEIGHT = 0.6 * BASELINE_ROW * ROW_HEIGHT


def parse(strokes):
    """The chains and dots of a glyph: lists of (x, y) nodes, and (x, y) centres."""
    chains, dots = [], []
    for stroke in strokes.split():
        if stroke.startswith("@"):
            dots.append(_node(stroke[1:]))
        else:
            # A minus sign that follows a comma belongs to a coordinate.
            chains.append([_node(node) for node in re.split(r"(?<=\d)-", stroke)])
    return chains, dots


def _node(text):
    x, y = text.split(",")
    return float(x), float(y)


def _grid_extent(chains, dots):
    xs = [x for chain in chains for x, _ in chain] + [x for x, _ in dots]
    return (min(xs), max(xs)) if xs else (0.0, 0.0)


def _height(y, lower_case):
    """Height of a row's centre line over the baseline's."""
    cap = BASELINE_ROW * ROW_HEIGHT
    if not lower_case or y > BASELINE_ROW:
        return (BASELINE_ROW - y) * ROW_HEIGHT
    if y >= X_HEIGHT_ROW:
        return X_HEIGHT * (BASELINE_ROW - y) / (BASELINE_ROW - X_HEIGHT_ROW)
    return X_HEIGHT + (cap - X_HEIGHT) * (X_HEIGHT_ROW - y) / X_HEIGHT_ROW


def layout(strokes, full_width, lower_case):
    """The glyph's contours (lists of integer points, clockwise) and its advance width."""
    chains, dots = parse(strokes)
    left, right = (0.0, 2.0) if full_width else _grid_extent(chains, dots)
    ink = (right - left) * COLUMN_WIDTH + BAR
    advance = max(ink + 2 * SIDE_BEARING, NARROWEST)
    origin = (advance - ink) / 2 + BAR / 2

    def place(node):
        x, y = node
        return (origin + (x - left) * COLUMN_WIDTH, BAR / 2 + _height(y, lower_case))

    contours = []
    for chain in chains:
        points = [place(node) for node in chain]
        for start, end in zip(points, points[1:]):
            contour = _segment(start, end)
            if contour:
                contours.append(contour)
    for dot in dots:
        contours.append(_dot(place(dot)))
    return [_clockwise(_rounded(c)) for c in contours], round(advance)


def _segment(start, end):
    """A bar from node to node with pointed ends, as the segments of an LCD are drawn."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    length = math.hypot(dx, dy)
    half = min(BAR / 2, length / 2 - GAP)
    if half <= 0:
        return None
    ux, uy = dx / length, dy / length
    nx, ny = -uy, ux

    def at(along, across, base):
        return (base[0] + ux * along + nx * across, base[1] + uy * along + ny * across)

    return [
        at(GAP, 0, start),
        at(GAP + half, half, start),
        at(-GAP - half, half, end),
        at(-GAP, 0, end),
        at(-GAP - half, -half, end),
        at(GAP + half, -half, start),
    ]


def _dot(centre):
    x, y = centre
    h = BAR / 2
    return [(x - h, y - h), (x - h, y + h), (x + h, y + h), (x + h, y - h)]


def _rounded(points):
    return [(round(x), round(y)) for x, y in points]


def _clockwise(points):
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))
    return points if area < 0 else list(reversed(points))
