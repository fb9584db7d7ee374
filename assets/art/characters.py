#!/usr/bin/env python3
"""The animated characters: their body parts as SVGs and their skeletons as JSON.

Each character is a Rig: bones, slots, image parts, skins and keyed animations. A part is drawn around
its bone's origin (its pivot), so the script knows every part's size and placement and writes the
skeleton file to match. Run:

    python3 assets/art/characters.py

It rewrites assets/art/Characters/**.svg and assets/skeletons/*.json. The build rasterises the SVGs and
copies the JSON files; it does not run this script.

Conventions: parts and bone offsets are in reference pixels (100 px = 1 world unit); bone space is y up,
part drawings are y down around the pivot. Every character faces left (-x) unflipped; the game flips it
to face right.
"""
import json
import math
import os
import random
import shutil

from artlib import (ART_ROOT, CASH, EARTH, GEM, GRASS, INK, LINE, PURPLE, RANK, RARITY, SAND, WHITE, WOOD,
                    ZOMBIE, Svg, save)
from shapes import Pen, zombie_head
from ui_game import SKIN_LOOKS, SKINS

SKELETON_ROOT = os.path.join(os.path.dirname(ART_ROOT), "skeletons")
PART_ROOT = "Characters"

# Curves for keys (the curve leads to the next key).
EIO = [0.42, 0.0, 0.58, 1.0]    # ease in and out
EO = [0.15, 0.7, 0.4, 1.0]      # fast start, soft landing
EI = [0.6, 0.0, 0.9, 0.5]       # slow start, fast finish (strikes)

STEEL = ("#eef2f6", "#a9b4c0", "#5e6a78")
DARK_STEEL = ("#a0a8b4", "#5e6876", "#333a44")
BOOT = ("#c98a52", "#8a5a32", "#5a3a1e")
GOLD = ("#fff3a0", "#ffd23f", "#c99a12")


def r3(v):
    v = round(v, 3)
    return 0 if v == 0 else v


def tier_of(skin):
    for t in ("legendary", "epic", "rare", "common"):
        if t in skin:
            return t
    return "common"


# ------------------------------------------------------------------------------------------------
# Rig: collects one character and writes its parts and skeleton.
# ------------------------------------------------------------------------------------------------

class Rig:
    def __init__(self, name, folder):
        self.name = name
        self.folder = folder
        self.bones = []
        self.bone_names = set()
        self.attachments = {}
        self.slots = []
        self.skins = {"default": {}}
        self.animations = {}
        out = os.path.join(ART_ROOT, PART_ROOT, folder)
        if os.path.isdir(out):
            shutil.rmtree(out)

    # Structure ---------------------------------------------------------------------------------
    def bone(self, name, parent=None, x=0, y=0, rotation=0, sx=1, sy=1):
        b = {"name": name}
        if parent:
            assert parent in self.bone_names, parent
            b["parent"] = parent
        if x:
            b["x"] = r3(x / 100)
        if y:
            b["y"] = r3(y / 100)
        if rotation:
            b["rotation"] = r3(rotation)
        if sx != 1:
            b["scaleX"] = r3(sx)
        if sy != 1:
            b["scaleY"] = r3(sy)
        self.bones.append(b)
        self.bone_names.add(name)

    def part(self, name, w, h, pivot, draw, file=None):
        """An image part w x h px; `pivot` is the bone origin in the picture; draw(pen) paints around it."""
        file = file or name
        svg = Svg(w, h)
        pen = Pen(svg, pivot[0], pivot[1], 1.0)
        draw(pen)
        pen.flush()
        save(f"{PART_ROOT}/{self.folder}/{file}", svg)
        self.attachments[name] = {"image": f"{PART_ROOT}/{self.folder}/{file}",
                                  "x": r3((w / 2 - pivot[0]) / 100), "y": r3((pivot[1] - h / 2) / 100),
                                  "width": r3(w / 100), "height": r3(h / 100)}

    def slot(self, name, bone, attachment=None, color=None):
        s = {"name": name, "bone": bone}
        if attachment:
            s["attachment"] = attachment
        if color:
            s["color"] = color
        self.slots.append(s)

    def skin(self, name, tint=None, slots=None, replace=None):
        k = {}
        if tint:
            k["tint"] = tint
        if slots:
            k["slots"] = slots
        if replace:
            k["replace"] = replace
        self.skins[name] = k

    def anim(self, name, duration, bones=None, slots=None, events=None):
        a = {"duration": r3(duration)}
        if bones:
            a["bones"] = bones
        if slots:
            a["slots"] = slots
        if events:
            a["events"] = [{"time": r3(t), "name": e} for t, e in events]
        self.animations[name] = a

    def write(self):
        slot_names = {s["name"] for s in self.slots}
        for a in self.animations.values():
            for b in a.get("bones", {}):
                assert b in self.bone_names, (self.name, b)
            for s, tl in a.get("slots", {}).items():
                assert s in slot_names, (self.name, s)
                for k in tl.get("attachment", []):
                    assert k["name"] is None or k["name"] in self.attachments, (self.name, k)
        for s in self.slots:
            assert s.get("attachment") is None or s["attachment"] in self.attachments, (self.name, s)
        doc = {"name": self.name, "bones": self.bones, "attachments": self.attachments, "slots": self.slots,
               "skins": self.skins, "animations": self.animations}
        os.makedirs(SKELETON_ROOT, exist_ok=True)
        with open(os.path.join(SKELETON_ROOT, self.name + ".json"), "w", encoding="utf-8") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


# Timeline builders. Keys are tuples: (time, value[, curve]) for rotate, (time, x, y[, curve]) for translate
# (px) and scale.
def _curve(key, extra):
    if extra:
        key["curve"] = extra[0]
    return key


def ROT(*keys):
    return [_curve({"time": r3(k[0]), "angle": r3(k[1])}, k[2:]) for k in keys]


def MOV(*keys):
    return [_curve({"time": r3(k[0]), "x": r3(k[1] / 100), "y": r3(k[2] / 100)}, k[3:]) for k in keys]


def SCL(*keys):
    return [_curve({"time": r3(k[0]), "x": r3(k[1]), "y": r3(k[2])}, k[3:]) for k in keys]


def ATT(*keys):
    return [{"time": r3(t), "name": a} for t, a in keys]


def COL(*keys):
    return [_curve({"time": r3(k[0]), "color": k[1]}, k[2:]) for k in keys]


def tracks(**bones):
    """bones(name=dict(rotate=..., translate=..., scale=...)) with short keys r, t, s."""
    out = {}
    for name, tl in bones.items():
        entry = {}
        if "r" in tl:
            entry["rotate"] = ROT(*tl["r"])
        if "t" in tl:
            entry["translate"] = MOV(*tl["t"])
        if "s" in tl:
            entry["scale"] = SCL(*tl["s"])
        out[name] = entry
    return out


def alpha(a):
    return "#FFFFFF" + f"{max(0, min(255, int(round(a * 255)))):02X}"


def pulse(duration, low=0.7, high=1.0, beats=1):
    keys = []
    for i in range(beats):
        t0 = duration * i / beats
        keys += [(t0, alpha(low), EIO), (t0 + duration / beats / 2, alpha(high), EIO)]
    keys.append((duration, alpha(low)))
    return COL(*keys)


# ------------------------------------------------------------------------------------------------
# Shared drawing pieces (pen coordinates: px around the pivot, y down).
# ------------------------------------------------------------------------------------------------

def shade(colours, k):
    """A darker copy of a palette triple (for the far limbs)."""
    def dark(c):
        v = int(c[1:], 16)
        r, g, b = (v >> 16) & 255, (v >> 8) & 255, v & 255
        return f"#{int(r * k):02x}{int(g * k):02x}{int(b * k):02x}"
    return tuple(dark(c) for c in colours)


def sparkle(p, x, y, r, colour=WHITE, width=3):
    d = (f"M {x} {y - r} Q {x + r * 0.18} {y - r * 0.18} {x + r} {y} Q {x + r * 0.18} {y + r * 0.18} {x} {y + r} "
         f"Q {x - r * 0.18} {y + r * 0.18} {x - r} {y} Q {x - r * 0.18} {y - r * 0.18} {x} {y - r} Z")
    p.path(d, colour, width=width)


def mirrored(p, builder):
    """Runs builder on a scratch pen and adds its shapes mirrored about the pivot's vertical line."""
    scratch = Pen(p.svg, p.cx, p.cy, p.k)
    builder(scratch)
    p.add(f'<g transform="translate({2 * p.cx:.1f},0) scale(-1,1)">{scratch.text()}</g>')


def rock_chunk(p, x, y, s, colours=EARTH, seed=0, ink=1.0):
    rnd = random.Random(seed)
    pts = []
    for i in range(7):
        a = math.tau * i / 7 + rnd.uniform(-0.25, 0.25)
        rr = s * rnd.uniform(0.75, 1.0)
        pts.append((x + rr * math.cos(a), y + rr * 0.8 * math.sin(a)))
    old = p.ink
    p.ink = ink
    p.poly(pts, p.fill(colours))
    p.path(f"M {x - s * 0.5} {y - s * 0.25} Q {x - s * 0.2} {y - s * 0.6} {x + s * 0.3} {y - s * 0.5}",
           "none", stroke=WHITE, width=3, opacity=0.4)
    p.ink = old


def crystal(p, x, y, s, colours=GEM, angle=0, ink=1.0):
    t = f"rotate({angle} {p.x(x):.1f} {p.y(y):.1f})"
    sub = Pen(p.svg, p.cx, p.cy, p.k)
    sub.ink = ink
    sub.poly([(x, y - s), (x + s * 0.42, y - s * 0.55), (x + s * 0.38, y), (x - s * 0.38, y), (x - s * 0.42, y - s * 0.55)],
             sub.fill(colours))
    sub.poly([(x, y - s), (x + s * 0.12, y - s * 0.5), (x, y), (x - s * 0.18, y - s * 0.5)], WHITE, stroke=None,
             opacity=0.35)
    p.add(f'<g transform="{t}">{sub.text()}</g>')


def tool_pick(p, head=STEEL):
    p.stroke("M 0 -10 L 0 84", WOOD[1], 9, inked=True)
    p.stroke("M -2 -6 L -2 76", WOOD[0], 3, opacity=0.8)
    p.path("M -40 74 Q 0 110 40 74 Q 0 86 -40 74 Z", p.fill(head))
    p.path("M -32 79 Q 0 97 10 89", "none", stroke=WHITE, width=3, opacity=0.5)
    p.rect(-7, 73, 14, 14, 3, p.fill(WOOD), width=4)


def tool_drill(p, body=PURPLE, gem=None):
    p.rect(-21, -14, 42, 11, 5, p.fill(DARK_STEEL))
    p.rect(-15, -6, 30, 42, 9, p.fill(body))
    p.path("M -15 8 L 15 8 M -15 20 L 15 20", "none", stroke=body[2], width=3)
    p.rect(-9, -2, 6, 34, 3, WHITE, stroke=None, opacity=0.35)
    p.poly([(-11, 36), (11, 36), (0, 80)], p.fill(STEEL))
    p.path("M -8 46 L 7 42 M -5 57 L 5 53 M -3 67 L 3 64", "none", stroke=STEEL[2], width=2.5)
    if gem:
        p.circle(0, 14, 6, p.fill(gem), width=3)


def draw_leg(look):
    def draw(p):
        p.rect(-11, -8, 22, 44, 9, p.fill(look["pants"]))
        if look.get("extra") == "patch":
            p.rect(-8, 12, 11, 10, 2, p.fill(EARTH), width=3)
        if look["tier"] in ("epic", "legendary"):
            p.ellipse(-1, 22, 10, 7, p.fill(look["plate"]), width=4)
        p.path("M -10 32 L 11 32 L 11 46 L -21 46 Q -23 38 -10 37 Z", p.fill(look["boots"]))
        p.rect(-23, 44, 36, 7, 3, look["boots"][2], width=4)
    return draw


