"""Game-specific interface art: stat icons, manager effects, boost buttons, avatars and workshop cards."""
from artlib import (BLUE_BTN, CASH, GREEN_BTN, GREY_BTN, INK, LINE, ORANGE, PURPLE, RANK, RARITY, RED_BTN,
                    WHITE, WOOD, ZOMBIE, Svg, circle, path, rect, rounded_panel, save, shadow)
from shapes import (Pen, arrow, boot, building, bolt, cabin, cart, coin, crate, emblem_dollar,
                    ore_heap, pickaxe, speed_lines, zombie_head)

RED_ARROW = ("#ffb0a0", "#f0503a", "#a12a20")


def draw_icon(name, size, draw, k=None):
    s = Svg(size, size)
    p = Pen(s, size / 2, size / 2, k or size / 132)
    draw(p)
    p.flush()
    save(name, s)


# Upgrade stat icons (Images/UI/Warehouse/), 96 px, in the order of the upgrade dialog's stat rows.
def stat_icons():
    folder = "Images/UI/Warehouse/"

    def load(p):
        crate(p, 0, 12, 1.15)
        ore_heap(p, 0, -22, 0.9)

    def loading_speed(p):
        crate(p, 0, 10, 1.0)
        speed_lines(p, -30, -2, 3, 20)
        arrow(p, 30, 32, 52, -90)

    def load_per_transporter(p):
        crate(p, 6, -18, 0.75)
        cart(p, 0, 16, 0.95, load=None)

    def miners(p):
        zombie_head(p, 0, 10, 0.95, hat="helmet", eye_seed=1)

    def mining_speed(p):
        pickaxe(p, 4, 4, 1.05, angle=-10)
        speed_lines(p, -22, 22, 3, 20)

    def movement_speed(p):
        cabin(p, -8, 6, 0.95)
        arrow(p, 30, 4, 40, -90, shaft=10, head=20)
        arrow(p, 30, 10, 40, 90, shaft=10, head=20)

    def total_extraction(p):
        ore_heap(p, -4, 16, 1.4)
        pickaxe(p, 18, -14, 0.7, angle=20)

    def total_transportation(p):
        cart(p, -6, 6, 0.95)
        arrow(p, -30, 40, 64, 0, shaft=10, head=20)

    def transporters(p):
        zombie_head(p, -18, 10, 0.62, hat="cap", eye_seed=2)
        zombie_head(p, 20, 14, 0.62, hat="cap", eye_seed=3, skin=("#d8f0a0", "#a8d870", "#5a9a48"))

    def walking_speed(p):
        boot(p, 6, 4, 1.05)
        speed_lines(p, -26, -14, 3, 22)

    def warehouse_loading_speed(p):
        building(p, -6, 4, 1.0)
        arrow(p, 26, 40, 52, -90)

    def worker_capacity(p):
        crate(p, -18, 22, 0.7)
        crate(p, 20, 22, 0.7)
        crate(p, 0, -14, 0.7)

    icons = [("load", load), ("loadingSpeed", loading_speed), ("loadpertrans", load_per_transporter),
             ("Miners", miners), ("miningSpeed", mining_speed), ("movementSpeed", movement_speed),
             ("totalExtraction", total_extraction), ("totalTransportation", total_transportation),
             ("transporters", transporters), ("walkingspeed", walking_speed),
             ("wh_loadingspeed", warehouse_loading_speed), ("workerCapacity", worker_capacity)]
    for name, draw in icons:
        draw_icon(folder + name, 96, draw)


# Manager effect symbols by effect category: 0 loading expansion, 1 upgrade cost, 2 loading speed,
# 3 mining speed, 4 walking speed. Each has its own button colour.
def effect_expansion(p):
    crate(p, 0, 10, 1.1)
    arrow(p, -26, -12, 26, -135, shaft=9, head=18)
    arrow(p, 26, -12, 26, -45, shaft=9, head=18)


