#!/usr/bin/env python3
"""The mine scene: continent scenery, the shaft pieces, the elevator shaft, the tier background, the
level-look frames of the shaft sign and box, and the mine HUD.

Sizes follow the mine layout at 100 px per world unit: the world is 10.8 units (1080 px) wide, shafts
are 3.3 units (330 px) apart, the surface (cabin top stop) lies at world y 2.19, and in a shaft the floor
is at the shaft's y 0. Run:

    python3 assets/art/mine.py

It rewrites the SVGs under Images/Gameplay/Continent/, Images/Gameplay/Mine/, the level-look frames
under Images/Gameplay/MineLevel/ and Images/UI/Mine/. Most pictures are drawn with a Pen whose origin is
the picture's anchor (lower edge middle for things that stand on the ground).
"""
import math
import random

from artlib import (CASH, EARTH, GEM, GOLD_BTN, GREEN_BTN, GREY_BTN, BLUE_BTN, INK, LINE, ORANGE, PURPLE,
                    RED_BTN, SAKURA, SAKURA_CASH, SAND, SAND_CASH, GRASS, WHITE, WOOD, Svg, circle, path, rect,
                    save, shadow)
from minerals import blob_path, blob_points
from shapes import Pen, arrow, coin, emblem_blossom, emblem_dollar, emblem_sun, flask, gem, number_text

W = 1080            # world width in px
PITCH = 330         # shaft pitch in px
BACKGROUND_H = 2500  # asset_background covers world y -12.5 .. 12.5 (the tallest phones see up to ~12.2)
SURFACE_ROW = 1031  # row of the surface line in asset_background (world y 2.19, picture centred at 0)

STONE = ("#c8c0b4", "#958a7c", "#5a5248")
IRON = ("#b8c0cc", "#6e7886", "#3a424e")
STEEL = ("#eef2f6", "#a9b4c0", "#5e6a78")
BRONZE = ("#f4c898", "#c8844a", "#7a4a22")
SILVER = ("#ffffff", "#d0d8e2", "#8a96a6")
GOLD = ("#fff3a0", "#ffc21f", "#b8800e")
LAMP = ("#fff8c0", "#ffd84a", "#c98a12")
LACQUER = ("#ff8a7a", "#c8382e", "#7a1e18")

# Per continent: sky (top, bottom), far and near hills, ground lip, soil, rock, the timber of shafts and
# the elevator, the accent colour and the cash coin.
THEMES = {
    "Grass": {
        "sky": ("#8fd4ff", "#e4f6ff"), "far": ("#b8e0a8", "#8cc47c", "#5e9a56"), "near": GRASS,
        "ground": GRASS, "soil": ("#c89060", "#9a6638", "#5e3c1e"), "rock": ("#b8906a", "#8a6444", "#553a24"),
        "timber": WOOD, "roof": ("#ff8a6a", "#d0483a", "#8e2a22"), "wall": ("#ffe0b0", "#e8b878", "#9a6a3a"),
        "cash": CASH, "emblem": emblem_dollar,
    },
    "Sand": {
        "sky": ("#ffc98a", "#fff1d2"), "far": ("#f0c8a0", "#d89a70", "#a8664a"), "near": SAND,
        "ground": SAND, "soil": ("#e8c488", "#c8944e", "#8a5a2a"), "rock": ("#e0b07a", "#b87e4a", "#7a4e28"),
        "timber": ("#f0c890", "#c89458", "#84582a"), "roof": ("#ffb08a", "#e0743a", "#a8461c"),
        "wall": ("#fff0cc", "#f0d098", "#b08a50"), "cash": SAND_CASH, "emblem": emblem_sun,
    },
    "Sakura": {
        "sky": ("#d8c8f4", "#ffeef6"), "far": ("#c8b8e0", "#a090c8", "#6a5a94"), "near": SAKURA,
        "ground": ("#c8ec9c", "#8cc870", "#4e8a3e"), "soil": ("#c0a0a8", "#8e6e7a", "#5a4250"),
        "rock": ("#b0a0b4", "#80708a", "#4e4258"), "timber": LACQUER, "roof": ("#7a7a9a", "#4a4a6a", "#262640"),
        "wall": ("#fff8f0", "#f4e6d8", "#b8a48e"), "cash": SAKURA_CASH, "emblem": emblem_blossom,
    },
}
BLOSSOM = ("#fff0f6", "#ffc0da", "#d98aae")


def folder(continent):
    return f"Images/Gameplay/Continent/{continent}/"


def darker(colours, k):
    def dark(c):
        v = int(c[1:], 16)
        r, g, b = (v >> 16) & 255, (v >> 8) & 255, v & 255
        return f"#{int(r * k):02x}{int(g * k):02x}{int(b * k):02x}"
    return tuple(dark(c) for c in colours)


def wavy(x0, x1, y, amp, period, rnd=None, step=None):
    """Points of a gently waving line from x0 to x1 around height y."""
    step = step or period / 4
    out = []
    x = x0
    while x < x1 + step - 0.1:
        x = min(x, x1)
        wobble = rnd.uniform(-amp * 0.4, amp * 0.4) if rnd else 0
        out.append((x, y + amp * math.sin(x / period * math.tau) + wobble))
        x += step
    return out


def smooth_open(points):
    """Path data through the midpoints of a polyline, starting at the first point (no close)."""
    d = f"M {points[0][0]:.1f} {points[0][1]:.1f}"
    for i in range(1, len(points) - 1):
        mx, my = (points[i][0] + points[i + 1][0]) / 2, (points[i][1] + points[i + 1][1]) / 2
        d += f" Q {points[i][0]:.1f} {points[i][1]:.1f} {mx:.1f} {my:.1f}"
    d += f" L {points[-1][0]:.1f} {points[-1][1]:.1f}"
    return d


def band(top_points, bottom_y_points):
    """Closed area between a top line (left to right) and a bottom line (given left to right)."""
    d = smooth_open(top_points)
    for x, y in reversed(bottom_y_points):
        d += f" L {x:.1f} {y:.1f}"
    return d + " Z"


def stone(p, x, y, r, colours, seed, ink=0.5, squash=0.75):
    rnd = random.Random(seed)
    pts = [(x + px, y + py) for px, py in blob_points(rnd, r, count=7, wobble=0.25, squash=squash)]
    old = p.ink
    p.ink = ink
    p.path(blob_path(pts), p.fill(colours))
    p.path(f"M {x - r * 0.5} {y - r * 0.2} Q {x - r * 0.2} {y - r * 0.55} {x + r * 0.3} {y - r * 0.45}", "none",
           stroke=WHITE, width=3, opacity=0.35)
    p.ink = old


def tiled_stones(p, rnd, w, h, count, rmin, rmax, palettes, ink=0.45):
    """Stones scattered over a w x h tile; those crossing the top or bottom edge repeat on the other side."""
    for i in range(count):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(rmin, rmax)
        colours = palettes[i % len(palettes)]
        seed = rnd.randint(0, 9999)
        for dy in (-h, 0, h):
            if -r < y + dy < h + r:
                stone(p, x, y + dy, r, colours, seed, ink)


