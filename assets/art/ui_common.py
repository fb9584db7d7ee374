"""Shared interface pieces: dialog window, header ribbon, dimmer, buttons, toast, bars, glow, frames."""
import math

from artlib import (BLUE_BTN, CREAM, GEM, GOLD_BTN, GREEN_BTN, GREY_BTN, INK, LINE, RED_BTN, WOOD, WHITE,
                    Svg, circle, inked_line, line, n, path, poly, rect, save, shadow)

COMMON = "Images/UI/Common/"


def window():
    # 9-slice: 72 px corners; the middle rows and columns are plain so they stretch cleanly.
    w, h, r = 960, 1200, 48
    s = Svg(w, h)
    s.add(shadow(rect(6, 6, w - 12, h - 20, r, INK, stroke=None), dy=8))
    s.add(rect(6, 6, w - 12, h - 20, r, s.lin("#c58a52", "#8f5a32"), width=LINE))
    # Inner parchment sheet, 24 px in from the wooden border.
    s.add(rect(30, 30, w - 60, h - 68, r - 20, s.lin(CREAM[0], CREAM[1]), width=4))
    # The shine strip stays inside the rounded corners (at y 12..26 the corner curve reaches x 31).
    s.add(rect(40, 12, w - 80, 14, 7, WHITE, stroke=None, opacity=0.3))
    save(COMMON + "window", s)


def panel():
    # A recessed box for rows inside a window; 9-slice with 32 px corners.
    w, h, r = 880, 220, 28
    s = Svg(w, h)
    s.add(rect(3, 3, w - 6, h - 6, r, s.lin("#e6cfa4", "#f3e3c2"), stroke="#a77c4e", width=4))
    s.add(rect(22, 9, w - 44, 10, 5, INK, stroke=None, opacity=0.12))
    save(COMMON + "panel", s)


def header_ribbon():
    w, h = 760, 150
    s = Svg(w, h)
    red = ("#ff8a6a", "#e0483a", "#9e2a22")
    # Tails behind the band.
    for flip in (1, -1):
        cx = w / 2
        tail = [(cx + flip * 250, 44), (cx + flip * 374, 44), (cx + flip * 336, 84),
                (cx + flip * 374, 124), (cx + flip * 250, 124)]
        s.add(shadow(poly(tail, INK, stroke=None), dy=6))
        s.add(poly(tail, red[2]))
    # Folds.
    for flip in (1, -1):
        cx = w / 2
        s.add(poly([(cx + flip * 250, 104), (cx + flip * 290, 124), (cx + flip * 250, 124)], INK,
                   stroke=None, opacity=0.6))
    band = "M 90 24 Q 380 4 670 24 L 670 112 Q 380 92 90 112 Z"
    s.add(shadow(path(band, INK, stroke=None), dy=6))
    s.add(path(band, s.pal(red)))
    s.add(path("M 102 34 Q 380 16 658 34 L 658 52 Q 380 34 102 52 Z", WHITE, stroke=None, opacity=0.35))
    save(COMMON + "header_ribbon", s)


def dim():
    # Opaque black: the dialog tints it (0,0,0,alpha) and so sets the darkness itself.
    s = Svg(4, 4)
    s.add('<rect width="4" height="4" fill="#000000"/>')
    save(COMMON + "dim", s)


def close_button():
    w = 110
    s = Svg(w, w)
    c = w / 2
    s.add(shadow(circle(c, c - 4, 46, INK, stroke=None), dy=6))
    s.add(circle(c, c - 4, 46, s.pal(RED_BTN)))
    s.add(path(f"M {c - 34} {c - 18} A 36 36 0 0 1 {c + 34} {c - 18} A 40 30 0 0 0 {c - 34} {c - 18} Z",
               WHITE, stroke=None, opacity=0.4))
    d = f"M {c - 17} {c - 21} L {c + 17} {c + 13} M {c + 17} {c - 21} L {c - 17} {c + 13}"
    s.add(inked_line(d, WHITE, 12))
    save(COMMON + "close_button", s)


def button(name, colours, w=300, h=110):
    # 9-slice with 40 px corners; the lower lip gives the pressed-in depth.
    s = Svg(w, h)
    r = 34
    s.add(shadow(rect(4, 4, w - 8, h - 14, r, INK, stroke=None), dy=6))
    s.add(rect(4, 4, w - 8, h - 14, r, colours[2]))
    s.add(rect(4, 4, w - 8, h - 24, r, s.pal(colours)))
    s.add(rect(16, 12, w - 32, (h - 24) * 0.36, 14, WHITE, stroke=None, opacity=0.4))
    save(COMMON + name, s)


def toast():
    w, h = 960, 140
    s = Svg(w, h)
    s.add(shadow(rect(6, 6, w - 12, h - 20, 40, INK, stroke=None), dy=6))
    s.add(rect(6, 6, w - 12, h - 20, 40, s.lin("#5a3a24", "#3a2416"), opacity=0.92))
    s.add(rect(18, 16, w - 36, h - 40, 30, "none", stroke="#f6c431", width=4, opacity=0.9))
    s.add(rect(28, 22, w - 56, 18, 9, WHITE, stroke=None, opacity=0.15))
    save(COMMON + "toast", s)


