"""Currency, reward and purchase icons (the inline sprite-sheet icons live under Images/UI/Icons/)."""
from artlib import CASH, CONTINENTS, GEM, RARITY, SAKURA_CASH, SAND_CASH, Svg, save
from shapes import (Pen, bolt, chest, clock, coin, emblem_blossom, emblem_dollar, emblem_sun, flask, gem,
                    infinity, multiplier)

ICONS = "Images/UI/Icons/"
ICON = 128  # inline sheet icons are drawn at 128 px and scaled to the text size by the sheet


def icon(name, draw, size=ICON, folder=ICONS):
    s = Svg(size, size)
    p = Pen(s, size / 2, size / 2 - 3, size / 112)
    draw(p)
    p.flush()
    save(folder + name, s)


CASH_COINS = {
    "button_coin": (CASH, emblem_dollar, None),
    "sand_cash": (SAND_CASH, emblem_sun, None),
    "sakura_cash": (SAKURA_CASH, emblem_blossom, ("#fff0f6", "#f7a8b8", "#c8607c")),
}

SKILL_LIQUIDS = {
    "skillpoint1": CONTINENTS["Grass"]["ground"],
    "skillpoint2": ("#ffd08a", "#f09a3a", "#a8581a"),
    "skillpoint3": CONTINENTS["Sakura"]["ground"],
}

# Chest kinds 0..4: the four rarities, then the special chest.
CHESTS = RARITY + [GEM]


def sheet_icons():
    for name, (colours, emblem, emblem_colours) in CASH_COINS.items():
        icon(name, lambda p, c=colours, e=emblem, ec=emblem_colours: coin(p, c, e, ec))
    icon("button_cash", lambda p: gem(p, GEM, y=4))
    for name, liquid in SKILL_LIQUIDS.items():
        icon(name, lambda p, l=liquid: flask(p, l))
    for i, colours in enumerate(CHESTS):
        if i == 0:
            body = ("#e0a868", "#b3773f", "#7a4a22")
            icon(f"chest{i + 1}", lambda p, b=body: chest(p, b, band=RARITY[0], y=4))
        else:
            icon(f"chest{i + 1}", lambda p, c=colours: chest(p, c, y=4))
    icon("bolt", lambda p: bolt(p))
    icon("clock_icon", lambda p: clock(p, y=4))
    icon("multi_icon", lambda p: multiplier(p))
    icon("infinity", lambda p: infinity(p))


def cash_pile(p, colours, emblem, emblem_colours=None, count=3):
    """Coins lying around a big front coin; count chooses how generous the pile looks."""
    spots = [(-50, 30, 22), (48, 32, 22), (-30, 40, 20), (30, 42, 20), (-58, 6, 18), (58, 8, 18),
             (0, 44, 20)][:count * 2 + 1]
    for x, y, r in spots:
        sub = Pen(p.svg, p.x(x), p.y(0), p.k)
        coin(sub, colours, None, y=y, r=r, shadow=True)
        p.add(sub.text())
    sub = Pen(p.svg, p.x(0), p.y(0), p.k)
    coin(sub, colours, emblem, emblem_colours, y=-8, r=42)
    p.add(sub.text())


def gem_pile(p, count=2):
    spots = [(-40, 26, 0.5), (40, 28, 0.5), (-18, 36, 0.45), (22, 38, 0.42), (-56, 8, 0.4), (56, 10, 0.4)]
    for x, y, s in spots[:count * 2]:
        sub = Pen(p.svg, p.x(x), p.y(0), p.k)
        gem(sub, GEM, y=y, s=s)
        p.add(sub.text())
    sub = Pen(p.svg, p.x(0), p.y(0), p.k)
    gem(sub, GEM, y=-6, s=0.95)
    p.add(sub.text())


def big(name, draw, w=240, h=200, k=None):
    s = Svg(w, h)
    p = Pen(s, w / 2, h / 2 - 8, k or min(w, h) / 150)
    draw(p)
    p.flush()
    save(name, s)


def purchase_and_shop():
    big("Images/UI/Purchase/cash", lambda p: cash_pile(p, CASH, emblem_dollar, count=2))
    big("Images/UI/Purchase/super cash", lambda p: gem_pile(p, 2))
    big("Images/UI/Shop/money_1", lambda p: cash_pile(p, CASH, emblem_dollar, count=1), 240, 200)
    big("Images/UI/Shop/money_2", lambda p: cash_pile(p, CASH, emblem_dollar, count=3), 240, 200)
    # Instant cash: the coin with a bolt beside it.

    def instant(p):
        sub = Pen(p.svg, p.x(-8), p.y(4), p.k * 0.9)
        coin(sub, CASH, emblem_dollar)
        p.add(sub.text())
        sub = Pen(p.svg, p.x(30), p.y(-14), p.k * 0.55)
        bolt(sub)
        p.add(sub.text())
    big("Images/UI/Shop/IC", instant, 200, 200)
    # Daily reward pictures: a single gem, then growing gem and coin hoards.
    big("Images/UI/Reward/Daily Reward_solo", lambda p: gem(p, GEM, y=4, s=0.9), 180, 180, 180 / 120)
    big("Images/UI/Reward/Daily Reward06", lambda p: gem_pile(p, 1), 200, 180)
    big("Images/UI/Reward/Daily Reward09", lambda p: gem_pile(p, 2), 200, 180)
    big("Images/UI/Reward/Daily Reward12", lambda p: gem_pile(p, 3), 200, 180)


def run():
    sheet_icons()
    purchase_and_shop()


if __name__ == "__main__":
    run()
