"""Reusable cartoon symbols (coins, gems, chests, tools, zombie heads ...) drawn with a Pen.

A symbol is designed in a 100-unit box centred on the origin (-50..50). The Pen moves and scales its
coordinates into the picture while the outline stays LINE pixels wide at any size, so a 64 px and a
160 px icon carry the same ink weight.
"""
import math
import random
import re

from artlib import (CASH, EARTH, GEM, INK, LINE, RIM_OPACITY, SHADOW_DY, SHADOW_OPACITY, WHITE, WOOD, ZOMBIE,
                    n, style)

_NUM = r"(-?\d+(?:\.\d+)?(?:e-?\d+)?)"
_PAIR = re.compile(_NUM + r"[ ,]+" + _NUM)


class Pen:
    def __init__(self, svg, cx, cy, k):
        self.svg = svg
        self.cx = cx
        self.cy = cy
        self.k = k
        self.ink = 1.0  # outline scale: small details (ore chips in a pile) use thinner ink
        self.out = []

    # Coordinates ---------------------------------------------------------------------------
    def x(self, v):
        return self.cx + v * self.k

    def y(self, v):
        return self.cy + v * self.k

    def d(self, text):
        """Path data with absolute M/L/Q/C/Z commands only; every number pair is moved."""
        return _PAIR.sub(lambda m: f"{n(self.x(float(m.group(1))))} {n(self.y(float(m.group(2))))}", text)

    # Output --------------------------------------------------------------------------------
    def add(self, text):
        self.out.append(text)

    def text(self):
        return "".join(self.out)

    def flush(self):
        self.svg.add(self.text())
        self.out = []

    def w(self, width):
        return width * self.ink

    def fill(self, colours):
        return self.svg.pal(colours)

    def path(self, d, fill, stroke=INK, width=LINE, opacity=None, extra=""):
        self.add(f'<path d="{self.d(d)}" {style(fill, stroke, self.w(width), opacity)}{extra}/>')

    def circle(self, x, y, r, fill, stroke=INK, width=LINE, opacity=None):
        self.add(f'<circle cx="{n(self.x(x))}" cy="{n(self.y(y))}" r="{n(r * self.k)}" '
                 f'{style(fill, stroke, self.w(width), opacity)}/>')

    def ellipse(self, x, y, rx, ry, fill, stroke=INK, width=LINE, opacity=None, rotate=0):
        t = f' transform="rotate({rotate} {n(self.x(x))} {n(self.y(y))})"' if rotate else ""
        self.add(f'<ellipse cx="{n(self.x(x))}" cy="{n(self.y(y))}" rx="{n(rx * self.k)}" '
                 f'ry="{n(ry * self.k)}" {style(fill, stroke, self.w(width), opacity)}{t}/>')

    def rect(self, x, y, w, h, r, fill, stroke=INK, width=LINE, opacity=None):
        self.add(f'<rect x="{n(self.x(x))}" y="{n(self.y(y))}" width="{n(w * self.k)}" '
                 f'height="{n(h * self.k)}" rx="{n(r * self.k)}" {style(fill, stroke, self.w(width), opacity)}/>')

    def poly(self, points, fill, stroke=INK, width=LINE, opacity=None):
        p = " ".join(f"{n(self.x(a))},{n(self.y(b))}" for a, b in points)
        self.add(f'<polygon points="{p}" {style(fill, stroke, self.w(width), opacity)}/>')

    def stroke(self, d, colour, width, opacity=None, inked=False):
        """Open line; width in symbol units. Inked lines get the dark outline around them."""
        wpx = width * self.k
        o = f' opacity="{opacity}"' if opacity is not None else ""
        if inked:
            self.add(f'<path d="{self.d(d)}" fill="none" stroke="{INK}" stroke-width="{n(wpx + 2 * self.w(LINE))}" '
                     f'stroke-linecap="round" stroke-linejoin="round"/>')
        self.add(f'<path d="{self.d(d)}" fill="none" stroke="{colour}" stroke-width="{n(wpx)}" '
                 f'stroke-linecap="round" stroke-linejoin="round"{o}/>')

    # Effects -------------------------------------------------------------------------------
    def shadow_of(self, builder):
        """Runs builder on a scratch pen and adds its shapes as the flat ink shadow."""
        scratch = Pen(self.svg, self.cx, self.cy + SHADOW_DY * 0.75, self.k)
        builder(scratch, INK)
        inner = scratch.text()
        inner = re.sub(r'fill="[^"]*"', f'fill="{INK}"', inner)
        inner = re.sub(r' stroke="[^"]*"', f' stroke="{INK}"', inner)
        self.add(f'<g opacity="{SHADOW_OPACITY}">{inner}</g>')

    def shine(self, d, opacity=RIM_OPACITY + 0.15):
        self.path(d, WHITE, stroke=None, opacity=opacity)


