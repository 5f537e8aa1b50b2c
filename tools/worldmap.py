#!/usr/bin/env python3
"""Draws the world map of 神魔界 and writes its layout, from the one description of the land below.

    tools/worldmap.py

writes assets/Textures/Map/神魔界.svg and assets/Datas/Map/神魔界.json. The walls of the layout are made from the
same water, mountains and buildings that the picture shows, so the two cannot drift apart. Positions are world units
from the centre of the map, y up; a picture pixel is a hundredth of a unit.
"""

import json
import math
import random
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

WIDTH, HEIGHT = 16, 20
INK = "#3B2417"

# The world map shows a marker at this scale, and the box in which the hero enters with it.
MARKER_SCALE = 0.3
# Where the box stands and how large it is, in world units; the layout holds them in the marker's own.
ENTRY_OFFSET, ENTRY_SIZE = (0, 0.6), (1.8, 1.2)

# Where the hero arrives on a new game, and the cities with their markers.
DEFAULT_POINT = (-3.0, -8.0)
CITIES = [
    # id, marker picture, foot of the marker, its size in units
    (1, "Textures/City/营地", (-1.5, -6.3)),
    (2, "Textures/City/白石镇", (3.2, 2.4)),
    (3, "Textures/City/青苇泽", (-2.5, -2.6)),
    (4, "Textures/City/月泉林地", (-3.1, 2.7)),
    (5, "Textures/City/铁脊镇", (6.1, 2.9)),
    (6, "Textures/City/烬垣堡", (1.6, 3.8)),
    (7, "Textures/City/魔王城", (0.3, 6.6)),
]

# The roads, as lists of points; the first one joins the arrival point, the camp and the town.
ROADS = [
    [(-3.0, -8.6), (-2.6, -7.4), (-1.5, -6.5), (-0.2, -5.4), (0.9, -3.6), (1.2, -1.6), (2.2, 0.4), (3.2, 1.9)],
    [(3.2, 2.5), (2.4, 3.6), (1.1, 4.8), (1.0, 6.0), (0.4, 7.0)],
    [(0.9, -3.6), (-1.0, -2.4), (-3.0, -1.6), (-4.7, -1.3), (-6.2, -0.4), (-6.6, 1.2)],
    [(3.6, 2.2), (4.6, 1.4), (5.2, 0.8)],
    # The marsh village beside the road to the bridge, the glade up the river, the mining town past the mill and the
    # burnt fort where the road from the town meets the ash.
    [(-1.8, -2.1), (-2.5, -2.6)],
    [(-3.0, -1.6), (-2.7, -0.2), (-2.9, 1.2), (-3.1, 2.6)],
    [(5.2, 0.8), (5.8, 1.8), (6.1, 2.8)],
    [(2.3, 3.7), (1.6, 3.8)],
]
BRIDGE = ((-4.75, -1.3), 18)  # centre and angle in degrees

RIVER = [(-5.0, 10.4), (-4.5, 8.0), (-5.3, 6.2), (-4.5, 3.8), (-4.9, 1.4), (-4.6, -1.3), (-5.0, -3.4)]
RIVER_OUT = [(-5.6, -5.6), (-6.4, -7.4), (-7.0, -10.4)]
LAKE = ((-5.2, -4.6), 1.9, 1.2)
RIVER_WIDTH = 0.55

# Mountains: foot point and scale of the picture (1 = 3.84 by 2.56 units).
MOUNTAINS = [
    (-7.0, 8.0, 0.85), (-6.6, 5.6, 0.7), (-7.4, 3.6, 0.55),
    (6.6, 9.0, 0.9), (6.9, 6.6, 0.75), (5.0, 7.6, 0.55),
    (-2.6, 5.4, 0.62), (-1.1, 5.0, 0.48), (3.3, 5.3, 0.55), (5.2, 4.9, 0.6), (7.2, 4.4, 0.5),
    (-7.2, -9.0, 0.45), (6.8, -1.8, 0.5), (7.1, -3.6, 0.45),
]

# The demon lands begin north of this line.
DEMON_LINE = 4.6


def px(point):
    x, y = point
    return (x + WIDTH / 2) * 100, (HEIGHT / 2 - y) * 100