def timber_post(p, x, y0, y1, colours, width=24):
    p.rect(x - width / 2, y0, width, y1 - y0, 4, p.fill(colours), width=4)
    p.stroke(f"M {x - width / 2 + 6} {y0 + 6} L {x - width / 2 + 6} {y1 - 6}", WHITE, 3, opacity=0.35)
    p.stroke(f"M {x + 3} {y0 + (y1 - y0) * 0.3} L {x + 3} {y0 + (y1 - y0) * 0.45}", colours[2], 2.5)


def timber_beam(p, x0, x1, y, colours, height=22):
    p.rect(x0, y - height / 2, x1 - x0, height, 4, p.fill(colours), width=4)
    p.stroke(f"M {x0 + 6} {y - height / 2 + 5} L {x1 - 6} {y - height / 2 + 5}", WHITE, 3, opacity=0.35)


def lamp(p, x, y):
    p.circle(x, y + 22, 34, p.svg.radial("#fff3b0", "#ffd84a", 0.55, 0.0), stroke=None)
    p.stroke(f"M {x} {y - 6} L {x} {y + 10}", INK, 3)
    p.path(f"M {x - 9} {y + 10} L {x + 9} {y + 10} L {x + 7} {y + 30} Q {x} {y + 36} {x - 7} {y + 30} Z",
           p.fill(LAMP), width=3.5)


# ------------------------------------------------------------------------------------------------
# Continent scenery
# ------------------------------------------------------------------------------------------------

def scenery(p, continent, rnd):
    """Far and near landscape above the surface line (pen origin: surface line at the left edge)."""
    t = THEMES[continent]
    if continent == "Sand":
        # Flat-topped mesas far off, then dunes.
        for x0, x1, top in ((60, 340, -260), (620, 980, -210), (860, 1080, -300)):
            p.path(f"M {x0} 0 L {x0 + 40} {top + 20} Q {x0 + 46} {top} {x0 + 70} {top} L {x1 - 70} {top} "
                   f"Q {x1 - 46} {top} {x1 - 40} {top + 20} L {x1} 0 Z", p.fill(t["far"]), width=4)
            p.stroke(f"M {x0 + 60} {top + 40} L {x1 - 60} {top + 40} M {x0 + 52} {top + 90} L {x1 - 52} {top + 90}",
                     t["far"][2], 3, opacity=0.6)
        top = wavy(0, W, -110, 40, 540)
        p.path(band(top, [(0, 0), (W, 0)]), p.fill(t["near"]), width=4)
        top = wavy(0, W, -50, 26, 360)
        p.path(band([(x, y + 6) for x, y in top], [(0, 0), (W, 0)]), p.fill(darker(t["near"], 0.93)), width=4)
    elif continent == "Sakura":
        # A snow-capped mountain, far hills and blossom trees.
        p.path("M 380 0 L 640 -430 Q 660 -452 680 -430 L 960 0 Z", p.fill(t["far"]), width=4)
        p.path("M 584 -336 L 640 -430 Q 660 -452 680 -430 L 740 -336 L 712 -318 L 684 -348 L 660 -320 "
               "L 632 -350 L 608 -320 Z", p.fill(("#ffffff", "#eef0fa", "#a8a8c8")), width=4)
        top = wavy(0, W, -130, 34, 700)
        p.path(band(top, [(0, 0), (W, 0)]), p.fill(darker(t["far"], 1.0)), width=4)
        top = wavy(0, W, -60, 22, 420)
        p.path(band(top, [(0, 0), (W, 0)]), p.fill(t["ground"]), width=4)
        for x, y, r in ((80, -120, 60), (170, -96, 46), (900, -130, 64), (1010, -104, 50), (520, -86, 40)):
            p.stroke(f"M {x} {y + r * 0.3} L {x} {y + r + 20}", ("#8a5a32"), 10, inked=True)
            stone(p, x, y, r, BLOSSOM, rnd.randint(0, 999), ink=0.7, squash=0.8)
            for k in range(4):
                p.circle(x + rnd.uniform(-r * 0.6, r * 0.6), y + rnd.uniform(-r * 0.4, r * 0.4), 5, "#f58ab8",
                         width=2)
    else:
        # Rolling hills with round trees.
        top = wavy(0, W, -200, 50, 760)
        p.path(band(top, [(0, 0), (W, 0)]), p.fill(t["far"]), width=4)
        for x, y, r in ((120, -236, 34), (190, -224, 28), (760, -190, 36), (830, -200, 30), (460, -168, 26)):
            p.stroke(f"M {x} {y} L {x} {y + r + 22}", "#7a4a22", 8, inked=True)
            stone(p, x, y, r, darker(GRASS, 0.9), rnd.randint(0, 999), ink=0.7, squash=0.9)
        top = wavy(0, W, -90, 30, 480)
        p.path(band(top, [(0, 0), (W, 0)]), p.fill(t["near"]), width=4)


def asset_background(continent):
    t = THEMES[continent]
    s = Svg(W, BACKGROUND_H)
    rnd = random.Random(sum(map(ord, continent)))
    s.add(rect(0, 0, W, SURFACE_ROW + 20, 0, s.lin(*t["sky"]), stroke=None))
    # Soft sun glow in the sky.
    s.add(circle(820, SURFACE_ROW - 480, 260, s.radial("#ffffff", "#ffffff", 0.55, 0.0), stroke=None))
    p = Pen(s, 0, SURFACE_ROW, 1.0)
    # Faint far clouds low over the horizon.
    for x, y, r in ((140, -380, 46), (200, -392, 60), (262, -378, 42), (700, -470, 40), (752, -480, 52),
                    (806, -468, 36)):
        p.ellipse(x, y, r * 1.3, r * 0.7, WHITE, stroke=None, opacity=0.55)
    scenery(p, continent, rnd)
    # The ground crust: lip at the surface line, soil below, a rocky lower edge (transparent beneath).
    soil_bottom = [(x, 52 + 8 * math.sin(x / 37.0) + rnd.uniform(-5, 5)) for x in range(0, W + 1, 24)]
    p.path(band([(0, 0), (W, 0)], soil_bottom), p.fill(t["soil"]), width=4)
    lip = wavy(0, W, 2, 3, 90)
    p.path(band([(x, y - 6) for x, y in lip], [(x, y + 14) for x, y in lip]), p.fill(t["ground"]), width=4)
    for x in range(10, W, 44):
        stone(p, x + rnd.uniform(-6, 6), 30 + rnd.uniform(-4, 6), rnd.uniform(6, 10), darker(t["soil"], 0.85),
              rnd.randint(0, 999), ink=0.4)
    p.flush()
    save(folder(continent) + "asset_background", s)