def draw_torso(look):
    shirt = look["shirt"]

    def draw(p):
        body = "M -25 4 Q -29 -28 -21 -54 Q 0 -62 21 -54 Q 29 -28 25 4 Z"
        p.path(body, p.fill(shirt))
        extra = look.get("extra")
        if extra == "stripes":
            p.path("M -26 -40 L 26 -40 M -27 -26 L 27 -26 M -27 -12 L 27 -12", "none", stroke=shirt[2], width=4)
        if extra == "suspenders":
            p.path("M -13 -56 L -11 -6 M 13 -56 L 11 -6", "none", stroke=look["pants"][2], width=6)
        if extra == "patch":
            p.rect(6, -44, 12, 12, 2, p.fill(EARTH), width=3)
        if extra == "lapels":
            p.path("M -14 -56 L -4 -24 L -20 -36 Z M 14 -56 L 4 -24 L 20 -36 Z", p.fill(shade(shirt, 0.7)), width=3)
        if extra == "pocket":
            p.rect(-18, -40, 14, 13, 3, p.fill(shade(shirt, 0.85)), width=3)
        if look["tier"] == "rare":
            v = look["accent"]
            p.path("M -25 -2 Q -28 -30 -20 -52 L -9 -55 L -7 -2 Z", p.fill(v), width=4)
            p.path("M 25 -2 Q 28 -30 20 -52 L 9 -55 L 7 -2 Z", p.fill(v), width=4)
            p.circle(-12, -30, 2.5, v[2], stroke=None)
            p.circle(-12, -18, 2.5, v[2], stroke=None)
        if look["tier"] == "epic":
            pl = look["plate"]
            p.rect(-19, -48, 38, 32, 9, p.fill(pl))
            for x, y in ((-13, -42), (13, -42), (-13, -22), (13, -22)):
                p.circle(x, y, 2.5, pl[2], stroke=None)
            p.path("M -8 -40 L 8 -40", "none", stroke=WHITE, width=3, opacity=0.5)
        if look["tier"] == "legendary":
            pl = look["plate"]
            p.path("M -23 -8 Q -26 -36 -18 -52 Q 0 -58 18 -52 Q 26 -36 23 -8 Q 0 -2 -23 -8 Z", p.fill(pl))
            p.path("M -14 -44 Q 0 -50 14 -44", "none", stroke=WHITE, width=3, opacity=0.6)
            p.circle(0, -30, 8, p.fill(look["gem"]), width=4)
            p.circle(-2.5, -32.5, 2.5, WHITE, stroke=None, opacity=0.8)
        if look.get("tie"):
            p.poly([(-9, -56), (9, -56), (0, -46)], WHITE, width=3)
            p.poly([(0, -50), (6, -42), (0, -14), (-6, -42)], p.fill(look["tie"]), width=3)
        belt = look.get("belt", ("#8a6a4a", "#5a3a24", "#3a2416"))
        p.rect(-27, -9, 54, 11, 4, p.fill(belt))
        p.rect(-6, -10, 12, 13, 3, p.fill(look.get("buckle", STEEL)), width=4)
        p.path("M -20 -48 Q -24 -30 -22 -14", "none", stroke=WHITE, width=4, opacity=0.3)
    return draw


def draw_arm(look):
    def draw(p):
        p.rect(-7, 16, 14, 20, 6, p.fill(look["skin"]))
        p.circle(0, 40, 9.5, p.fill(look["skin"]))
        p.rect(-10, -9, 20, 30, 9, p.fill(look["shirt"]))
        if look["tier"] in ("rare", "legendary"):
            p.rect(-10, 15, 20, 7, 3, p.fill(look["accent"]), width=4)
        if look["tier"] in ("epic", "legendary"):
            p.ellipse(0, -3, 13, 10, p.fill(look["plate"]), width=4)
    return draw


def draw_head(look, hat, seed):
    def draw(p):
        def inner(q):
            zombie_head(q, 0, -28, 0.85, skin=look["skin"], hat=hat, hat_colours=look["hat"], eye_seed=seed)
            if look.get("goggles"):
                g = look["goggles"]
                q.rect(-32, -44, 64, 8, 4, g[2], width=3)
                q.circle(-13, -46, 8, q.fill(g), width=4)
                q.circle(13, -46, 8, q.fill(g), width=4)
            if look.get("crown"):
                q.poly([(-20, -74), (-15, -92), (-5, -80), (0, -95), (5, -80), (15, -92), (20, -74)],
                       q.fill(GOLD), width=4)
                q.circle(0, -79, 3, "#ff5044", width=2)
        mirrored(p, inner)
    return draw


def draw_glow(colour, rx, ry, cy):
    def draw(p):
        p.add(f'<ellipse cx="{p.x(0):.1f}" cy="{p.y(cy):.1f}" rx="{rx}" ry="{ry}" '
              f'fill="{p.svg.radial(colour, colour, 0.75, 0.0)}"/>')
    return draw


def draw_bag(p):
    p.path("M -24 -14 Q -30 22 -6 26 L 10 26 Q 30 22 24 -14 Q 0 -24 -24 -14 Z", p.fill(("#e8c890", "#c09a60", "#7a5a30")))
    for x, y, s, seed in ((-10, -18, 9, 1), (6, -20, 10, 2), (16, -14, 7, 3)):
        rock_chunk(p, x, y, s, CASH, seed, ink=0.6)
    p.path("M -22 -12 Q 0 -4 22 -12", "none", stroke="#7a5a30", width=4)
    p.path("M -14 0 Q -18 12 -10 20", "none", stroke=WHITE, width=3, opacity=0.35)


# Worker looks by skin: skin tone, shirt and hat colours come from the workshop pictures so the card and
# the character match; trousers, boots and trim follow the rarity.
def worker_looks():
    pants = {
        "common1": ("#a0a8b8", "#6e7888", "#3e4656"), "common2": ("#8ab0e0", "#4a70a8", "#2a4470"),
        "common3": ("#c0a080", "#8a6a48", "#54402a"), "common4": ("#b0b890", "#7a8258", "#4a5034"),
        "rare1": ("#7a98c8", "#3a5888", "#1e3458"), "rare2": ("#8aa0b8", "#4e6480", "#2a3a50"),
        "rare3": ("#6a88a8", "#2e4c70", "#182c48"),
        "epic1": ("#8a70a8", "#54387a", "#2e1a4a"), "epic2": ("#70607a", "#3e3048", "#1e1628"),
        "legendary": ("#8a6040", "#5a3a24", "#2e1e12"),
    }
    extras = {"common1": "pocket", "common2": "suspenders", "common3": "patch", "common4": "stripes"}
    looks = {}
    for i, skin in enumerate(SKINS):
        skin_c, shirt, hat = SKIN_LOOKS[skin]
        tier = tier_of(skin)
        look = {"skin": skin_c, "shirt": shirt, "hat": hat, "pants": pants[skin], "boots": BOOT, "tier": tier,
                "extra": extras.get(skin), "seed": i}
        if tier == "rare":
            look["accent"] = RARITY[1] if skin != "rare3" else ("#a8f0f0", "#30b0c0", "#107080")
            look["boots"] = ("#8a98a8", "#4e5866", "#2a323c")
        if tier == "epic":
            look["plate"] = RARITY[2] if skin == "epic1" else ("#f0c0ff", "#b040e0", "#6a1a90")
            look["boots"] = ("#6a6a7a", "#3a3a48", "#1a1a24")
            look["goggles"] = ("#d8fbff", "#60d8f0", "#1a6a8a")
            look["buckle"] = RARITY[2]
        if tier == "legendary":
            look["plate"] = GOLD
            look["accent"] = GOLD
            look["gem"] = ("#ffb0a8", "#ff3a3a", "#a01a1a")
            look["boots"] = ("#ffe98a", "#e0a020", "#8a5a08")
            look["belt"] = ("#a8703f", "#6b4325", "#3a2416")
            look["buckle"] = GOLD
            look["crown"] = True
        looks[skin] = look
    return looks


GLOWS = {"epic": ("#d070ff", 92, 112), "legendary": ("#ffd040", 112, 128)}


def humanoid(rig, looks, hat, arms=(-10, 10), tool=None, bag=False, parent=None, at=(0, 0), back_slots=()):
    """Bones, parts, slots and skins of a standing worker; looks by skin name (the first is the setup).

    The worker stands on `parent` at `at` (or on a new root bone). Its glow sits on the bone "aura", about
    the middle of the body; `back_slots` are (slot, bone) pairs drawn just behind the far arm.
    """
    rig.setup = {"armF": arms[0], "armB": arms[1]}
    if parent is None:
        rig.bone("root")
        parent = "root"
    rig.bone("aura", parent, x=at[0], y=at[1] + 95)
    rig.bone("hip", parent, x=at[0], y=at[1] + 50)
    rig.bone("legB", "hip", x=7)
    rig.bone("legF", "hip", x=-7)
    rig.bone("torso", "hip")
    rig.bone("head", "torso", y=54)
    rig.bone("armB", "torso", x=12, y=46, rotation=arms[1])
    rig.bone("armF", "torso", x=-12, y=46, rotation=arms[0])
    if tool is not None:
        rig.setup["tool"] = tool
        rig.bone("tool", "armF", y=-40, rotation=tool)
    if bag:
        rig.bone("bag", "torso", x=26, y=26)
    for skin, look in looks.items():
        rig.part(f"leg_{skin}", 44, 68, (27, 12), draw_leg(look))
        rig.part(f"torso_{skin}", 64, 76, (32, 68), draw_torso(look))
        rig.part(f"arm_{skin}", 34, 70, (17, 16), draw_arm(look))
        rig.part(f"head_{skin}", 100, 112 + look.get("head_room", 0), (50, 100 + look.get("head_room", 0)),
                 draw_head(look, look.get("hat_kind", hat), look["seed"] + rig.seed))
    for tier, (colour, rx, ry) in GLOWS.items():
        if any(look["tier"] == tier for look in looks.values()):
            rig.part(f"glow_{tier}", 2 * rx + 10, 2 * ry + 10, (rx + 5, ry + 5), draw_glow(colour, rx, ry, 0))
    first = next(iter(looks))
    rig.slot("glow", "aura")
    if tool is not None:
        # A carried tool hangs behind the body; the work animations move it to the front slot.
        rig.slot("tool_back", "tool")
    for name, bone in back_slots:
        rig.slot(name, bone)
    rig.slot("armB", "armB", f"arm_{first}", color="#B4B4B4")
    rig.slot("legB", "legB", f"leg_{first}", color="#C4C4C4")
    rig.slot("legF", "legF", f"leg_{first}")
    rig.slot("torso", "torso", f"torso_{first}")
    if bag:
        # The load rides on the back, over the body, so that it reads while walking.
        rig.part("bag", 70, 64, (35, 34), draw_bag)
        rig.slot("bag", "bag")
    if tool is not None:
        rig.slot("tool", "tool")
    rig.slot("head", "head", f"head_{first}")
    rig.slot("armF", "armF", f"arm_{first}")
    for skin, look in looks.items():
        slots = {"armB": f"arm_{skin}", "legB": f"leg_{skin}", "legF": f"leg_{skin}", "torso": f"torso_{skin}",
                 "head": f"head_{skin}", "armF": f"arm_{skin}"}
        if look["tier"] in GLOWS:
            slots["glow"] = f"glow_{look['tier']}"
        rig.skin(skin, slots=slots)


def abs_rot(rig, bone, keys):
    """Rotate keys given as absolute angles, turned into offsets from the bone's setup rotation."""
    base = rig.setup.get(bone, 0)
    return [(k[0], k[1] - base) + tuple(k[2:]) for k in keys]


