"""Drawing helpers shared by the art scripts: palette, outline rules and small SVG builders.

Every picture of the game is made of flat cartoon shapes with a thick dark outline, a soft
top-to-bottom gradient, a light rim near the top edge and a flat offset shadow. The numbers here are
the ones the style sheet (README.md) documents; change them there and here together.
"""
import math
import os

ART_ROOT = os.path.dirname(os.path.abspath(__file__))

# Outline and shadow.
INK = "#2b1d14"          # outline colour of every shape
LINE = 6                 # outline width at reference size (1080 x 1920)
SHADOW_DY = 8            # flat shadow: the shape again, moved down, in INK
SHADOW_OPACITY = 0.3
RIM_OPACITY = 0.35       # white highlight band along the top edge

# Palette. Each entry is (light, base, dark): light is the gradient top, base its bottom, dark
# the shading and inner lines.
EARTH = ("#d9a86c", "#a8703f", "#6b4325")
WOOD = ("#e0a868", "#b3773f", "#7a4a22")
CREAM = ("#fff6e0", "#f3dfb8", "#c9a878")
CASH = ("#ffe680", "#f6c431", "#c98a12")
SAND_CASH = ("#ffd9a0", "#f0a640", "#b86a16")
SAKURA_CASH = ("#ffe0e4", "#f7a8b8", "#c8607c")
GEM = ("#b8fbff", "#27d3e0", "#128a9e")
ZOMBIE = ("#c8ec8c", "#8fcf5f", "#4a8a3a")
GRASS = ("#9be05a", "#5fb33a", "#3a7a24")
SAND = ("#f5dc9a", "#e3b768", "#b07d3a")
SAKURA = ("#ffd0e2", "#f49ac0", "#c9608f")
GREEN_BTN = ("#8ef06a", "#3fb832", "#22801e")
BLUE_BTN = ("#8ad4ff", "#3a93e0", "#1f5fa8")
GREY_BTN = ("#e2e2e2", "#a9a9a9", "#6e6e6e")
GOLD_BTN = ("#ffe98a", "#f7b52a", "#c07a10")
RED_BTN = ("#ff9a8a", "#e5493a", "#a12a20")
PURPLE = ("#e2b0ff", "#a655e0", "#6a2a9e")
ORANGE = ("#ffc48a", "#ff8a2b", "#c2561a")
WHITE = "#ffffff"

# Continent palettes, by continent index: ground colour, accent, coin.
CONTINENTS = {
    "Grass": {"ground": GRASS, "accent": ("#fff3a0", "#ffd23f", "#c99a12"), "cash": CASH},
    "Sand": {"ground": SAND, "accent": ("#ffc7a0", "#e0743a", "#a8461c"), "cash": SAND_CASH},
    "Sakura": {"ground": SAKURA, "accent": ("#fff0f6", "#ffffff", "#d98aae"), "cash": SAKURA_CASH},
}

# Rarity colours (Common, Rare, Epic, Legendary) as (light, base, dark); the base matches the text
# colours the game uses for rarity names.
RARITY = [
    ("#f0f0f6", "#c8c8d5", "#85859a"),
    ("#a8d6ff", "#4da2e3", "#23609e"),
    ("#ecb2ff", "#cb4eff", "#7e1fae"),
    ("#ffd88a", "#f19718", "#a85e08"),
]
# Manager rank colours (Junior, Senior, Executive), same rule.
RANK = [
    ("#ffd0a0", "#ff992b", "#b8620e"),
    ("#ffa8a0", "#ff5044", "#b0261e"),
    ("#a8ecff", "#21c8ff", "#0e7ea8"),
]