def fmt(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


def lake_walls(lake):
    """Seven boxes that fill an oval lake ((x, y), half width, half height), wide in the middle."""
    (lx, ly), rx, ry = lake
    boxes = []
    for k in range(-3, 4):
        y = ly + k * ry / 4
        half = rx * math.sqrt(max(0.0, 1 - (k / 4) ** 2))
        boxes.append(((lx, y), (2 * half, ry / 4 + 0.05)))
    return boxes


def mountain_walls(mountains):
    """A mountain blocks its lower middle: the picture's peak is its top half, which the hero may walk behind."""
    return [((x, y + 0.55 * s), (2.7 * s, 1.0 * s)) for x, y, s in mountains]


def tuft(cx, cy, colour):
    """A tuft of grass drawn at a picture point."""
    return (f'<path d="M{fmt(cx - 9)} {fmt(cy - 11)}L{fmt(cx - 3)} {fmt(cy)}L{fmt(cx)} {fmt(cy - 15)}'
            f'L{fmt(cx + 3)} {fmt(cy)}L{fmt(cx + 9)} {fmt(cy - 10)}" fill="none" stroke="{colour}" '
            'stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')


def path_through(points):
    """A smooth path through the points, in picture pixels."""
    p = [px(q) for q in points]
    d = f"M{fmt(p[0][0])} {fmt(p[0][1])}"
    for i in range(1, len(p)):
        a, b = p[i - 1], p[i]
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        if i == 1:
            d += f"L{fmt(mid[0])} {fmt(mid[1])}"
        else:
            d += f"Q{fmt(a[0])} {fmt(a[1])} {fmt(mid[0])} {fmt(mid[1])}"
    d += f"L{fmt(p[-1][0])} {fmt(p[-1][1])}"
    return d


def picture(name, recolour=None):
    """The inside of one of the world pictures, with its colours changed."""
    text = (ASSETS / "Textures/World" / f"{name}.svg").read_text()
    body = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S).group(1)
    for old, new in (recolour or {}).items():
        body = body.replace(old, new)
    return body


def place(name, foot, scale, width, height, recolour=None):
    """The picture standing with the middle of its bottom edge on `foot`."""
    x, y = px(foot)
    return (f'<g transform="translate({fmt(x - width / 2 * scale)} {fmt(y - (height - 10) * scale)}) '
            f'scale({scale:.3f})">{picture(name, recolour)}</g>')


def near_line(point, line, distance):
    for a, b in zip(line, line[1:]):
        ax, ay = a
        bx, by = b
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((point[0] - ax) * dx + (point[1] - ay) * dy) / (dx * dx + dy * dy)))
        if math.hypot(point[0] - ax - t * dx, point[1] - ay - t * dy) < distance:
            return True
    return False


def in_lake(point, margin=0.0):
    (cx, cy), rx, ry = LAKE
    return ((point[0] - cx) / (rx + margin)) ** 2 + ((point[1] - cy) / (ry + margin)) ** 2 < 1


DEMON_TREE = {"#5DAE4B": "#6B4A7E", "#3F8A45": "#4E3560", "#9AD86E": "#8E6AA8", "#8A5A36": "#4A3A4A",
              "#64402A": "#33283A"}
DEAD_PINE = {"#3F9160": "#5E4670", "#2C6E52": "#45324F"}


def trees(rng):
    """Scattered trees that keep off the roads, the water, the towns and the mountains."""
    busy = [DEFAULT_POINT] + [foot for _, _, foot in CITIES] + [(0.3, 7.8), (-0.8, 7.4), (1.4, 7.4), (-0.6, 8.2), (1.2, 8.2), (5.2, 0.8), (-6.6, 1.6)]
    spots = []
    clusters = [
        # centre, spread, count
        ((2.8, -4.6), (2.2, 1.8), 22),   # the wolf wood between the camp and the town
        ((-1.0, -0.6), (1.6, 1.4), 9),
        ((5.6, -6.6), (1.6, 2.4), 12),
        ((-3.4, 2.4), (1.3, 1.6), 8),
        ((6.2, 2.4), (1.2, 1.2), 5),
        ((-2.6, -9.2), (2.6, 0.5), 7),
        ((3.0, -8.6), (2.4, 0.9), 8),
        ((-1.6, 7.8), (1.6, 1.6), 8),     # dead trees in the demon lands
        ((3.6, 7.4), (1.4, 1.4), 7),
    ]
    for (cx, cy), (sx, sy), count in clusters:
        tries = 0
        while count > 0 and tries < 400:
            tries += 1
            p = (cx + rng.uniform(-sx, sx), cy + rng.uniform(-sy, sy))
            if not (-7.5 < p[0] < 7.5 and -9.6 < p[1] < 9.6):
                continue
            if any(near_line(p, road, 0.55) for road in ROADS) or near_line(p, RIVER + RIVER_OUT, 0.7):
                continue
            if in_lake(p, 0.5) or any(math.hypot(p[0] - b[0], p[1] - b[1]) < 1.3 for b in busy):
                continue
            if any(math.hypot(p[0] - m[0], p[1] - m[1] - 0.4) < 1.6 * m[2] + 0.4 for m in MOUNTAINS):
                continue
            if any(math.hypot(p[0] - q[0], p[1] - q[1]) < 0.55 for q, _ in spots):
                continue
            spots.append((p, rng.random()))
            count -= 1
    return spots