def body(rig, **bones):
    """tracks() with rotate keys in absolute angles."""
    fixed = {}
    for name, tl in bones.items():
        tl = dict(tl)
        if "r" in tl:
            tl["r"] = abs_rot(rig, name, tl["r"])
        fixed[name] = tl
    return tracks(**fixed)


def with_glow(rig, duration, slots=None, beats=1):
    slots = dict(slots or {})
    if any(s["name"] == "glow" for s in rig.slots):
        entry = dict(slots.get("glow", {}))
        entry["color"] = pulse(duration, 0.65, 1.0, beats)
        slots["glow"] = entry
    return slots


# ------------------------------------------------------------------------------------------------
# Motions shared by the standing characters.
# ------------------------------------------------------------------------------------------------

def idle_motion(rig, d=2.0, armF=None, armB=None, sway=2.5, breathe=0.025, hover=0):
    """Breathing and a slow sway; arms hang (or hold the given angles) with a little drift."""
    aF = rig.setup["armF"] if armF is None else armF
    aB = rig.setup["armB"] if armB is None else armB
    h = d / 2
    b = {
        "torso": {"s": [(0, 1, 1, EIO), (h, 1 - breathe * 0.5, 1 + breathe, EIO), (d, 1, 1)],
                  "r": [(0, 1, EIO), (h, 1 + sway * 0.4, EIO), (d, 1)]},
        "head": {"r": [(0, -sway * 0.6, EIO), (h, sway, EIO), (d, -sway * 0.6)]},
        "armF": {"r": [(0, aF, EIO), (h, aF - 4, EIO), (d, aF)]},
        "armB": {"r": [(0, aB, EIO), (h, aB + 5, EIO), (d, aB)]},
        "legF": {"r": [(0, 0)]},
        "legB": {"r": [(0, 0)]},
        "hip": {"t": [(0, 0, 0, EIO), (h, 0, -1.5, EIO), (d, 0, 0)]},
    }
    if hover:
        b["root"] = {"t": [(0, 0, hover * 0.4, EIO), (h, 0, hover, EIO), (d, 0, hover * 0.4)]}
    if "tool" in rig.setup:
        b["tool"] = {"r": [(0, rig.setup["tool"])]}
    return body(rig, **b)


def walk_motion(rig, d=0.6, stride=24, bounce=5, lean=5, swing=22, armF=None, armB=None, hover=0):
    """A two-step walk with bounce: high on the passing steps, a small squash on each contact."""
    q = d / 4
    aF = rig.setup["armF"]
    aB = rig.setup["armB"]
    b = {
        "legF": {"r": [(0, -stride, EIO), (2 * q, stride, EIO), (d, -stride)]},
        "legB": {"r": [(0, stride, EIO), (2 * q, -stride, EIO), (d, stride)]},
        "hip": {"t": [(0, 0, -1, EO), (q, 0, bounce, EI), (2 * q, 0, -1, EO), (3 * q, 0, bounce, EI), (d, 0, -1)]},
        "torso": {"r": [(0, lean, EIO), (q, lean + 2, EIO), (2 * q, lean, EIO), (3 * q, lean + 2, EIO), (d, lean)],
                  "s": [(0, 1.03, 0.96, EO), (q, 0.99, 1.02, EI), (2 * q, 1.03, 0.96, EO), (3 * q, 0.99, 1.02, EI),
                        (d, 1.03, 0.96)]},
        "head": {"r": [(0, -3, EIO), (q, 2, EIO), (2 * q, -3, EIO), (3 * q, 2, EIO), (d, -3)]},
    }
    if armF is None:
        b["armF"] = {"r": [(0, aF + swing, EIO), (2 * q, aF - swing, EIO), (d, aF + swing)]}
    else:
        b["armF"] = {"r": [(0, armF, EIO), (q, armF - 4, EIO), (2 * q, armF, EIO), (3 * q, armF - 4, EIO), (d, armF)]}
    if armB is None:
        b["armB"] = {"r": [(0, aB - swing, EIO), (2 * q, aB + swing, EIO), (d, aB - swing)]}
    else:
        b["armB"] = {"r": [(0, armB, EIO), (q, armB + 5, EIO), (2 * q, armB, EIO), (3 * q, armB + 5, EIO), (d, armB)]}
    if hover:
        b["root"] = {"t": [(0, 0, hover, EIO), (2 * q, 0, hover + 6, EIO), (d, 0, hover)]}
        b["legF"] = {"r": [(0, -10, EIO), (2 * q, -4, EIO), (d, -10)]}
        b["legB"] = {"r": [(0, 8, EIO), (2 * q, 12, EIO), (d, 8)]}
    if "tool" in rig.setup:
        b["tool"] = {"r": [(0, rig.setup["tool"])]}
    return body(rig, **b)


def wave_motion(rig, d=1.3, arm="armF", hold=None):
    """Raises one hand and waves it three times, then lowers it."""
    a0 = rig.setup[arm]
    keys = [(0, a0, EO), (0.25, -160 if arm == "armF" else 160, EIO)]
    up = keys[-1][1]
    t = 0.25
    for i in range(3):
        keys.append((t + 0.12, up + (22 if up < 0 else -22), EIO))
        keys.append((t + 0.24, up, EIO))
        t += 0.24
    keys.append((d, a0))
    b = {
        arm: {"r": keys},
        "head": {"r": [(0, 0, EIO), (0.25, -6, EIO), (t, -4, EIO), (d, 0)]},
        "torso": {"r": [(0, 0, EIO), (0.25, -4, EIO), (t, -3, EIO), (d, 0)],
                  "s": [(0, 1, 1, EO), (0.2, 0.98, 1.04, EIO), (t, 1, 1.02, EIO), (d, 1, 1)]},
        "hip": {"t": [(0, 0, 0, EO), (0.2, 0, 4, EIO), (0.5, 0, 1, EIO), (d, 0, 0)]},
        "legF": {"r": [(0, 0)]},
        "legB": {"r": [(0, 0)]},
    }
    other = "armB" if arm == "armF" else "armF"
    if hold is not None:
        b[other] = {"r": [(0, hold)]}
    else:
        b[other] = {"r": [(0, rig.setup[other], EIO), (0.3, rig.setup[other] + 8, EIO), (d, rig.setup[other])]}
    return body(rig, **b)


def merge(*parts):
    """Merges bone timeline dicts; later ones win per bone and timeline."""
    out = {}
    for p in parts:
        for bone, tl in p.items():
            out.setdefault(bone, {}).update(tl)
    return out


# ------------------------------------------------------------------------------------------------
# The zombie miner.
# ------------------------------------------------------------------------------------------------

def miner():
    rig = Rig("Miner", "Miner")
    rig.seed = 0
    looks = worker_looks()
    humanoid(rig, looks, "helmet", arms=(-60, 10), tool=160, bag=True)
    rig.part("pick", 94, 120, (47, 18), tool_pick)
    # The rare miners' tool: a blue-steel pickaxe (the game's texts speak of pickaxes); the attachment keeps
    # its name, which the animations and skins use.
    rig.part("shovel", 94, 120, (47, 18), lambda p: tool_pick(p, ("#d8ecff", "#7aa8d8", "#3a6090")))
    rig.part("drill", 52, 92, (26, 20), lambda p: tool_drill(p, PURPLE))
    rig.part("drill_gold", 52, 92, (26, 20), lambda p: tool_drill(p, GOLD, ("#ffb0a8", "#ff3a3a", "#a01a1a")))
    for skin, look in looks.items():
        s = rig.skins[skin]
        s["slots"]["tool_back"] = {"common": "pick", "rare": "shovel"}.get(look["tier"], "drill")
        if look["tier"] == "legendary":
            s["replace"] = {"drill": "drill_gold"}
    # Setup pose (and the default skin) shows the first look with its pick.
    next(s for s in rig.slots if s["name"] == "tool_back")["attachment"] = "pick"
    # While the pick is raised overhead the front arm passes behind the head, so that the hand never
    # covers the face: a second slot on the same bone, under the head, shows the arm then. The animation
    # names the first look's arm; each skin swaps in its own.
    head_at = next(i for i, slot in enumerate(rig.slots) if slot["name"] == "head")
    rig.slots.insert(head_at, {"name": "armF_under", "bone": "armF"})
    first_arm = f"arm_{next(iter(looks))}"
    for skin in looks:
        if f"arm_{skin}" != first_arm:
            rig.skins[skin].setdefault("replace", {})[first_arm] = f"arm_{skin}"

    d = 2.0
    rig.anim("idle", d, idle_motion(rig, d), with_glow(rig, d))

    d = 0.6
    rig.anim("walk", d, walk_motion(rig, d, armF=-60), with_glow(rig, d))

    d = 0.72
    walk = walk_motion(rig, d, stride=18, bounce=3, lean=12, armF=-60, armB=150)
    walk["bag"] = tracks(bag={"t": [(0, 0, 0, EO), (d / 4, 0, -4, EI), (d / 2, 0, 0, EO), (3 * d / 4, 0, -4, EI),
                                    (d, 0, 0)],
                              "r": [(0, 0, EIO), (d / 2, 4, EIO), (d, 0)]})["bag"]
    rig.anim("walk_bag", d, walk, with_glow(rig, d, {"bag": {"attachment": ATT((0, "bag"))}}))

    # Overhead pick swing: slow wind-up, a short hold, a fast strike with the impact event, recoil.
    d = 0.9
    hit = 0.52
    rig.anim("smash", d, body(
        rig,
        armF={"r": [(0, 100, EO), (0.32, 172, EIO), (0.42, 178, EI), (hit, 282, EO), (0.6, 290, EIO), (d, 460)]},
        armB={"r": [(0, 80, EO), (0.32, 150, EIO), (0.42, 156, EI), (hit, 295, EO), (0.6, 300, EIO), (d, 440)]},
        tool={"r": [(0, 10, EIO), (0.42, 0, EI), (hit, 14, EO), (d, 10)]},
        torso={"r": [(0, -4, EO), (0.32, -10, EIO), (0.42, -11, EI), (hit, 16, EO), (0.6, 13, EIO), (d, -4)],
               "s": [(0, 1, 1, EO), (0.32, 0.98, 1.04, EI), (hit, 1.05, 0.94, EO), (0.65, 1, 1.01, EIO), (d, 1, 1)]},
        head={"r": [(0, -4, EO), (0.32, -9, EI), (hit, 9, EO), (0.62, 5, EIO), (d, -4)]},
        hip={"t": [(0, 0, 0, EO), (0.32, 2, 3, EI), (hit, -3, -5, EO), (0.62, -2, -3, EIO), (d, 0, 0)]},
        legF={"r": [(0, -16)]},
        legB={"r": [(0, 14)]},
    ), with_glow(rig, d, merge(front_tool("pick"), {
        "armF": {"attachment": ATT((0, first_arm), (0.12, None), (hit - 0.04, first_arm))},
        "armF_under": {"attachment": ATT((0, None), (0.12, first_arm), (hit - 0.04, None))}})),
        events=[(hit, "effect_rock")])

    # Shovel: thrust into the rock (impact), scoop, toss the load over the shoulder, come round again.
    d = 1.0
    hit = 0.38
    rig.anim("dig", d, body(
        rig,
        armF={"r": [(0, -20, EI), (hit, -75, EO), (0.5, -70, EIO), (0.8, -200, EIO), (d, -20)]},
        armB={"r": [(0, -10, EI), (hit, -60, EO), (0.5, -55, EIO), (0.8, -170, EIO), (d, -10)]},
        tool={"r": [(0, -50, EI), (hit, -10, EO), (0.5, -30, EIO), (0.8, -10, EIO), (d, -50)]},
        torso={"r": [(0, 4, EI), (hit, 18, EO), (0.62, 10, EIO), (0.85, -8, EIO), (d, 4)],
               "s": [(0, 1, 1, EI), (hit, 1.04, 0.95, EO), (0.85, 0.98, 1.03, EIO), (d, 1, 1)]},
        head={"r": [(0, 2, EI), (hit, 8, EO), (0.85, -6, EIO), (d, 2)]},
        hip={"t": [(0, 0, 0, EI), (hit, -3, -4, EO), (0.62, -1, -2, EIO), (0.85, 1, 2, EIO), (d, 0, 0)]},
        legF={"r": [(0, -18)]},
        legB={"r": [(0, 16)]},
    ), with_glow(rig, d, front_tool("shovel")), events=[(hit, "effect_rock")])

    # Drill: braced stance, the whole body shaking with the motor.
    d = 0.8
    jitter = [(i * 0.05, (-1) ** i) for i in range(17)]
    rig.anim("drill", d, body(
        rig,
        armF={"r": [(t, -85 + 3 * s) for t, s in jitter]},
        armB={"r": [(t, -72 - 2 * s) for t, s in jitter]},
        tool={"r": [(t, -4 + 2 * s) for t, s in jitter]},
        torso={"r": [(t, 12 + 1.2 * s) for t, s in jitter]},
        head={"r": [(t, 4 - 2 * s) for t, s in jitter]},
        hip={"t": [(t, s * 1.2, -2 + s * 1.5) for t, s in jitter]},
        legF={"r": [(0, -18)]},
        legB={"r": [(0, 18)]},
    ), with_glow(rig, d, front_tool("drill")), events=[(0.1, "effect_rock")])

    d = 0.2
    rig.anim("T_idle_walk", d, body(
        rig,
        legF={"r": [(0, 0, EIO), (d, -24)]},
        legB={"r": [(0, 0, EIO), (d, 24)]},
        hip={"t": [(0, 0, 0, EO), (0.1, 0, -4, EI), (d, 0, -1)]},
        torso={"r": [(0, 1, EIO), (d, 5)], "s": [(0, 1, 1, EO), (0.1, 1.04, 0.95, EI), (d, 1.03, 0.96)]},
        armF={"r": [(0, -60)]},
        armB={"r": [(0, 10, EIO), (d, -12)]},
        tool={"r": [(0, 160)]},
        head={"r": [(0, 0, EIO), (d, -3)]},
    ), with_glow(rig, d))

    d = 0.3
    rig.anim("T_walk_dig", d, body(
        rig,
        legF={"r": [(0, -24, EO), (d, -16)]},
        legB={"r": [(0, 24, EO), (d, 14)]},
        hip={"t": [(0, 0, -1, EO), (0.12, 0, -5, EIO), (d, 0, 0)]},
        torso={"r": [(0, 5, EIO), (d, -4)]},
        armF={"r": [(0, -60, EIO), (d, 60)]},
        armB={"r": [(0, -12, EIO), (d, 40)]},
        tool={"r": [(0, 160, EIO), (d, 10)]},
        head={"r": [(0, -3, EIO), (d, -4)]},
    ), with_glow(rig, d))

    # Puts the bag down: it slides off the back and is gone when the miner stands at rest.
    d = 0.35
    rig.anim("T_bag_idle", d, body(
        rig,
        legF={"r": [(0, -10, EIO), (d, 0)]},
        legB={"r": [(0, 10, EIO), (d, 0)]},
        hip={"t": [(0, 0, 0, EO), (0.15, 0, -5, EIO), (d, 0, 0)]},
        torso={"r": [(0, 12, EIO), (0.15, 16, EIO), (d, 1)]},
        armB={"r": [(0, 150, EI), (0.2, 40, EO), (d, 10)]},
        armF={"r": [(0, -60)]},
        tool={"r": [(0, 160)]},
        bag={"t": [(0, 0, 0, EI), (0.25, 12, -46)], "r": [(0, 0, EI), (0.25, -20)]},
        head={"r": [(0, 0, EIO), (0.15, 6, EIO), (d, 0)]},
    ), with_glow(rig, d, {"bag": {"attachment": ATT((0, "bag"), (d, None)),
                                  "color": COL((0, "#FFFFFF"), (0.2, "#FFFFFF", EI), (0.3, "#FFFFFF00"))}}))
    rig.write()


