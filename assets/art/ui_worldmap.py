"""The world map: the three continent bands, pin parts, clouds and padlock, side tabs and panels, the
bars and bottom buttons, and the expedition card, reward slot, slot cover and progress bar."""
import math
import random

from artlib import (CASH, CONTINENTS, CREAM, EARTH, GREEN_BTN, GREY_BTN, INK, LINE, RIM_OPACITY, SAKURA_CASH,
                    SAND_CASH, WHITE, WOOD, Svg, circle, ellipse, group, line, path, poly, rect, rounded_panel,
                    save, shadow)

BAND_W, BAND_H = 1080, 960
# The five pins of a band (x, y from its top), as the game places them.
PINS = [(250, 800), (760, 650), (300, 480), (780, 320), (450, 150)]


def _trail(pins):
    d = f"M {pins[0][0]} {BAND_H + 40}"
    d += f" L {pins[0][0]} {pins[0][1]}"
    for (x0, y0), (x1, y1) in zip(pins, pins[1:]):
        my = (y0 + y1) / 2
        d += f" C {x0} {my} {x1} {my} {x1} {y1}"
    d += f" L {pins[-1][0]} -40"
    return d


def band(name):
    pal = CONTINENTS[name]
    ground, accent = pal["ground"], pal["accent"]
    s = Svg(BAND_W, BAND_H)
    s.add(rect(0, 0, BAND_W, BAND_H, 0, s.lin(ground[0], ground[1]), stroke=None))
    rng = random.Random(name)
    # Soft hills across the band.
    for i in range(4):
        y = 120 + i * 230
        d = f"M -20 {y + 80} Q 270 {y - 40} 540 {y + 40} Q 810 {y + 120} 1100 {y} L 1100 {y + 200} L -20 {y + 200} Z"
        s.add(path(d, ground[1], stroke=None, opacity=0.35))
    # Decoration by continent.
    for _ in range(26):
        x, y = rng.uniform(30, BAND_W - 30), rng.uniform(30, BAND_H - 30)
        if min(math.hypot(x - px, y - py) for px, py in PINS) < 150:
            continue
        if name == "Grass":
            r = rng.uniform(24, 40)
            s.add(rect(x - 5, y, 10, r * 0.9, 3, WOOD[2], width=4))
            s.add(circle(x, y - r * 0.2, r, s.lin(ground[0], ground[2]), width=5))
        elif name == "Sand":
            h = rng.uniform(30, 60)
            s.add(path(f"M {x - h} {y + h * 0.5} L {x} {y - h * 0.6} L {x + h} {y + h * 0.5} Z",
                       s.lin(accent[0], accent[1]), width=5))
            s.add(line(f"M {x} {y - h * 0.6} L {x + h * 0.2} {y + h * 0.5}", accent[2], 3, opacity=0.6))
        else:
            r = rng.uniform(20, 32)
            s.add(rect(x - 5, y, 10, r * 1.1, 3, "#7a4a3a", width=4))
            s.add(circle(x, y - r * 0.2, r, s.lin("#ffe6f0", "#f49ac0"), width=5))
            for k in range(5):
                a = math.radians(k * 72 - 90)
                s.add(circle(x + math.cos(a) * r * 0.45, y - r * 0.2 + math.sin(a) * r * 0.45, r * 0.16,
                             WHITE, stroke=None, opacity=0.9))
    # The trail through the pins: a wide dark edge, then the path itself.
    d = _trail(PINS)
    s.add(line(d, INK, 54, opacity=0.35))
    s.add(line(d, EARTH[0] if name != "Sand" else "#fff0c8", 36))
    s.add(line(d, WHITE, 6, opacity=0.35))
    save(f"Images/UI/Worldmap/wm_band_{name.lower()}", s)