def ground():
    parts = [
        '<defs>',
        '<linearGradient id="ash" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="600">'
        '<stop offset="0" stop-color="#4A3462"/><stop offset="0.75" stop-color="#6A4C7C"/>'
        '<stop offset="1" stop-color="#7E6283"/></linearGradient>',
        '<linearGradient id="meadow" gradientUnits="userSpaceOnUse" x1="0" y1="500" x2="0" y2="2000">'
        '<stop offset="0" stop-color="#93BE63"/><stop offset="1" stop-color="#A2D46E"/></linearGradient>',
        '<radialGradient id="ember" cx="0" cy="0" r="1" gradientUnits="objectBoundingBox">'
        '<stop offset="0" stop-color="#FF9A3C" stop-opacity=".55"/>'
        '<stop offset="1" stop-color="#FF9A3C" stop-opacity="0"/></radialGradient>',
        '</defs>',
        f'<rect width="{WIDTH * 100}" height="{HEIGHT * 100}" fill="url(#meadow)"/>',
    ]
    # The demon lands spread south in tongues of ash, with a scorched rim before the grass.
    for grow, colour in ((40, "#8A7A5E"), (0, "url(#ash)")):
        edge = [(x, (HEIGHT / 2 - DEMON_LINE) * 100 + grow + 34 * math.sin(x / 97) + 22 * math.sin(x / 41 + 1))
                for x in range(0, WIDTH * 100 + 1, 40)]
        d = "M0 0H1600" + "".join(f"L{fmt(x)} {fmt(y)}" for x, y in reversed(edge)) + "Z"
        parts.append(f'<path d="{d}" fill="{colour}"/>')
    rng = random.Random(11)
    # Pale meadow patches and flowers in the south, ash patches in the north.
    for _ in range(46):
        x, y = rng.uniform(-7.6, 7.6), rng.uniform(-9.8, 9.8)
        cx, cy = px((x, y))
        colour = "#B4DE80" if y < DEMON_LINE - 0.6 else "#7D5C8F"
        parts.append(f'<ellipse fill="{colour}" fill-opacity=".6" cx="{fmt(cx)}" cy="{fmt(cy)}" '
                     f'rx="{fmt(rng.uniform(40, 110))}" ry="{fmt(rng.uniform(16, 40))}"/>')
    # Tufts of grass, paler towards the ash.
    for _ in range(420):
        x, y = rng.uniform(-7.8, 7.8), rng.uniform(-9.9, 9.9)
        if any(near_line((x, y), road, 0.35) for road in ROADS) or in_lake((x, y), 0.2):
            continue
        if near_line((x, y), RIVER + RIVER_OUT, 0.45):
            continue
        cx, cy = px((x, y))
        colour = "#7FB552" if y < DEMON_LINE - 0.4 else "#5A4270"
        parts.append(f'<path d="M{fmt(cx - 9)} {fmt(cy - 12)}L{fmt(cx - 3)} {fmt(cy)}L{fmt(cx)} {fmt(cy - 16)}'
                     f'L{fmt(cx + 3)} {fmt(cy)}L{fmt(cx + 10)} {fmt(cy - 11)}" fill="none" stroke="{colour}" '
                     'stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')
    # Pebbles.
    for _ in range(60):
        x, y = rng.uniform(-7.6, 7.6), rng.uniform(-9.8, 9.8)
        if in_lake((x, y), 0.2) or near_line((x, y), RIVER + RIVER_OUT, 0.45):
            continue
        cx, cy = px((x, y))
        parts.append(f'<ellipse fill="#C9C0B0" cx="{fmt(cx)}" cy="{fmt(cy)}" rx="9" ry="6"/>'
                     f'<ellipse fill="#E4DDD0" cx="{fmt(cx - 2)}" cy="{fmt(cy - 2)}" rx="4" ry="2.5"/>')
    for _ in range(70):
        x, y = rng.uniform(-7.6, 7.6), rng.uniform(-9.8, DEMON_LINE - 1)
        if any(near_line((x, y), road, 0.4) for road in ROADS) or in_lake((x, y), 0.3):
            continue
        cx, cy = px((x, y))
        colour = rng.choice(["#FFF8E7", "#F7C948", "#F58C7E"])
        parts.append(f'<circle fill="{colour}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="5"/>')
    # Ember cracks and their glow.
    cracks = [
        [(-3.6, 6.2), (-2.8, 6.8), (-2.9, 7.6), (-2.0, 8.4)],
        [(2.0, 6.0), (2.8, 6.6), (2.6, 7.4), (3.6, 8.2), (4.2, 9.4)],
        [(-0.8, 9.8), (-0.4, 9.2), (-1.0, 8.6)],
        [(4.4, 5.6), (5.4, 6.0), (6.0, 5.6)],
    ]
    for crack in cracks:
        for point in crack[1:-1]:
            cx, cy = px(point)
            parts.append(f'<circle fill="url(#ember)" cx="{fmt(cx)}" cy="{fmt(cy)}" r="80"/>')
        parts.append(f'<path d="{path_through(crack)}" fill="none" stroke="#B8452A" stroke-width="16" '
                     'stroke-linecap="round" stroke-linejoin="round"/>')
        parts.append(f'<path d="{path_through(crack)}" fill="none" stroke="#FFB45C" stroke-width="7" '
                     'stroke-linecap="round" stroke-linejoin="round"/>')
    return parts


