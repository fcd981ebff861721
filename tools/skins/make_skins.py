#!/usr/bin/python3
"""Draws the editor's six skins (resources/skins/*.png) on Debian's pycairo.

Usage: make_skins.py FOLDER          writes the skins into FOLDER
       make_skins.py --check FOLDER  fails unless FOLDER holds what this generator writes
"""

import os
import sys

import skin_about
import skin_face
import skin_knobs

SKINS = {
    "background.png": skin_face.background,
    "bigknob.png": skin_knobs.big_knob,
    "smallknob.png": skin_knobs.small_knob,
    "window.png": skin_face.window,
    "about.png": skin_about.about,
    "scroll.png": skin_about.scroll,
}


def main(args):
    if len(args) == 2 and args[0] == "--check":
        stale = []
        for name, draw in SKINS.items():
            path = os.path.join(args[1], name)
            if not os.path.exists(path) or open(path, "rb").read() != draw():
                stale.append(name)
        if stale:
            sys.exit(f"out of date in {args[1]}: {', '.join(stale)}; "
                     "build the target regenerate_skins")
    elif len(args) == 1:
        os.makedirs(args[0], exist_ok=True)
        for name, draw in SKINS.items():
            with open(os.path.join(args[0], name), "wb") as out:
                out.write(draw())
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