# ------------------------------------------------------------------------------------------------
# Symbols. Each takes a Pen and draws into the -50..50 box.
# ------------------------------------------------------------------------------------------------

def coin(p, colours=CASH, emblem=None, emblem_colours=None, y=0, r=44, shadow=True):
    def body(q, _=None):
        q.circle(0, y, r, q.fill(colours) if _ is None else INK)
    if shadow:
        p.shadow_of(body)
    # Edge (coin thickness) then face.
    p.circle(0, y + 3, r, colours[2])
    p.circle(0, y, r, p.fill(colours))
    p.circle(0, y, r * 0.72, p.svg.lin(colours[1], colours[0]), stroke=colours[2], width=4)
    if emblem:
        emblem(p, y, r * 0.5, emblem_colours or colours)
    p.shine(f"M {-r * 0.78} {y - r * 0.3} Q {-r * 0.6} {y - r * 0.9} 0 {y - r * 0.92} "
            f"Q {-r * 0.45} {y - r * 0.7} {-r * 0.78} {y - r * 0.3} Z")


def emblem_dollar(p, y, r, colours):
    d = (f"M {r * 0.55} {y - r * 0.55} Q {r * 0.3} {y - r * 0.8} {-r * 0.05} {y - r * 0.8} "
         f"Q {-r * 0.6} {y - r * 0.75} {-r * 0.55} {y - r * 0.3} Q {-r * 0.5} {y + r * 0.05} 0 {y} "
         f"Q {r * 0.55} {y + r * 0.05} {r * 0.55} {y + r * 0.35} Q {r * 0.55} {y + r * 0.8} 0 {y + r * 0.8} "
         f"Q {-r * 0.35} {y + r * 0.8} {-r * 0.6} {y + r * 0.55}")
    p.stroke(d, colours[2], r * 0.32)
    p.stroke(f"M 0 {y - r * 1.05} L 0 {y + r * 1.05}", colours[2], r * 0.26)


def emblem_sun(p, y, r, colours):
    rays = []
    for i in range(8):
        a = math.radians(i * 45)
        rays.append(f"M {r * 0.55 * math.cos(a)} {y + r * 0.55 * math.sin(a)} "
                    f"L {r * 0.95 * math.cos(a)} {y + r * 0.95 * math.sin(a)}")
    p.stroke(" ".join(rays), colours[2], r * 0.2)
    p.circle(0, y, r * 0.42, colours[2], stroke=None)


def emblem_blossom(p, y, r, colours):
    for i in range(5):
        a = math.radians(i * 72 - 90)
        p.ellipse(r * 0.56 * math.cos(a), y + r * 0.56 * math.sin(a), r * 0.5, r * 0.36, colours[2],
                  stroke=None, rotate=i * 72 - 90)
    p.circle(0, y, r * 0.26, "#fff3a0", stroke=None)


