"""Remaining interface pictures: shop boosts, reward frames, settings bars, lab, mine-level sign and box,
idle-cash backgrounds, prestige, manager bars and the barrier picture of the purchase dialog."""
import math

from artlib import (CASH, CREAM, EARTH, GEM, GOLD_BTN, GREEN_BTN, GREY_BTN, INK, ORANGE, PURPLE, RED_BTN,
                    BLUE_BTN, WHITE, WOOD, Svg, circle, path, poly, rect, rounded_panel, save, shadow, star_points)
from shapes import Pen, arrow, clock, number_text, pickaxe

BOOST_FACTORS = [2, 4, 10, 20, 50, 100, 1000]
BOOST_STEPS = 11  # durations 300 s .. 1209600 s, numbered 1..11
FACTOR_COLOURS = {2: GREEN_BTN, 4: BLUE_BTN, 10: PURPLE, 20: ORANGE, 50: RED_BTN, 100: GOLD_BTN, 1000: GEM}


def boost_icon(factor, step):
    """Shop boost item: rocket-arrow badge in the factor's colour, factor digits and a duration clock."""
    size = 180
    s = Svg(size, size)
    colours = FACTOR_COLOURS[factor]
    p = Pen(s, size / 2, size / 2, 1.5)
    c = size / 2
    s.add(shadow(circle(c, c - 4, 76, INK, stroke=None), dy=6))
    s.add(circle(c, c - 4, 76, s.pal(colours)))
    s.add(circle(c, c - 4, 60, s.lin(colours[0], colours[1]), stroke=colours[2], width=4))
    arrow(p, 0, 18, 58, -90, colours=("#fff8d0", "#ffe070", "#c09020"), shaft=22, head=40)
    s.add(path(f"M {c - 60} {c - 30} A 64 64 0 0 1 {c + 60} {c - 30} A 70 50 0 0 0 {c - 60} {c - 30} Z",
               WHITE, stroke=None, opacity=0.3))
    p.flush()
    # Factor plate across the bottom.
    s.add(shadow(rect(18, 112, 144, 54, 24, INK, stroke=None), dy=5))
    s.add(rect(18, 112, 144, 54, 24, s.lin("#5a3a24", "#3a2416")))
    text = f"x{factor}"
    q = Pen(s, c, 139, 1.0)
    number_text(q, text, 0, 0, 30 if len(text) < 5 else 26, colour=WHITE, weight=0.2)
    q.flush()
    if step:
        cl = Pen(s, 146, 36, 0.5)
        clock(cl, fraction=step / BOOST_STEPS)
        cl.flush()
    name = f"x{factor}_{step}" if step else f"x{factor}_"
    save("Images/UI/Shop/Boost/" + name, s)


def shop_boosts():
    for f in BOOST_FACTORS:
        for step in range(1, BOOST_STEPS + 1):
            boost_icon(f, step)
        boost_icon(f, 0)  # an unknown duration asks for the name without a number


def reward_frames():
    for weekend in (False, True):
        for active in (False, True):
            w, h = 220, 280
            s = Svg(w, h)
            body = (("#ffe9a0", "#f7c04a", "#b8801a") if weekend else ("#e8d4ac", "#c9a26a", "#8a6a3e"))
            s.add(rounded_panel(s, 8, 8, w - 16, h - 24, 28, body))
            s.add(rect(24, 24, w - 48, h - 56, 18, s.lin(CREAM[0], CREAM[1]), stroke=body[2], width=4))
            if active:
                s.add(rect(8, 8, w - 16, h - 24, 28, "none", stroke="#7cff5a", width=8))
                s.add(rect(2, 2, w - 4, h - 12, 32, "none", stroke=WHITE, width=3, opacity=0.8))
            if weekend:
                for x in (28, w - 28):
                    s.add(poly(star_points(x, 30, 14, 6), s.pal(CASH), width=3))
            name = "frame" + ("_weekend" if weekend else "") + ("_active" if active else "")
            save("Images/UI/Reward/" + name, s)