def effect_cost(p):
    coin(p, CASH, emblem_dollar, r=34, y=-2)
    arrow(p, 28, -10, 44, 90, colours=RED_ARROW, shaft=10, head=22)


def effect_loading(p):
    crate(p, -6, 10, 1.05)
    sub = Pen(p.svg, p.x(24), p.y(-16), p.k * 0.55)
    sub.ink = p.ink
    bolt(sub)
    p.add(sub.text())


def effect_mining(p):
    pickaxe(p, -4, 6, 0.95, angle=-10)
    sub = Pen(p.svg, p.x(28), p.y(-18), p.k * 0.5)
    sub.ink = p.ink
    bolt(sub)
    p.add(sub.text())


def effect_walking(p):
    boot(p, 8, 4, 1.0)
    speed_lines(p, -24, -12, 3, 22)


EFFECTS = [
    # (draw, button colours, boost-button name, manager icon index)
    (effect_expansion, ORANGE, "b_storageboost", 2),
    (effect_cost, GREEN_BTN, "b_active", 3),
    (effect_loading, BLUE_BTN, "b_loadingboost", 1),
    (effect_mining, RED_BTN, "b_miningboost", 5),
    (effect_walking, PURPLE, "b_speedboost", 4),
]


def round_button(svg, size, colours):
    c = size / 2
    r = size / 2 - 10
    svg.add(shadow(circle(c, c - 3, r, INK, stroke=None), dy=6))
    svg.add(circle(c, c - 3 + 4, r, colours[2]))
    svg.add(circle(c, c - 3, r, svg.pal(colours)))
    svg.add(path(f"M {c - r * 0.8} {c - r * 0.35} A {r} {r} 0 0 1 {c + r * 0.8} {c - r * 0.35} "
                 f"A {r * 1.1} {r * 0.8} 0 0 0 {c - r * 0.8} {c - r * 0.35} Z", WHITE, stroke=None, opacity=0.35))


def effect_icons():
    for draw, colours, button_name, icon_index in EFFECTS:
        # Boost button (the skill is ready): coloured round button.
        size = 150
        s = Svg(size, size)
        round_button(s, size, colours)
        p = Pen(s, size / 2, size / 2 - 2, 0.95)
        draw(p)
        p.flush()
        save("Images/UI/Buttons/" + button_name, s)
        # Manager icon (not active): the same button washed out to grey.
        s = Svg(size, size)
        round_button(s, size, GREY_BTN)
        p = Pen(s, size / 2, size / 2 - 2, 0.95)
        draw(p)
        s.add(f'<g filter="{s.grey_filter()}">{p.text()}</g>')
        save(f"Images/UI/Managers/Icon_na{icon_index}", s)
        # Small list icon: the symbol alone.
        draw_icon(f"Images/UI/Managers/icon_{icon_index}", 80, draw)

    # The idle-cash button: a coin with sleepy z's over it.
    size = 150
    s = Svg(size, size)
    round_button(s, size, GOLD_LIKE)
    p = Pen(s, size / 2 - 6, size / 2 + 6, 0.95)
    coin(p, CASH, emblem_dollar, r=36)
    p.stroke("M 22 -52 L 40 -52 L 22 -34 L 40 -34 M 44 -30 L 54 -30 L 44 -20 L 54 -20", WHITE, 5, inked=True)
    p.flush()
    save("Images/UI/Buttons/icon_idle", s)


GOLD_LIKE = ("#fff3c0", "#ffd24a", "#c8901a")


# Avatars: round portraits. Managers wear their area's headgear and the rank colour on the frame.
AREA_HATS = {"corridor": "helmet", "ground": "cap", "elevator": "operator"}