def n(v):
    """Number text without needless decimals."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


class Svg:
    """One picture: collects gradient definitions and shapes and writes compact SVG text."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = {}
        self.body = []

    # Paint servers -------------------------------------------------------------------------
    def lin(self, top, bottom, x2=0, y2=1):
        gid = f"l{top[1:]}{bottom[1:]}{x2}{y2}"
        if gid not in self.defs:
            self.defs[gid] = (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
                              f'<stop offset="0" stop-color="{top}"/>'
                              f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
        return f"url(#{gid})"

    def pal(self, colours):
        """Vertical gradient of a (light, base, dark) palette entry."""
        return self.lin(colours[0], colours[1])

    def radial(self, inner, outer, inner_opacity=1.0, outer_opacity=0.0):
        gid = f"r{inner[1:]}{outer[1:]}{int(inner_opacity * 100)}{int(outer_opacity * 100)}"
        if gid not in self.defs:
            self.defs[gid] = (f'<radialGradient id="{gid}">'
                              f'<stop offset="0" stop-color="{inner}" stop-opacity="{inner_opacity}"/>'
                              f'<stop offset="1" stop-color="{outer}" stop-opacity="{outer_opacity}"/>'
                              f'</radialGradient>')
        return f"url(#{gid})"

    def grey_filter(self):
        """Filter that washes a group out to the disabled grey look."""
        gid = "grey"
        if gid not in self.defs:
            self.defs[gid] = ('<filter id="grey"><feColorMatrix type="saturate" values="0.05"/>'
                              '<feComponentTransfer><feFuncR type="linear" slope="0.8" intercept="0.1"/>'
                              '<feFuncG type="linear" slope="0.8" intercept="0.1"/>'
                              '<feFuncB type="linear" slope="0.8" intercept="0.1"/>'
                              '</feComponentTransfer></filter>')
        return "url(#grey)"

    def blur_filter(self, amount):
        gid = f"blur{int(amount)}"
        if gid not in self.defs:
            self.defs[gid] = (f'<filter id="{gid}" x="-50%" y="-50%" width="200%" height="200%">'
                              f'<feGaussianBlur stdDeviation="{amount}"/></filter>')
        return f"url(#{gid})"

    # Shapes --------------------------------------------------------------------------------
    def add(self, text):
        self.body.append(text)

    def text(self):
        defs = "".join(self.defs.values())
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">')
        return head + (f"\n<defs>{defs}</defs>" if defs else "") + "\n" + "\n".join(self.body) + "\n</svg>\n"


def style(fill, stroke=INK, width=LINE, opacity=None, join="round"):
    s = f'fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{n(width)}" stroke-linejoin="{join}"'
    if opacity is not None:
        s += f' opacity="{opacity}"'
    return s


def rect(x, y, w, h, r, fill, stroke=INK, width=LINE, opacity=None, extra=""):
    return (f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="{n(r)}" '
            f'{style(fill, stroke, width, opacity)}{extra}/>')


def circle(cx, cy, r, fill, stroke=INK, width=LINE, opacity=None, extra=""):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" {style(fill, stroke, width, opacity)}{extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=LINE, opacity=None, extra=""):
    return (f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" '
            f'{style(fill, stroke, width, opacity)}{extra}/>')


def path(d, fill, stroke=INK, width=LINE, opacity=None, extra=""):
    return f'<path d="{d}" {style(fill, stroke, width, opacity)}{extra}/>'


def poly(points, fill, stroke=INK, width=LINE, opacity=None, extra=""):
    return f'<polygon points="{pts(points)}" {style(fill, stroke, width, opacity)}{extra}/>'


def line(d, colour, width, opacity=None, cap="round"):
    """An open stroke (no fill)."""
    o = f' opacity="{opacity}"' if opacity is not None else ""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{n(width)}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"{o}/>')


def inked_line(d, colour, width):
    """A coloured stroke with the dark outline around it (drawn as a wider dark stroke below)."""
    return line(d, INK, width + 2 * LINE) + line(d, colour, width)


def shadow(shape_text, dy=SHADOW_DY):
    """The flat shadow: the given shape drawn in ink, moved down."""
    return f'<g transform="translate(0,{n(dy)})" opacity="{SHADOW_OPACITY}">{shape_text}</g>'


def ink_fill(shape_fn, *args, **kw):
    """Build a shape in plain ink (for shadows): same geometry, ink fill, no outline."""
    kw = dict(kw)
    kw["stroke"] = None
    return shape_fn(*args, fill=INK, **kw)


def group(items, transform=None, extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t}{extra}>" + "".join(items) + "</g>"


def rounded_panel(svg, x, y, w, h, r, colours, rim=True, drop=True, width=LINE):
    """The standard panel: shadow, gradient body with outline, light rim near the top."""
    out = []
    if drop:
        out.append(shadow(rect(x, y, w, h, r, INK, stroke=None)))
    out.append(rect(x, y, w, h, r, svg.pal(colours), width=width))
    if rim:
        inset = width + 3
        out.append(rect(x + inset, y + inset, w - 2 * inset, max(h * 0.42 - inset, 4),
                        max(r - inset, 2), WHITE, stroke=None, opacity=RIM_OPACITY))
    return "".join(out)


def star_points(cx, cy, r_out, r_in, count=5, rotation=-90):
    out = []
    for i in range(count * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180 / count)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def save(rel_path, svg):
    """Write assets/art/<rel_path>.svg."""
    full = os.path.join(ART_ROOT, rel_path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(svg.text())
    return full