def warehouse_body(p, continent):
    """The warehouse building around its lower edge's middle (x -210..210, y -360..0)."""
    t = THEMES[continent]
    wall, roof, timber = t["wall"], t["roof"], t["timber"]
    p.rect(-196, -14, 392, 14, 4, p.fill(STONE), width=4)                   # foundation
    if continent == "Sand":
        p.rect(-180, -220, 360, 208, 18, p.fill(wall))
        p.path("M -120 -220 Q -120 -330 0 -336 Q 120 -330 120 -220 Z", p.fill(roof))   # dome
        p.circle(0, -346, 12, p.fill(GOLD), width=4)
        p.rect(-196, -232, 392, 22, 8, p.fill(darker(wall, 0.9)), width=4)
        for x in (-150, 150):
            p.rect(x - 22, -300, 44, 80, 10, p.fill(wall), width=4)
            p.path(f"M {x - 28} -300 L {x + 28} -300 L {x} -330 Z", p.fill(roof), width=4)
    elif continent == "Sakura":
        p.rect(-170, -210, 340, 196, 6, p.fill(wall))
        for x in (-170, 170, -60, 60):
            p.rect(x - 11, -214, 22, 200, 4, p.fill(LACQUER), width=4)
        # Two tiers of curved roofs.
        p.path("M -214 -206 Q -180 -224 -150 -246 L 150 -246 Q 180 -224 214 -206 Q 180 -214 150 -212 "
               "L -150 -212 Q -180 -214 -214 -206 Z", p.fill(roof))
        p.rect(-110, -300, 220, 60, 6, p.fill(wall), width=5)
        p.path("M -160 -296 Q -130 -312 -100 -334 L 100 -334 Q 130 -312 160 -296 Q 130 -304 100 -300 "
               "L -100 -300 Q -130 -304 -160 -296 Z", p.fill(roof))
        p.stroke("M 0 -334 L 0 -356", GOLD[1], 8, inked=True)
        p.circle(-40, -272, 14, p.fill(("#fff8e0", "#f0d8a8", "#a88858")), width=4)
        p.circle(40, -272, 14, p.fill(("#fff8e0", "#f0d8a8", "#a88858")), width=4)
    else:
        p.rect(-180, -224, 360, 212, 8, p.fill(wall))
        for x in range(-160, 170, 40):
            p.stroke(f"M {x} -214 L {x} -20", wall[2], 3, opacity=0.5)
        p.path("M -206 -214 L 0 -340 L 206 -214 Z", p.fill(roof))
        p.path("M -170 -224 L 0 -326 L 170 -224", "none", stroke=roof[2], width=4)
        p.circle(0, -264, 26, p.fill(wall), width=5)
        p.stroke("M -18 -264 L 18 -264 M 0 -282 L 0 -246", timber[2], 5)
    # The big door on the left (transporters come and go there), with a ramp.
    p.rect(-168, -150, 120, 150, 10, p.fill(darker(timber, 0.85)))
    p.rect(-156, -138, 96, 138, 6, p.svg.lin("#3a2416", "#1e120a"), width=3)
    p.stroke("M -156 -138 L -60 0 M -60 -138 L -156 0", darker(timber, 0.7)[1], 6, opacity=0.6)
    # Window and a coin sign over the front.
    p.rect(10, -170, 120, 80, 10, p.fill(timber), width=5)
    p.rect(22, -158, 96, 56, 6, p.svg.lin("#eaffff", "#8ee8f5"), width=4)
    p.stroke("M 70 -158 L 70 -102 M 22 -130 L 118 -130", timber[2], 5)
    p.rect(30, -76, 80, 62, 6, p.fill(timber), width=5)
    sub = Pen(p.svg, p.x(70), p.y(-45), 0.48)
    coin(sub, t["cash"], emblem=t["emblem"], shadow=False)
    p.add(sub.text())
    # Crates by the wall.
    for x, y, sz in ((150, -40, 40), (186, -34, 30), (162, -76, 32)):
        p.rect(x - sz / 2, y - sz / 2 + 6, sz, sz, 4, p.fill(WOOD), width=4)
        p.stroke(f"M {x - sz / 2 + 5} {y + sz / 2} L {x + sz / 2 - 5} {y - sz / 2 + 10}", WOOD[2], 3)


def warehouse(continent):
    s = Svg(420, 360)
    p = Pen(s, 210, 360, 1.0)
    warehouse_body(p, continent)
    if continent == "Sakura":
        for x in (-140, 140):
            sakura_lantern(p, x, -200)
    p.flush()
    save(folder(continent) + "wareHouse", s)


def sakura_lantern(p, x, y):
    """A paper lantern hanging from (x, y) (its string's top)."""
    p.stroke(f"M {x} {y} L {x} {y + 14}", INK, 3)
    p.ellipse(x, y + 34, 18, 22, p.fill(("#ffb0a0", "#ff5a44", "#a8281c")), width=4)
    p.rect(x - 10, y + 10, 20, 6, 2, INK, stroke=None)
    p.rect(x - 10, y + 52, 20, 6, 2, INK, stroke=None)
    p.path(f"M {x - 10} {y + 26} Q {x} {y + 20} {x + 10} {y + 26}", "none", stroke="#ffe0a0", width=3)


def elevator_segment(continent):
    t = THEMES[continent]
    w, h = 260, PITCH
    s = Svg(w, h)
    p = Pen(s, 0, 0, 1.0)
    p.rect(20, -10, 220, h + 20, 0, p.svg.lin("#3e2a1c", "#24160e"), width=4)
    # Faint cross bracing at the back.
    p.stroke(f"M 30 0 L 230 {h / 2} L 30 {h} M 230 0 L 30 {h / 2} L 230 {h}", "#4a3424", 8, opacity=0.8)
    for y in (h / 4, 3 * h / 4):
        timber_beam(p, 20, 240, y, darker(t["timber"], 0.9), 20)
    for x in (22, 238):
        p.rect(x - 14, -10, 28, h + 20, 2, p.fill(t["timber"]), width=4)
        p.stroke(f"M {x - 6} -10 L {x - 6} {h + 10}", WHITE, 3, opacity=0.35)
        for y in (h / 4, 3 * h / 4):
            p.circle(x, y, 5, p.fill(IRON), width=2.5)
    # Steel guide rails on the inner faces.
    for x in (42, 218):
        p.rect(x - 5, -10, 10, h + 20, 2, p.fill(STEEL), width=3)
    p.flush()
    save(folder(continent) + "down", s)


def elevator_end(continent):
    t = THEMES[continent]
    w, h = 260, 120
    s = Svg(w, h)
    p = Pen(s, 0, 0, 1.0)
    p.rect(20, -10, 220, 80, 0, p.svg.lin("#3e2a1c", "#24160e"), width=4)
    for x in (22, 238):
        p.rect(x - 14, -10, 28, 86, 4, p.fill(t["timber"]), width=4)
    for x in (42, 218):
        p.rect(x - 5, -10, 10, 70, 2, p.fill(STEEL), width=3)
    # Pit floor with two buffer springs, on a bed of rubble.
    for x in (80, 180):
        p.stroke(f"M {x - 14} 44 L {x + 14} 50 L {x - 14} 56 L {x + 14} 62", STEEL[1], 5, inked=True)
        p.rect(x - 18, 36, 36, 8, 3, p.fill(IRON), width=3)
    p.rect(8, 64, 244, 24, 8, p.fill(STONE), width=5)
    rnd = random.Random(7)
    for x in range(26, 240, 34):
        stone(p, x, 96 + rnd.uniform(-3, 3), rnd.uniform(10, 15), t["rock"], rnd.randint(0, 99), ink=0.6)
    p.flush()
    save(folder(continent) + "downEnd", s)