def portrait(name, frame, hat, outfit, seed, skin=ZOMBIE, hat_colours=None, tie=None, size=160):
    s = Svg(size, size)
    c = size / 2
    r = size / 2 - 8
    s.add(shadow(circle(c, c - 2, r, INK, stroke=None), dy=6))
    s.add(circle(c, c - 2, r, s.pal(frame)))
    s.add(f'<clipPath id="face"><circle cx="{c}" cy="{c - 2}" r="{r - 12}"/></clipPath>')
    inner = Pen(s, c, c + 10, size / 150)
    inner.rect(-70, -90, 140, 160, 0, inner.svg.lin("#fff6e0", "#e8cfa0"), stroke=None)
    # Shoulders and outfit.
    inner.path("M -58 70 Q -56 34 -20 30 L 20 30 Q 56 34 58 70 Z", inner.fill(outfit))
    if tie:
        inner.poly([(-10, 30), (10, 30), (0, 42)], WHITE, width=3)
        inner.poly([(0, 38), (7, 46), (0, 70), (-7, 46)], inner.fill(tie), width=3)
    zombie_head(inner, 0, -6, 0.9, skin=skin, hat=hat, hat_colours=hat_colours, eye_seed=seed)
    s.add(f'<g clip-path="url(#face)">{inner.text()}</g>')
    s.add(circle(c, c - 2, r - 12, "none", width=LINE))
    s.add(path(f"M {c - r * 0.8} {c - r * 0.4} A {r} {r} 0 0 1 {c + r * 0.8} {c - r * 0.4} "
               f"A {r * 1.1} {r * 0.9} 0 0 0 {c - r * 0.8} {c - r * 0.4} Z", WHITE, stroke=None, opacity=0.3))
    save(name, s)


def avatars():
    ranks = ["junior", "senior", "executive"]
    outfits = [("#c8a070", "#9a6e40", "#5a3a1e"), ("#8ad4ff", "#3a93e0", "#1f5fa8"),
               ("#6a6a7a", "#3a3a48", "#1a1a24")]
    ties = [None, RED_BTN, ("#fff0a0", "#f0c030", "#a87a10")]
    for ai, (area, hat) in enumerate(AREA_HATS.items()):
        for ri, rank in enumerate(ranks):
            portrait(f"Images/UI/avatar/{area}_{rank}", RANK[ri], hat, outfits[ri], seed=ai * 3 + ri,
                     tie=ties[ri])
        portrait(f"Images/UI/avatar/{area}_worker", WOOD, hat, ("#a8d0a0", "#6a9a60", "#3a5a34"), seed=ai + 20)
    # Empty manager slot: a grey silhouette.
    size = 160
    s = Svg(size, size)
    c = size / 2
    s.add(shadow(circle(c, c - 2, 72, INK, stroke=None), dy=6))
    s.add(circle(c, c - 2, 72, s.pal(GREY_BTN)))
    s.add(circle(c, c - 2, 60, s.lin("#d8d8d8", "#bcbcbc"), width=LINE))
    s.add(circle(c, c - 20, 22, "#8a8a8a", stroke=None))
    s.add(path(f"M {c - 38} {c + 42} Q {c - 36} {c + 8} {c} {c + 8} Q {c + 36} {c + 8} {c + 38} {c + 42} Z",
               "#8a8a8a", stroke=None))
    s.add(circle(c, c - 2, 60, "none", width=LINE))
    save("Images/UI/avatar/unavailable", s)