def front_tool(name):
    return {"tool": {"attachment": ATT((0, name))}, "tool_back": {"attachment": ATT((0, None))}}


# The flying rocks at the pick's impact: chips burst out in arcs and a dust puff grows and fades.
def draw_puff(p, colours=("#f0e4d0", "#e8d8c0", "#e0ccb0"), opacity=0.9):
    """A dust cloud of three blobs under one outline: the inked blobs first, the fills over them."""
    blobs = ((-16, 6, 26, 20, colours[1]), (14, 0, 30, 24, colours[0]), (0, 14, 34, 18, colours[2]))
    inner = Pen(p.svg, p.cx, p.cy, p.k)
    for x, y, rx, ry, _ in blobs:
        inner.ellipse(x, y, rx, ry, INK, width=2 * LINE)
    for x, y, rx, ry, c in blobs:
        inner.ellipse(x, y, rx, ry, c, stroke=None)
    p.add(f'<g opacity="{opacity}">{inner.text()}</g>')


def rock_hit_effect():
    rig = Rig("RockHitEffect", "RockHitEffect")
    rig.bone("root")
    rig.bone("puff", "root")
    rig.part("puff", 110, 90, (55, 45), draw_puff)
    rig.slot("puff", "puff", "puff")
    chips = [(-70, 60, 11, 1), (-40, 95, 9, 2), (-95, 20, 8, 3), (-20, 70, 7, 4), (-60, -10, 9, 5), (10, 55, 6, 6)]
    d = 0.45
    bones = {"puff": {"s": [(0, 0.3, 0.3, EO), (d, 1.4, 1.2)], "t": [(0, 0, 0, EO), (d, -10, 14)]}}
    slots = {"puff": {"color": COL((0, "#FFFFFFE0", EO), (d, "#FFFFFF00"))}}
    for i, (dx, dy, s, seed) in enumerate(chips):
        name = f"chip{i}"
        rig.bone(name, "root")
        colours = CASH if i % 3 == 2 else EARTH
        size = int(s * 2 + 14)
        rig.part(name, size, size, (size / 2, size / 2),
                 lambda p, s=s, seed=seed, c=colours: rock_chunk(p, 0, 0, s, c, seed, ink=0.7))
        rig.slot(name, name, name)
        # A ballistic arc: fast out, then falling.
        bones[name] = {"t": [(0, 0, 0, EO), (0.22, dx * 0.7, dy, EI), (d, dx, dy - 70)],
                       "r": [(0, 0), (d, (-1) ** i * 260)],
                       "s": [(0, 0.4, 0.4, EO), (0.08, 1, 1), (d, 0.8, 0.8)]}
        slots[name] = {"color": COL((0, "#FFFFFF"), (0.3, "#FFFFFF", EIO), (d, "#FFFFFF00"))}
    rig.anim("animation", d, tracks(**bones), slots)
    rig.write()


# ------------------------------------------------------------------------------------------------
# The warehouse transporter: the game sets the animation names by the skin's tier.
# ------------------------------------------------------------------------------------------------

def transporter():
    rig = Rig("Transporter", "Transporter")
    rig.seed = 10
    looks = worker_looks()
    humanoid(rig, looks, "cap", arms=(-8, 8), bag=True)

    def anim(name, d, bones, beats=1):
        # A walking transporter carries its load of ore on the back; standing, it has put it down.
        slots = {"bag": {"attachment": ATT((0, "bag"))}} if name.startswith("walk") else None
        rig.anim(name, d, bones, with_glow(rig, d, slots, beats=beats))

    anim("idle", 2.0, idle_motion(rig, 2.0))
    anim("walk", 0.6, walk_motion(rig, 0.6))
    # Rare: taps a foot while waiting, walks with a brisk swagger.
    d = 1.2
    anim("idle_rare", d, merge(idle_motion(rig, d, sway=3), body(
        rig, legF={"r": [(0, 0, EO), (0.15, -14, EI), (0.3, 0, EO), (0.45, -14, EI), (0.6, 0, EIO), (d, 0)]},
        head={"r": [(0, -2, EO), (0.15, 3, EI), (0.3, -2, EO), (0.45, 3, EI), (0.6, -2, EIO), (d, -2)]})))
    anim("walk_rare", 0.5, walk_motion(rig, 0.5, stride=26, bounce=7, swing=32, lean=3))
    # Epic: arms folded while waiting, a power walk with bent arms.
    anim("idle_epic", 2.0, idle_motion(rig, 2.0, armF=-95, armB=-80, sway=3.5), beats=2)
    d = 0.55
    walk = walk_motion(rig, d, stride=24, bounce=4, swing=0, lean=9)
    walk.update(body(rig, armF={"r": [(0, -40, EIO), (d / 2, 30, EIO), (d, -40)]},
                     armB={"r": [(0, 30, EIO), (d / 2, -40, EIO), (d, 30)]}))
    anim("walk_epic", d, walk, beats=2)
    # Legendary: floats above the floor and glides.
    anim("idle_legendary", 2.0, idle_motion(rig, 2.0, armF=-25, armB=25, hover=14), beats=2)
    anim("walk_legendary", 0.8, walk_motion(rig, 0.8, bounce=2, swing=10, lean=8, hover=12), beats=2)
    rig.write()


# ------------------------------------------------------------------------------------------------
# The elevator cabin with its operator; the trim follows the rarity tier, the operator the skin.
# ------------------------------------------------------------------------------------------------

CABIN_TRIM = {"common": WOOD, "rare": RARITY[1], "epic": RARITY[2], "legendary": GOLD}


def draw_cabin_back(trim):
    def draw(p):
        p.rect(-84, -214, 168, 214, 10, p.svg.lin("#5a4434", "#2e221a"))
        p.rect(-84, -214, 16, 214, 6, p.fill(trim), width=4)
        p.rect(68, -214, 16, 214, 6, p.fill(trim), width=4)
        p.path("M -60 -190 L 60 -190 M -60 -150 L 60 -150", "none", stroke="#6a5444", width=3, opacity=0.7)
    return draw


def draw_cabin_front(tier, trim):
    def draw(p):
        p.rect(-92, -76, 184, 76, 12, p.fill(trim))
        p.rect(-80, -66, 160, 12, 6, WHITE, stroke=None, opacity=0.35)
        p.path("M -92 -46 L 92 -46", "none", stroke=trim[2], width=4)
        if tier == "common":
            p.path("M -46 -46 L -46 -4 M 0 -46 L 0 -4 M 46 -46 L 46 -4", "none", stroke=trim[2], width=3)
        else:
            for x in (-78, -26, 26, 78):
                p.circle(x, -24, 4, p.fill(STEEL if tier != "legendary" else GOLD), width=3)
        if tier in ("epic", "legendary"):
            gem = RARITY[2] if tier == "epic" else ("#ffb0a8", "#ff3a3a", "#a01a1a")
            p.poly([(0, -42), (13, -26), (0, -10), (-13, -26)], p.fill(gem), width=4)
        p.rect(-100, -8, 200, 14, 5, p.fill(DARK_STEEL), width=4)
    return draw


def draw_roof(tier, trim):
    def draw(p):
        p.stroke("M 0 -70 L 0 -34", "#8e99a8", 6, inked=True)
        p.circle(0, -34, 11, "none", width=LINE)
        p.circle(0, -34, 11, "none", stroke="#a9b4c0", width=3)
        p.path("M -100 6 L -86 -22 L 86 -22 L 100 6 Z", p.fill(trim))
        p.rect(-106, 0, 212, 12, 5, p.fill(DARK_STEEL), width=4)
        if tier == "legendary":
            p.poly([(-30, -20), (-24, -48), (-10, -32), (0, -54), (10, -32), (24, -48), (30, -20)],
                   p.fill(GOLD), width=4)
        elif tier == "epic":
            p.poly([(-18, -20), (0, -40), (18, -20)], p.fill(RARITY[2]), width=4)
        lamp = "#fff6a0" if tier != "common" else "#ffd080"
        p.circle(-60, -8, 8, lamp, width=4)
    return draw