def progress_frame():
    w, h = 600, 56
    s = Svg(w, h)
    s.add(shadow(rect(4, 4, w - 8, h - 12, 22, INK, stroke=None), dy=4))
    s.add(rect(4, 4, w - 8, h - 12, 22, s.lin("#3a2416", "#5a3a24")))
    s.add(rect(16, 10, w - 32, 8, 4, INK, stroke=None, opacity=0.35))
    save(COMMON + "progress_frame", s)


def progress_fill(name, colours):
    # Drawn inside the frame at 10 px inset; stretch horizontally (9-slice 18 px caps).
    w, h = 580, 36
    s = Svg(w, h)
    s.add(rect(2, 2, w - 4, h - 4, 15, s.pal(colours), stroke=colours[2], width=3))
    s.add(rect(10, 6, w - 20, 8, 4, WHITE, stroke=None, opacity=0.45))
    save(COMMON + name, s)


def glow_rays():
    w = 600
    s = Svg(w, w)
    c = w / 2
    s.add(circle(c, c, 290, s.radial("#fff3b0", "#ffd23f", 0.95, 0.0), stroke=None))
    rays = []
    count = 14
    for i in range(count):
        a0 = math.radians(i * 360 / count - 5)
        a1 = math.radians(i * 360 / count + 5)
        rays.append(f"M {c} {c} L {n(c + 300 * math.cos(a0))} {n(c + 300 * math.sin(a0))} "
                    f"L {n(c + 300 * math.cos(a1))} {n(c + 300 * math.sin(a1))} Z")
    s.add(path(" ".join(rays), s.radial("#ffffff", "#fff3b0", 0.85, 0.0), stroke=None))
    save(COMMON + "glow_rays", s)


def icon_frame(name="icon_frame", colours=None):
    w = 160
    s = Svg(w, w)
    colours = colours or WOOD
    c = w / 2
    s.add(shadow(circle(c, c - 4, 72, INK, stroke=None), dy=6))
    s.add(circle(c, c - 4, 72, s.pal(colours)))
    s.add(circle(c, c - 4, 56, s.lin("#fff6e0", "#e8cfa0"), stroke=colours[2], width=4))
    s.add(path(f"M {c - 60} {c - 28} A 64 64 0 0 1 {c + 60} {c - 28} A 70 50 0 0 0 {c - 60} {c - 28} Z",
               WHITE, stroke=None, opacity=0.35))
    save(COMMON + name, s)


def badge():
    # Round red badge for counts and the x10 marker.
    w = 84
    s = Svg(w, w)
    c = w / 2
    s.add(shadow(circle(c, c - 3, 36, INK, stroke=None), dy=4))
    s.add(circle(c, c - 3, 36, s.pal(RED_BTN)))
    s.add(path(f"M {c - 26} {c - 14} A 28 28 0 0 1 {c + 26} {c - 14} A 30 22 0 0 0 {c - 26} {c - 14} Z",
               WHITE, stroke=None, opacity=0.4))
    save(COMMON + "badge", s)


def wait_spinner():
    # A cart wheel: an outlined wooden rim, six spokes and a gold hub; turning, it reads as "working".
    w = 160
    s = Svg(w, w)
    c = w / 2
    spokes = " ".join(f"M {n(c)} {n(c)} L {n(c + 56 * math.cos(math.radians(i * 60)))} "
                      f"{n(c + 56 * math.sin(math.radians(i * 60)))}" for i in range(6))
    s.add(line(spokes, INK, 14 + 2 * LINE))
    s.add(line(spokes, WOOD[1], 14))
    s.add(circle(c, c, 58, "none", stroke=INK, width=18 + 2 * LINE))
    s.add(circle(c, c, 58, "none", stroke=s.lin(WOOD[0], WOOD[1]), width=18))
    # The iron tyre and its rivets.
    s.add(circle(c, c, 66, "none", stroke=INK, width=4))
    for i in range(6):
        a = math.radians(i * 60 + 30)
        s.add(circle(c + 58 * math.cos(a), c + 58 * math.sin(a), 4, WOOD[2], stroke=None))
    s.add(circle(c, c, 20, s.pal(GOLD_BTN)))
    s.add(circle(c - 6, c - 6, 6, WHITE, stroke=None, opacity=0.5))
    save(COMMON + "wait_spinner", s)


def loading_life():
    # The loading screen's living lights: a twinkle for its stars and the lantern's warm glow.
    s = Svg(48, 48)
    s.add(path("M 24 2 Q 27 21 46 24 Q 27 27 24 46 Q 21 27 2 24 Q 21 21 24 2 Z", "#fff6e0", stroke=None))
    s.add(circle(24, 24, 5, WHITE, stroke=None))
    save("Images/UI/Loading/twinkle", s)
    g = Svg(240, 240)
    g.add(circle(120, 120, 118, g.radial("#ffe680", "#ffb040", 0.7, 0.0), stroke=None))
    save("Images/UI/Loading/lantern_glow", g)


def run():
    window()
    panel()
    header_ribbon()
    dim()
    close_button()
    button("button_green", GREEN_BTN)
    button("button_blue", BLUE_BTN)
    button("button_grey", GREY_BTN)
    button("button_gold", GOLD_BTN)
    button("button_gem", GEM)
    button("button_red", RED_BTN)
    toast()
    progress_frame()
    progress_fill("progress_fill", GREEN_BTN)
    progress_fill("progress_fill_gold", GOLD_BTN)
    glow_rays()
    icon_frame()
    icon_frame("icon_frame_gold", GOLD_BTN)
    badge()
    wait_spinner()
    loading_life()


if __name__ == "__main__":
    run()