# Workshop worker pictures: one per skin and area, a bust in the skin's colours.
SKINS = ["common1", "common2", "common3", "common4", "rare1", "rare2", "rare3", "epic1", "epic2", "legendary"]
SKIN_LOOKS = {
    "common1": (ZOMBIE, ("#c8a070", "#9a6e40", "#5a3a1e"), None),
    "common2": (("#d8f0a0", "#a8d870", "#5a9a48"), ("#a8d0a0", "#6a9a60", "#3a5a34"), None),
    "common3": (("#c0e0b0", "#88b878", "#4a7a40"), ("#e0c0a0", "#b08860", "#6a4a2a"), None),
    "common4": (("#d0e8a0", "#9ac060", "#5a7a30"), ("#c0c8d0", "#8a96a2", "#4e5866"), None),
    "rare1": (ZOMBIE, BLUE_BTN, ("#a8d6ff", "#4da2e3", "#23609e")),
    "rare2": (("#b8e0c8", "#78b890", "#3a7a54"), ("#a8d6ff", "#4da2e3", "#23609e"), ("#ffffff", "#d8e8f0", "#8aa0b0")),
    "rare3": (("#c8ec8c", "#8fcf5f", "#4a8a3a"), ("#8ae0e0", "#30b0b0", "#107070"), ("#a8d6ff", "#4da2e3", "#23609e")),
    # Epic skins dress the zombie in purple; the skin itself stays zombie green.
    "epic1": (("#cce8a0", "#94c868", "#4e8440"), PURPLE, ("#ecb2ff", "#cb4eff", "#7e1fae")),
    "epic2": (ZOMBIE, ("#ecb2ff", "#cb4eff", "#7e1fae"), ("#3a3a48", "#1a1a24", "#000000")),
    "legendary": (("#e0f0a0", "#b0d060", "#6a8a30"), ("#ffd88a", "#f19718", "#a85e08"),
                  ("#fff3a0", "#ffd23f", "#c99a12")),
}
WORKER_AREAS = {"mineshaft": "helmet", "warehouse": "cap", "elevator": "operator"}


def workshop_workers():
    for ai, (area, hat) in enumerate(WORKER_AREAS.items()):
        for si, skin in enumerate(SKINS):
            skin_c, outfit, hat_c = SKIN_LOOKS[skin]
            w, h = 200, 200
            s = Svg(w, h)
            p = Pen(s, w / 2, h / 2 + 22, 1.2)
            p.path("M -62 70 Q -60 30 -22 26 L 22 26 Q 60 30 62 70 Z", p.fill(outfit))
            p.stroke("M -30 34 L -30 70 M 30 34 L 30 70", outfit[2], 6)
            zombie_head(p, 0, -8, 0.95, skin=skin_c, hat=hat, hat_colours=hat_c, eye_seed=ai * 10 + si)
            if skin == "legendary":
                p.poly([(-20, -58), (-14, -76), (0, -64), (14, -76), (20, -58)], p.fill(CASH), width=4)
            p.flush()
            save(f"Images/UI/workshop/worker/{area}/{skin}", s)


def workshop_frames():
    names = ["common", "rare", "epic", "legendary"]
    for i, name in enumerate(names):
        w, h = 240, 320
        s = Svg(w, h)
        s.add(rounded_panel(s, 6, 6, w - 12, h - 20, 28, RARITY[i]))
        s.add(rect(22, 22, w - 44, h - 52, 18, s.lin("#fff6e0", "#e8d8b8"), stroke=RARITY[i][2], width=4))
        if i == 3:
            for x, y in ((30, 30), (w - 30, 30), (30, h - 44), (w - 30, h - 44)):
                s.add(circle(x, y, 10, s.pal(CASH), width=4))
        save(f"Images/UI/workshop/{name}", s)
        # Ribbon across the card's foot.
        w, h = 240, 70
        s = Svg(w, h)
        band = "M 8 10 L 232 10 L 218 34 L 232 58 L 8 58 L 22 34 Z"
        s.add(shadow(path(band, INK, stroke=None), dy=5))
        s.add(path(band, s.pal(RARITY[i])))
        s.add(rect(26, 16, w - 52, 12, 6, WHITE, stroke=None, opacity=0.35))
        save(f"Images/UI/workshop/ribbon/ribbon{i + 1}", s)


def run():
    stat_icons()
    effect_icons()
    avatars()
    workshop_workers()
    workshop_frames()


if __name__ == "__main__":
    run()