def elevator_cabin():
    rig = Rig("ElevatorCabin", "ElevatorCabin")
    rig.seed = 20
    looks = worker_looks()
    rig.bone("root")
    rig.bone("cabin", "root")
    rig.bone("roof", "cabin", y=214)
    for tier, trim in CABIN_TRIM.items():
        rig.part(f"back_{tier}", 180, 226, (90, 220), draw_cabin_back(trim))
        rig.part(f"front_{tier}", 216, 98, (108, 84), draw_cabin_front(tier, trim))
        rig.part(f"roof_{tier}", 226, 140, (113, 100), draw_roof(tier, trim))
    rig.slot("back", "cabin", "back_common")
    # Centred between the pillars: the waving arm and the cap stay inside the cabin, the glow round it.
    humanoid(rig, looks, "operator", arms=(-20, 10), parent="cabin", at=(0, 22))
    rig.slot("front", "cabin", "front_common")
    rig.slot("roof", "roof", "roof_common")
    for skin, look in looks.items():
        tier = look["tier"]
        rig.skins[skin]["slots"].update({"back": f"back_{tier}", "front": f"front_{tier}", "roof": f"roof_{tier}"})
    d = 1.3
    # The far arm waves, behind the head: the near one would cover the face in the narrow cabin.
    rig.anim("wave", d, merge(wave_motion(rig, d, arm="armB"),
                              tracks(cabin={"t": [(0, 0, 0, EO), (0.2, 0, 2, EIO), (d, 0, 0)]})),
             with_glow(rig, d))
    d = 2.4
    idle = idle_motion(rig, d, sway=3)
    idle.update(body(rig, head={"r": [(0, -3, EIO), (0.8, 6, EIO), (1.4, 6, EIO), (2.0, -3, EIO), (d, -3)]}))
    idle.update(tracks(cabin={"t": [(0, 0, 0, EIO), (d / 2, 0, 1.5, EIO), (d, 0, 0)]}))
    rig.anim("idle", d, idle, with_glow(rig, d))
    rig.write()


# ------------------------------------------------------------------------------------------------
# Managers: one skeleton per area, a skin per rank; the aura animations light the rank's colour.
# ------------------------------------------------------------------------------------------------

MANAGER_RANKS = ["1_junior", "2_senior", "3_executive"]
MANAGER_OUTFITS = [
    {"shirt": ("#c8a070", "#9a6e40", "#5a3a1e"), "pants": ("#a0a8b8", "#6e7888", "#3e4656"), "tie": None,
     "extra": "pocket", "prop": "clipboard"},
    {"shirt": ("#8ad4ff", "#3a93e0", "#1f5fa8"), "pants": ("#5a6a80", "#3a4658", "#1e2634"),
     "tie": ("#ff9a8a", "#e5493a", "#a12a20"), "extra": None, "prop": "megaphone"},
    {"shirt": ("#6a6a7a", "#3a3a48", "#1a1a24"), "pants": ("#4a4a58", "#2a2a34", "#141418"),
     "tie": ("#fff0a0", "#f0c030", "#a87a10"), "extra": "lapels", "prop": "cane"},
]
MANAGER_AREAS = {"ManagerShaft": "helmet", "ManagerElevator": "operator", "ManagerWarehouse": "cap"}


def draw_prop(kind):
    def draw(p):
        if kind == "clipboard":
            p.rect(-20, -6, 40, 52, 5, p.fill(WOOD))
            p.rect(-14, 2, 28, 38, 3, p.fill(("#ffffff", "#f3ead8", "#c9a878")), width=3)
            p.path("M -9 12 L 9 12 M -9 20 L 9 20 M -9 28 L 4 28", "none", stroke="#a89878", width=2.5)
            p.rect(-8, -10, 16, 8, 3, p.fill(STEEL), width=3)
        elif kind == "megaphone":
            # Held in the hand, short enough to end above the feet.
            p.poly([(-7, -4), (7, -4), (18, 30), (-18, 30)], p.fill(("#ff9a8a", "#e5493a", "#a12a20")))
            p.rect(-20, 27, 40, 9, 4, p.fill(("#ffffff", "#e2e2e2", "#a9a9a9")), width=4)
            p.rect(-6, -10, 12, 10, 3, p.fill(DARK_STEEL), width=3)
        else:
            # A walking cane whose tip stops at the floor line, not below it.
            p.stroke("M 0 -8 L 0 40", "#3a2416", 7, inked=True)
            p.circle(0, -10, 9, p.fill(GOLD), width=4)
            p.rect(-5, 37, 10, 7, 2, p.fill(GOLD), width=3)
    return draw


def draw_aura(colours):
    def draw(p):
        glow_fill = p.svg.radial(colours[0], colours[1], 0.9, 0.0)
        for i in range(10):
            a = math.tau * i / 10
            x1, y1 = 150 * math.cos(a - 0.09), 150 * math.sin(a - 0.09)
            x2, y2 = 150 * math.cos(a + 0.09), 150 * math.sin(a + 0.09)
            p.poly([(0, 0), (x1, y1), (x2, y2)], colours[0], stroke=None, opacity=0.28)
        p.add(f'<ellipse cx="{p.x(0):.1f}" cy="{p.y(0):.1f}" rx="120" ry="135" fill="{glow_fill}"/>')
        p.add(f'<ellipse cx="{p.x(0):.1f}" cy="{p.y(12):.1f}" rx="96" ry="20" fill="none" '
              f'stroke="{colours[0]}" stroke-width="6" opacity="0.7"/>')
        for x, y, r in ((-90, -80, 12), (96, -40, 9), (-70, 60, 8), (80, 88, 11)):
            sparkle(p, x, y, r, colours[0], width=2)
    return draw


def manager(name, hat, seed):
    rig = Rig(name, name)
    rig.seed = seed
    looks = {}
    for i, rank in enumerate(MANAGER_RANKS):
        o = MANAGER_OUTFITS[i]
        looks[rank] = {"skin": ZOMBIE if i != 1 else ("#d0ec9c", "#9ad06a", "#52903e"), "shirt": o["shirt"],
                       "hat": None, "pants": o["pants"], "boots": BOOT if i < 2 else ("#6a6a7a", "#2a2a34", "#141418"),
                       "tier": "common", "extra": o["extra"], "tie": o["tie"], "seed": i}
        # Bosses by their hats: the junior keeps the area's work hat, the senior a bowler, the executive a
        # top hat (which needs room above the head).
        if i == 1:
            looks[rank]["hat_kind"] = "bowler"
        elif i == 2:
            looks[rank]["hat_kind"] = "tophat"
            looks[rank]["head_room"] = 36
    rig.bone("root")
    humanoid(rig, looks, hat, arms=(-8, 14), parent="root")
    rig.bone("prop", "armB", y=-40)
    for kind in ("clipboard", "megaphone", "cane"):
        rig.part(kind, 60, 90, (30, 22), draw_prop(kind))
    arm_b = next(i for i, s in enumerate(rig.slots) if s["name"] == "armB")
    rig.slots.insert(arm_b + 1, {"name": "prop", "bone": "prop", "attachment": "clipboard"})
    for i, rank in enumerate(MANAGER_RANKS):
        rig.skins[rank]["slots"]["prop"] = MANAGER_OUTFITS[i]["prop"]
    auras = {"jun": RANK[0], "sen": RANK[1], "exe": RANK[2]}
    for key, colours in auras.items():
        rig.part(f"aura_{key}", 330, 330, (165, 165), draw_aura(colours))

    d_idle, d_wave = 2.0, 1.3
    idle = idle_motion(rig, d_idle)
    idle.update(body(rig, head={"r": [(0, -6, EIO), (1.0, -2, EIO), (d_idle, -6)]}))
    wave = wave_motion(rig, d_wave)
    rig.anim("idle", d_idle, idle)
    rig.anim("wave", d_wave, wave)
    for key in auras:
        aura_slot = {"glow": {"attachment": ATT((0, f"aura_{key}")), "color": pulse(d_idle, 0.7, 1.0, 2)}}
        rig.anim(f"{key}_aura_idle", d_idle,
                 merge(idle, tracks(aura={"r": [(0, 0), (d_idle, 36)],
                                          "s": [(0, 0.95, 0.95, EIO), (d_idle / 2, 1.05, 1.05, EIO),
                                                (d_idle, 0.95, 0.95)]})), aura_slot)
        burst = {"glow": {"attachment": ATT((0, f"aura_{key}")),
                          "color": COL((0, alpha(0.5), EO), (0.3, alpha(1.0), EIO), (d_wave, alpha(0.75)))}}
        rig.anim(f"{key}_aura_wave", d_wave,
                 merge(wave, tracks(aura={"r": [(0, 0), (d_wave, 24)],
                                          "s": [(0, 0.8, 0.8, EO), (0.3, 1.15, 1.15, EIO), (d_wave, 1, 1)]})), burst)
    rig.write()


# ------------------------------------------------------------------------------------------------
# Storage piles at the top of the elevator, one per continent; ore chunks roll off towards the
# warehouse (+x) while transporters load.
# ------------------------------------------------------------------------------------------------

PILE_LOOKS = {
    "Grass": {"heap": EARTH, "ore": CASH, "anim": "animation"},
    "Sand": {"heap": SAND, "ore": ("#ffd9a0", "#f0a640", "#b86a16"), "anim": "material out"},
    "Sakura": {"heap": ("#e8c0c8", "#b88a94", "#7a5560"), "ore": ("#ffe0e4", "#f7a8b8", "#c8607c"),
               "anim": "material_out"},
}
PILE_CHUNKS = [(-40, 62, 16), (-8, 74, 18), (26, 64, 15), (52, 44, 13), (-62, 38, 13), (6, 50, 14)]


def draw_heap(heap, ore):
    def draw(p):
        p.path("M -96 0 Q -90 -40 -50 -62 Q -6 -86 40 -66 Q 84 -46 96 0 Z", p.fill(heap))
        for x, y, r, seed in ((-60, -14, 10, 1), (-24, -30, 12, 2), (20, -20, 11, 3), (58, -12, 9, 4),
                              (-4, -56, 9, 5), (40, -44, 8, 6)):
            rock_chunk(p, x, y, r, ore if seed % 2 else heap, seed, ink=0.5)
        p.path("M -70 -30 Q -40 -64 4 -72", "none", stroke=WHITE, width=5, opacity=0.3)
    return draw