def first_layer(continent):
    t = THEMES[continent]
    w, h = W, 120
    s = Svg(w, h)
    p = Pen(s, 0, 30, 1.0)    # origin on the surface line
    gap = 262                 # the elevator shaft enters the ground at the left
    rnd = random.Random(11)
    bottom = [(x, 70 + 10 * math.sin(x / 41.0) + rnd.uniform(-4, 4)) for x in range(gap, W + 1, 20)]
    p.path(band([(gap, 0), (W, 0)], bottom), p.fill(t["soil"]))
    for x in range(gap + 24, W, 52):
        stone(p, x + rnd.uniform(-8, 8), 40 + rnd.uniform(-6, 10), rnd.uniform(8, 13), darker(t["soil"], 0.82),
              rnd.randint(0, 999), ink=0.45)
    lip = wavy(gap, W, 4, 3, 80)
    p.path(band([(x, y - 8) for x, y in lip], [(x, y + 12) for x, y in lip]), p.fill(t["ground"]))
    for x in range(gap + 10, W, 36):
        hgt = rnd.uniform(10, 18)
        p.path(f"M {x - 7} -2 L {x - 2} {-hgt} L {x + 1} -4 L {x + 5} {-hgt * 0.8} L {x + 8} -2 Z",
               p.fill(t["ground"]), width=3)
    # Timber collar where the crust meets the elevator shaft.
    p.rect(gap - 20, -10, 28, 90, 4, p.fill(t["timber"]), width=4)
    p.flush()
    save(folder(continent) + "firstLayer", s)


def layer_rock(continent):
    """The shaft's tunnel: back wall, timber frames and floor; floor line at row 215."""
    t = THEMES[continent]
    w, h, floor = 820, 230, 215
    s = Svg(w, h)
    p = Pen(s, 0, 0, 1.0)
    back = darker(t["rock"], 0.55)
    p.rect(-10, 8, w + 20, floor - 8, 0, p.svg.lin(back[2], back[1]), stroke=None)
    rnd = random.Random(sum(map(ord, continent)) + 7)
    for i in range(26):
        stone(p, rnd.uniform(0, w), rnd.uniform(30, floor - 20), rnd.uniform(10, 22), darker(t["rock"], 0.62),
              rnd.randint(0, 999), ink=0.3)
    # Rough ceiling edge.
    ceiling = [(x, 10 + rnd.uniform(-4, 6)) for x in range(0, w + 1, 30)]
    p.path(band([(0, -2), (w, -2)], ceiling), p.fill(t["rock"]), width=4)
    # Floor: planks over soil with a rail.
    p.rect(-10, floor, w + 20, h - floor + 10, 0, p.fill(darker(t["soil"], 0.9)), width=4)
    p.rect(-10, floor - 4, w + 20, 10, 2, p.fill(t["timber"]), width=3)
    for x in (24, 300, 560, 800):
        timber_post(p, x, 14, floor - 2, t["timber"])
    timber_beam(p, -10, w + 10, 18, t["timber"], 24)
    for x in (160, 430, 690):
        lamp(p, x, 28)
    p.flush()
    save(folder(continent) + "layerRock", s)


def rock_face(continent, index, name):
    """The rock the miners dig at: its dug face is the left edge; it fills the tunnel's end."""
    t = THEMES[continent]
    w, h = 500, 210
    s = Svg(w, h)
    p = Pen(s, 0, 0, 1.0)
    rnd = random.Random(100 * index + len(continent))
    edge = []
    for k in range(9):
        y = 6 + k * (h - 12) / 8
        edge.append((28 + rnd.uniform(-16, 18) + (10 if k in (0, 8) else 0), y))
    d = f"M {w + 10} 4 L {edge[0][0]:.1f} 4"
    for x, y in edge:
        d += f" L {x:.1f} {y:.1f}"
    d += f" L {edge[-1][0]:.1f} {h - 4} L {w + 10} {h - 4} Z"
    rock = t["rock"]
    p.path(d, p.svg.lin(rock[0], darker(rock, 0.82)[1]))
    # Big boulders set in the mass, then a shade where it meets the floor.
    for k in range(5):
        x, y = 130 + k * 82 + rnd.uniform(-20, 20), rnd.uniform(50, h - 50)
        stone(p, x, y, rnd.uniform(26, 38), darker(rock, rnd.uniform(0.86, 1.0)), rnd.randint(0, 999), ink=0.55)
    p.rect(edge[-1][0] + 6, h - 26, w, 20, 0, INK, stroke=None, opacity=0.18)
    # Lighter chipped facets along the face, cracks and embedded stones.
    for (x0, y0), (x1, y1) in zip(edge, edge[1:]):
        p.path(f"M {x0:.1f} {y0:.1f} L {x1:.1f} {y1:.1f} L {x1 + 26:.1f} {y1 - 4:.1f} L {x0 + 24:.1f} {y0 + 6:.1f} Z",
               t["rock"][0], stroke=None, opacity=0.55)
    for k in range(4 + index):
        x, y = rnd.uniform(80, w - 30), rnd.uniform(30, h - 30)
        d = f"M {x:.1f} {y:.1f}"
        for _ in range(3):
            x += rnd.uniform(14, 34)
            y += rnd.uniform(-18, 18)
            d += f" L {x:.1f} {y:.1f}"
        p.stroke(d, t["rock"][2], 3.5)
    for k in range(10):
        stone(p, rnd.uniform(90, w - 20), rnd.uniform(20, h - 20), rnd.uniform(8, 16), darker(t["rock"], 0.85),
              rnd.randint(0, 999), ink=0.35)
    p.shine(f"M {edge[0][0] + 10:.1f} 12 L {w} 12 L {w} 26 L {edge[1][0] + 14:.1f} 30 Z", opacity=0.25)
    p.flush()
    save(folder(continent) + name, s)


