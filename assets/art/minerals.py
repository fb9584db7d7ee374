"""The fifteen minerals: ore pieces for the rock face, storage piles, the dig burst and the inline icons.

Each mineral folder Images/Gameplay/Resource/<Name>Mine/ holds resource_1..3 (ore in a lump of rock, one
to three pieces), empty / halffull / full (the storage pile beside a shaft) and effects_da (the burst of
chips when a miner strikes). The inline "resource" sheet uses Images/UI/Icons/Resource/<tag>.
"""
import math
import random

from artlib import INK, WHITE, WOOD, Svg, n, save
from shapes import Pen, gem

# name, sheet tag, shape kind, (light, base, dark)
MINERALS = [
    ("Coal", "coal", "nugget", ("#7a7a86", "#45454f", "#1f1f26")),
    ("Gold", "gold", "nugget", ("#fff0a0", "#f7c530", "#c98a12")),
    ("Ruby", "ruby", "facet", ("#ff9aa8", "#e2283f", "#8e0f22")),
    ("Diamond", "diamond", "facet", ("#ffffff", "#c8f2ff", "#6fb8d8")),
    ("Emerald", "emerald", "step", ("#a8f7b8", "#1fbf5a", "#0c6e33")),
    ("Sunstone", "sunstone", "cabochon", ("#ffe08a", "#ff8a2a", "#c2461a")),
    ("Amber", "amber", "cabochon", ("#ffe3a0", "#f0a02a", "#a8600f")),
    ("Platinum", "platinum", "nugget", ("#ffffff", "#d5dbe3", "#8e99a8")),
    ("Obsidian", "obsidian", "cluster", ("#8a7aaa", "#3a2e50", "#160f22")),
    ("Amethyst", "amethyst", "cluster", ("#e6b8ff", "#a64ddb", "#5e1f8a")),
    ("Moonstone", "moonstone", "cabochon", ("#ffffff", "#d5e6ff", "#8aa4cf")),
    ("Crystal", "crystal", "cluster", ("#f0ffff", "#9eeaf7", "#3fa8c2")),
    ("Jade", "jade", "cabochon", ("#c8f5c0", "#5fbf7a", "#2a7a4a")),
    ("Sapphire", "sapphire", "facet", ("#b0ceff", "#2a5fe0", "#10307e")),
    ("Sakura", "sakura", "cluster", ("#ffe4f0", "#f78fbf", "#c24a86")),
]

ROCK = ("#b0a090", "#857565", "#4e443a")


def blob_path(points):
    """Smooth closed path through the midpoints of a polygon."""
    mids = [((points[i][0] + points[(i + 1) % len(points)][0]) / 2,
             (points[i][1] + points[(i + 1) % len(points)][1]) / 2) for i in range(len(points))]
    d = f"M {n(mids[-1][0])} {n(mids[-1][1])}"
    for i, pnt in enumerate(points):
        d += f" Q {n(pnt[0])} {n(pnt[1])} {n(mids[i][0])} {n(mids[i][1])}"
    return d + " Z"


def blob_points(rnd, r, count=7, wobble=0.22, squash=0.85):
    out = []
    start = rnd.random() * math.pi
    for i in range(count):
        a = start + i * 2 * math.pi / count
        rr = r * (1 - wobble + rnd.random() * wobble)
        out.append((rr * math.cos(a), rr * math.sin(a) * squash))
    return out


def nugget(p, colours, rnd):
    pts_ = blob_points(rnd, 40)
    p.path(blob_path(pts_), p.fill(colours))
    # Facet shading: darker underside, bright chips on top.
    low = [(x * 0.8, y * 0.8 + 8) for x, y in pts_]
    p.path(blob_path(low), colours[2], stroke=None, opacity=0.25)
    p.path(blob_path(pts_), "none")
    p.ellipse(-12, -14, 11, 6, WHITE, stroke=None, opacity=0.6, rotate=-20)
    p.circle(12, -6, 3.5, WHITE, stroke=None, opacity=0.7)


def step_cut(p, colours):
    outer = [(-22, -40), (22, -40), (40, -22), (40, 22), (22, 40), (-22, 40), (-40, 22), (-40, -22)]
    inner = [(x * 0.55, y * 0.55) for x, y in outer]
    p.poly(outer, p.fill(colours))
    p.poly(inner, p.svg.lin(colours[0], colours[1]), stroke=colours[2], width=3)
    for (ox, oy), (ix, iy) in zip(outer, inner):
        p.stroke(f"M {ox} {oy} L {ix} {iy}", colours[2], 2.5)
    p.poly([(-22, -40), (22, -40), (12, -22), (-12, -22)], WHITE, stroke=None, opacity=0.4)
    p.poly([(-40, 22), (-22, 40), (22, 40), (12, 22), (-12, 22), (-22, 12)], colours[2], stroke=None,
           opacity=0.3)
    p.poly(outer, "none")