def storage_pile(continent):
    look = PILE_LOOKS[continent]
    rig = Rig(f"StoragePile{continent}", f"StoragePile{continent}")
    rig.bone("root")
    rig.bone("heap", "root")
    rig.part("heap", 204, 100, (102, 92), draw_heap(look["heap"], look["ore"]))
    rig.slot("heap", "heap", "heap")
    for i, (x, y, r) in enumerate(PILE_CHUNKS):
        rig.bone(f"chunk{i}", "heap", x=x, y=y)
        size = 2 * r + 16
        rig.part(f"chunk{i}", size, size, (size / 2, size / 2),
                 lambda p, r=r, i=i: rock_chunk(p, 0, 0, r, look["ore"] if i % 2 == 0 else look["heap"], 11 + i))
        rig.slot(f"chunk{i}", f"chunk{i}", f"chunk{i}")
    rig.part("sparkle", 40, 40, (20, 20), lambda p: sparkle(p, 0, 0, 14))
    for i, (x, y) in enumerate(((-30, 70), (36, 56))):
        rig.bone(f"sparkle{i}", "heap", x=x, y=y)
        rig.slot(f"sparkle{i}", f"sparkle{i}", "sparkle")
    d = 2.0
    b = {"heap": {"s": [(0, 1, 1, EIO), (d / 2, 1.006, 1.012, EIO), (d, 1, 1)]}}
    for i in range(2):
        t0 = 0.3 + i * 0.9
        b[f"sparkle{i}"] = {"s": [(0, 0, 0), (t0, 0, 0, EO), (t0 + 0.25, 1, 1, EI), (t0 + 0.5, 0, 0), (d, 0, 0)],
                            "r": [(0, 0), (d, 90)]}
    rig.anim("idle", d, tracks(**b))
    # Loading: the top chunks tumble off to the right one after another, and come back on the heap.
    d = 0.8
    b = {"heap": {"s": [(0, 1, 1, EO), (0.2, 1.02, 0.96, EIO), (0.4, 1, 1, EO), (0.6, 1.02, 0.97, EIO), (d, 1, 1)]}}
    slots = {}
    for i in range(4):
        x, y, r = PILE_CHUNKS[i]
        t0 = i * 0.1
        dx, dy = 100 - x, -y + 6
        keys = [(0, 0, 0)]
        if t0 > 0:
            keys.append((t0, 0, 0, EI))
        else:
            keys[0] = (0, 0, 0, EI)
        keys += [(t0 + 0.4, dx, dy), (d, dx, dy)]
        b[f"chunk{i}"] = {"t": keys, "r": [(0, 0), (t0, 0), (t0 + 0.4, -200), (d, -200)]}
        slots[f"chunk{i}"] = {"color": COL((0, "#FFFFFF"), (t0 + 0.28, "#FFFFFF", EIO), (t0 + 0.4, "#FFFFFF00"),
                                           (d, "#FFFFFF00"))}
    b["sparkle0"] = {"s": [(0, 0, 0)]}
    b["sparkle1"] = {"s": [(0, 0, 0)]}
    rig.anim(look["anim"], d, tracks(**b), slots)
    rig.write()


# ------------------------------------------------------------------------------------------------
# Rock decorations of a mine shaft: skins "1" to "6" show a richer face with each level look.
# ------------------------------------------------------------------------------------------------

COAL = ("#6a6a72", "#3a3a42", "#1e1e24")


def draw_rocks(rich):
    def draw(p):
        base = EARTH if not rich else ("#e0b884", "#b07a48", "#6b4325")
        rock_chunk(p, 30, -34, 34, shade(base, 0.85), 3)
        rock_chunk(p, -26, -30, 40, base, 1)
        rock_chunk(p, 4, -16, 28, base, 2)
        if rich:
            p.path("M -50 -40 Q -20 -30 0 -46 Q 24 -60 52 -44", "none", stroke=CASH[1], width=5)
    return draw


def rock_decoration():
    rig = Rig("RockDecoration", "RockDecoration")
    rig.bone("root")
    rig.bone("glow", "root", y=40)
    rig.part("rocks", 160, 90, (80, 84), draw_rocks(False))
    rig.part("rocks_rich", 160, 90, (80, 84), draw_rocks(True))
    rig.part("coal", 40, 40, (20, 20), lambda p: rock_chunk(p, 0, 0, 12, COAL, 21, ink=0.7))
    rig.part("gold", 40, 40, (20, 20), lambda p: rock_chunk(p, 0, 0, 11, CASH, 22, ink=0.7))
    rig.part("gem", 40, 56, (20, 44), lambda p: crystal(p, 0, 0, 36, GEM, ink=0.7))
    rig.part("gem_big", 90, 90, (45, 80), lambda p: (crystal(p, -16, 0, 50, PURPLE, -18, 0.8),
                                                      crystal(p, 18, 0, 44, PURPLE, 20, 0.8),
                                                      crystal(p, 0, 0, 70, RARITY[2], 0, 0.8)))
    rig.part("glow", 200, 170, (100, 85), draw_glow("#d070ff", 95, 80, 0))
    rig.part("sparkle", 36, 36, (18, 18), lambda p: sparkle(p, 0, 0, 12))
    spots = {"ore0": (-44, 40), "ore1": (36, 50), "ore2": (-6, 30), "ore3": (50, 26),
             "gem0": (-30, 46), "gem1": (24, 40), "big": (2, 46), "sp0": (-40, 74), "sp1": (40, 68)}
    for name, (x, y) in spots.items():
        rig.bone(name, "root", x=x, y=y)
    rig.slot("glow", "glow")
    rig.slot("rocks", "root", "rocks")
    for name in ("ore0", "ore1", "ore2", "ore3", "big", "gem0", "gem1", "sp0", "sp1"):
        rig.slot(name, name)
    looks = {
        "1": {},
        "2": {"ore0": "coal", "ore1": "coal"},
        "3": {"ore0": "coal", "ore1": "gold", "ore2": "gold"},
        "4": {"ore0": "gold", "ore1": "gold", "ore2": "coal", "gem0": "gem"},
        "5": {"ore0": "gold", "ore1": "gold", "ore3": "gold", "gem0": "gem", "gem1": "gem", "sp0": "sparkle"},
        "6": {"rocks": "rocks_rich", "ore0": "gold", "ore1": "gold", "ore3": "gold", "gem0": "gem", "gem1": "gem",
              "big": "gem_big", "glow": "glow", "sp0": "sparkle", "sp1": "sparkle"},
    }
    for name, slots in looks.items():
        rig.skin(name, slots=slots or None)
    d = 3.0
    b = {"sp0": {"s": [(0, 0, 0), (0.4, 0, 0, EO), (0.7, 1, 1, EI), (1.0, 0, 0), (d, 0, 0)], "r": [(0, 0), (d, 120)]},
         "sp1": {"s": [(0, 0, 0), (1.6, 0, 0, EO), (1.9, 1, 1, EI), (2.2, 0, 0), (d, 0, 0)], "r": [(0, 0), (d, -120)]},
         "big": {"s": [(0, 1, 1, EIO), (d / 2, 1.03, 1.05, EIO), (d, 1, 1)]},
         "gem0": {"s": [(0, 1, 1, EIO), (1.0, 1.04, 1.06, EIO), (2.0, 1, 1)]}}
    rig.anim("idle", d, tracks(**b), {"glow": {"color": pulse(d, 0.5, 1.0)},
                                      "gem1": {"color": pulse(d, 0.85, 1.0, 2)}})
    rig.write()


# ------------------------------------------------------------------------------------------------
# Build effects: the dust and sparkles of a new shaft, the rock burst of a revealed tier.
# ------------------------------------------------------------------------------------------------

def draw_star(colours=GOLD):
    def draw(p):
        from artlib import star_points
        p.poly(star_points(0, 0, 16, 7), p.fill(colours), width=4)
    return draw


def draw_plank(p):
    p.rect(-26, -7, 52, 14, 3, p.fill(WOOD), width=4)
    p.path("M -18 0 L 16 0", "none", stroke=WOOD[2], width=2.5)


def draw_flash(p):
    p.add(f'<ellipse cx="{p.x(0):.1f}" cy="{p.y(0):.1f}" rx="118" ry="118" '
          f'fill="{p.svg.radial("#fff8e0", "#ffe080", 1.0, 0.0)}"/>')


def shaft_build_effect():
    rig = Rig("ShaftBuildEffect", "ShaftBuildEffect")
    rig.bone("root")
    rig.part("puff", 110, 90, (55, 45), lambda p: draw_puff(p, ("#f0dcc0", "#e0c8a4", "#d4b890"), 0.95))
    rig.part("plank", 64, 26, (32, 13), draw_plank)
    rig.part("star", 40, 40, (20, 20), draw_star())
    d = 1.2
    b, slots = {}, {}
    puffs = [(-120, 10, 0.0), (110, 14, 0.05), (-50, 40, 0.1), (60, 46, 0.12), (0, 20, 0.02)]
    for i, (dx, dy, t0) in enumerate(puffs):
        name = f"puff{i}"
        rig.bone(name, "root", x=dx * 0.2, y=10)
        rig.slot(name, name, "puff")
        b[name] = {"t": [(0, 0, 0), (t0, 0, 0, EO), (d, dx, dy)],
                   "s": [(0, 0.2, 0.2), (t0, 0.2, 0.2, EO), (0.6, 1.3, 1.1, EIO), (d, 1.6, 1.3)]}
        slots[name] = {"color": COL((0, "#FFFFFF00"), (t0, "#FFFFFFF0", EIO), (0.6, "#FFFFFFD0", EI), (d, "#FFFFFF00"))}
    for i, (dx, dy, spin) in enumerate(((-90, 130, 300), (80, 150, -260))):
        name = f"plank{i}"
        rig.bone(name, "root", y=20)
        rig.slot(name, name, "plank")
        b[name] = {"t": [(0, 0, 0, EO), (0.5, dx * 0.7, dy, EI), (d, dx, dy - 120)], "r": [(0, 0), (d, spin)]}
        slots[name] = {"color": COL((0, "#FFFFFF"), (0.8, "#FFFFFF", EIO), (d, "#FFFFFF00"))}
    for i, (x, y, t0) in enumerate(((-80, 90, 0.15), (70, 110, 0.3), (-20, 140, 0.45), (100, 60, 0.55),
                                    (-110, 50, 0.65))):
        name = f"star{i}"
        rig.bone(name, "root", x=x, y=y)
        rig.slot(name, name, "star")
        b[name] = {"s": [(0, 0, 0), (t0, 0, 0, EO), (t0 + 0.2, 1.2, 1.2, EIO), (t0 + 0.45, 0, 0), (d, 0, 0)],
                   "r": [(0, 0), (d, 180)]}
    rig.anim("animation", d, tracks(**b), slots)
    rig.write()


def tier_build_effect():
    rig = Rig("TierBuildEffect", "TierBuildEffect")
    rig.bone("root")
    rig.bone("flash", "root")
    rig.part("flash", 240, 240, (120, 120), draw_flash)
    rig.slot("flash", "flash", "flash")
    rig.part("ring", 220, 80, (110, 40), lambda p: p.ellipse(0, 0, 100, 30, "none", stroke="#f0dcc0", width=12,
                                                               opacity=0.9))
    rig.bone("ring", "root", y=-10)
    rig.slot("ring", "ring", "ring")
    d = 1.0
    b = {"flash": {"s": [(0, 0.2, 0.2, EO), (0.15, 1.2, 1.2, EIO), (d, 1.5, 1.5)]},
         "ring": {"s": [(0, 0.1, 0.1, EO), (d, 1.8, 1.6)]}}
    slots = {"flash": {"color": COL((0, "#FFFFFFFF"), (0.15, "#FFFFFFFF", EI), (0.5, "#FFFFFF00"))},
             "ring": {"color": COL((0, "#FFFFFFFF", EIO), (0.7, "#FFFFFF80", EI), (d, "#FFFFFF00"))}}
    chunks = [(-160, 90, 22, 1), (150, 110, 20, 2), (-80, 170, 18, 3), (70, 180, 16, 4), (-200, 20, 15, 5),
              (200, 30, 17, 6), (0, 200, 14, 7)]
    for i, (dx, dy, r, seed) in enumerate(chunks):
        name = f"rock{i}"
        size = 2 * r + 16
        rig.part(name, size, size, (size / 2, size / 2), lambda p, r=r, seed=seed: rock_chunk(p, 0, 0, r, EARTH, seed))
        rig.bone(name, "root")
        rig.slot(name, name, name)
        b[name] = {"t": [(0, 0, 0, EO), (0.45, dx * 0.75, dy, EI), (d, dx, dy - 160)],
                   "r": [(0, 0), (d, (-1) ** i * 320)], "s": [(0, 0.3, 0.3, EO), (0.1, 1, 1)]}
        slots[name] = {"color": COL((0, "#FFFFFF"), (0.7, "#FFFFFF", EIO), (d, "#FFFFFF00"))}
    rig.anim("animation", d, tracks(**b), slots)
    rig.write()


# ------------------------------------------------------------------------------------------------
# Continent decorations beside the warehouse: a leafy tree, a palm with a cactus, a cherry tree.
# ------------------------------------------------------------------------------------------------