def theme_a(continent):
    s = Svg(200, 200)
    p = Pen(s, 100, 196, 1.0)
    if continent == "Sand":
        c = ("#a8e07a", "#5fa84a", "#2e6a2a")
        p.rect(-16, -150, 32, 150, 16, p.fill(c))
        for side in (-1, 1):
            x = side * 16
            d = f"M {x} {-70 + side * 10} L {x + side * 26} {-70 + side * 10} Q {x + side * 36} {-70 + side * 10} " \
                f"{x + side * 36} {-84 + side * 10} L {x + side * 36} {-112 + side * 10}"
            p.stroke(d, c[1], 16, inked=True)
        p.stroke("M -5 -136 L -5 -14 M 6 -130 L 6 -18", c[2], 2.5)
        p.circle(0, -154, 8, "#ff8ab0", width=3)
        stone(p, -60, -14, 22, STONE, 3, ink=1.0)
        stone(p, 62, -12, 18, THEMES["Sand"]["rock"], 5, ink=1.0)
    elif continent == "Sakura":
        # Stone lantern.
        p.rect(-36, -20, 72, 20, 4, p.fill(STONE))
        p.rect(-14, -76, 28, 58, 4, p.fill(STONE))
        p.rect(-40, -92, 80, 18, 4, p.fill(STONE))
        p.rect(-30, -140, 60, 50, 6, p.fill(STONE))
        p.rect(-16, -130, 32, 30, 3, p.svg.lin("#fff8c0", "#ffd84a"), width=4)
        p.path("M -60 -140 Q -30 -150 -20 -172 L 20 -172 Q 30 -150 60 -140 Z", p.fill(STONE))
        p.circle(0, -180, 10, p.fill(STONE), width=4)
        p.circle(0, -115, 40, p.svg.radial("#fff3b0", "#ffd84a", 0.45, 0.0), stroke=None)
    else:
        # A fence with a signpost.
        for x in (-86, -36, 14):
            p.rect(x - 8, -70, 16, 70, 4, p.fill(WOOD), width=4)
        p.rect(-94, -58, 124, 12, 3, p.fill(WOOD), width=4)
        p.rect(-94, -30, 124, 12, 3, p.fill(WOOD), width=4)
        p.rect(44, -150, 16, 150, 4, p.fill(WOOD), width=4)
        p.path("M 0 -156 L 70 -156 L 86 -138 L 70 -120 L 0 -120 Z", p.fill(WOOD))
        p.stroke("M 12 -138 L 60 -138", WOOD[2], 4)
        for x in (-60, 10, 80):
            p.path(f"M {x - 8} 0 L {x - 3} -16 L {x} -2 L {x + 5} -14 L {x + 8} 0 Z", p.fill(GRASS), width=3)
    p.flush()
    save(folder(continent) + "themeA", s)


def theme_b(continent):
    w, h = 320, 180
    s = Svg(w, h)
    p = Pen(s, w / 2, h / 2, 1.0)
    if continent == "Sand":
        p.circle(0, 0, 80, p.svg.radial("#fff8d0", "#ffb040", 0.7, 0.0), stroke=None)
        p.circle(0, 0, 48, p.fill(("#fff3a0", "#ffb83a", "#d07a14")))
        p.shine("M -34 -14 Q -28 -36 -4 -40 Q -24 -30 -34 -14 Z")
        for k in range(3):
            y = 56 + k * 12
            p.stroke(f"M {-110 + k * 20} {y} Q {-80 + k * 20} {y - 8} {-50 + k * 20} {y} Q {-20 + k * 20} {y + 8} "
                     f"{10 + k * 20} {y}", WHITE, 3, opacity=0.5)
    elif continent == "Sakura":
        p.stroke("M -150 -60 Q 0 10 150 -60", INK, 3)
        for k, x in enumerate((-100, -34, 34, 100)):
            y = -60 + 70 * (1 - (x / 150) ** 2) * 0.5 - 4
            sakura_lantern(p, x, y)
    else:
        for cx, cy, sc in ((-60, 10, 1.0), (80, -20, 0.75)):
            pts = [(-70, 20), (-60, -10), (-30, -30), (0, -36), (30, -26), (56, -8), (70, 20)]
            d = f"M {cx - 80 * sc} {cy + 30 * sc}"
            for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
                d += f" Q {cx + (x0 + x1) / 2 * sc - 4 * sc} {cy + min(y0, y1) * sc - 18 * sc} {cx + x1 * sc} {cy + y1 * sc}"
            d += f" L {cx + 80 * sc} {cy + 30 * sc} Z"
            p.path(d, p.svg.lin("#ffffff", "#e0f0fa"), width=5)
    p.flush()
    save(folder(continent) + "themeB", s)


# ------------------------------------------------------------------------------------------------
# Tier background, markers and the shaft pieces shared by all continents
# ------------------------------------------------------------------------------------------------

MINE = "Images/Gameplay/Mine/"


def tier_piece(name, base, stones, crystals, seed):
    s = Svg(W, PITCH)
    s.add(rect(0, 0, W, PITCH, 0, base[1], stroke=None))
    p = Pen(s, 0, 0, 1.0)
    rnd = random.Random(seed)
    # Soft strata bands fully inside the tile (so it repeats cleanly).
    for y in (70, 190, 270):
        pts = wavy(0, W, y, 8, 270 + y)
        p.path(band([(x, yy - 14) for x, yy in pts], [(x, yy + 14) for x, yy in pts]), base[0], stroke=None,
               opacity=0.22)
    tiled_stones(p, rnd, W, PITCH, 46, 8, 22, stones)
    if crystals:
        for k in range(9):
            x, y = rnd.uniform(30, W - 30), rnd.uniform(40, PITCH - 40)
            for dy in (-PITCH, 0, PITCH):
                yy = y + dy
                if -40 < yy < PITCH + 40:
                    p.circle(x, yy - 10, 26, p.svg.radial(crystals[0], crystals[1], 0.45, 0.0), stroke=None)
                    for a, sz in ((-20, 24), (10, 30), (35, 18)):
                        sub = Pen(s, p.cx, p.cy, 1.0)
                        sub.ink = 0.5
                        sub.poly([(x, yy - sz), (x + sz * 0.35, yy - sz * 0.5), (x + sz * 0.3, yy),
                                  (x - sz * 0.3, yy), (x - sz * 0.35, yy - sz * 0.5)], sub.fill(crystals))
                        p.add(f'<g transform="rotate({a} {x:.1f} {yy:.1f})">{sub.text()}</g>')
    p.flush()
    save(MINE + name, s)


def tier_marker(name, rock, girder, crystals, seed):
    w, h = W, 180
    s = Svg(w, h)
    p = Pen(s, 0, 0, 1.0)
    rnd = random.Random(seed)
    top = [(x, 30 + rnd.uniform(-10, 10)) for x in range(0, w + 1, 40)]
    bottom = [(x, 152 + rnd.uniform(-10, 10)) for x in range(0, w + 1, 40)]
    p.path(band(top, bottom), p.fill(darker(rock, 0.9)), width=5)
    x = 20
    while x < w:
        r = rnd.uniform(28, 44)
        stone(p, x, 90 + rnd.uniform(-20, 20), r, rock if rnd.random() < 0.6 else darker(rock, 0.85),
              rnd.randint(0, 999), ink=0.8)
        x += r * 1.4
    if crystals:
        for k in range(7):
            cx, cy = rnd.uniform(40, w - 40), rnd.uniform(60, 120)
            p.circle(cx, cy, 30, p.svg.radial(crystals[0], crystals[1], 0.5, 0.0), stroke=None)
            p.poly([(cx, cy - 26), (cx + 10, cy - 10), (cx + 8, cy + 8), (cx - 8, cy + 8), (cx - 10, cy - 10)],
                   p.fill(crystals), width=3)
    # Iron girder across the seam with rivets.
    p.rect(-10, 80, w + 20, 26, 4, p.fill(girder), width=5)
    p.stroke(f"M 0 87 L {w} 87", WHITE, 3, opacity=0.4)
    for x in range(30, w, 90):
        p.circle(x, 93, 5, p.fill(darker(girder, 0.8)), width=2.5)
    p.flush()
    save(MINE + name, s)