def pin_parts():
    w = 170
    s = Svg(w, w)
    s.add(shadow(circle(85, 85, 72, INK, stroke=None)))
    s.add(circle(85, 85, 72, s.pal(WOOD)))
    s.add(circle(85, 85, 54, s.pal(CREAM), width=4))
    s.add(path("M 40 60 A 52 52 0 0 1 100 34", "none", stroke=WHITE, width=8, opacity=RIM_OPACITY))
    save("Images/UI/Worldmap/wm_pin", s)

    s = Svg(w, w)
    s.add(shadow(circle(85, 85, 72, INK, stroke=None)))
    s.add(circle(85, 85, 72, s.pal(GREY_BTN)))
    s.add(circle(85, 85, 54, s.lin("#d8d8d8", "#b4b4b4"), width=4))
    save("Images/UI/Worldmap/wm_pin_locked", s)

    w = 210
    s = Svg(w, w)
    s.add(circle(105, 105, 96, "none", stroke=CASH[2], width=16))
    s.add(circle(105, 105, 96, "none", stroke=CASH[0], width=8))
    for k in range(8):
        a = math.radians(k * 45)
        s.add(circle(105 + math.cos(a) * 96, 105 + math.sin(a) * 96, 8, CASH[1], width=3))
    save("Images/UI/Worldmap/wm_pin_ring", s)

    w = 230
    s = Svg(w, w)
    s.add(circle(115, 115, 106, s.radial("#fff6a0", "#ffd23f", 0.0, 0.0), stroke=None))
    s.add(circle(115, 115, 104, "none", stroke="#fff3a0", width=10, opacity=0.9))
    s.add(circle(115, 115, 104, "none", stroke=INK, width=3, opacity=0.5))
    save("Images/UI/Worldmap/wm_pin_focus", s)

    s = Svg(84, 96)
    s.add(path("M 20 44 L 20 28 A 22 22 0 0 1 64 28 L 64 44", "none", stroke=INK, width=16))
    s.add(path("M 20 44 L 20 28 A 22 22 0 0 1 64 28 L 64 44", "none", stroke="#b8c4d0", width=8))
    s.add(rect(8, 40, 68, 50, 10, s.pal(CASH)))
    s.add(circle(42, 62, 7, INK, stroke=None))
    s.add(rect(39, 64, 6, 14, 2, INK, stroke=None))
    save("Images/UI/Worldmap/wm_padlock", s)

    s = Svg(150, 110)
    s.add(rounded_panel(s, 6, 6, 138, 90, 30, GREEN_BTN))
    save("Images/UI/Worldmap/wm_go", s)


def clouds():
    for side in ("left", "right"):
        w, h = 620, 980
        s = Svg(w, h)
        rng = random.Random(side)
        body = []
        for _ in range(34):
            x = rng.uniform(40, w - 40)
            y = rng.uniform(60, h - 60)
            r = rng.uniform(90, 150)
            body.append((x, y, r))
        for x, y, r in body:
            s.add(circle(x, y + 10, r, "#8d9cb4", stroke=None, opacity=0.9))
        for x, y, r in body:
            s.add(circle(x, y, r * 0.92, s.lin("#ffffff", "#dfe7f2"), stroke=None))
        save(f"Images/UI/Worldmap/wm_cloud_{side}", s)


