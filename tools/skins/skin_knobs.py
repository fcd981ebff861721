"""The knob strips: 63 frames side by side, the pointer turning clockwise from frame 0."""

import math

import cairo

import skin_geometry as geo
from skin_paint import AMBER, CREAM, context, png_bytes, rgb, surface

GRIP_NOTCHES = 28


def draw_shadow(ctx, cx, cy, r):
    # Kept faint (alpha well under one half) so that it never counts as part of the knob.
    shadow = cairo.RadialGradient(cx + 1.5, cy + 2.5, r * 0.9, cx + 1.5, cy + 2.5, r + 6)
    shadow.add_color_stop_rgba(0, 0, 0, 0, 0.38)
    shadow.add_color_stop_rgba(1, 0, 0, 0, 0)
    ctx.arc(cx + 1.5, cy + 2.5, r + 6, 0, 2 * math.pi)
    ctx.set_source(shadow)
    ctx.fill()


def draw_skirt(ctx, cx, cy, r, angle):
    skirt = cairo.LinearGradient(cx - r, cy - r, cx + r, cy + r)
    skirt.add_color_stop_rgb(0, *rgb("5d6268"))
    skirt.add_color_stop_rgb(0.55, *rgb("2c2f33"))
    skirt.add_color_stop_rgb(1, *rgb("17191b"))
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(skirt)
    ctx.fill_preserve()
    ctx.set_source_rgb(*rgb("0b0c0d"))
    ctx.set_line_width(1.0)
    ctx.stroke()
    # Grip notches turn with the knob.
    ctx.set_line_width(max(1.2, r / 22))
    for i in range(GRIP_NOTCHES):
        a = angle + 2 * math.pi * i / GRIP_NOTCHES
        sx, sy = math.sin(a), -math.cos(a)
        ctx.move_to(cx + sx * (r - 1.5), cy + sy * (r - 1.5))
        ctx.line_to(cx + sx * (r * 0.80), cy + sy * (r * 0.80))
        ctx.set_source_rgba(0, 0, 0, 0.55)
        ctx.stroke()


def draw_cap(ctx, cx, cy, r, small):
    cap_r = r * 0.74
    ctx.arc(cx, cy, cap_r + 1.2, 0, 2 * math.pi)
    ctx.set_source_rgba(0, 0, 0, 0.6)
    ctx.fill()
    cap = cairo.LinearGradient(cx - cap_r, cy - cap_r, cx + cap_r, cy + cap_r)
    top, bottom = ("6b7179", "33373c") if small else ("4b5056", "222528")
    cap.add_color_stop_rgb(0, *rgb(top))
    cap.add_color_stop_rgb(1, *rgb(bottom))
    ctx.arc(cx, cy, cap_r, 0, 2 * math.pi)
    ctx.set_source(cap)
    ctx.fill()
    # A soft reflection of a light above and to the left; it does not turn.
    sheen = cairo.RadialGradient(cx - cap_r * 0.35, cy - cap_r * 0.45, 0,
                                 cx - cap_r * 0.35, cy - cap_r * 0.45, cap_r * 0.9)
    sheen.add_color_stop_rgba(0, 1, 1, 1, 0.16)
    sheen.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.arc(cx, cy, cap_r, 0, 2 * math.pi)
    ctx.set_source(sheen)
    ctx.fill()


def draw_pointer(ctx, cx, cy, r, angle, small):
    sx, sy = math.sin(angle), -math.cos(angle)
    halo = r / 7 + 2
    # The round end of the pointer's halo stays inside the body, so the knob's outline, and
    # with it the area that can be grabbed, is the same in every frame.
    inner, outer = r * 0.30, r - halo / 2 - 1.5
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for width, colour in ((halo, (0, 0, 0, 0.45)), (r / 7, (*(AMBER if small else CREAM), 1))):
        ctx.set_line_width(width)
        ctx.move_to(cx + sx * inner, cy + sy * inner)
        ctx.line_to(cx + sx * outer, cy + sy * outer)
        ctx.set_source_rgba(*colour)
        ctx.stroke()
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)


def draw_knob(ctx, cx, cy, size, angle):
    r = geo.BODY_RADIUS[size]
    small = size == geo.SMALL
    draw_shadow(ctx, cx, cy, r)
    draw_skirt(ctx, cx, cy, r, angle)
    draw_cap(ctx, cx, cy, r, small)
    draw_pointer(ctx, cx, cy, r, angle, small)


def knob_strip(size):
    image = surface(size * geo.FRAMES, size, alpha=True)
    ctx = context(image)
    for frame in range(geo.FRAMES):
        ctx.save()
        ctx.rectangle(frame * size, 0, size, size)
        ctx.clip()
        draw_knob(ctx, frame * size + size / 2, size / 2, size, geo.frame_angle(frame))
        ctx.restore()
    return png_bytes(image)


def big_knob():
    return knob_strip(geo.BIG)


def small_knob():
    return knob_strip(geo.SMALL)
