"""The three intro story pages (Images/UI/Intro/page1..3), drawn with the game's own characters: the
miners are built from the same parts as the miner skeleton (hard hat, arms, legs, boots), the gold is ore
and the coins are the cash coins of the interface."""
import math
import random

from artlib import CASH, EARTH, INK, LINE, WHITE, Svg, save
from characters import draw_arm, draw_head, draw_leg, draw_torso, worker_looks
from shapes import Pen, coin, emblem_dollar, pickaxe

INTRO = "Images/UI/Intro/"
SIZE = 840
GROUND = 600
STONE = ("#b8b8c4", "#8a8a96", "#5a5a66")


def backdrop(s, ground=GROUND):
    """Night sky, moon and stars in a rounded card, earth below the ground line."""
    s.add(f'<rect x="6" y="6" width="{SIZE - 12}" height="{SIZE - 12}" rx="28" '
          f'fill="{s.lin("#1b1533", "#4a3350")}" stroke="{INK}" stroke-width="{LINE}"/>')
    p = Pen(s, 0, 0, 1.0)
    for x, y, r in ((90, 90, 4), (250, 60, 3), (520, 110, 4), (330, 190, 3), (760, 200, 3), (150, 260, 3)):
        p.circle(x, y, r, "#fff6e0", stroke=None)
    p.circle(680, 120, 56, "#fff6e0")
    p.circle(662, 104, 10, "#f3dfb8", stroke=None)
    p.circle(700, 136, 14, "#f3dfb8", stroke=None)
    p.path(f"M 6 {ground} Q 220 {ground - 40} 420 {ground - 10} Q 640 {ground - 40} 834 {ground} L 834 806 "
           f"Q 834 834 806 834 L 34 834 Q 6 834 6 806 Z", s.lin(EARTH[1], "#4a2e1b"))
    p.flush()


def part(s, draw, x, y, k, angle=0):
    """One character part drawn at a joint, turned about it (degrees, clockwise on screen)."""
    p = Pen(s, x, y, k)
    draw(p)
    s.add(f'<g transform="rotate({angle} {x:.1f} {y:.1f})">{p.text()}</g>')


def miner(s, x, feet, k, look, arm_front=0, arm_back=0, tool_angle=None, seed=0):
    """A standing miner facing left, as the skeleton's setup pose builds it: back arm and leg, front leg,
    torso, head with the hard hat, front arm; a pickaxe in the front hand when `tool_angle` is given."""
    hip = feet - 50 * k
    shoulder = hip - 46 * k
    part(s, draw_arm(look), x + 12 * k, shoulder, k, arm_back)
    part(s, draw_leg(look), x + 7 * k, hip, k)
    part(s, draw_leg(look), x - 7 * k, hip, k)
    part(s, draw_torso(look), x, hip, k)
    part(s, draw_head(look, "helmet", seed), x, hip - 54 * k, k)
    part(s, draw_arm(look), x - 12 * k, shoulder, k, arm_front)
    if tool_angle is not None:
        # Gripped in the front hand: the hand is 40 px down the turned arm.
        turn = math.radians(arm_front)
        hand_x = x - 12 * k - 40 * k * math.sin(turn)
        hand_y = shoulder + 40 * k * math.cos(turn)
        p = Pen(s, hand_x, hand_y, k)
        pickaxe(p, 20, -24, 1.1)  # the handle's grip on the hand
        s.add(f'<g transform="rotate({tool_angle} {hand_x:.1f} {hand_y:.1f})">{p.text()}</g>')
        part(s, lambda q: q.circle(0, 0, 9.5, q.fill(look["skin"])), hand_x, hand_y, k)