def settings_bars():
    for state, colours in (("open", GREEN_BTN), ("off", GREY_BTN)):
        w, h = 180, 80
        s = Svg(w, h)
        s.add(shadow(rect(6, 6, w - 12, h - 18, 31, INK, stroke=None), dy=5))
        s.add(rect(6, 6, w - 12, h - 18, 31, s.pal(colours)))
        s.add(rect(14, 10, w - 28, 14, 7, WHITE, stroke=None, opacity=0.3))
        kx = w - 42 if state == "open" else 42
        s.add(circle(kx, 37, 25, s.lin("#ffffff", "#dcdcdc")))
        save("Images/UI/Settings/popup_settings_bar_" + state, s)


def manager_bars():
    for name, colours in (("assignbar", GREEN_BTN), ("assignbar_red", RED_BTN)):
        w, h = 260, 90
        s = Svg(w, h)
        s.add(shadow(rect(4, 4, w - 8, h - 14, 30, INK, stroke=None), dy=6))
        s.add(rect(4, 4, w - 8, h - 14, 30, colours[2]))
        s.add(rect(4, 4, w - 8, h - 22, 30, s.pal(colours)))
        s.add(rect(16, 12, w - 32, 18, 9, WHITE, stroke=None, opacity=0.4))
        save("Images/UI/Managers/" + name, s)
    for name, colours in (("skill bar_activated", ("#fff3a0", "#ffd21f", "#c99a12")),
                          ("skill bar_cooldown", ("#b8dcff", "#5a9ee0", "#2a5e9e"))):
        w, h = 400, 40
        s = Svg(w, h)
        s.add(rect(2, 2, w - 4, h - 4, 16, s.pal(colours), stroke=colours[2], width=3))
        s.add(rect(10, 6, w - 20, 9, 4, WHITE, stroke=None, opacity=0.5))
        save("Images/UI/Managers/" + name, s)


def lab():
    w = 200
    s = Svg(w, w)
    p = Pen(s, w / 2, w / 2 + 16, 1.4)
    p.rect(-48, -18, 96, 62, 6, p.fill(("#e8eef4", "#b8c4d0", "#6a7888")))
    p.path("M -54 -16 L 0 -52 L 54 -16 Z", p.fill(("#8ad4ff", "#3a93e0", "#1f5fa8")))
    p.circle(0, -26, 9, p.svg.lin("#eaffff", "#8ee8f5"), width=4)
    p.rect(-36, 0, 22, 18, 3, p.svg.lin("#eaffff", "#8ee8f5"), width=4)
    p.rect(14, 0, 22, 18, 3, p.svg.lin("#eaffff", "#8ee8f5"), width=4)
    p.rect(-10, 14, 20, 30, 3, p.fill(WOOD), width=4)
    # Chimney with a green puff.
    p.rect(26, -56, 12, 26, 2, p.fill(("#c0c8d0", "#8a96a2", "#4e5866")), width=4)
    for x, y, r in ((40, -60, 7), (50, -66, 8), (60, -58, 6)):
        p.circle(x, y, r, p.fill(("#d8ffb0", "#8fe05a", "#4a9a2a")), width=4)
    p.flush()
    save("Images/UI/Worldmap/wm_lab", s)


def mine_level():
    # The wooden level sign above a shaft; the game writes the level number over it.
    w, h = 220, 120
    s = Svg(w, h)
    p = Pen(s, w / 2, h / 2, 1.0)
    p.stroke("M -66 -50 L -52 -30 M 66 -50 L 52 -30", "#8e99a8", 5, inked=True)
    s.add(p.text())
    s.add(rounded_panel(s, 14, 22, w - 28, h - 34, 18, WOOD))
    s.add(rect(28, 34, w - 56, h - 60, 10, s.lin("#5a3a24", "#3a2416"), width=4))
    for x in (22, w - 22):
        s.add(circle(x, h / 2 + 4, 5, "#c0c8d0", width=3))
    save("Images/Gameplay/MineLevel/mine_level", s)
    # The stock box at the shaft's mouth.
    w, h = 140, 120
    s = Svg(w, h)
    s.add(rounded_panel(s, 10, 18, w - 20, h - 30, 10, WOOD))
    s.add(rect(10, 18, w - 20, 16, 6, s.lin("#d5dbe3", "#8e99a8")))
    p = Pen(s, w / 2, h / 2 + 10, 1.0)
    p.stroke("M -42 -8 L 42 34 M 42 -8 L -42 34", WOOD[2], 6)
    p.flush()
    save("Images/Gameplay/MineLevel/Box", s)


