"""The editor's face (BACKGROUND) and the glass over its read-out (WINDOW)."""

import math

import cairo

import skin_geometry as geo
from skin_paint import (AMBER, LABEL, LCD_BOTTOM, LCD_TOP, context, corner_screws, draw_text,
                        png_bytes, rgb, rounded_rect, surface, vertical_gradient)

GAIN_TICKS = 7  # every 3 dB
FREQUENCY_TICKS = 5
BANDWIDTH_TICKS = 11


def draw_panel(ctx, width, height):
    ctx.rectangle(0, 0, width, height)
    ctx.set_source(vertical_gradient(0, height, (0, (*rgb("2e3236"), 1)),
                                     (1, (*rgb("1a1c1f"), 1))))
    ctx.fill()
    # Fine brushed grain: rows a little lighter or darker by a fixed pattern.
    for y in range(height):
        grain = 0.025 * math.sin(y * 2.7) + 0.018 * math.sin(y * 0.61 + 1.3)
        ctx.rectangle(0, y, width, 1)
        ctx.set_source_rgba(1, 1, 1, grain) if grain > 0 else ctx.set_source_rgba(0, 0, 0, -grain)
        ctx.fill()
    ctx.set_line_width(1)
    for (x0, y0, x1, y1), colour in (((0.5, height - 0.5, 0.5, 0.5), (1, 1, 1, 0.10)),
                                     ((0.5, 0.5, width - 0.5, 0.5), (1, 1, 1, 0.10)),
                                     ((width - 0.5, 0.5, width - 0.5, height - 0.5),
                                      (0, 0, 0, 0.5)),
                                     ((0.5, height - 0.5, width - 0.5, height - 0.5),
                                      (0, 0, 0, 0.5))):
        ctx.move_to(x0, y0)
        ctx.line_to(x1, y1)
        ctx.set_source_rgba(*colour)
        ctx.stroke()


def draw_well(ctx, knob):
    cx, cy = knob.centre
    r = knob.radius + 2.5
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    well = cairo.LinearGradient(cx, cy - r, cx, cy + r)
    well.add_color_stop_rgb(0, *rgb("0d0e10"))
    well.add_color_stop_rgb(1, *rgb("1c1e21"))
    ctx.set_source(well)
    ctx.fill()
    ctx.arc(cx, cy, r + 0.5, math.radians(-20), math.radians(160))
    ctx.set_source_rgba(1, 1, 1, 0.12)
    ctx.set_line_width(1)
    ctx.stroke()


def tick_frames(knob):
    low, high = knob.frames
    if knob is geo.PHASE:
        return [low, high]
    count = {geo.BIG: GAIN_TICKS, geo.SMALL: FREQUENCY_TICKS}[knob.size]
    if knob.label == "BANDWIDTH":
        count = BANDWIDTH_TICKS
    return [low + (high - low) * i / (count - 1) for i in range(count)]


def draw_ticks(ctx, knob):
    cx, cy = knob.centre
    r = knob.radius
    frames = tick_frames(knob)
    ctx.set_line_width(1.3)
    for i, frame in enumerate(frames):
        end = i in (0, len(frames) - 1)
        a = geo.frame_angle(frame)
        sx, sy = math.sin(a), -math.cos(a)
        inner, outer = r + 3.5, r + (8.5 if end else 6.5)
        ctx.move_to(cx + sx * inner, cy + sy * inner)
        ctx.line_to(cx + sx * outer, cy + sy * outer)
        ctx.set_source_rgba(*AMBER, 0.9) if end else ctx.set_source_rgba(*LABEL, 0.7)
        ctx.stroke()


def draw_labels(ctx):
    for knob in geo.KNOBS:
        x, y = knob.label_at
        draw_text(ctx, knob.label, x, y, 7.2, (*LABEL, 1), spacing=0.6,
                  shadow=(0, 0, 0, 0.6))
    # The phase switch's two positions.
    cx, cy = geo.PHASE.centre
    for frame, text in zip(geo.PHASE.frames, ("0\u00b0", "180\u00b0")):
        a = geo.frame_angle(frame)
        reach = geo.PHASE.radius + 14
        draw_text(ctx, text, cx + math.sin(a) * reach, cy - math.cos(a) * reach + 3, 6.5,
                  (*AMBER, 0.9))