def gem(p, colours=GEM, y=0, s=1.0, shadow=True):
    """Cut gem seen from the side: flat table, crown and a pointed pavilion."""
    outline = [(-46 * s, y - 12 * s), (-26 * s, y - 34 * s), (26 * s, y - 34 * s), (46 * s, y - 12 * s),
               (0, y + 40 * s)]

    def body(q, _=None):
        q.poly(outline, INK)
    if shadow:
        p.shadow_of(body)
    p.poly(outline, p.fill(colours))
    # Facets.
    p.poly([(-46 * s, y - 12 * s), (46 * s, y - 12 * s), (0, y + 40 * s)], colours[1], stroke=None)
    p.poly([(-14 * s, y - 12 * s), (14 * s, y - 12 * s), (0, y + 40 * s)], colours[0], stroke=None,
           opacity=0.8)
    p.poly([(-46 * s, y - 12 * s), (-14 * s, y - 12 * s), (0, y + 40 * s)], colours[2], stroke=None,
           opacity=0.45)
    p.poly([(-26 * s, y - 34 * s), (-10 * s, y - 12 * s), (-46 * s, y - 12 * s)], WHITE, stroke=None,
           opacity=0.5)
    p.poly([(26 * s, y - 34 * s), (10 * s, y - 12 * s), (46 * s, y - 12 * s)], colours[2], stroke=None,
           opacity=0.3)
    p.stroke(f"M {-46 * s} {y - 12 * s} L {46 * s} {y - 12 * s}", colours[2], 2.5 * s)
    p.poly(outline, "none")
    p.poly([(-18 * s, y - 30 * s), (4 * s, y - 30 * s), (-4 * s, y - 18 * s), (-26 * s, y - 18 * s)], WHITE,
           stroke=None, opacity=0.75)


def flask(p, liquid, y=0):
    """Laboratory flask: the skill-point token."""
    glass = "M -12 -44 L 12 -44 L 12 -14 Q 42 -2 42 20 Q 42 46 0 46 Q -42 46 -42 20 Q -42 -2 -12 -14 Z"

    def body(q, _=None):
        q.path(glass, INK)
    p.shadow_of(body)
    p.path(glass, p.svg.lin("#ffffff", "#d8f2ff"))
    p.path("M -36 12 Q -10 4 0 12 Q 14 20 36 10 Q 40 16 39 22 Q 38 42 0 42 Q -38 42 -38 22 Q -38 16 -36 12 Z",
           p.fill(liquid), stroke=None)
    p.circle(-10, 26, 5, liquid[0], stroke=None)
    p.circle(8, 20, 3.5, liquid[0], stroke=None)
    p.circle(16, 32, 4, liquid[0], stroke=None)
    p.path(glass, "none")
    p.rect(-17, -50, 34, 10, 4, p.svg.lin(WOOD[0], WOOD[1]))
    p.shine("M -30 8 Q -30 -2 -16 -8 Q -22 2 -24 14 Z", 0.8)


def chest(p, colours, band=("#fff0b0", "#e0b040", "#9a6e14"), y=0):
    def body(q, _=None):
        q.rect(-44, y - 10, 88, 50, 8, INK)
        q.path(f"M -44 {y - 6} L -44 {y - 22} Q -44 {y - 44} 0 {y - 44} Q 44 {y - 44} 44 {y - 22} L 44 {y - 6} Z",
               INK)
    p.shadow_of(body)
    # Box.
    p.rect(-44, y - 10, 88, 50, 8, p.fill(colours))
    p.rect(-36, y - 2, 72, 8, 3, colours[2], stroke=None, opacity=0.35)
    # Lid.
    lid = f"M -44 {y - 6} L -44 {y - 22} Q -44 {y - 44} 0 {y - 44} Q 44 {y - 44} 44 {y - 22} L 44 {y - 6} Z"
    p.path(lid, p.fill(colours))
    p.shine(f"M -36 {y - 24} Q -34 {y - 38} 0 {y - 38} Q 26 {y - 38} 32 {y - 30} Q 0 {y - 34} -36 {y - 24} Z")
    # Metal bands and lock.
    for bx in (-30, 22):
        p.rect(bx, y - 40, 8, 80, 2, p.fill(band), width=4)
    p.rect(-13, y - 14, 26, 28, 6, p.fill(band), width=4)
    p.circle(0, y - 3, 4, INK, stroke=None)
    p.rect(-1.5, y - 2, 3, 9, 1, INK, stroke=None)


