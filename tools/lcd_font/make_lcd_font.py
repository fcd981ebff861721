#!/usr/bin/python3
"""Writes the LCD2 Ultra TrueType font (resources/font/lcd2_ultra.ttf) from lcd_glyphs.

Usage: make_lcd_font.py OUTPUT.ttf      writes the font
       make_lcd_font.py --check FILE.ttf  fails unless FILE holds what this generator writes
"""

import io
import sys

from fontTools.agl import UV2AGL
from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampFromString
from fontTools.pens.ttGlyphPen import TTGlyphPen

import lcd_glyphs
import lcd_outlines

# Fixed, so that the same glyphs always give the same bytes.
TIMESTAMP = timestampFromString("Mon Jan  1 00:00:00 2024")
# Above and below the baseline: 10.4 and 2.6 pixels at the read-out's em of 13 pixels, which the
# renderer rounds up to the 11 and 3 pixel rows that the read-out's layout is made for.
ASCENT = 1040
DESCENT = 260
NAMES = {
    "familyName": "LCD2",
    "styleName": "Ultra",
    "uniqueFontIdentifier": "Brovane: LCD2 Ultra: 2024",
    "fullName": "LCD2 Ultra",
    "version": "Version 1.000",
    "psName": "LCD2-Ultra",
}


def glyph_of(contours):
    pen = TTGlyphPen(None)
    for contour in contours:
        pen.moveTo(contour[0])
        for point in contour[1:]:
            pen.lineTo(point)
        pen.closePath()
    return pen.glyph()


def build_font():
    characters = sorted(lcd_glyphs.GLYPHS, key=ord)
    names = {c: UV2AGL[ord(c)] for c in characters}
    order = [".notdef"] + [names[c] for c in characters]

    glyphs, advances = {}, {}
    contours, advances[".notdef"] = lcd_outlines.layout(lcd_glyphs.MISSING_GLYPH)
    glyphs[".notdef"] = glyph_of(contours)
    for c in characters:
        contours, advances[names[c]] = lcd_outlines.layout(lcd_glyphs.GLYPHS[c])
        glyphs[names[c]] = glyph_of(contours)

    builder = FontBuilder(lcd_outlines.UNITS_PER_EM, isTTF=True)
    builder.updateHead(created=TIMESTAMP, modified=TIMESTAMP, fontRevision=1.0)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap({ord(c): names[c] for c in characters})
    builder.setupGlyf(glyphs)
    glyf = builder.font["glyf"]
    builder.setupHorizontalMetrics(
        {name: (advances[name], getattr(glyf[name], "xMin", 0)) for name in order})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable(NAMES)
    builder.setupOS2(
        achVendID="BROV", usWeightClass=400, fsType=0, fsSelection=0x40,
        sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
        usWinAscent=ASCENT, usWinDescent=DESCENT,
        sxHeight=lcd_outlines.X_HEIGHT, sCapHeight=lcd_outlines.CAP_HEIGHT,
        ulUnicodeRange1=1, ulCodePageRange1=1)
    builder.setupPost()
    out = io.BytesIO()
    builder.save(out)
    return out.getvalue()


def main(args):
    if len(args) == 2 and args[0] == "--check":
        with open(args[1], "rb") as committed:
            if committed.read() != build_font():
                sys.exit(f"{args[1]} is out of date: build the target regenerate_lcd_font")
    elif len(args) == 1:
        with open(args[0], "wb") as out:
            out.write(build_font())
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