def cabochon(p, colours, rnd):
    ry = 30 + rnd.random() * 8
    p.ellipse(0, 4, 42, ry, p.fill(colours))
    p.ellipse(0, 10, 34, ry - 10, colours[2], stroke=None, opacity=0.25)
    p.ellipse(0, 0, 30, ry - 12, colours[0], stroke=None, opacity=0.45)
    p.ellipse(-14, -ry * 0.45, 13, 6, WHITE, stroke=None, opacity=0.8, rotate=-15)
    p.ellipse(0, 4, 42, ry, "none")


def prism(p, colours, x, y, length, width, angle):
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    vx, vy = -uy, ux
    hw = width / 2
    tip = (x + ux * length, y + uy * length)
    shoulder = length - width * 0.7
    pts_ = [(x + vx * hw, y + vy * hw), (x + ux * shoulder + vx * hw, y + uy * shoulder + vy * hw), tip,
            (x + ux * shoulder - vx * hw, y + uy * shoulder - vy * hw), (x - vx * hw, y - vy * hw)]
    p.poly(pts_, p.svg.lin(colours[0], colours[1], 1, 0))
    ridge = [(x, y), (x + ux * shoulder, y + uy * shoulder), tip]
    p.poly([pts_[0], pts_[1], tip, ridge[1], ridge[0]], WHITE, stroke=None, opacity=0.35)
    p.stroke(f"M {n(x)} {n(y)} L {n(ridge[1][0])} {n(ridge[1][1])} L {n(tip[0])} {n(tip[1])}", colours[2], 2.5)
    p.poly(pts_, "none")


def cluster(p, colours, rnd):
    lean = rnd.uniform(-8, 8)
    prism(p, colours, -16, 34, 56, 22, -120 + lean)
    prism(p, colours, 18, 34, 52, 22, -62 + lean)
    prism(p, colours, 0, 38, 76, 28, -90 + lean)


def piece(p, kind, colours, x, y, s, rot, seed):
    """One mineral piece at (x, y) in p's units, scaled by s and turned by rot degrees."""
    rnd = random.Random(seed)
    sub = Pen(p.svg, p.x(x), p.y(y), p.k * s)
    sub.ink = max(0.4, min(1.0, p.k * s * 1.3))
    if kind == "nugget":
        nugget(sub, colours, rnd)
    elif kind == "facet":
        gem(sub, colours, y=2, shadow=False)
    elif kind == "step":
        step_cut(sub, colours)
    elif kind == "cabochon":
        cabochon(sub, colours, rnd)
    else:
        cluster(sub, colours, rnd)
    if rot:
        p.add(f'<g transform="rotate({rot} {n(p.x(x))} {n(p.y(y))})">{sub.text()}</g>')
    else:
        p.add(sub.text())


def rock_lump(p, rnd, r=46, colours=ROCK):
    pts_ = blob_points(rnd, r, count=8, wobble=0.18, squash=0.8)
    pts_ = [(x, y + 8) for x, y in pts_]
    p.path(blob_path([(x, y + 6) for x, y in pts_]), INK, stroke=None, opacity=0.3)
    p.path(blob_path(pts_), p.fill(colours))
    p.path(blob_path([(x * 0.7 - 6, y * 0.6 - 2) for x, y in pts_]), WHITE, stroke=None, opacity=0.15)
    # A few cracks.
    p.stroke(f"M {-r * 0.6} {r * 0.25} L {-r * 0.35} {r * 0.4} L {-r * 0.4} {r * 0.6}", colours[2], 3)
    p.stroke(f"M {r * 0.55} {r * 0.1} L {r * 0.35} {r * 0.3}", colours[2], 3)


def resource_piece_set(name, kind, colours, count, seed):
    size = 128
    s = Svg(size, size)
    p = Pen(s, size / 2, size / 2, size / 110)
    rnd = random.Random(seed)
    rock_lump(p, rnd)
    layouts = {
        1: [(0, -2, 0.62, -8)],
        2: [(-16, 2, 0.48, -18), (20, -8, 0.5, 14)],
        3: [(-22, 8, 0.4, -22), (22, 6, 0.4, 20), (0, -12, 0.5, 0)],
    }
    for i, (x, y, sc, rot) in enumerate(layouts[count]):
        piece(p, kind, colours, x, y, sc, rot if kind != "cabochon" else rot / 2, seed * 10 + i)
    p.flush()
    save(f"Images/Gameplay/Resource/{name}Mine/resource_{count}", s)


