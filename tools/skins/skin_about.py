"""The about screen's picture (ABOUT) and its scrolling credits (SCROLL)."""

import math

import cairo

import skin_geometry as geo
from skin_paint import (AMBER, CREAM, LABEL, context, corner_screws, draw_text, png_bytes,
                        rgb, rounded_rect, surface, vertical_gradient)

SCROLL_SIZE = (272, 410)
TITLE_ROWS = (0, 160)
FOOTER_ROWS = (365, 410)
# Where the credits are laid over the about picture.
SCROLL_LEFT, SCROLL_TOP = 28, 4
SHADOW = (0, 0, 0, 0.7)

# Centre frequency (as a fraction of the graph's width), gain and width of each band of the
# response drawn on the about picture.
BANDS = [(0.06, 0.35, 0.12), (0.30, -0.25, 0.10), (0.52, 0.45, 0.09), (0.72, -0.15, 0.08),
         (0.93, 0.30, 0.12)]

CREDITS = [
    ("Brovane 5+1A", 13, AMBER),
    ("", 8, LABEL),
    ("seven filters a channel", 9, CREAM),
    ("two low shelves", 9, LABEL),
    ("three peaking bands", 9, LABEL),
    ("two high shelves", 9, LABEL),
    ("and a phase switch", 9, LABEL),
    ("", 8, LABEL),
    ("45 factory programs", 9, CREAM),
    ("MIDI controller learning", 9, LABEL),
    ("", 8, LABEL),
    ("thank you for listening", 9, AMBER),
]


def response(x):
    return sum(gain * math.exp(-((x - centre) / width) ** 2) for centre, gain, width in BANDS)


def draw_graph(ctx, left, top, right, bottom):
    rounded_rect(ctx, left, top, right, bottom, 5)
    ctx.set_source(vertical_gradient(top, bottom, (0, (*rgb("0d1114"), 1)),
                                     (1, (*rgb("141a1e"), 1))))
    ctx.fill()
    ctx.set_line_width(1)
    for i in range(1, 10):
        x = round(left + (right - left) * i / 10) + 0.5
        ctx.move_to(x, top + 4)
        ctx.line_to(x, bottom - 4)
    for i in range(1, 6):
        y = round(top + (bottom - top) * i / 6) + 0.5
        ctx.move_to(left + 4, y)
        ctx.line_to(right - 4, y)
    ctx.set_source_rgba(*LABEL, 0.12)
    ctx.stroke()
    middle, reach = (top + bottom) / 2, (bottom - top) / 2 - 10
    steps = 200
    for width, alpha in ((7, 0.10), (4, 0.22), (1.8, 1.0)):
        for i in range(steps + 1):
            x = i / steps
            point = (left + 6 + (right - left - 12) * x, middle - reach * response(x))
            ctx.line_to(*point) if i else ctx.move_to(*point)
        ctx.set_line_width(width)
        ctx.set_source_rgba(*AMBER, alpha)
        ctx.stroke()


def about():
    width, height = geo.FACE_SIZE
    image = surface(width, height, alpha=False)
    ctx = context(image)
    ctx.rectangle(0, 0, width, height)
    ctx.set_source(vertical_gradient(0, height, (0, (*rgb("24282c"), 1)),
                                     (1, (*rgb("141618"), 1))))
    ctx.fill()
    corner_screws(ctx, width, height)
    # The band that the credits scroll through.
    scroll_w, _ = SCROLL_SIZE
    rounded_rect(ctx, SCROLL_LEFT - 6, SCROLL_TOP - 2, SCROLL_LEFT + scroll_w + 6, height - 4, 5)
    ctx.set_source_rgba(0, 0, 0, 0.35)
    ctx.fill()
    draw_graph(ctx, 330, 40, 630, 200)
    draw_text(ctx, "LOW", 350, 222, 7.2, (*LABEL, 1), spacing=0.6, anchor="left")
    draw_text(ctx, "MID", 480, 222, 7.2, (*LABEL, 1), spacing=0.6)
    draw_text(ctx, "HIGH", 610, 222, 7.2, (*LABEL, 1), spacing=0.6, anchor="left")
    draw_text(ctx, "BROVANE", 480, 28, 9, (*AMBER, 0.9), spacing=3)
    return png_bytes(image)


def draw_title(ctx, centre):
    draw_text(ctx, "BROVANE", centre, 62, 36, (*AMBER, 1), spacing=2, shadow=SHADOW)
    draw_text(ctx, "5+1A", centre, 88, 15, (*CREAM, 1), shadow=SHADOW)
    ctx.move_to(centre - 70, 104.5)
    ctx.line_to(centre + 70, 104.5)
    ctx.set_source_rgba(*AMBER, 0.6)
    ctx.set_line_width(1)
    ctx.stroke()
    draw_text(ctx, "SEVEN-FILTER EQUALISER", centre, 124, 9, (*LABEL, 1), spacing=1.2,
              shadow=SHADOW)


def draw_credits(ctx, centre):
    # Baselines spread evenly between the title and the footer, clear of both bands.
    first, last = TITLE_ROWS[1] + 22, FOOTER_ROWS[0] - 14
    step = (last - first) / (len(CREDITS) - 1)
    for i, (text, size, colour) in enumerate(CREDITS):
        if text:
            draw_text(ctx, text, centre, round(first + i * step), size, (*colour, 1),
                      bold=size > 9, shadow=SHADOW)


def draw_footer(ctx, centre):
    top, bottom = FOOTER_ROWS
    ctx.move_to(centre - 90, top + 8.5)
    ctx.line_to(centre + 90, top + 8.5)
    ctx.set_source_rgba(*LABEL, 0.4)
    ctx.set_line_width(1)
    ctx.stroke()
    draw_text(ctx, "press anywhere to return", centre, bottom - 16, 8.5, (*LABEL, 1),
              bold=False, shadow=SHADOW)


def scroll():
    width, height = SCROLL_SIZE
    image = surface(width, height, alpha=True)
    ctx = context(image)
    centre = width / 2
    draw_title(ctx, centre)
    draw_credits(ctx, centre)
    draw_footer(ctx, centre)
    return png_bytes(image)