TRUNK = ("#c08a5a", "#8a5a32", "#5a3a1e")
BLOSSOM = ("#fff0f6", "#ffc0da", "#d98aae")


def draw_trunk(kind):
    def draw(p):
        if kind == "palm":
            p.path("M -12 0 Q -4 -110 22 -200 L 36 -196 Q 14 -110 14 0 Z", p.fill(("#e0b070", "#b08040", "#6a4a20")))
            for y in range(-20, -190, -28):
                x = 1 + (-y) * 0.12
                p.path(f"M {x - 12} {y} Q {x} {y + 8} {x + 14} {y}", "none", stroke="#6a4a20", width=3)
        else:
            p.path("M -20 0 Q -12 -60 -14 -120 L -40 -160 L -30 -168 L -6 -136 L 4 -180 L 16 -176 L 12 -126 "
                   "L 34 -150 L 42 -142 L 16 -108 Q 14 -60 22 0 Z", p.fill(TRUNK))
            p.path("M -4 -20 Q -2 -60 -4 -100", "none", stroke=TRUNK[2], width=3)
    return draw


def draw_clump(colours, r, seed, flowers=None):
    def draw(p):
        rnd = random.Random(seed)
        pts = []
        for k in range(9):
            a = math.tau * k / 9
            pts.append((math.cos(a) * r, math.sin(a) * r * 0.8))
        d = "M " + " ".join(
            f"Q {pts[k][0] * 1.25 + rnd.uniform(-4, 4):.1f} {pts[k][1] * 1.25:.1f} {(pts[k][0] + pts[(k + 1) % 9][0]) / 2:.1f} "
            f"{(pts[k][1] + pts[(k + 1) % 9][1]) / 2:.1f}" for k in range(9))
        start = f"{(pts[8][0] + pts[0][0]) / 2:.1f} {(pts[8][1] + pts[0][1]) / 2:.1f} "
        p.path("M " + start + d[2:] + " Z", p.fill(colours))
        p.path(f"M {-r * 0.6} {-r * 0.3} Q {-r * 0.3} {-r * 0.75} {r * 0.2} {-r * 0.7}", "none", stroke=WHITE,
               width=5, opacity=0.35)
        if flowers:
            for k in range(5):
                x, y = rnd.uniform(-r * 0.6, r * 0.6), rnd.uniform(-r * 0.5, r * 0.4)
                p.circle(x, y, 5, flowers, width=2.5)
    return draw


def draw_frond(p):
    # A filled leaf with a lobed lower edge and a midrib, like the other filled shapes.
    p.path("M 0 0 Q 40 -36 100 -8 L 90 0 L 84 -4 L 76 8 L 68 -1 L 58 12 L 50 1 L 40 14 L 32 3 L 22 12 "
           "L 16 3 Q 8 6 0 0 Z", p.fill(GRASS))
    p.path("M 4 -2 Q 44 -22 94 -8", "none", stroke=GRASS[2], width=3)


def draw_cactus(p):
    c = ("#a8e07a", "#5fa84a", "#2e6a2a")
    p.rect(-14, -96, 28, 96, 14, p.fill(c))
    p.path("M -14 -50 L -30 -50 Q -36 -50 -36 -58 L -36 -76", "none", stroke=INK, width=22)
    p.path("M -14 -50 L -30 -50 Q -36 -50 -36 -58 L -36 -76", "none", stroke=c[1], width=12)
    p.path("M 14 -36 L 28 -36 Q 34 -36 34 -44 L 34 -64", "none", stroke=INK, width=22)
    p.path("M 14 -36 L 28 -36 Q 34 -36 34 -44 L 34 -64", "none", stroke=c[1], width=12)
    p.path("M -4 -84 L -4 -10 M 5 -80 L 5 -14", "none", stroke=c[2], width=2.5)
    p.circle(0, -100, 7, "#ff8ab0", width=3)


def draw_petal(p):
    p.path("M 0 -9 Q 9 -4 0 9 Q -9 -4 0 -9 Z", p.fill(BLOSSOM), width=2.5)


def draw_bush(colours, flowers):
    def draw(p):
        draw_clump(colours, 34, 77, flowers)(p)
    return draw


def continent_decoration(continent):
    rig = Rig(f"ContinentDecoration{continent}", f"ContinentDecoration{continent}")
    rig.bone("root")
    d = 3.0
    b, slots = {}, {}

    def sway(name, amount, phase):
        """A gentle back-and-forth turn, started `phase` of a cycle late so parts move out of step."""
        shift = phase * d
        out = sorted((((t + shift) % d, v, EIO) for t, v in ((0, 0), (d / 4, amount), (d / 2, 0), (3 * d / 4, -amount))),
                     key=lambda k: k[0])
        # The value at 0 and at the end continue the cycle between the last and the first key.
        span = out[0][0] + d - out[-1][0]
        mid = out[-1][1] + (out[0][1] - out[-1][1]) * ((d - out[-1][0]) / span if span else 0)
        if out[0][0] > 0:
            out.insert(0, (0, mid, EIO))
        out.append((d, out[0][1]))
        b[name] = {"r": out}

    if continent == "Sand":
        rig.bone("trunk", "root", x=-30)
        rig.part("trunk", 90, 214, (30, 206), draw_trunk("palm"))
        rig.bone("crown", "trunk", x=30, y=198)
        rig.slot("trunk", "trunk", "trunk")
        rig.part("frond", 112, 56, (8, 36), draw_frond)
        for k, angle in enumerate((160, 120, 60, 20, -20, 200)):
            rig.bone(f"frond{k}", "crown", rotation=angle)
            rig.slot(f"frond{k}", f"frond{k}", "frond")
            sway(f"frond{k}", 4 + k % 2 * 2, k * 0.15)
        rig.part("coconuts", 60, 40, (30, 14), lambda p: (p.circle(-12, 4, 11, p.fill(TRUNK)),
                                                          p.circle(10, 6, 11, p.fill(TRUNK))))
        rig.slot("coconuts", "crown", "coconuts")
        rig.bone("cactus", "root", x=90)
        rig.part("cactus", 90, 124, (45, 116), draw_cactus)
        rig.slot("cactus", "cactus", "cactus")
        b["cactus"] = {"s": [(0, 1, 1, EIO), (d / 2, 1.02, 0.98, EIO), (d, 1, 1)]}
        b["trunk"] = {"r": [(0, 0, EIO), (d / 2, -1.5, EIO), (d, 0)]}
    else:
        leaf = GRASS if continent == "Grass" else BLOSSOM
        flowers = "#fff3a0" if continent == "Grass" else "#f58ab8"
        rig.bone("trunk", "root")
        rig.part("trunk", 110, 196, (52, 188), draw_trunk("tree"))
        rig.slot("trunk", "trunk", "trunk")
        clumps = [(-40, 160, 52, 1), (44, 150, 48, 2), (0, 200, 60, 3)]
        for k, (x, y, r, seed) in enumerate(clumps):
            name = f"clump{k}"
            rig.bone(name, "trunk", x=x, y=y)
            size = int(2.6 * r) + 16
            rig.part(name, size, size, (size / 2, size / 2), draw_clump(leaf, r, seed, flowers))
            rig.slot(name, name, name)
            sway(name, 3, k * 0.3)
        b["trunk"] = {"r": [(0, 0, EIO), (d / 2, -1.2, EIO), (d, 0)]}
        rig.bone("bush", "root", x=100, y=20)
        rig.part("bush", 110, 100, (55, 60), draw_bush(GRASS if continent == "Grass" else ("#c0e890", "#7ac050",
                                                                                           "#3e7a2a"),
                                                       "#ff8ab0" if continent == "Grass" else BLOSSOM[1]))
        rig.slot("bush", "bush", "bush")
        b["bush"] = {"s": [(0, 1, 1, EIO), (d / 2, 1.03, 0.97, EIO), (d, 1, 1)]}
        if continent == "Sakura":
            rig.part("petal", 24, 24, (12, 12), draw_petal)
            # Petals drift down one after another, each over two seconds.
            for k, (x, t0, drift) in enumerate(((-60, 0.0, 40), (30, 0.35, -30), (-10, 0.7, 50), (70, 1.0, -20))):
                name = f"petal{k}"
                rig.bone(name, "root", x=x, y=200)
                rig.slot(name, name, "petal")
                fall = [(0, 0, 0), (t0, 0, 0, EIO), (t0 + 2.0, drift, -180), (d, drift, -180)]
                b[name] = {"t": fall, "r": [(0, 0), (t0, 0), (t0 + 2.0, 360 if drift > 0 else -360)]}
                slots[name] = {"color": COL((0, "#FFFFFF00"), (t0, "#FFFFFF00", EIO), (t0 + 0.3, "#FFFFFF"),
                                            (t0 + 1.6, "#FFFFFF", EI), (t0 + 2.0, "#FFFFFF00"))}
    rig.anim("idle", d, tracks(**b), slots)
    rig.write()


# ------------------------------------------------------------------------------------------------
# The gift mole: pops from its mound in a miner's helmet, looks about and blinks.
# ------------------------------------------------------------------------------------------------

FUR = ("#b08a6a", "#7a5a40", "#4a3424")


def draw_mole_body(p):
    p.path("M -34 0 Q -40 -60 0 -62 Q 40 -60 34 0 Z", p.fill(FUR))
    p.path("M -18 0 Q -20 -36 0 -38 Q 20 -36 18 0 Z", p.fill(("#e8cfb0", "#d0b090", "#8a6a4a")), width=4)


def draw_mole_head(p):
    p.ellipse(0, -30, 36, 32, p.fill(FUR))
    p.ellipse(-22, -20, 12, 9, p.fill(("#e8cfb0", "#d0b090", "#8a6a4a")), width=4)
    p.circle(-32, -22, 7, p.fill(("#ffb0c0", "#f07090", "#a03050")), width=4)
    p.path("M -26 -10 Q -20 -6 -14 -10", "none", stroke=INK, width=3)
    # Miner's helmet with a lamp.
    p.path("M -34 -44 Q -34 -72 0 -72 Q 34 -72 34 -44 Z", p.fill(("#fff08a", "#ffd21f", "#c99a12")))
    p.rect(-40, -48, 80, 9, 4, "#c99a12")
    p.rect(-8, -70, 16, 13, 4, p.fill(("#ffffff", "#d8e8f0", "#8aa0b0")), width=4)
    p.circle(0, -64, 4, "#fff6a0", stroke=None)


def draw_mole_eyes(open_eyes):
    def draw(p):
        for x in (-14, 6):
            if open_eyes:
                p.circle(x, 0, 6, WHITE, width=3)
                p.circle(x - 1.5, 0.5, 3, INK, stroke=None)
            else:
                p.path(f"M {x - 6} 0 Q {x} 4 {x + 6} 0", "none", stroke=INK, width=3)
    return draw


def draw_mound(p):
    p.path("M -64 0 Q -60 -30 -30 -34 Q 0 -22 30 -34 Q 60 -30 64 0 Z", p.fill(EARTH))
    for x, y, r, seed in ((-40, -14, 7, 1), (10, -10, 6, 2), (42, -18, 6, 3)):
        rock_chunk(p, x, y, r, shade(EARTH, 0.8), seed, ink=0.5)


def draw_paw(p):
    p.ellipse(0, 0, 12, 9, p.fill(("#ffd0d8", "#f0a0b0", "#b05a70")), width=4)
    p.path("M -6 -6 L -6 -10 M 0 -7 L 0 -11 M 6 -6 L 6 -10", "none", stroke=INK, width=2.5)