def gold_mountain(s, cx, base, w, h):
    """A mound of rock shot through with gold: veins, nuggets and a few sparkles."""
    p = Pen(s, 0, 0, 1.0)
    p.path(f"M {cx - w / 2} {base} Q {cx - w / 4} {base - h * 0.9} {cx - 30} {base - h} "
           f"Q {cx + 10} {base - h * 1.06} {cx + 40} {base - h * 0.94} Q {cx + w / 4} {base - h * 0.7} "
           f"{cx + w / 2} {base} Z", p.fill(("#d8a85a", "#a8742e", "#6b4a1a")))
    for d in (f"M {cx - 120} {base - 40} Q {cx - 60} {base - 120} {cx - 10} {base - 150}",
              f"M {cx + 20} {base - 60} Q {cx + 60} {base - 110} {cx + 120} {base - 90}",
              f"M {cx - 50} {base - 190} Q {cx} {base - 230} {cx + 30} {base - 200}"):
        p.stroke(d, CASH[1], 10, inked=True)
    rnd = random.Random(7)
    for _ in range(44):
        t = rnd.random()
        nx = cx + (rnd.random() - 0.5) * w * 0.8 * (1.0 - 0.7 * t)
        ny = base - 20 - t * (h - 40)
        r = rnd.uniform(12, 24)
        p.path(f"M {nx - r} {ny} L {nx - r * 0.4} {ny - r * 0.9} L {nx + r * 0.6} {ny - r * 0.8} "
               f"L {nx + r} {ny + r * 0.1} L {nx + r * 0.3} {ny + r * 0.8} L {nx - r * 0.6} {ny + r * 0.7} Z",
               p.fill(CASH), width=4)
        p.circle(nx - r * 0.3, ny - r * 0.3, r * 0.22, WHITE, stroke=None, opacity=0.6)
    for sx, sy, r in ((cx - 60, base - 230, 14), (cx + 90, base - 150, 11), (cx - 140, base - 80, 10)):
        p.path(f"M {sx} {sy - r} Q {sx + r * 0.2} {sy - r * 0.2} {sx + r} {sy} Q {sx + r * 0.2} "
               f"{sy + r * 0.2} {sx} {sy + r} Q {sx - r * 0.2} {sy + r * 0.2} {sx - r} {sy} "
               f"Q {sx - r * 0.2} {sy - r * 0.2} {sx} {sy - r} Z", "#fff6e0", stroke=None)
    p.flush()


def tombstone(s, x, base, w, h):
    p = Pen(s, 0, 0, 1.0)
    p.path(f"M {x - w / 2} {base} L {x - w / 2} {base - h + w / 2} Q {x - w / 2} {base - h} {x} {base - h} "
           f"Q {x + w / 2} {base - h} {x + w / 2} {base - h + w / 2} L {x + w / 2} {base} Z", p.fill(STONE))
    p.stroke(f"M {x} {base - h * 0.75} L {x} {base - h * 0.35} M {x - w * 0.18} {base - h * 0.62} "
             f"L {x + w * 0.18} {base - h * 0.62}", STONE[2], 6)
    p.flush()


def coins(s, spots):
    for x, y, r in spots:
        p = Pen(s, x, y, r / 44)
        coin(p, CASH, emblem_dollar)
        p.flush()


def page1():
    s = Svg(SIZE, SIZE)
    backdrop(s)
    gold_mountain(s, 420, GROUND + 30, 560, 330)
    save(INTRO + "page1", s)


def page2():
    s = Svg(SIZE, SIZE)
    backdrop(s)
    tombstone(s, 140, GROUND - 6, 110, 150)
    tombstone(s, 700, GROUND - 10, 120, 170)
    # An open grave, and the miner risen from it with his pickaxe raised.
    p = Pen(s, 0, 0, 1.0)
    p.path(f"M 290 {GROUND + 30} Q 300 {GROUND - 10} 420 {GROUND - 12} Q 540 {GROUND - 10} 550 {GROUND + 30} Z",
           "#3a2415")
    p.flush()
    looks = worker_looks()
    miner(s, 420, GROUND + 6, 2.4, looks["common1"], arm_front=115, arm_back=20, tool_angle=-40, seed=3)
    save(INTRO + "page2", s)


def page3():
    s = Svg(SIZE, SIZE)
    backdrop(s)
    looks = worker_looks()
    crew = (("common2", 200, 1.5, 70, -20), ("rare1", 420, 1.7, -30, 20), ("epic1", 640, 1.5, 100, 10))
    for i, (skin, x, k, front, back) in enumerate(crew):
        miner(s, x, GROUND + 40, k, looks[skin], arm_front=front, arm_back=back,
              tool_angle=-60 if i != 1 else None, seed=i)
    coins(s, ((110, 720, 40), (300, 760, 46), (530, 740, 42), (730, 770, 38), (420, 690, 34)))
    save(INTRO + "page3", s)


def run():
    page1()
    page2()
    page3()


if __name__ == "__main__":
    run()