def water():
    river = path_through(RIVER + [LAKE[0]])
    out = path_through([LAKE[0]] + RIVER_OUT)
    (lx, ly), rx, ry = LAKE
    cx, cy = px((lx, ly))
    parts = []
    for colour, width in (("#7FB8D8", RIVER_WIDTH * 100 + 22), ("#4C8FDB", RIVER_WIDTH * 100)):
        for d in (river, out):
            parts.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{fmt(width)}" '
                         'stroke-linecap="round" stroke-linejoin="round"/>')
        grow = (width - RIVER_WIDTH * 100) / 2
        parts.append(f'<ellipse fill="{colour}" cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx * 100 + grow)}" '
                     f'ry="{fmt(ry * 100 + grow)}"/>')
    parts.append(f'<path d="{river}" fill="none" stroke="#9CC8F7" stroke-width="8" stroke-dasharray="40 90" '
                 'stroke-linecap="round"/>')
    parts.append(f'<path d="{out}" fill="none" stroke="#9CC8F7" stroke-width="8" stroke-dasharray="40 90" '
                 'stroke-linecap="round"/>')
    for dx, dy, w in ((-60, -30, 70), (40, 20, 90), (-10, 50, 50)):
        parts.append(f'<path d="M{fmt(cx + dx - w / 2)} {fmt(cy + dy)}h{w}" stroke="#C4E2FA" stroke-width="8" '
                     'stroke-linecap="round"/>')
    return parts


def roads():
    parts = []
    for colour, width in (("#D9BE86", 52), ("#EBD6A6", 38)):
        for road in ROADS:
            parts.append(f'<path d="{path_through(road)}" fill="none" stroke="{colour}" stroke-width="{width}" '
                         'stroke-linecap="round" stroke-linejoin="round"/>')
    for road in ROADS:
        parts.append(f'<path d="{path_through(road)}" fill="none" stroke="#F6E7C6" stroke-width="6" '
                     'stroke-dasharray="18 46" stroke-linecap="round"/>')
    return parts


def bridge():
    (x, y), angle = BRIDGE
    cx, cy = px((x, y))
    planks = "".join(f'<path d="M{-46 + 14 * i} -30v60" stroke="#64402A" stroke-width="3"/>' for i in range(7))
    return [f'<g transform="translate({fmt(cx)} {fmt(cy)}) rotate({angle})" stroke="{INK}" stroke-width="5" '
            'stroke-linejoin="round">'
            '<rect x="-56" y="-34" width="112" height="68" rx="6" fill="#A8743F"/>'
            f'<g stroke="none">{planks}</g>'
            '<rect x="-56" y="-34" width="112" height="68" rx="6" fill="none"/>'
            '<path d="M-62 -40H62M-62 40H62" stroke-width="8"/>'
            '<path d="M-62 -40H62M-62 40H62" stroke="#C8894E" stroke-width="3"/></g>']