def bolt(p, colours=("#fff7a0", "#ffd21f", "#d08a00"), y=0, s=1.0):
    shape = [(8 * s, y - 46 * s), (-30 * s, y + 6 * s), (-4 * s, y + 6 * s), (-12 * s, y + 46 * s),
             (30 * s, y - 10 * s), (4 * s, y - 10 * s), (16 * s, y - 46 * s)]

    def body(q, _=None):
        q.poly(shape, INK)
    p.shadow_of(body)
    p.poly(shape, p.fill(colours))
    p.poly([(8 * s, y - 40 * s), (-20 * s, y + 1 * s), (-12 * s, y + 1 * s), (12 * s, y - 40 * s)], WHITE,
           stroke=None, opacity=0.55)


def clock(p, ring=("#ff9a8a", "#e5493a", "#a12a20"), y=0, s=1.0, fraction=None):
    def body(q, _=None):
        q.circle(0, y, 44 * s, INK)
    p.shadow_of(body)
    p.circle(0, y, 44 * s, p.fill(ring))
    p.circle(0, y, 32 * s, p.svg.lin("#ffffff", "#eae2d6"), width=4)
    if fraction is not None and fraction > 0:
        if fraction >= 1:
            p.circle(0, y, 28 * s, ring[1], stroke=None, opacity=0.55)
        else:
            a = math.radians(fraction * 360 - 90)
            large = 1 if fraction > 0.5 else 0
            ex, ey = p.x(28 * s * math.cos(a)), p.y(y + 28 * s * math.sin(a))
            p.add(f'<path d="M {n(p.x(0))} {n(p.y(y))} L {n(p.x(0))} {n(p.y(y - 28 * s))} '
                  f'A {n(28 * s * p.k)} {n(28 * s * p.k)} 0 {large} 1 {n(ex)} {n(ey)} Z" fill="{ring[1]}" '
                  f'opacity="0.55"/>')
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 24 if i % 3 else 21
        p.stroke(f"M {r0 * s * math.cos(a)} {y + r0 * s * math.sin(a)} L {28 * s * math.cos(a)} "
                 f"{y + 28 * s * math.sin(a)}", INK, 2.6 * s)
    p.stroke(f"M 0 {y} L 0 {y - 20 * s} M 0 {y} L {14 * s} {y + 6 * s}", INK, 5 * s)
    p.circle(0, y, 4 * s, INK, stroke=None)
    p.rect(-9 * s, y - 54 * s, 18 * s, 10 * s, 3 * s, p.fill(ring), width=4)
    p.shine(f"M {-34 * s} {y - 14 * s} Q {-30 * s} {y - 36 * s} {-6 * s} {y - 40 * s} "
            f"Q {-24 * s} {y - 30 * s} {-34 * s} {y - 14 * s} Z")


def cross(p, colours=(WHITE, WHITE, WHITE), size=18, width=12, y=0):
    p.stroke(f"M {-size} {y - size} L {size} {y + size} M {size} {y - size} L {-size} {y + size}",
             colours[1], width, inked=True)


def multiplier(p):
    """Round orange badge with two stacked up chevrons: more of everything (a cross would read as
    "cancel")."""
    colours = ("#ffd08a", "#ff8a2b", "#c2561a")

    def body(q, _=None):
        q.circle(0, 0, 44, INK)
    p.shadow_of(body)
    p.circle(0, 0, 44, p.fill(colours))
    p.shine("M -36 -10 Q -32 -36 -4 -40 Q -24 -30 -36 -10 Z")
    for y in (-8, 16):
        p.stroke(f"M -20 {y + 10} L 0 {y - 10} L 20 {y + 10}", WHITE, 11, inked=True)


def infinity(p, colours=("#f0c8ff", "#a655e0", "#6a2a9e")):
    d = "M 0 0 C 10 -22 44 -26 44 0 C 44 26 10 22 0 0 C -10 -22 -44 -26 -44 0 C -44 26 -10 22 0 0 Z"
    low = Pen(p.svg, p.cx, p.cy + SHADOW_DY * 0.75, p.k)
    low.stroke(d, INK, 16 + 2 * LINE / p.k, opacity=SHADOW_OPACITY)
    p.add(low.text())
    p.stroke(d, INK, 16 + 2 * LINE / p.k)
    p.stroke(d, colours[1], 16)
    p.stroke("M -36 -8 C -32 -16 -18 -14 -10 -6", WHITE, 4, opacity=0.8)
    p.stroke("M 14 -10 C 22 -16 34 -14 36 -6", WHITE, 4, opacity=0.8)