def storage_pile(name, kind, colours, fill_level, seed):
    w, h = 220, 150
    s = Svg(w, h)
    p = Pen(s, w / 2, h / 2 + 10, 1.0)
    rnd = random.Random(seed)
    # Back wall of the bin.
    p.path("M -96 -8 L 96 -8 L 90 58 L -90 58 Z", INK, stroke=None, opacity=0.3)
    p.path("M -96 -16 L 96 -16 L 90 52 L -90 52 Z", p.svg.lin(WOOD[2], "#4a2c14"))
    if fill_level > 0:
        top = {1: -26, 2: -58}[fill_level]
        mound = (f"M -92 0 Q -80 {top * 0.55} -40 {top * 0.9} Q 0 {top * 1.1} 40 {top * 0.9} "
                 f"Q 80 {top * 0.55} 92 0 L 92 30 L -92 30 Z")
        p.path(mound, p.svg.lin(colours[1], colours[2]))
        spots = 7 if fill_level == 1 else 13
        for i in range(spots):
            t = (i + 0.5) / spots
            x = -80 + 160 * t + rnd.uniform(-6, 6)
            curve = 1 - (2 * t - 1) ** 2
            y = top * curve * 0.95 + rnd.uniform(0, 12)
            piece(p, kind, colours, x, y, rnd.uniform(0.3, 0.4), rnd.uniform(-30, 30), seed * 100 + i)
        # A second, lower row keeps the heap looking solid.
        for i in range(spots - 3):
            t = (i + 1) / (spots - 2)
            x = -70 + 140 * t + rnd.uniform(-6, 6)
            y = top * (1 - (2 * t - 1) ** 2) * 0.45 + rnd.uniform(0, 8)
            piece(p, kind, colours, x, y, rnd.uniform(0.28, 0.36), rnd.uniform(-30, 30), seed * 200 + i)
    else:
        for i, x in enumerate((-40, 34)):
            piece(p, kind, colours, x, -10, 0.24, rnd.uniform(-30, 30), seed * 100 + i)
    # Front of the bin: planks with metal corners.
    p.path("M -104 -4 L 104 -4 L 96 62 L -96 62 Z", p.svg.pal(WOOD))
    p.stroke("M -100 20 L 100 20 M -98 42 L 98 42", WOOD[2], 3)
    p.rect(-108, -10, 216, 14, 6, p.svg.lin("#d5dbe3", "#8e99a8"))
    for x in (-92, 82):
        p.rect(x, -2, 10, 62, 2, p.svg.lin("#d5dbe3", "#8e99a8"), width=4)
    p.flush()
    label = {0: "empty", 1: "halffull", 2: "full"}[fill_level]
    save(f"Images/Gameplay/Resource/{name}Mine/{label}", s)


def dig_burst(name, kind, colours, seed):
    size = 128
    s = Svg(size, size)
    p = Pen(s, size / 2, size / 2, 1.0)
    rnd = random.Random(seed)
    for i in range(5):
        a = math.radians(i * 72 + rnd.uniform(-15, 15) - 90)
        r = rnd.uniform(30, 40)
        p.circle(r * math.cos(a) * 0.9, r * math.sin(a) * 0.9, rnd.uniform(9, 13), "#e8d8c0", stroke=None,
                 opacity=0.6)
    p.poly([(0, -22), (6, -6), (22, 0), (6, 6), (0, 22), (-6, 6), (-22, 0), (-6, -6)], "#fff6c0",
           stroke=None, opacity=0.9)
    for i in range(6):
        a = math.radians(i * 60 + rnd.uniform(-12, 12))
        r = rnd.uniform(30, 46)
        piece(p, kind, colours, r * math.cos(a), r * math.sin(a), 0.2, rnd.uniform(0, 360), seed * 7 + i)
    p.flush()
    save(f"Images/Gameplay/Resource/{name}Mine/effects_da", s)


def sheet_icon(tag, kind, colours, seed):
    size = 128
    s = Svg(size, size)
    p = Pen(s, size / 2, size / 2, 1.0)
    sub = Pen(s, size / 2, size / 2 + 6, 1.0)
    sub.ellipse(0, 40, 40, 8, INK, stroke=None, opacity=0.25)
    p.add(sub.text())
    piece(p, kind, colours, 0, 0, 1.18, 0, seed)
    p.flush()
    save(f"Images/UI/Icons/Resource/{tag}", s)


def run():
    for i, (name, tag, kind, colours) in enumerate(MINERALS):
        seed = 31 + i * 17
        for count in (1, 2, 3):
            resource_piece_set(name, kind, colours, count, seed + count)
        for level in (0, 1, 2):
            storage_pile(name, kind, colours, level, seed + 5 + level)
        dig_burst(name, kind, colours, seed + 9)
        sheet_icon(tag, kind, colours, seed)


if __name__ == "__main__":
    run()
