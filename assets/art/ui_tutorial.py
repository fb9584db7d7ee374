"""The tutorial's pictures (Images/UI/Tutorial/): the pointing arrows, the focus frame's centre piece and
the guide's speech bubble."""
from artlib import GOLD_BTN, INK, LINE, WHITE, Svg, path, poly, rect, save, shadow

TUTORIAL = "Images/UI/Tutorial/"


def arrow(name):
    # Points down; its tip is the bottom centre. 110 x 140 at reference size.
    w, h = 110, 140
    s = Svg(w, h)
    shape = [(36, 8), (74, 8), (74, 64), (102, 64), (55, 128), (8, 64), (36, 64)]
    s.add(shadow(poly(shape, INK, stroke=None), dy=6))
    s.add(poly(shape, s.pal(GOLD_BTN), width=LINE))
    s.add(poly([(44, 16), (58, 16), (58, 70), (44, 70)], WHITE, stroke=None, opacity=0.35))
    save(TUTORIAL + name, s)


def focus():
    # Black with a clear round hole (radius 120 of 150) and a soft edge; the game tints it dark.
    size, hole, soft = 300, 120, 14
    s = Svg(size, size)
    c = size / 2
    gid = "hole"
    inner = hole / (hole + soft)
    s.defs[gid] = (f'<radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.5">'
                   f'<stop offset="{inner:.3f}" stop-color="#000" stop-opacity="0"/>'
                   f'<stop offset="1" stop-color="#000" stop-opacity="1"/></radialGradient>')
    r = hole + soft
    ring = (f"M0,0H{size}V{size}H0Z M{c - r},{c} a{r},{r} 0 1,0 {2 * r},0 a{r},{r} 0 1,0 {-2 * r},0Z")
    s.add(path(ring, "#000", stroke=None, extra=' fill-rule="evenodd"'))
    s.add(f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#{gid})"/>')
    save(TUTORIAL + "focus", s)


def bubble():
    # Nine-sliced with 60 px borders; the tail sits in the lower-left corner, towards the guide.
    w, h = 300, 240
    s = Svg(w, h)
    body = rect(22, 6, w - 30, h - 24, 40, WHITE, width=LINE)
    tail = poly([(40, 190), (6, 232), (70, 212)], WHITE, width=LINE)
    s.add(shadow(rect(22, 6, w - 30, h - 24, 40, INK, stroke=None), dy=8))
    s.add(tail)
    s.add(body)
    # The tail's join with the body, painted over the body's outline.
    s.add(poly([(42, 196), (22, 218), (66, 206), (60, 190)], WHITE, stroke=None))
    s.add(rect(34, 14, w - 54, 60, 28, "#fff6e0", stroke=None, opacity=0.6))
    save(TUTORIAL + "bubble", s)


def run():
    arrow("arrow")
    arrow("arrow_world")
    focus()
    bubble()