def cashgain():
    for name, colours, rays in (("Background", ("#e8d4ac", "#c9a26a", "#8a6a3e"), False),
                                ("boosted", ("#ffe9a0", "#f7c04a", "#b8801a"), True)):
        w, h = 900, 520
        s = Svg(w, h)
        s.add(rounded_panel(s, 6, 6, w - 12, h - 20, 40, colours))
        s.add(rect(26, 26, w - 52, h - 60, 26, s.lin(CREAM[0], CREAM[1]), stroke=colours[2], width=4))
        if rays:
            cx, cy = w / 2, h / 2 - 10
            d = []
            for i in range(16):
                a0, a1 = math.radians(i * 22.5 - 4), math.radians(i * 22.5 + 4)
                d.append(f"M {cx} {cy} L {cx + 600 * math.cos(a0):.1f} {cy + 600 * math.sin(a0):.1f} "
                         f"L {cx + 600 * math.cos(a1):.1f} {cy + 600 * math.sin(a1):.1f} Z")
            s.add(f'<clipPath id="inner"><rect x="30" y="30" width="{w - 60}" height="{h - 68}" rx="24"/></clipPath>')
            s.add(f'<g clip-path="url(#inner)">'
                  + path(" ".join(d), s.radial("#ffe680", "#ffe680", 0.7, 0.0), stroke=None) + "</g>")
        save("Images/UI/Cashgain/" + name, s)


def prestige():
    w = 200
    s = Svg(w, w)
    c = w / 2
    star = star_points(c, c + 4, 80, 36)
    s.add(shadow(poly(star, INK, stroke=None), dy=6))
    s.add(poly(star, s.pal(("#fff3a0", "#ffc21f", "#c98a12"))))
    s.add(poly(star_points(c, c + 4, 56, 25), s.lin("#fff8c0", "#ffd84a"), stroke="#c98a12", width=3))
    p = Pen(s, c, c + 8, 1.0)
    arrow(p, 0, 30, 62, -90, shaft=18, head=34)
    p.flush()
    save("Images/UI/Prestige/prestige", s)


def shaft_barrier():
    # Purchase picture of a blocked shaft: a timbered mouth closed by boulders.
    w, h = 260, 220
    s = Svg(w, h)
    s.add(shadow(rect(20, 30, w - 40, h - 50, 24, INK, stroke=None), dy=6))
    s.add(rect(20, 30, w - 40, h - 50, 24, s.lin("#4a3424", "#2a1c12")))
    p = Pen(s, w / 2, h / 2 + 16, 1.0)
    for x, y, r, col in ((-56, 30, 34, EARTH), (4, 36, 38, ("#b0a090", "#857565", "#4e443a")),
                         (60, 28, 32, EARTH), (-26, -14, 30, ("#b0a090", "#857565", "#4e443a")),
                         (34, -18, 28, EARTH)):
        p.circle(x, y, r, p.fill(col))
        p.circle(x - r * 0.3, y - r * 0.35, r * 0.25, WHITE, stroke=None, opacity=0.25)
    p.flush()
    # Timber frame.
    s.add(rect(10, 20, 28, h - 36, 6, s.pal(WOOD)))
    s.add(rect(w - 38, 20, 28, h - 36, 6, s.pal(WOOD)))
    s.add(rect(4, 10, w - 8, 34, 8, s.pal(WOOD)))
    s.add(rect(14, 16, w - 28, 10, 5, WHITE, stroke=None, opacity=0.3))
    p = Pen(s, w / 2 + 70, 40, 0.7)
    pickaxe(p, 0, 0, 1.0, angle=30)
    p.flush()
    save("Images/UI/Purchase/Shaft", s)


def run():
    shop_boosts()
    reward_frames()
    settings_bars()
    manager_bars()
    lab()
    mine_level()
    cashgain()
    prestige()
    shaft_barrier()


if __name__ == "__main__":
    run()