def elevator_head():
    """Headframe over the elevator at the surface: A-frame legs, a top beam and the pulley wheel."""
    w, h = 300, 420
    s = Svg(w, h)
    p = Pen(s, w / 2, h, 1.0)     # origin on the surface, middle
    for side in (-1, 1):
        p.stroke(f"M {side * 136} -4 L {side * 66} -350", WOOD[1], 22, inked=True)
        p.stroke(f"M {side * 128} -10 L {side * 62} -340", WOOD[0], 5, opacity=0.7)
    for y, half in ((-120, 112), (-240, 88)):
        p.rect(-half, y - 10, 2 * half, 20, 4, p.fill(WOOD), width=4)
    p.stroke("M -112 -120 L 88 -240 M 112 -120 L -88 -240", WOOD[2], 8, inked=True)
    p.rect(-100, -362, 200, 28, 6, p.fill(WOOD), width=5)
    p.path("M -110 -362 L 0 -410 L 110 -362 Z", p.fill(RED_BTN), width=5)
    # Pulley wheel with spokes and the cable down the middle.
    p.circle(0, -330, 42, p.fill(IRON), width=5)
    p.circle(0, -330, 30, p.svg.lin("#5e6876", "#333a44"), width=3)
    for a in range(0, 180, 45):
        r = math.radians(a)
        p.stroke(f"M {30 * math.cos(r):.1f} {-330 + 30 * math.sin(r):.1f} L {-30 * math.cos(r):.1f} "
                 f"{-330 - 30 * math.sin(r):.1f}", IRON[0], 4)
    p.circle(0, -330, 8, p.fill(GOLD), width=3)
    p.stroke("M 40 -330 L 40 -250", "#3a3a42", 4)
    p.stroke("M -40 -330 L -40 -250", "#3a3a42", 4)
    p.flush()
    save(MINE + "elevator_shaft", s)


def closed_cover():
    """Boarded-up tunnel of a shaft not bought yet (same footprint as the tunnel, floor at row 215)."""
    w, h, floor = 820, 230, 215
    s = Svg(w, h)
    p = Pen(s, 0, 0, 1.0)
    p.rect(-10, 6, w + 20, floor - 6, 0, p.svg.lin("#2a1c12", "#1a100a"), stroke=None)
    rnd = random.Random(5)
    # Planks nailed across the whole opening, slightly askew.
    y = 30
    k = 0
    while y < floor - 20:
        tilt = rnd.uniform(-10, 10)
        plank = ("#d8a060", "#a8703a", "#6a4220") if k % 2 == 0 else WOOD
        p.path(f"M -10 {y - 16 + tilt:.1f} L {w + 10} {y - 16 - tilt:.1f} L {w + 10} {y + 16 - tilt:.1f} "
               f"L -10 {y + 16 + tilt:.1f} Z", p.fill(plank), width=5)
        for x in (40, 300, 560, 790):
            p.circle(x, y + tilt * (1 - 2 * x / w), 4, p.fill(IRON), width=2)
        y += 44
        k += 1
    for x0 in (120, 640):
        p.path(f"M {x0 - 60} {floor} L {x0 - 40} 20 L {x0 + 40} {floor - 10} L {x0 + 60} {floor - 10} "
               f"L {x0 - 20} 20 L {x0 - 40} {floor} Z", p.fill(darker(WOOD, 0.9)), width=5)
    for x in range(20, w, 60):
        stone(p, x + rnd.uniform(-10, 10), floor - 10 + rnd.uniform(-6, 4), rnd.uniform(16, 26), STONE,
              rnd.randint(0, 999), ink=0.8)
    p.rect(-10, floor, w + 20, h - floor + 10, 0, p.fill(EARTH), width=4)
    timber_beam(p, -10, w + 10, 10, WOOD, 20)
    p.flush()
    save(MINE + "closed_cover", s)


def sign_board(name, w, h, board, trim, decorate):
    s = Svg(w, h)
    p = Pen(s, w / 2, 0, 1.0)
    bh = h * 0.66
    for x in (-w * 0.3, w * 0.3):
        p.rect(x - 9, bh - 10, 18, h - bh + 4, 4, p.fill(WOOD), width=4)
    s_txt = shadow(rect(10, 10, w - 20, bh - 16, 22, INK, stroke=None), dy=6)
    p.flush()
    s.add(s_txt)
    s.add(rect(10, 10, w - 20, bh - 16, 22, s.pal(board)))
    s.add(rect(22, 22, w - 44, bh - 40, 14, s.lin(*darker(board, 0.78)[:2]), stroke=trim[2], width=3))
    s.add(rect(26, 16, w - 52, 10, 5, WHITE, stroke=None, opacity=0.35))
    for x in (22, w - 22):
        s.add(circle(x, 22, 6, s.pal(trim), width=2.5))
        s.add(circle(x, bh - 18, 6, s.pal(trim), width=2.5))
    p = Pen(s, w / 2, 0, 1.0)
    decorate(p, bh)
    p.flush()
    save(MINE + name, s)


def signs():
    def cash_deco(p, bh):
        # A plank nailed across the posts.
        p.rect(-104, bh + 20, 208, 16, 4, p.fill(WOOD), width=4)
        for x in (-90, 90):
            p.circle(x, bh + 28, 3.5, p.fill(IRON), width=2)
    sign_board("new_shaft_sign", 300, 200, WOOD, IRON, cash_deco)

    def gem_deco(p, bh):
        for x, a in ((-92, -14), (92, 14)):
            sub = Pen(p.svg, p.x(x), p.y(bh - 6), 1.0)
            sub.ink = 0.6
            sub.poly([(0, -24), (9, -10), (8, 6), (-8, 6), (-9, -10)], sub.fill(GEM))
            p.add(f'<g transform="rotate({a} {p.x(x):.1f} {p.y(bh - 6):.1f})">{sub.text()}</g>')
    sign_board("new_shaft_sign_gem", 240, 180, GEM, SILVER, gem_deco)

    s = Svg(60, 48)
    p = Pen(s, 30, 24, 1.0)
    p.path("M -25 4 L 0 -19 L 25 4 L 25 18 L 0 -3 L -25 18 Z", p.fill(("#b6ff8a", "#4fd03a", "#22801e")), width=5)
    p.path("M -19 3 L 0 -13 L 19 3 L 19 7 L 0 -9 L -19 7 Z", WHITE, stroke=None, opacity=0.35)
    p.flush()
    save(MINE + "level_arrow", s)

    s = Svg(90, 90)
    s.add(shadow(circle(45, 42, 38, INK, stroke=None), dy=4))
    s.add(circle(45, 42, 38, s.pal(IRON)))
    s.add(circle(45, 42, 29, s.lin("#5a3a24", "#3a2416"), width=3))
    s.add(path("M 18 30 Q 26 12 48 10 Q 30 16 22 32 Z", WHITE, stroke=None, opacity=0.4))
    save(MINE + "shaft_number", s)


def progress_bar():
    # The fill of a cabin's or transporter's timed bar over its character (drawn 1:1 at full length).
    w, h = 120, 20
    s = Svg(w, h)
    s.add(rect(2, 2, w - 4, h - 4, 8, s.pal(GREEN_BTN), stroke=INK, width=3))
    s.add(rect(7, 4, w - 14, 5, 2.5, WHITE, stroke=None, opacity=0.35))
    save(MINE + "progress_bar", s)


