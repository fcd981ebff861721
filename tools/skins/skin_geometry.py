"""Where things sit on the editor's face, in client pixels (left, top, right, bottom)."""

import math

FACE_SIZE = (653, 262)
FRAMES = 63
BIG, SMALL = 93, 76
# The part of a frame that is the knob itself, as a radius from the frame's centre.
BODY_RADIUS = {BIG: 37.0, SMALL: 29.5}

LCD_RECT = (195, 88, 335, 109)
GLASS_POSITION = (193, 86)
GLASS_SIZE = (156, 33)
LOGO_RECT = (500, 7, 650, 43)
# The logo's product name lies above this row, the maker's name from it on.
LOGO_SPLIT_Y = 29
CORNER = 16

# The pointer turns clockwise over this many degrees from frame 0 to the last frame,
# centred on twelve o'clock.
SWEEP = 270.0


class Knob:
    def __init__(self, label, left, top, size, frames, label_at):
        self.label = label
        self.rect = (left, top, left + size, top + size)
        self.size = size
        self.frames = frames  # the frames the parameter's range runs over
        self.label_at = label_at  # centre of the label's baseline

    @property
    def centre(self):
        return (self.rect[0] + self.size / 2, self.rect[1] + self.size / 2)

    @property
    def radius(self):
        return BODY_RADIUS[self.size]


# In knob-number order. Frames over each parameter's range as the editor computes them.
KNOBS = [
    Knob("LOW PULL", 11, 38, BIG, (6, 57), (57, 35)),
    Knob("LOW FREQ", 72, 90, SMALL, (22, 56), (92, 172)),
    Knob("LOW BROV", 117, 129, BIG, (6, 57), (163, 230)),
    Knob("HIGH BROV", 318, 129, BIG, (6, 57), (364, 230)),
    Knob("HIGH FREQ", 378, 89, SMALL, (5, 41), (431, 167)),
    Knob("BANDWIDTH", 424, 38, BIG, (6, 56), (462, 35)),
    Knob("MID PULL", 216, 109, BIG, (6, 57), (207, 216)),
    Knob("MID FREQ", 227, 193, SMALL, (5, 57), (322, 252)),
    Knob("LMID BROV", 112, 0, BIG, (6, 57), (150, 96)),
    Knob("LMID FREQ", 190, 6, SMALL, (7, 53), (228, 84)),
    Knob("HMID BROV", 320, 0, BIG, (6, 57), (375, 96)),
    Knob("HMID FREQ", 262, 6, SMALL, (6, 54), (300, 84)),
    Knob("ATTN FREQ", 508, 90, SMALL, (22, 41), (580, 170)),
    Knob("ATTN PULL", 450, 129, BIG, (6, 57), (496, 230)),
    Knob("PHASE", 564, 44, SMALL, (26, 38), (602, 131)),
]
PHASE = KNOBS[14]


def frame_angle(frame):
    """The pointer's angle of a frame in radians, clockwise from twelve o'clock."""
    return math.radians(-SWEEP / 2 + SWEEP * frame / (FRAMES - 1))
