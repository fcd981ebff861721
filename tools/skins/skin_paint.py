"""Drawing helpers shared by the skins: colours, text, bevels and PNG output."""

import io
import math

import cairo

FONT = "DejaVu Sans"  # fonts-dejavu-core, through fontconfig

AMBER = (0.96, 0.64, 0.22)
CREAM = (0.95, 0.91, 0.80)
LABEL = (0.62, 0.65, 0.69)
LCD_TOP = (0.74, 0.80, 0.66)
LCD_BOTTOM = (0.66, 0.73, 0.57)


def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) / 255 for i in (0, 2, 4))


def surface(width, height, alpha):
    fmt = cairo.FORMAT_ARGB32 if alpha else cairo.FORMAT_RGB24
    return cairo.ImageSurface(fmt, width, height)


def png_bytes(image):
    """RGB24 surfaces become RGB PNGs, ARGB32 ones RGBA; cairo writes no time chunk."""
    out = io.BytesIO()
    image.write_to_png(out)
    return out.getvalue()


def context(image):
    ctx = cairo.Context(image)
    options = cairo.FontOptions()
    # Unhinted outlines: the same shapes whatever the machine's font settings.
    options.set_antialias(cairo.ANTIALIAS_GRAY)
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(options)
    return ctx


def vertical_gradient(y0, y1, *stops):
    gradient = cairo.LinearGradient(0, y0, 0, y1)
    for offset, colour in stops:
        gradient.add_color_stop_rgba(offset, *colour)
    return gradient


def text_width(ctx, text, size, bold=True, spacing=0.0):
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    return sum(ctx.text_extents(c).x_advance for c in text) + spacing * (len(text) - 1)


def draw_text(ctx, text, x, y, size, colour, bold=True, spacing=0.0, anchor="centre",
              shadow=None):
    """Draws text on the baseline y, its centre (or left edge) at x, letters spaced apart."""
    width = text_width(ctx, text, size, bold, spacing)
    left = x - width / 2 if anchor == "centre" else x
    if shadow:
        draw_text(ctx, text, left + 1, y + 1, size, shadow, bold, spacing, "left")
    ctx.set_source_rgba(*colour)
    for c in text:
        ctx.move_to(left, y)
        ctx.show_text(c)
        left += ctx.text_extents(c).x_advance + spacing


def rounded_rect(ctx, left, top, right, bottom, radius):
    ctx.new_sub_path()
    ctx.arc(right - radius, top + radius, radius, -math.pi / 2, 0)
    ctx.arc(right - radius, bottom - radius, radius, 0, math.pi / 2)
    ctx.arc(left + radius, bottom - radius, radius, math.pi / 2, math.pi)
    ctx.arc(left + radius, top + radius, radius, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def screw(ctx, x, y, turn):
    """A small slotted screw head, as in the corners of a rack panel."""
    ctx.arc(x, y, 4.6, 0, 2 * math.pi)
    ctx.set_source_rgb(*rgb("0c0d0e"))
    ctx.fill()
    head = cairo.LinearGradient(x - 4, y - 4, x + 4, y + 4)
    head.add_color_stop_rgb(0, *rgb("8a9097"))
    head.add_color_stop_rgb(1, *rgb("3a3e43"))
    ctx.arc(x, y, 3.8, 0, 2 * math.pi)
    ctx.set_source(head)
    ctx.fill()
    dx, dy = 3.2 * math.cos(turn), 3.2 * math.sin(turn)
    ctx.move_to(x - dx, y - dy)
    ctx.line_to(x + dx, y + dy)
    ctx.set_line_width(1.1)
    ctx.set_source_rgb(*rgb("1a1c1e"))
    ctx.stroke()


def corner_screws(ctx, width, height):
    for i, (x, y) in enumerate([(8, 8), (width - 8, 8), (width - 8, height - 8),
                                (8, height - 8)]):
        screw(ctx, x, y, 0.4 + 0.7 * i)