def mole():
    rig = Rig("Mole", "Mole")
    rig.bone("root")
    rig.bone("body", "root", y=18)
    rig.bone("head", "body", y=50)
    rig.bone("pawF", "body", x=-26, y=22)
    rig.bone("pawB", "body", x=22, y=24)
    rig.part("hole", 130, 40, (65, 20), lambda p: p.ellipse(0, 0, 58, 14, "#2e221a", width=4))
    rig.part("body", 84, 72, (42, 66), draw_mole_body)
    rig.part("head", 90, 86, (46, 78), draw_mole_head)
    rig.part("eyes", 40, 20, (20, 10), draw_mole_eyes(True))
    rig.part("eyes_closed", 40, 20, (20, 10), draw_mole_eyes(False))
    rig.part("paw", 32, 30, (16, 16), draw_paw)
    rig.part("mound", 136, 44, (68, 40), draw_mound)
    rig.bone("eyes", "head", x=-6, y=36)
    rig.bone("mound", "root", y=4)
    rig.slot("hole", "root", "hole")
    rig.slot("body", "body", "body")
    rig.slot("pawB", "pawB", "paw", color="#C8C8C8")
    rig.slot("head", "head", "head")
    rig.slot("eyes", "eyes", "eyes")
    rig.slot("mound", "mound", "mound")
    rig.slot("pawF", "pawF", "paw")
    d = 2.0
    rig.anim("idle", d, tracks(
        body={"t": [(0, 0, 0, EO), (0.25, 0, 8, EIO), (0.5, 0, 2, EIO), (1.0, 0, 6, EIO), (1.5, 0, 1, EIO), (d, 0, 0)],
              "s": [(0, 1.05, 0.95, EO), (0.25, 0.97, 1.04, EIO), (0.6, 1, 1)]},
        head={"r": [(0, 0, EIO), (0.5, 10, EIO), (0.9, 10, EIO), (1.3, -10, EIO), (1.7, -10, EIO), (d, 0)]},
        pawF={"r": [(0, 0, EIO), (0.3, -25, EIO), (0.5, 0, EIO), (0.7, -25, EIO), (0.9, 0)],
              "t": [(0, 0, 0, EIO), (0.3, 0, 6, EIO), (0.5, 0, 0)]},
        pawB={"r": [(0, 0, EIO), (0.4, 20, EIO), (0.8, 0)]},
    ), {"eyes": {"attachment": ATT((0, "eyes"), (1.1, "eyes_closed"), (1.22, "eyes"))}})
    rig.write()


# ------------------------------------------------------------------------------------------------
# The tutorial's guide: an old zombie foreman shown as a bust beside the speech bubble.
# ------------------------------------------------------------------------------------------------

GUIDE_LOOK = {"skin": ("#d0e8a8", "#9ac878", "#5a8a48"), "shirt": ("#ffc48a", "#ff8a2b", "#c2561a"),
              "hat": ("#ffffff", "#e8eef2", "#8aa0b0")}


def draw_guide_body(p):
    shirt = GUIDE_LOOK["shirt"]
    p.path("M -80 0 Q -84 -70 -50 -96 Q 0 -112 50 -96 Q 84 -70 80 0 Z", p.fill(shirt))
    p.path("M -30 -100 L 0 -60 L 30 -100", "none", stroke=shirt[2], width=5)
    p.path("M -56 -94 L -48 0 M 56 -94 L 48 0", "none", stroke="#5a3a24", width=10)
    p.rect(-30, -58, 22, 18, 4, p.fill(shade(shirt, 0.85)), width=4)
    p.path("M -60 -80 Q -70 -50 -66 -20", "none", stroke=WHITE, width=6, opacity=0.3)


def draw_guide_head(mouth_open):
    def draw(p):
        def inner(q):
            zombie_head(q, 0, -52, 1.5, skin=GUIDE_LOOK["skin"], hat="helmet", hat_colours=GUIDE_LOOK["hat"],
                        eye_seed=7, mouth=False)
        mirrored(p, inner)
        # Bushy white moustache above the mouth.
        p.path("M -34 -22 Q -20 -36 0 -26 Q 20 -36 34 -22 Q 20 -16 0 -20 Q -20 -16 -34 -22 Z",
               p.fill(("#ffffff", "#e8e8e8", "#a0a0a0")), width=4)
    return draw


def draw_guide_mouth(open_mouth):
    def draw(p):
        if open_mouth:
            p.path("M -16 0 Q 0 -4 16 0 Q 12 22 0 22 Q -12 22 -16 0 Z", "#5a2a2a", width=4)
            p.path("M -6 14 Q 0 18 6 14", "none", stroke="#e07070", width=4)
        else:
            p.path("M -14 2 Q 0 8 14 2", "none", stroke=INK, width=4)
    return draw


def guide():
    rig = Rig("Guide", "Guide")
    rig.setup = {"armF": -20, "armB": 0}
    rig.bone("root")
    rig.bone("torso", "root")
    rig.bone("head", "torso", y=96)
    rig.bone("mouth", "head", y=14)
    rig.bone("armF", "torso", x=-58, y=70, rotation=-20)
    rig.part("body", 180, 130, (90, 118), draw_guide_body)
    rig.part("head", 170, 200, (85, 170), draw_guide_head(False))
    rig.part("mouth_closed", 44, 34, (22, 6), draw_guide_mouth(False))
    rig.part("mouth_open", 44, 34, (22, 6), draw_guide_mouth(True))
    look = dict(GUIDE_LOOK, tier="common", pants=WOOD, boots=BOOT)
    rig.part("arm", 56, 110, (28, 22), lambda p: (p.rect(-12, 26, 24, 40, 10, p.fill(look["skin"])),
                                                    p.circle(0, 74, 16, p.fill(look["skin"])),
                                                    p.path("M -6 62 L -6 70 M 2 62 L 2 72", "none",
                                                           stroke=look["skin"][2], width=3),
                                                    p.rect(-17, -16, 34, 48, 15, p.fill(look["shirt"]))))
    rig.slot("body", "torso", "body")
    rig.slot("head", "head", "head")
    rig.slot("mouth", "mouth", "mouth_closed")
    rig.slot("armF", "armF", "arm")
    d = 2.4
    rig.anim("idle", d, body(
        rig,
        torso={"s": [(0, 1, 1, EIO), (d / 2, 0.99, 1.02, EIO), (d, 1, 1)]},
        head={"r": [(0, -2, EIO), (d / 2, 3, EIO), (d, -2)]},
        armF={"r": [(0, -20, EIO), (d / 2, -16, EIO), (d, -20)]},
    ), {"mouth": {"attachment": ATT((0, "mouth_closed"))}})
    d = 0.8
    mouth = [(t * 0.1, "mouth_open" if t % 2 == 0 else "mouth_closed") for t in range(8)]
    rig.anim("talk", d, body(
        rig,
        torso={"s": [(0, 1, 1, EIO), (0.2, 1, 1.02, EIO), (0.4, 1, 1, EIO), (0.6, 1, 1.02, EIO), (d, 1, 1)]},
        head={"r": [(0, 0, EIO), (0.2, 4, EIO), (0.4, -2, EIO), (0.6, 3, EIO), (d, 0)]},
        armF={"r": [(0, -70, EIO), (0.2, -115, EIO), (0.4, -85, EIO), (0.6, -120, EIO), (d, -70)]},
    ), {"mouth": {"attachment": ATT(*mouth)}})
    rig.write()


# ------------------------------------------------------------------------------------------------
# The Sakura warehouse: the building of mine.py with swaying paper lanterns, a door curtain that
# flutters, a glint on the roof finial and blossom petals drifting past.
# ------------------------------------------------------------------------------------------------

def draw_noren(p):
    for x in (-46, -16, 14):
        p.path(f"M {x} 0 L {x + 30} 0 L {x + 30} 44 Q {x + 15} 50 {x} 44 Z", p.fill(("#ff8a7a", "#c8382e", "#7a1e18")),
               width=4)
    p.circle(-1, 22, 8, p.fill(BLOSSOM), width=2.5)
    p.rect(-50, -4, 100, 8, 3, p.fill(("#8a5a32", "#5a3a1e", "#3a2410")), width=3)


def draw_lantern_glow(p):
    p.circle(0, 0, 44, p.svg.radial("#fff3b0", "#ffb040", 0.6, 0.0), stroke=None)


def warehouse_sakura():
    from mine import sakura_lantern, warehouse_body
    rig = Rig("WarehouseSakura", "WarehouseSakura")
    rig.bone("root")
    rig.bone("building", "root")
    rig.part("building", 420, 360, (210, 360), lambda p: warehouse_body(p, "Sakura"))
    rig.part("glow", 100, 100, (50, 50), draw_lantern_glow)
    rig.part("lantern", 56, 84, (28, 6), lambda p: sakura_lantern(p, 0, 0))
    rig.part("noren", 112, 60, (56, 6), draw_noren)
    rig.part("glint", 40, 40, (20, 20), lambda p: sparkle(p, 0, 0, 14))
    rig.part("petal", 24, 24, (12, 12), draw_petal)
    rig.slot("building", "building", "building")
    d = 3.0
    b, slots = {}, {}
    for k, x in enumerate((-140, 140)):
        name = f"lantern{k}"
        rig.bone(name, "building", x=x, y=200)
        rig.bone(f"glow{k}", name, y=-34)
        rig.slot(f"glow{k}", f"glow{k}", "glow")
        rig.slot(name, name, "lantern")
        a, s0 = (5, 0) if k == 0 else (-4, d / 2)
        keys = sorted([((s0) % d, a, EIO), ((s0 + d / 2) % d, -a, EIO)], key=lambda q: q[0])
        if keys[0][0] > 0:
            keys.insert(0, (0, 0, EIO))
        keys.append((d, keys[0][1]))
        b[name] = {"r": keys}
        slots[f"glow{k}"] = {"color": pulse(d, 0.55, 1.0, beats=2)}
    rig.bone("noren", "building", x=-108, y=138)
    rig.slot("noren", "noren", "noren")
    b["noren"] = {"r": [(0, 0, EIO), (0.75, 3, EIO), (1.5, 0, EIO), (2.25, -2, EIO), (d, 0)],
                  "s": [(0, 1, 1, EIO), (1.5, 1.03, 0.96, EIO), (d, 1, 1)]}
    rig.bone("glint", "building", x=0, y=352)
    rig.slot("glint", "glint", "glint")
    b["glint"] = {"s": [(0, 0, 0), (1.8, 0, 0, EO), (2.05, 1, 1, EI), (2.3, 0, 0), (d, 0, 0)],
                  "r": [(0, 0), (d, 90)]}
    for k, (x, t0, drift) in enumerate(((-120, 0.0, 70), (60, 1.0, -50), (170, 1.9, 40))):
        name = f"petal{k}"
        rig.bone(name, "root", x=x, y=330)
        rig.slot(name, name, "petal")
        b[name] = {"t": [(0, 0, 0), (t0, 0, 0, EIO), (t0 + 1.0, drift, -300), (d, drift, -300)] if t0 + 1.0 < d
                   else [(0, 0, 0)],
                   "r": [(0, 0), (t0, 0), (min(t0 + 1.0, d), 300 if drift > 0 else -300)]}
        slots[name] = {"color": COL((0, "#FFFFFF00"), (t0, "#FFFFFF00", EIO), (t0 + 0.2, "#FFFFFF"),
                                    (t0 + 0.8, "#FFFFFF", EI), (t0 + 1.0, "#FFFFFF00"), (d, "#FFFFFF00"))}
    rig.anim("idle", d, tracks(**b), slots)
    rig.write()


def run():
    miner()
    rock_hit_effect()
    transporter()
    elevator_cabin()
    for i, (name, hat) in enumerate(MANAGER_AREAS.items()):
        manager(name, hat, 30 + 3 * i)
    for continent in PILE_LOOKS:
        storage_pile(continent)
    rock_decoration()
    shaft_build_effect()
    tier_build_effect()
    for continent in ("Grass", "Sand", "Sakura"):
        continent_decoration(continent)
    warehouse_sakura()
    mole()
    guide()


if __name__ == "__main__":
    run()