def mill():
    """The ruined mill outside the town."""
    cx, cy = px((5.2, 0.9))
    return [f'<g transform="translate({fmt(cx - 64)} {fmt(cy - 150)})" stroke="{INK}" stroke-width="5" '
            'stroke-linejoin="round" stroke-linecap="round">'
            '<ellipse fill="#1E3A1E" fill-opacity=".22" cx="64" cy="150" rx="70" ry="12" stroke="none"/>'
            '<path fill="#EADFC8" d="M30 150L40 50H88L98 150Z"/>'
            '<path fill="#C7B69A" d="M30 150L40 50H54L50 150Z" stroke="none"/>'
            '<path d="M30 150L40 50H88L98 150Z" fill="none"/>'
            '<path fill="#5E6F8A" d="M32 54L64 18L96 54Z"/>'
            '<path fill="#4A3A4A" d="M54 150V118Q64 104 74 118V150Z"/>'
            '<path d="M64 50L10 24M64 50L104 10M64 50L118 84" stroke="#8A5A36" stroke-width="9"/>'
            '<path d="M64 50L10 24M64 50L104 10" stroke="#C8894E" stroke-width="3"/>'
            '<path fill="#F1E4C4" d="M20 18L14 34L38 42Z M100 4L112 20L92 26Z" stroke-width="3"/>'
            '<circle fill="#8A5A36" cx="64" cy="50" r="8"/></g>']


def portal():
    """The ring of standing stones through which the hero will cross into the other worlds."""
    cx, cy = px((-6.5, 1.9))
    stones = ""
    for i in range(6):
        a = math.radians(i * 60 + 15)
        sx, sy = 62 * math.cos(a), 30 * math.sin(a)
        stones += (f'<path fill="#BDB2A4" d="M{fmt(sx - 11)} {fmt(sy)}L{fmt(sx - 8)} {fmt(sy - 44)}'
                   f'Q{fmt(sx)} {fmt(sy - 54)} {fmt(sx + 8)} {fmt(sy - 44)}L{fmt(sx + 11)} {fmt(sy)}Z"/>')
    return [f'<g transform="translate({fmt(cx)} {fmt(cy)})" stroke="{INK}" stroke-width="5" stroke-linejoin="round">'
            '<ellipse fill="#8FE8FF" fill-opacity=".35" cx="0" cy="-4" rx="70" ry="36" stroke="none"/>'
            '<ellipse fill="#BFF4FF" cx="0" cy="-4" rx="34" ry="14" stroke="none"/>'
            f'{stones}</g>']


def castle():
    """The demon king's castle: the white castle's shape in black stone, violet roofs and ember windows."""
    demon = {"#EADFC8": "#4A3D60", "#C7B69A": "#33283F", "#3F7FD0": "#7B4FB0", "#2E5DA3": "#55357E",
             "#4A3A4A": "#FF9A3C", "#D8453B": "#FF7A2E", "#8A5A36": "#2A1E28", "#1E3A1E": "#1A1020"}
    return [place("Castle", (0.3, 7.3), 0.8, 384, 384, demon)]


def walls():
    """What the hero cannot walk through, as boxes: the edges, the water, the mountains and the castle."""
    boxes = []
    half_w, half_h = WIDTH / 2, HEIGHT / 2
    boxes += [((0, half_h + 0.5), (WIDTH + 2, 1)), ((0, -half_h - 0.5), (WIDTH + 2, 1)),
              ((-half_w - 0.5, 0), (1, HEIGHT + 2)), ((half_w + 0.5, 0), (1, HEIGHT + 2))]
    # The river, as short boxes along it, with a gap where the bridge crosses.
    line = RIVER + [LAKE[0]]
    for a, b in zip(line, line[1:]):
        steps = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1]) / 0.5))
        for i in range(steps):
            t = (i + 0.5) / steps
            p = (a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]))
            if in_lake(p):
                continue
            if math.hypot(p[0] - BRIDGE[0][0], p[1] - BRIDGE[0][1]) < 0.45:
                continue
            boxes.append((p, (RIVER_WIDTH + 0.1, 0.62)))
    for a, b in zip([LAKE[0]] + RIVER_OUT, RIVER_OUT):
        steps = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1]) / 0.5))
        for i in range(steps):
            t = (i + 0.5) / steps
            p = (a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]))
            if not in_lake(p):
                boxes.append((p, (RIVER_WIDTH + 0.1, 0.62)))
    boxes += lake_walls(LAKE) + mountain_walls(MOUNTAINS)
    boxes.append(((0.3, 7.85), (2.6, 1.1)))
    return [{"pos": [round(p[0], 2), round(p[1], 2)], "size": [round(s[0], 2), round(s[1], 2)]}
            for p, s in boxes]