# ------------------------------------------------------------------------------------------------
# Level looks: the hanging level sign and the stock box in six materials (frame 0 is ui_extra.py's)
# ------------------------------------------------------------------------------------------------

LOOKS = [None, (BRONZE, BRONZE), (IRON, STEEL), (SILVER, SILVER), (GOLD, GOLD), (GEM, SILVER)]


def level_sign(k, board, trim):
    w, h = 220, 120
    s = Svg(w, h)
    p = Pen(s, w / 2, h / 2, 1.0)
    p.stroke("M -66 -50 L -52 -30 M 66 -50 L 52 -30", trim[1], 5, inked=True)
    p.flush()
    s.add(shadow(rect(14, 22, w - 28, h - 34, 18, INK, stroke=None)))
    s.add(rect(14, 22, w - 28, h - 34, 18, s.pal(board)))
    s.add(rect(23, 28, w - 46, 12, 6, WHITE, stroke=None, opacity=0.35))
    s.add(rect(28, 34, w - 56, h - 60, 10, s.lin("#5a3a24", "#3a2416"), stroke=darker(board, 1.0)[2], width=4))
    for x in (22, w - 22):
        s.add(circle(x, h / 2 + 4, 5, s.pal(trim), width=3))
    if k >= 4:
        # Corner studs (gold) or gems.
        for x in (30, w - 30):
            for y in (30, h - 22):
                s.add(circle(x, y, 6 if k == 4 else 7, s.pal(GEM if k == 5 else GOLD), width=2.5))
    if k == 5:
        p = Pen(s, w / 2, 18, 1.0)
        p.ink = 0.6
        p.poly([(0, -14), (10, -4), (0, 12), (-10, -4)], p.fill(GEM))
        p.flush()
    save(f"Images/Gameplay/MineLevel/mine_level_{k}", s)


def stock_box(k, body, band_colours):
    w, h = 140, 120
    s = Svg(w, h)
    s.add(shadow(rect(10, 18, w - 20, h - 30, 10, INK, stroke=None)))
    s.add(rect(10, 18, w - 20, h - 30, 10, s.pal(body)))
    s.add(rect(18, 24, w - 36, 10, 5, WHITE, stroke=None, opacity=0.35))
    s.add(rect(10, 18, w - 20, 16, 6, s.pal(band_colours)))
    s.add(rect(10, h - 30, w - 20, 14, 6, s.pal(band_colours)))
    p = Pen(s, w / 2, h / 2 + 10, 1.0)
    p.stroke("M -42 -8 L 42 34 M 42 -8 L -42 34", darker(body, 1.0)[2], 6)
    p.flush()
    for x in (22, w - 22):
        s.add(circle(x, 26, 4.5, s.pal(IRON if k < 3 else band_colours), width=2.5))
        s.add(circle(x, h - 23, 4.5, s.pal(IRON if k < 3 else band_colours), width=2.5))
    if k == 5:
        p = Pen(s, w / 2, h / 2 + 12, 1.0)
        gem(p, GEM, s=0.36, shadow=False)
        p.flush()
    elif k == 4:
        p = Pen(s, w / 2, h / 2 + 12, 0.34)
        coin(p, CASH, emblem=emblem_dollar, shadow=False)
        p.flush()
    save(f"Images/Gameplay/MineLevel/Box_{k}", s)


def level_looks():
    for k in range(1, 6):
        board, trim = LOOKS[k]
        level_sign(k, board, trim)
        stock_box(k, board, trim)


# ------------------------------------------------------------------------------------------------
# HUD
# ------------------------------------------------------------------------------------------------

HUD = "Images/UI/Mine/"
DARK_SLOT = ("#4a3424", "#2a1c12", "#140c06")


def top_bar():
    w, h = W, 200
    s = Svg(w, h)
    s.add(shadow(rect(-20, -40, w + 40, h + 26, 40, INK, stroke=None), dy=8))
    s.add(rect(-20, -40, w + 40, h + 26, 40, s.pal(("#8a5a34", "#5e3a20", "#3a2414"))))
    rnd = random.Random(3)
    for k in range(7):
        y = 14 + k * 19 + rnd.uniform(-3, 3)
        x0 = rnd.uniform(0, 300)
        s.add(path(f"M {x0:.0f} {y:.0f} Q {x0 + 200:.0f} {y - 6:.0f} {x0 + 420:.0f} {y:.0f} "
                   f"Q {x0 + 600:.0f} {y + 6:.0f} {x0 + 800:.0f} {y:.0f}", "none", stroke="#3a2414", width=3,
                   opacity=0.35))
    s.add(rect(-20, h - 46, w + 40, 32, 16, s.pal(WOOD)))
    s.add(rect(10, h - 42, w - 20, 8, 4, WHITE, stroke=None, opacity=0.35))
    for x in range(40, w, 200):
        s.add(circle(x, h - 30, 6, s.pal(IRON), width=2.5))
    save(HUD + "top_bar", s)


def slot_panel(name, w, h, r, edge):
    s = Svg(w, h)
    s.add(rect(4, 4, w - 8, h - 8, r, s.lin(DARK_SLOT[1], DARK_SLOT[0]), stroke=INK, width=LINE))
    s.add(rect(r * 0.7, h - 16, w - r * 1.4, 6, 3, edge, stroke=None, opacity=0.5))
    s.add(rect(9, 9, w - 18, h - 18, max(r - 5, 2), "none", stroke=edge, width=2.5, opacity=0.7))
    save(HUD + name, s)


def hud_panels():
    slot_panel("cash_panel", 460, 110, 40, CASH[1])
    slot_panel("income_panel", 360, 64, 28, "#ffffff")
    slot_panel("gem_panel", 300, 90, 36, GEM[1])
    w, h = 280, 110
    s = Svg(w, h)
    s.add(shadow(rect(6, 6, w - 12, h - 18, 28, INK, stroke=None), dy=6))
    s.add(rect(6, 6, w - 12, h - 18, 28, s.pal(GOLD)))
    s.add(rect(16, 16, w - 32, h - 38, 20, s.pal(WOOD), stroke=GOLD[2], width=3))
    s.add(rect(26, 20, w - 52, 14, 7, WHITE, stroke=None, opacity=0.35))
    save(HUD + "mine_badge", s)


def round_base(s, size, colours):
    c = size / 2
    r = size / 2 - 10
    s.add(shadow(circle(c, c - 3, r, INK, stroke=None), dy=6))
    s.add(circle(c, c + 1, r, colours[2]))
    s.add(circle(c, c - 3, r, s.pal(colours)))
    s.add(path(f"M {c - r * 0.8} {c - r * 0.35} Q {c - r * 0.7} {c - r * 1.02} {c} {c - r * 1.02} "
               f"Q {c + r * 0.7} {c - r * 1.02} {c + r * 0.8} {c - r * 0.35} "
               f"Q {c} {c - r * 0.7} {c - r * 0.8} {c - r * 0.35} Z", WHITE, stroke=None, opacity=0.35))


def hud_button(name, colours, draw, size=140):
    s = Svg(size, size)
    round_base(s, size, colours)
    if draw:
        p = Pen(s, size / 2, size / 2 - 2, size / 150)
        draw(p)
        p.flush()
    save(HUD + name, s)