def bars_and_buttons():
    s = Svg(1080, 170)
    s.add(rect(0, 0, 1080, 170, 0, s.pal(WOOD), stroke=None))
    s.add(rect(0, 160, 1080, 10, 0, WOOD[2], stroke=None))
    for x in (360, 720):
        s.add(rect(x - 3, 24, 6, 122, 3, WOOD[2], stroke=None, opacity=0.8))
    save("Images/UI/Worldmap/wm_top_bar", s)

    s = Svg(1080, 240)
    s.add(rect(0, 0, 1080, 240, 0, s.pal(WOOD), stroke=None))
    s.add(rect(0, 0, 1080, 12, 0, WOOD[2], stroke=None))
    s.add(rect(0, 12, 1080, 8, 0, WHITE, stroke=None, opacity=RIM_OPACITY))
    save("Images/UI/Worldmap/wm_bottom_bar", s)

    def round_button(name, colours, draw):
        w = 170
        s = Svg(w, w)
        s.add(shadow(circle(85, 85, 74, INK, stroke=None)))
        s.add(circle(85, 85, 74, s.pal(colours)))
        s.add(path("M 34 62 A 56 56 0 0 1 96 30", "none", stroke=WHITE, width=10, opacity=RIM_OPACITY))
        draw(s)
        save(f"Images/UI/Worldmap/{name}", s)

    round_button("wm_back", ("#8ad4ff", "#3a93e0", "#1f5fa8"),
                 lambda s: s.add(poly([(52, 85), (92, 50), (92, 70), (124, 70), (124, 100), (92, 100), (92, 120)],
                                      s.pal(CREAM), width=5)))

    def workshop(s):
        s.add(rect(50, 70, 70, 56, 6, s.pal(WOOD), width=5))
        s.add(path("M 42 74 L 85 40 L 128 74 Z", s.pal(("#ff9a8a", "#e5493a", "#a12a20")), width=5))
        s.add(rect(74, 92, 22, 34, 3, WOOD[2], width=4))
        s.add(line("M 108 50 L 130 28", INK, 12))
        s.add(line("M 108 50 L 130 28", "#b8c4d0", 6))
    round_button("wm_workshop", GREEN_BTN, workshop)

    def expedition(s):
        s.add(circle(85, 88, 40, s.pal(CREAM), width=5))
        s.add(poly([(85, 58), (96, 88), (85, 118), (74, 88)], s.pal(("#ff9a8a", "#e5493a", "#a12a20")), width=4))
        s.add(circle(85, 88, 7, INK, stroke=None))
    round_button("wm_expedition", ("#ffe98a", "#f7b52a", "#c07a10"), expedition)

    for name, colours, icon in (("wm_tab_collect", CASH, "coin"), ("wm_tab_prestige", ("#ecb2ff", "#cb4eff", "#7e1fae"), "star")):
        w, h = 90, 260
        s = Svg(w, h)
        s.add(shadow(rect(6, 6, w - 12, h - 12, 28, INK, stroke=None)))
        s.add(rect(6, 6, w - 12, h - 12, 28, s.pal(colours)))
        s.add(rect(14, 14, w - 28, 80, 20, WHITE, stroke=None, opacity=RIM_OPACITY))
        if icon == "coin":
            s.add(circle(45, 130, 26, s.pal(("#fff3a0", "#ffd23f", "#c99a12")), width=5))
            s.add(line("M 45 116 L 45 144", INK, 5))
        else:
            pts_ = []
            for k in range(10):
                r = 28 if k % 2 == 0 else 12
                a = math.radians(-90 + k * 36)
                pts_.append((45 + r * math.cos(a), 130 + r * math.sin(a)))
            s.add(poly(pts_, s.pal(CREAM), width=5))
        save(f"Images/UI/Worldmap/{name}", s)

    s = Svg(760, 1510)
    s.add(rect(4, 4, 752, 1502, 28, s.pal(WOOD)))
    s.add(rect(22, 130, 716, 1356, 22, s.pal(CREAM), width=4))
    save("Images/UI/Worldmap/wm_panel", s)

    s = Svg(680, 6)
    s.add(rect(0, 0, 680, 6, 3, CREAM[2], stroke=None))
    save("Images/UI/Worldmap/wm_separator", s)

    s = Svg(90, 70)
    s.add(poly([(6, 22), (50, 22), (50, 6), (84, 35), (50, 64), (50, 48), (6, 48)],
               s.pal(("#ffc48a", "#ff8a2b", "#c2561a")), width=5))
    save("Images/UI/Worldmap/wm_arrow", s)


def expedition_parts():
    s = Svg(940, 260)
    s.add(rounded_panel(s, 6, 6, 928, 240, 28, CREAM))
    save("Images/UI/Worldmap/wm_expedition_card", s)

    s = Svg(130, 130)
    s.add(rect(5, 5, 120, 120, 22, s.pal(("#f7ead0", "#e8d3a8", "#b8956a")), width=5))
    save("Images/UI/Worldmap/wm_slot", s)

    s = Svg(130, 130)
    s.add(rect(5, 5, 120, 120, 22, s.pal(EARTH), width=5))
    s.add(path("M 48 52 Q 48 32 65 32 Q 84 32 84 50 Q 84 62 66 70 L 66 82", "none", stroke=CREAM[0], width=10))
    s.add(circle(66, 100, 7, CREAM[0], stroke=None))
    save("Images/UI/Worldmap/wm_slot_cover", s)

    s = Svg(880, 22)
    s.add(rect(2, 2, 876, 18, 9, "#5a3a24", width=3))
    save("Images/UI/Worldmap/wm_progress_back", s)
    s = Svg(880, 22)
    s.add(rect(2, 2, 876, 18, 9, s.pal(GREEN_BTN), width=3))
    save("Images/UI/Worldmap/wm_progress_fill", s)


def run():
    for name in ("Grass", "Sand", "Sakura"):
        band(name)
    pin_parts()
    clouds()
    bars_and_buttons()
    expedition_parts()


if __name__ == "__main__":
    run()