def write_map(name, script, scene, air_walls, default_point, cities, debug=None):
    """Writes the world's picture and its layout: the markers of its cities and its walls. With `debug`, a file name,
    draws the walls and the points on the picture into that file instead, for a look."""
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH * 100}" height="{HEIGHT * 100}" '
           f'viewBox="0 0 {WIDTH * 100} {HEIGHT * 100}">',
           f"<!-- Made by {script}: change that, not this. -->"]
    svg += scene
    if debug:
        for wall in air_walls:
            (x, y), (w, h) = wall["pos"], wall["size"]
            cx, cy = px((x - w / 2, y + h / 2))
            svg.append(f'<rect x="{fmt(cx)}" y="{fmt(cy)}" width="{fmt(w * 100)}" height="{fmt(h * 100)}" '
                       'fill="#FF0000" fill-opacity=".35"/>')
        for x, y in [default_point] + [foot for _, _, foot in cities]:
            cx, cy = px((x, y))
            svg.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="14" fill="#0000FF"/>')
        svg.append("</svg>")
        Path(debug).write_text("\n".join(svg) + "\n")
        return
    svg.append("</svg>")
    (ASSETS / "Textures/Map").mkdir(parents=True, exist_ok=True)
    (ASSETS / "Textures/Map" / f"{name}.svg").write_text("\n".join(svg) + "\n")

    markers = [{"cityObject": city, "buildSprite": sprite, "pos": list(foot),
                "offset": [round(v / MARKER_SCALE, 2) for v in ENTRY_OFFSET],
                "size": [round(v / MARKER_SCALE, 2) for v in ENTRY_SIZE]} for city, sprite, foot in cities]
    # One marker and one wall a line.
    text = ("{\n"
            f' "background": {json.dumps(name, ensure_ascii=False)},\n'
            f' "defaultPoint": {json.dumps(list(default_point))},\n'
            ' "buildDatas": [\n  ' + ",\n  ".join(json.dumps(m, ensure_ascii=False) for m in markers) + "\n ],\n"
            ' "airWalls": [\n  ' + ",\n  ".join(json.dumps(wall) for wall in air_walls) + "\n ]\n}")
    (ASSETS / "Datas/Map").mkdir(parents=True, exist_ok=True)
    (ASSETS / "Datas/Map" / f"{name}.json").write_text(text + "\n")


def main():
    rng = random.Random(5)
    things = []
    for x, y, s in MOUNTAINS:
        snowy = {} if y < DEMON_LINE else {"#FFF": "#C7A7D8", "#D5DDEB": "#A486B8", "#BDB2A4": "#8C7C96",
                                           "#8F8484": "#6A5A72", "#A79C93": "#7C6C86", "#857A7C": "#5E5068"}
        things.append((y, place("Mountain", (x, y), s, 384, 256, snowy)))
    for (x, y), kind in trees(rng):
        demon = y > DEMON_LINE
        if kind < 0.55:
            things.append((y, place("Pine", (x, y), 0.46, 256, 256, DEAD_PINE if demon else None)))
        else:
            things.append((y, place("Tree", (x, y), 0.44, 256, 256, DEMON_TREE if demon else None)))
    things.append((0.9, "".join(mill())))
    things.append((1.9, "".join(portal())))
    things.append((7.3, "".join(castle())))
    things.sort(key=lambda thing: -thing[0])

    scene = ground() + water() + roads() + bridge() + [thing for _, thing in things]
    write_map("神魔界", "tools/worldmap.py", scene, walls(), DEFAULT_POINT, CITIES, DEBUG)


DEBUG = None

if __name__ == "__main__":
    import sys

    # With a file name, draws the walls and the points on the map into that file instead, for a look.
    DEBUG = sys.argv[1] if len(sys.argv) > 1 else None
    main()