def arrow(p, x, y, length, angle, colours=("#b6ff8a", "#4fd03a", "#22801e"), shaft=12, head=26):
    """A bold outlined arrow from (x, y) in the given direction (degrees, 0 = right, -90 = up)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux
    tip = (x + ux * length, y + uy * length)
    base = (tip[0] - ux * head, tip[1] - uy * head)
    pts = [
        (x + vx * shaft / 2, y + vy * shaft / 2),
        (base[0] + vx * shaft / 2, base[1] + vy * shaft / 2),
        (base[0] + vx * head * 0.7, base[1] + vy * head * 0.7),
        tip,
        (base[0] - vx * head * 0.7, base[1] - vy * head * 0.7),
        (base[0] - vx * shaft / 2, base[1] - vy * shaft / 2),
        (x - vx * shaft / 2, y - vy * shaft / 2),
    ]
    p.poly(pts, p.svg.lin(colours[0], colours[1]))


def speed_lines(p, x, y, count=3, length=24, gap=11, colour=WHITE):
    d = " ".join(f"M {x} {y + i * gap} L {x - length + (i % 2) * 8} {y + i * gap}" for i in range(count))
    p.stroke(d, colour, 6, inked=True)


def crate(p, x, y, s=1.0, colours=WOOD):
    w = 56 * s
    p.rect(x - w / 2, y - w / 2, w, w, 6 * s, p.fill(colours))
    p.rect(x - w / 2 + 7 * s, y - w / 2 + 7 * s, w - 14 * s, w - 14 * s, 3 * s, "none", stroke=colours[2],
           width=3.5)
    p.stroke(f"M {x - w / 2 + 9 * s} {y + w / 2 - 9 * s} L {x + w / 2 - 9 * s} {y - w / 2 + 9 * s}",
             colours[2], 6 * s)
    p.stroke(f"M {x - w / 2 + 6 * s} {y - w / 2 + 5 * s} L {x + w / 2 - 6 * s} {y - w / 2 + 5 * s}",
             WHITE, 3 * s, opacity=0.5)


def ore_heap(p, x, y, s=1.0, colours=CASH):
    p.path(f"M {x - 30 * s} {y + 12 * s} Q {x - 24 * s} {y - 16 * s} {x} {y - 18 * s} "
           f"Q {x + 24 * s} {y - 16 * s} {x + 30 * s} {y + 12 * s} Z", p.fill(EARTH))
    for dx, dy, r in ((-14, 2, 9), (6, -6, 10), (16, 6, 8), (-2, 8, 7)):
        p.circle(x + dx * s, y + dy * s, r * s, p.fill(colours), width=4)


def pickaxe(p, x=0, y=0, s=1.0, angle=0, head=("#eef2f6", "#a9b4c0", "#5e6a78")):
    t = f"rotate({angle} {n(p.x(x))} {n(p.y(y))})"
    sub = Pen(p.svg, p.cx, p.cy, p.k)
    sub.stroke(f"M {x - 26 * s} {y + 34 * s} L {x + 10 * s} {y - 22 * s}", WOOD[1], 10 * s, inked=True)
    sub.stroke(f"M {x - 24 * s} {y + 30 * s} L {x - 2 * s} {y - 4 * s}", WOOD[0], 3 * s, opacity=0.8)
    sub.path(f"M {x - 28 * s} {y - 26 * s} Q {x + 6 * s} {y - 46 * s} {x + 40 * s} {y - 10 * s} "
             f"Q {x + 8 * s} {y - 30 * s} {x - 24 * s} {y - 16 * s} Z", sub.fill(head))
    sub.rect(x + 2 * s, y - 32 * s, 16 * s, 16 * s, 3 * s, sub.fill(WOOD), width=4)
    p.add(f'<g transform="{t}">{sub.text()}</g>')


def boot(p, x=0, y=0, s=1.0, colours=("#c98a52", "#8a5a32", "#5a3a1e")):
    d = (f"M {x - 18 * s} {y - 34 * s} L {x + 10 * s} {y - 34 * s} L {x + 10 * s} {y + 2 * s} "
         f"Q {x + 34 * s} {y + 6 * s} {x + 36 * s} {y + 20 * s} L {x + 36 * s} {y + 28 * s} "
         f"L {x - 20 * s} {y + 28 * s} Z")
    p.path(d, p.fill(colours))
    p.rect(x - 22 * s, y + 20 * s, 60 * s, 12 * s, 4 * s, colours[2])
    p.rect(x - 22 * s, y - 40 * s, 36 * s, 10 * s, 4 * s, p.fill(("#f0e0c0", "#d8b888", "#a8885a")), width=4)
    p.stroke(f"M {x - 12 * s} {y - 20 * s} L {x + 4 * s} {y - 20 * s} M {x - 12 * s} {y - 8 * s} "
             f"L {x + 4 * s} {y - 8 * s}", "#f0e0c0", 4 * s)


def cart(p, x=0, y=0, s=1.0, load=CASH, body=("#d5dbe3", "#8e99a8", "#4e5866")):
    if load:
        for dx, dy, r in ((-18, -18, 11), (0, -24, 13), (18, -18, 11), (-8, -12, 9), (10, -12, 9)):
            p.circle(x + dx * s, y + dy * s, r * s, p.fill(load), width=4)
    p.path(f"M {x - 40 * s} {y - 14 * s} L {x + 40 * s} {y - 14 * s} L {x + 30 * s} {y + 18 * s} "
           f"L {x - 30 * s} {y + 18 * s} Z", p.fill(body))
    p.stroke(f"M {x - 34 * s} {y - 4 * s} L {x + 34 * s} {y - 4 * s}", body[2], 3 * s)
    for wx in (-20, 20):
        p.circle(x + wx * s, y + 24 * s, 10 * s, "#4a4a52")
        p.circle(x + wx * s, y + 24 * s, 3.5 * s, "#c0c0c8", stroke=None)


def building(p, x=0, y=0, s=1.0, wall=("#f0c890", "#d09858", "#8a5a32"), roof=("#ff8a6a", "#d0483a", "#8e2a22")):
    p.rect(x - 38 * s, y - 12 * s, 76 * s, 50 * s, 4 * s, p.fill(wall))
    p.poly([(x - 46 * s, y - 10 * s), (x, y - 42 * s), (x + 46 * s, y - 10 * s)], p.fill(roof))
    p.rect(x - 16 * s, y + 6 * s, 32 * s, 32 * s, 3 * s, p.fill(("#8a6a4a", "#5a3a24", "#3a2416")), width=4)
    p.stroke(f"M {x - 16 * s} {y + 16 * s} L {x + 16 * s} {y + 16 * s} M {x - 16 * s} {y + 26 * s} "
             f"L {x + 16 * s} {y + 26 * s}", "#8a6a4a", 3 * s)


def cabin(p, x=0, y=0, s=1.0, colours=("#ffd08a", "#f09a3a", "#a8581a")):
    p.stroke(f"M {x} {y - 48 * s} L {x} {y - 30 * s}", "#8e99a8", 5 * s, inked=True)
    p.rect(x - 26 * s, y - 32 * s, 52 * s, 64 * s, 6 * s, p.fill(colours))
    p.rect(x - 16 * s, y - 22 * s, 32 * s, 26 * s, 4 * s, p.svg.lin("#d8f2ff", "#8ac8e8"), width=4)
    p.stroke(f"M {x - 26 * s} {y + 14 * s} L {x + 26 * s} {y + 14 * s}", colours[2], 4 * s)


def zombie_head(p, x=0, y=0, s=1.0, skin=ZOMBIE, hat=None, hat_colours=None, eye_seed=0, mouth=True):
    """Round cartoon zombie: lopsided eyes, stitched grin, an ear and a tuft of hair."""
    rnd = random.Random(eye_seed)
    p.ellipse(x + 34 * s, y + 4 * s, 9 * s, 12 * s, p.fill(skin))
    p.path(f"M {x - 34 * s} {y - 6 * s} Q {x - 36 * s} {y - 40 * s} {x} {y - 40 * s} "
           f"Q {x + 36 * s} {y - 40 * s} {x + 34 * s} {y - 6 * s} L {x + 32 * s} {y + 20 * s} "
           f"Q {x + 28 * s} {y + 40 * s} {x} {y + 40 * s} Q {x - 28 * s} {y + 40 * s} {x - 32 * s} {y + 20 * s} Z",
           p.fill(skin))
    p.ellipse(x - 18 * s, y + 20 * s, 8 * s, 5 * s, skin[2], stroke=None, opacity=0.35)
    # Eyes: one big, one small.
    big, small = (12, 8) if rnd.random() < 0.5 else (8, 12)
    p.circle(x - 13 * s, y - 6 * s, big * s, WHITE, width=4)
    p.circle(x + 14 * s, y - 6 * s, small * s, WHITE, width=4)
    p.circle(x - 11 * s, y - 5 * s, big * 0.42 * s, INK, stroke=None)
    p.circle(x + 15 * s, y - 5 * s, small * 0.42 * s, INK, stroke=None)
    p.stroke(f"M {x - 26 * s} {y - 22 * s} L {x - 4 * s} {y - 18 * s}", skin[2], 4 * s)
    if mouth:
        p.path(f"M {x - 16 * s} {y + 16 * s} Q {x} {y + 28 * s} {x + 18 * s} {y + 14 * s} Z",
               "#5a2a2a", width=4)
        p.rect(x - 6 * s, y + 15 * s, 7 * s, 6 * s, 1.5 * s, WHITE, stroke=None)
        p.stroke(f"M {x - 8 * s} {y + 29 * s} L {x - 4 * s} {y + 25 * s} M {x + 4 * s} {y + 28 * s} "
                 f"L {x + 8 * s} {y + 24 * s}", skin[2], 2.5 * s)
    if hat == "helmet":
        c = hat_colours or ("#fff08a", "#ffd21f", "#c99a12")
        p.path(f"M {x - 38 * s} {y - 16 * s} Q {x - 38 * s} {y - 56 * s} {x} {y - 56 * s} "
               f"Q {x + 38 * s} {y - 56 * s} {x + 38 * s} {y - 16 * s} Z", p.fill(c))
        p.rect(x - 44 * s, y - 22 * s, 88 * s, 10 * s, 4 * s, c[2])
        p.rect(x - 9 * s, y - 50 * s, 18 * s, 16 * s, 4 * s, p.fill(("#ffffff", "#d8e8f0", "#8aa0b0")), width=4)
        p.circle(x, y - 42 * s, 4.5 * s, "#fff6a0", stroke=None)
        p.shine(f"M {x - 28 * s} {y - 26 * s} Q {x - 28 * s} {y - 46 * s} {x - 12 * s} {y - 50 * s} "
                f"Q {x - 20 * s} {y - 40 * s} {x - 28 * s} {y - 26 * s} Z")
    elif hat == "cap":
        c = hat_colours or ("#ff9a8a", "#e5493a", "#a12a20")
        p.path(f"M {x - 34 * s} {y - 18 * s} Q {x - 34 * s} {y - 52 * s} {x} {y - 52 * s} "
               f"Q {x + 34 * s} {y - 52 * s} {x + 34 * s} {y - 18 * s} Z", p.fill(c))
        p.path(f"M {x - 4 * s} {y - 22 * s} L {x + 50 * s} {y - 22 * s} Q {x + 48 * s} {y - 12 * s} "
               f"{x + 30 * s} {y - 12 * s} L {x - 4 * s} {y - 12 * s} Z", c[2])
        p.circle(x, y - 52 * s, 4 * s, c[2], width=3)
    elif hat == "operator":
        c = hat_colours or ("#8ad4ff", "#3a93e0", "#1f5fa8")
        p.path(f"M {x - 30 * s} {y - 22 * s} L {x - 34 * s} {y - 48 * s} Q {x} {y - 60 * s} "
               f"{x + 34 * s} {y - 48 * s} L {x + 30 * s} {y - 22 * s} Z", p.fill(c))
        p.rect(x - 40 * s, y - 26 * s, 80 * s, 10 * s, 5 * s, INK, stroke=None)
        p.circle(x, y - 38 * s, 6 * s, p.fill(("#fff08a", "#ffd21f", "#c99a12")), width=3)
    elif hat == "bowler":
        # A boss's round felt hat with a coloured band.
        c = hat_colours or ("#6a5a4a", "#3a2e24", "#1e1610")
        band = ("#ff9a8a", "#ff5044", "#a12a20")
        p.ellipse(x, y - 24 * s, 46 * s, 9 * s, c[2])
        p.path(f"M {x - 30 * s} {y - 26 * s} Q {x - 32 * s} {y - 64 * s} {x} {y - 64 * s} "
               f"Q {x + 32 * s} {y - 64 * s} {x + 30 * s} {y - 26 * s} Z", p.fill(c))
        p.rect(x - 30 * s, y - 36 * s, 60 * s, 9 * s, 3 * s, band[1], width=3)
        p.shine(f"M {x - 20 * s} {y - 40 * s} Q {x - 20 * s} {y - 56 * s} {x - 6 * s} {y - 58 * s} "
                f"Q {x - 14 * s} {y - 50 * s} {x - 20 * s} {y - 40 * s} Z")
    elif hat == "tophat":
        # The executive's tall silk hat with a gold band.
        c = hat_colours or ("#4a4a5a", "#22222c", "#101016")
        band = ("#bff4ff", "#21c8ff", "#0a7aa0")
        p.ellipse(x, y - 24 * s, 48 * s, 9 * s, c[2])
        p.rect(x - 28 * s, y - 92 * s, 56 * s, 68 * s, 6 * s, p.fill(c))
        p.rect(x - 28 * s, y - 40 * s, 56 * s, 11 * s, 3 * s, band[1], width=3)
        p.shine(f"M {x - 20 * s} {y - 44 * s} L {x - 20 * s} {y - 84 * s} L {x - 12 * s} {y - 84 * s} "
                f"L {x - 12 * s} {y - 44 * s} Z")
    else:
        p.path(f"M {x - 6 * s} {y - 38 * s} Q {x - 2 * s} {y - 54 * s} {x + 8 * s} {y - 50 * s} "
               f"Q {x + 2 * s} {y - 46 * s} {x + 6 * s} {y - 38 * s} Z", skin[2], width=4)


# Stroke digits for numbers baked into icons (boost factors). Glyph box: 0..1 wide, 0..1.6 high.
DIGITS = {
    "0": "M 0.5 0 C 1.05 0 1.05 1.6 0.5 1.6 C -0.05 1.6 -0.05 0 0.5 0 Z",
    "1": "M 0.2 0.32 L 0.55 0 L 0.55 1.6",
    "2": "M 0.06 0.42 C 0.06 -0.12 0.94 -0.12 0.94 0.45 C 0.94 0.85 0.1 1.15 0.06 1.6 L 0.96 1.6",
    "4": "M 0.72 1.6 L 0.72 0 L 0.02 1.08 L 1 1.08",
    "5": "M 0.9 0 L 0.16 0 L 0.1 0.68 C 0.5 0.5 0.96 0.68 0.96 1.1 C 0.96 1.66 0.22 1.72 0.04 1.36",
    "x": "M 0.05 0.62 L 0.7 1.55 M 0.7 0.62 L 0.05 1.55",
}
DIGIT_ADVANCE = {"x": 0.95, "1": 0.85}


def number_text(p, text, x, y, height, colour=WHITE, weight=0.26):
    """Draws text made of DIGITS centred at (x, y); height is the glyph height in symbol units."""
    k = height / 1.6
    widths = [DIGIT_ADVANCE.get(ch, 1.2) for ch in text]
    total = (sum(widths) - 0.2) * k
    cx = x - total / 2
    ds = []
    for ch, w in zip(text, widths):
        glyph = DIGITS[ch]
        ds.append(_PAIR.sub(lambda m, ox=cx: f"{n(ox + float(m.group(1)) * k)} "
                            f"{n(y - height / 2 + float(m.group(2)) * k)}", glyph))
        cx += w * k
    d = " ".join(ds)
    p.stroke(d, colour, height * weight, inked=True)