def draw_gear(p):
    teeth = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 40 if i % 2 == 0 else 30
        teeth.append((r * math.cos(a), r * math.sin(a)))
    p.poly(teeth, p.fill(STEEL))
    p.circle(0, 0, 13, p.svg.lin("#5e6876", "#333a44"), width=4)


def draw_video_x2(p):
    p.rect(-42, -30, 84, 60, 10, p.fill(("#ffffff", "#dde6ee", "#8e99a8")))
    p.rect(-32, -20, 64, 40, 6, p.svg.lin("#3a4a5a", "#1e2a36"), width=3)
    number_text(p, "x2", 0, 0, 30, colour="#ffd23f")
    p.stroke("M -14 30 L -22 42 M 14 30 L 22 42", INK, 5)


def draw_map(p):
    p.path("M -44 -30 L -16 -40 L 16 -30 L 44 -40 L 44 32 L 16 42 L -16 32 L -44 42 Z",
           p.fill(("#fff6e0", "#f3dfb8", "#c9a878")))
    p.path("M -16 -40 L -16 32 M 16 -30 L 16 42", "none", stroke="#c9a878", width=3)
    p.stroke("M -32 20 Q -20 -6 0 6 Q 18 18 26 -14", "#e5493a", 4, opacity=0.9)
    p.stroke("M 20 -22 L 32 -10 M 32 -22 L 20 -10", "#e5493a", 6, inked=True)


def draw_overview(p):
    p.rect(-32, -40, 64, 84, 8, p.fill(WOOD))
    p.rect(-24, -30, 48, 68, 4, p.fill(("#ffffff", "#f3dfb8", "#c9a878")), width=3)
    p.rect(-14, -46, 28, 14, 4, p.fill(STEEL), width=4)
    for k in range(4):
        y = -16 + k * 14
        p.circle(-14, y, 3.5, "#3fb832", stroke=None)
        p.stroke(f"M -6 {y} L 16 {y}", "#8a6a48", 4)


def draw_shop(p):
    p.path("M -40 -12 L 40 -12 L 32 40 L -32 40 Z", p.fill(RED_BTN))
    p.stroke("M -20 -12 Q -20 -42 0 -42 Q 20 -42 20 -12", INK, 7)
    sub = Pen(p.svg, p.x(0), p.y(14), p.k * 0.42)
    gem(sub, GEM, shadow=False)
    p.add(sub.text())


def draw_chevrons(down):
    def draw(p):
        sgn = 1 if down else -1
        for dy in (-14, 14):
            y = dy * sgn
            p.path(f"M -30 {y - 12 * sgn} L 0 {y + 14 * sgn} L 30 {y - 12 * sgn} L 30 {y - 26 * sgn} "
                   f"L 0 {y} L -30 {y - 26 * sgn} Z", p.fill(("#ffffff", "#e6f2ff", "#8aa8c8")), width=5)
    return draw


def draw_gift(p):
    p.rect(-38, -10, 76, 50, 6, p.fill(RED_BTN))
    p.rect(-44, -26, 88, 20, 5, p.fill(RED_BTN))
    p.rect(-9, -26, 18, 66, 3, p.fill(GOLD), width=4)
    p.path("M 0 -26 Q -30 -56 -30 -34 Q -28 -24 0 -26 Z", p.fill(GOLD), width=4)
    p.path("M 0 -26 Q 30 -56 30 -34 Q 28 -24 0 -26 Z", p.fill(GOLD), width=4)


def draw_prestige(p):
    from artlib import star_points
    pts = star_points(0, 4, 44, 20)
    p.poly([(x, y) for x, y in pts], p.fill(GOLD))
    arrow(p, 0, 22, 44, -90, shaft=12, head=24)


def draw_expedition(p):
    p.path("M -44 36 L -8 -24 L 10 6 L 22 -10 L 46 36 Z", p.fill(STONE))
    p.path("M -8 -24 L -18 -8 L -8 -12 L 2 -8 Z", WHITE, width=3)
    p.stroke("M -8 -24 L -8 -48", WOOD[1], 5, inked=True)
    p.path("M -8 -48 L 18 -42 L -8 -34 Z", p.fill(RED_BTN), width=4)


def draw_lab(p):
    sub = Pen(p.svg, p.x(0), p.y(2), p.k * 0.95)
    flask(sub, ("#d8ffb0", "#8fe05a", "#4a9a2a"))
    p.add(sub.text())


def draw_rate(p):
    from artlib import star_points
    pts = star_points(0, 2, 44, 20)
    p.poly(pts, p.fill(GOLD))
    p.path("M 0 16 Q -14 4 -14 -4 Q -14 -12 -6 -12 Q -1 -12 0 -6 Q 1 -12 6 -12 Q 14 -12 14 -4 Q 14 4 0 16 Z",
           p.fill(RED_BTN), width=3)


def hud_buttons():
    hud_button("button_round", BLUE_BTN, None)
    hud_button("icon_settings", GREY_BTN, draw_gear)
    hud_button("icon_adboost", ORANGE, draw_video_x2)
    hud_button("icon_worldmap", GREEN_BTN, draw_map)
    hud_button("icon_overview", BLUE_BTN, draw_overview)
    hud_button("icon_shop", PURPLE, draw_shop)
    hud_button("icon_scroll_top", BLUE_BTN, draw_chevrons(False))
    hud_button("icon_scroll_bottom", BLUE_BTN, draw_chevrons(True))
    hud_button("icon_daily", GOLD_BTN, draw_gift, size=150)
    hud_button("icon_prestige", RED_BTN, draw_prestige, size=150)
    hud_button("icon_expedition", GREEN_BTN, draw_expedition, size=150)
    hud_button("icon_laboratory", BLUE_BTN, draw_lab, size=150)
    hud_button("icon_rate", GOLD_BTN, draw_rate)


def run():
    for continent in THEMES:
        asset_background(continent)
        warehouse(continent)
        elevator_segment(continent)
        elevator_end(continent)
        first_layer(continent)
        layer_rock(continent)
        for k, name in enumerate(("resourceBase", "resourceBase02", "resourceBase03")):
            rock_face(continent, k, name)
        theme_a(continent)
        theme_b(continent)
    tier_piece("tier_piece_1", ("#b08458", "#8a6444", "#553a24"), [EARTH, ("#c8a880", "#9a7a58", "#5e4630"),
                                                                   STONE], None, 21)
    tier_piece("tier_piece_2", ("#6a6278", "#4a4458", "#2a2634"), [("#8a8298", "#5e5670", "#34304a"),
                                                                   ("#7a7290", "#524a66", "#2e2a40")],
               ("#e8c8ff", "#b070ff", "#6a2a9e"), 22)
    tier_marker("tier_marker_1", STONE, IRON, None, 31)
    tier_marker("tier_marker_2", ("#8a8298", "#5e5670", "#34304a"), ("#a0a8b4", "#5e6876", "#333a44"),
                ("#b8fbff", "#27d3e0", "#128a9e"), 32)
    elevator_head()
    closed_cover()
    signs()
    progress_bar()
    level_looks()
    top_bar()
    hud_panels()
    hud_buttons()


if __name__ == "__main__":
    run()