def draw_logo(ctx):
    left, top, right, bottom = geo.LOGO_RECT
    rounded_rect(ctx, left + 0.5, top + 0.5, right - 0.5, bottom - 0.5, 4)
    ctx.set_source(vertical_gradient(top, bottom, (0, (*rgb("141618"), 1)),
                                     (1, (*rgb("1e2124"), 1))))
    ctx.fill_preserve()
    ctx.set_source_rgba(1, 1, 1, 0.10)
    ctx.set_line_width(1)
    ctx.stroke()
    centre = (left + right) / 2
    draw_text(ctx, "BROVANE", centre - 12, geo.LOGO_SPLIT_Y - 5, 16, (*AMBER, 1), spacing=1.5)
    draw_text(ctx, "5+1A", right - 22, geo.LOGO_SPLIT_Y - 5, 9, (*LABEL, 1))
    draw_text(ctx, "MURKWELL TIBBOLO", centre, bottom - 5, 6.8, (*LABEL, 0.9), spacing=1.4)


def draw_lcd(ctx):
    left, top, right, bottom = geo.LCD_RECT
    rounded_rect(ctx, left - 3, top - 3, right + 3, bottom + 3, 3)
    ctx.set_source_rgb(*rgb("0a0b0c"))
    ctx.fill()
    rounded_rect(ctx, left - 3.5, top - 3.5, right + 3.5, bottom + 3.5, 3.5)
    ctx.set_source(vertical_gradient(top - 4, bottom + 4, (0, (0, 0, 0, 0.4)),
                                     (1, (1, 1, 1, 0.14))))
    ctx.set_line_width(1)
    ctx.stroke()
    ctx.rectangle(left, top, right - left, bottom - top)
    ctx.set_source(vertical_gradient(top, bottom, (0, (*LCD_TOP, 1)), (1, (*LCD_BOTTOM, 1))))
    ctx.fill()
    # The panel's inner edge casts a thin shadow on the display.
    ctx.rectangle(left, top, right - left, 2)
    ctx.set_source(vertical_gradient(top, top + 2, (0, (0, 0, 0, 0.25)), (1, (0, 0, 0, 0))))
    ctx.fill()


def background():
    width, height = geo.FACE_SIZE
    image = surface(width, height, alpha=False)
    ctx = context(image)
    draw_panel(ctx, width, height)
    corner_screws(ctx, width, height)
    draw_logo(ctx)
    draw_lcd(ctx)
    for knob in geo.KNOBS:
        draw_well(ctx, knob)
    for knob in geo.KNOBS:
        draw_ticks(ctx, knob)
    draw_labels(ctx)
    return png_bytes(image)


def window():
    """Glass over the read-out: a faint reflection on its upper half, clear elsewhere."""
    width, height = geo.GLASS_SIZE
    image = surface(width, height, alpha=True)
    ctx = context(image)
    gx, gy = geo.GLASS_POSITION
    left, top, right, bottom = (v - o for v, o in zip(geo.LCD_RECT, (gx, gy, gx, gy)))
    middle = (top + bottom) / 2
    rounded_rect(ctx, left, top, right, middle, 2)
    ctx.set_source(vertical_gradient(top, middle, (0, (1, 1, 1, 0.16)), (1, (1, 1, 1, 0.03))))
    ctx.fill()
    # A slanted streak across the glass.
    ctx.move_to(right - 38, top)
    ctx.line_to(right - 24, top)
    ctx.line_to(right - 40, bottom)
    ctx.line_to(right - 54, bottom)
    ctx.close_path()
    ctx.set_source_rgba(1, 1, 1, 0.07)
    ctx.fill()
    ctx.move_to(left + 1, top + 0.5)
    ctx.line_to(right - 1, top + 0.5)
    ctx.set_source_rgba(1, 1, 1, 0.16)
    ctx.set_line_width(1)
    ctx.stroke()
    return png_bytes(image)
