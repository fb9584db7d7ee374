"""Rewards art: the video buttons' play and no-video icons and the daily reward's claimed tick."""
import math

from artlib import *


def play_icon():
    s = Svg(64, 64)
    s.add(shadow(circle(32, 30, 26, INK, stroke=None), dy=4))
    s.add(circle(32, 30, 26, s.pal(CREAM), width=4))
    s.add(poly([(25, 17), (47, 30), (25, 43)], s.pal(GREEN_BTN), width=4))
    save("Images/UI/Common/icon_play", s)


def no_video_icon():
    # A broken ring that turns while no video can be watched.
    s = Svg(64, 64)
    cx, cy, r = 32, 32, 22
    a0, a1 = math.radians(-60), math.radians(230)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    arc = f"M {x0:.1f} {y0:.1f} A {r} {r} 0 1 1 {x1:.1f} {y1:.1f}"
    s.add(line(arc, INK, 14))
    s.add(line(arc, GREY_BTN[0], 7))
    s.add(circle(x0, y0, 6, s.pal(GREY_BTN), width=3))
    save("Images/UI/Common/icon_no_video", s)


def claimed_tick():
    s = Svg(120, 120)
    s.add(shadow(circle(60, 58, 48, INK, stroke=None), dy=6))
    s.add(circle(60, 58, 48, s.pal(GREEN_BTN)))
    tick = "M 36 60 L 53 77 L 86 40"
    s.add(line(tick, INK, 20))
    s.add(line(tick, WHITE, 11))
    save("Images/UI/Reward/claimed", s)


def run():
    play_icon()
    no_video_icon()
    claimed_tick()
