#!/usr/bin/env python3
"""Draws the world map of 末日界 and writes its layout, from the one description of the land below.

    tools/ruinsmap.py [FILE]

writes assets/Textures/Map/末日界.svg and assets/Datas/Map/末日界.json. As for 神魔界 (tools/worldmap.py, whose
helpers and size it shares), the walls of the layout come from the same ruins, pools and wrecks that the picture
shows. With a file name it draws the walls and the points over the map into that file instead, for a look.
Positions are world units from the centre of the map, y up; a picture pixel is a hundredth of a unit.
"""

import math
import random
import sys

from worldmap import HEIGHT, INK, WIDTH, fmt, near_line, path_through, px, tuft, write_map

NAME = "末日界"

# The hero comes out of the portal here, a few steps below the survivors' town.
DEFAULT_POINT = (-0.4, -8.1)
PORTAL = (-0.4, -8.5)
CITIES = [
    (9, "Textures/City/残钟镇", (0.9, -5.4)),
    (10, "Textures/City/铁锈集市", (6.2, -2.9)),
    (11, "Textures/City/白塔医院", (-6.2, 1.0)),
    (12, "Textures/City/獠牙营地", (-5.4, 6.9)),
    (13, "Textures/City/孤塔电台", (1.5, 0.9)),
    (14, "Textures/City/零号车间", (6.3, 4.9)),
    (15, "Textures/City/穹顶核心", (2.3, 7.8)),
]

# The old highway runs north from the portal past the town and the radio station to the dome. A street turns west to
# the hospital, another east to the scrap market; a track climbs north-west to the orcs' swamp, and a lane leads east
# to the workshop beside the factory.
ROADS = [
    [(-0.4, -8.5), (0.0, -7.4), (0.6, -6.4), (0.9, -5.5), (1.0, -3.8), (0.0, -2.0), (-0.6, 0.4), (-0.2, 2.6),
     (1.0, 4.4), (2.2, 6.4), (2.3, 7.7)],
    [(-0.3, -1.2), (-2.2, -0.6), (-4.2, -0.8), (-6.2, 0.2), (-8.2, 0.4)],
    [(1.0, -3.8), (3.2, -3.4), (5.2, -3.9), (6.2, -3.1)],
    [(-0.4, 2.2), (-1.6, 3.0), (-3.4, 3.4), (-4.4, 4.8), (-5.2, 6.2), (-5.4, 6.8)],
    [(1.0, 4.4), (3.0, 4.9), (4.6, 5.0), (6.2, 4.8)],
]
ROAD_WIDTH = 0.62

# Broken concrete blocks: foot point (middle of the lower edge), width and height in units, and how many floors still
# stand on the left and the right (the top is broken between them).
RUINS = [
    (-7.0, 4.4, 1.6, 1.8, (2, 1)),
    (5.0, 1.6, 2.4, 2.8, (2, 4)),
    (-5.5, -4.9, 2.2, 1.8, (2, 1)),
    (-2.0, 8.6, 1.8, 2.0, (2, 3)),
    (5.6, -7.6, 2.0, 1.8, (1, 2)),
    (-5.8, -8.6, 1.8, 1.6, (2, 1)),
    (-2.6, 4.0, 1.4, 1.6, (1, 2)),
]

# Pools of green ooze: centre and radii.
POOLS = [
    ((3.6, -1.8), 1.0, 0.5),
    ((-3.6, -6.4), 0.9, 0.45),
    ((-6.3, -6.0), 1.0, 0.45),
    ((3.2, 3.6), 0.8, 0.4),
    ((-1.2, 6.4), 0.7, 0.35),
    # The orcs' swamp.
    ((-7.2, 9.0), 0.8, 0.4),
    ((-3.9, 8.8), 0.7, 0.35),
    ((-3.0, 6.6), 0.6, 0.3),
]

# Wrecked cars: centre, and whether it faces left.
CARS = [
    ((-2.0, -3.0), False),
    ((3.0, -8.4), True),
    ((-2.2, 1.6), True),
    ((3.4, 0.2), False),
    ((0.2, 7.6), False),
    ((4.2, -5.6), True),
]
CAR_SIZE = (1.0, 0.4)

# Leaking drums of ooze, in groups beside the pools: foot points.
BARRELS = [(2.6, -1.4), (2.9, -1.2), (-2.8, -6.2), (-2.5, -6.5), (-6.9, -5.5), (2.4, 3.2), (-0.4, 6.8)]
BARREL_SIZE = (0.3, 0.2)

# What is left of an overpass beside the western street: the feet of its two pillars, and its height.
OVERPASS = ((-6.2, -2.6), (-3.8, -2.6), 1.5)

# The dead factory in the north-east, whose machines still turn: foot point. Scrap lies about it north of the line.
FACTORY = (5.6, 7.4)
MACHINE_LINE = 5.0

GROUND = "#B3A58A"
CONCRETE, CONCRETE2, CONCRETE3 = "#B9B4AA", "#8F8A82", "#D6D2C8"
RUST, RUST2 = "#B5652E", "#8A4522"
OOZE, OOZE2, OOZE3 = "#8DDA3C", "#5FA82A", "#C8F58A"


def in_pool(point, margin=0.0):
    return any(((point[0] - cx) / (rx + margin)) ** 2 + ((point[1] - cy) / (ry + margin)) ** 2 < 1
               for (cx, cy), rx, ry in POOLS)


def in_ruin(point, margin=0.0):
    return any(abs(point[0] - x) < w / 2 + margin and y - margin < point[1] < y + h + margin
               for x, y, w, h, _ in RUINS)


def busy(point, margin):
    """Whether something stands here already, or the way must stay clear."""
    if any(near_line(point, road, ROAD_WIDTH / 2 + margin) for road in ROADS):
        return True
    if in_pool(point, margin) or in_ruin(point, margin):
        return True
    if any(math.hypot(point[0] - c[0][0], point[1] - c[0][1]) < 0.8 + margin for c in CARS):
        return True
    if any(math.hypot(point[0] - b[0], point[1] - b[1]) < 0.4 + margin for b in BARRELS):
        return True
    (ax, ay), (bx, by), high = OVERPASS
    if ax - 0.4 - margin < point[0] < bx + 0.4 + margin and ay - margin < point[1] < ay + high + 0.4 + margin:
        return True
    points = [DEFAULT_POINT, PORTAL, FACTORY] + [foot for _, _, foot in CITIES]
    return any(math.hypot(point[0] - p[0], point[1] - p[1]) < 1.4 + margin for p in points)


def ground(rng):
    parts = [f'<rect width="{WIDTH * 100}" height="{HEIGHT * 100}" fill="{GROUND}"/>']
    # Old asphalt and scorched patches.
    for _ in range(40):
        x, y = rng.uniform(-7.6, 7.6), rng.uniform(-9.8, 9.8)
        cx, cy = px((x, y))
        colour = rng.choice(["#A39478", "#9E957F", "#C2B698"])
        parts.append(f'<ellipse fill="{colour}" fill-opacity=".7" cx="{fmt(cx)}" cy="{fmt(cy)}" '
                     f'rx="{fmt(rng.uniform(50, 130))}" ry="{fmt(rng.uniform(20, 46))}"/>')
    # Cracks in the ground.
    for _ in range(34):
        x, y = rng.uniform(-7.6, 7.6), rng.uniform(-9.8, 9.8)
        points = [(x, y)]
        for _ in range(3):
            x, y = x + rng.uniform(-0.5, 0.5), y + rng.uniform(-0.3, 0.3)
            points.append((x, y))
        d = "M" + "L".join(f"{fmt(px(p)[0])} {fmt(px(p)[1])}" for p in points)
        parts.append(f'<path d="{d}" fill="none" stroke="#8C7E66" stroke-width="5" stroke-linecap="round" '
                     'stroke-linejoin="round"/>')
    # Near the factory the ground is stained with oil and rust, and strewn with scrap: gears, pipes and plates.
    for _ in range(16):
        x, y = rng.uniform(1.0, 7.6), rng.uniform(MACHINE_LINE, 9.8)
        cx, cy = px((x, y))
        colour = rng.choice(["#6E5E4E", "#8A6A4A", "#5E5A54"])
        parts.append(f'<ellipse fill="{colour}" fill-opacity=".35" cx="{fmt(cx)}" cy="{fmt(cy)}" '
                     f'rx="{fmt(rng.uniform(40, 90))}" ry="{fmt(rng.uniform(14, 30))}"/>')
    for _ in range(26):
        x, y = rng.uniform(-1.0, 7.6), rng.uniform(MACHINE_LINE - 1, 9.8)
        if any(near_line((x, y), road, ROAD_WIDTH / 2 + 0.1) for road in ROADS) or in_pool((x, y), 0.1):
            continue
        cx, cy = px((x, y))
        kind = rng.random()
        if kind < 0.4:
            r = rng.uniform(9, 14)
            teeth = "".join(f"M{fmt(cx + r * math.cos(a))} {fmt(cy + r * math.sin(a) * 0.6)}"
                            f"L{fmt(cx + (r + 6) * math.cos(a))} {fmt(cy + (r + 6) * math.sin(a) * 0.6)}"
                            for a in (i * math.pi / 4 for i in range(8)))
            parts.append(f'<path d="{teeth}" stroke="#8A7A66" stroke-width="5" stroke-linecap="round"/>'
                         f'<ellipse fill="#A39A8C" cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(r)}" ry="{fmt(r * 0.6)}"/>'
                         f'<ellipse fill="#7C7468" cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(r * 0.4)}" '
                         f'ry="{fmt(r * 0.24)}"/>')
        elif kind < 0.7:
            length = rng.uniform(30, 60)
            parts.append(f'<path d="M{fmt(cx - length / 2)} {fmt(cy)}h{fmt(length)}" stroke="#9C6A44" '
                         'stroke-width="10" stroke-linecap="round"/>'
                         f'<path d="M{fmt(cx - length / 2)} {fmt(cy - 2)}h{fmt(length)}" stroke="#C08A5E" '
                         'stroke-width="3" stroke-linecap="round"/>')
        else:
            w, h = rng.uniform(20, 34), rng.uniform(10, 16)
            parts.append(f'<path fill="#9AA0A6" d="M{fmt(cx - w / 2)} {fmt(cy)}l{fmt(w * 0.2)} {fmt(-h)}'
                         f'h{fmt(w * 0.8)}l{fmt(-w * 0.2)} {fmt(h)}Z"/>')
    # Tufts of sickly weeds and scattered rubble.
    for _ in range(260):
        x, y = rng.uniform(-7.8, 7.8), rng.uniform(-9.9, 9.9)
        if any(near_line((x, y), road, ROAD_WIDTH / 2 + 0.05) for road in ROADS) or in_pool((x, y), 0.1):
            continue
        cx, cy = px((x, y))
        colour = rng.choice(["#8DAA4A", "#7E9644", "#A0B85A"])
        parts.append(tuft(cx, cy, colour))
    for _ in range(90):
        x, y = rng.uniform(-7.6, 7.6), rng.uniform(-9.8, 9.8)
        if in_pool((x, y), 0.1):
            continue
        cx, cy = px((x, y))
        w, h = rng.uniform(8, 16), rng.uniform(5, 9)
        parts.append(f'<path fill="#A8A196" d="M{fmt(cx - w)} {fmt(cy)}L{fmt(cx - w / 3)} {fmt(cy - h)}'
                     f'L{fmt(cx + w)} {fmt(cy - h / 2)}L{fmt(cx + w / 2)} {fmt(cy + h / 2)}Z"/>')
    return parts


def pools():
    parts = []
    for (x, y), rx, ry in POOLS:
        cx, cy = px((x, y))
        parts.append(f'<ellipse fill="#7C8E4A" cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx * 100 + 16)}" '
                     f'ry="{fmt(ry * 100 + 12)}"/>')
        parts.append(f'<ellipse fill="{OOZE2}" cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx * 100)}" '
                     f'ry="{fmt(ry * 100)}"/>')
        parts.append(f'<ellipse fill="{OOZE}" cx="{fmt(cx + 6)}" cy="{fmt(cy - 4)}" rx="{fmt(rx * 100 - 14)}" '
                     f'ry="{fmt(ry * 100 - 10)}"/>')
        for dx, dy, r in ((-0.4, 0.1, 9), (0.25, -0.12, 6), (0.5, 0.14, 5)):
            bx, by = px((x + dx * rx, y + dy * ry * 2))
            parts.append(f'<circle fill="{OOZE3}" cx="{fmt(bx)}" cy="{fmt(by)}" r="{r}"/>')
    return parts


def roads():
    parts = []
    for colour, width in (("#8C8578", ROAD_WIDTH * 100 + 14), ("#6E6A66", ROAD_WIDTH * 100)):
        for road in ROADS:
            parts.append(f'<path d="{path_through(road)}" fill="none" stroke="{colour}" stroke-width="{fmt(width)}" '
                         'stroke-linecap="round" stroke-linejoin="round"/>')
    # The faded centre line, broken off here and there.
    for road in ROADS:
        parts.append(f'<path d="{path_through(road)}" fill="none" stroke="#D9B54A" stroke-width="6" '
                     'stroke-dasharray="26 34 26 110" stroke-linecap="round"/>')
    # Potholes.
    rng = random.Random(3)
    for road in ROADS:
        for a, b in zip(road, road[1:]):
            if rng.random() < 0.5:
                t = rng.uniform(0.2, 0.8)
                cx, cy = px((a[0] + t * (b[0] - a[0]) + rng.uniform(-0.12, 0.12), a[1] + t * (b[1] - a[1])))
                parts.append(f'<ellipse fill="#5A5652" cx="{fmt(cx)}" cy="{fmt(cy)}" rx="14" ry="8"/>')
    return parts


def portal():
    """The ring of standing stones through which the hero came, the same as the one at home but cracked."""
    cx, cy = px(PORTAL)
    stones = ""
    for i in range(6):
        a = math.radians(i * 60 + 15)
        sx, sy = 62 * math.cos(a), 30 * math.sin(a)
        height = 44 if i != 4 else 24
        stones += (f'<path fill="#A8A196" d="M{fmt(sx - 11)} {fmt(sy)}L{fmt(sx - 8)} {fmt(sy - height)}'
                   f'Q{fmt(sx)} {fmt(sy - height - 10)} {fmt(sx + 8)} {fmt(sy - height)}L{fmt(sx + 11)} {fmt(sy)}Z"/>')
    return [f'<g transform="translate({fmt(cx)} {fmt(cy)})" stroke="{INK}" stroke-width="5" stroke-linejoin="round">'
            '<ellipse fill="#8FE8FF" fill-opacity=".35" cx="0" cy="-4" rx="70" ry="36" stroke="none"/>'
            '<ellipse fill="#BFF4FF" cx="0" cy="-4" rx="34" ry="14" stroke="none"/>'
            f'{stones}</g>']


def ruin(x, y, w, h, floors, rng):
    """A concrete block with its top broken off between the floors still standing on its left and its right."""
    fx, fy = px((x, y))
    width, height = w * 100, h * 100
    left, right = floors
    floor = height / max(left, right, 1) * 0.999
    top_left, top_right = fy - floor * left, fy - floor * right
    x0, x1 = fx - width / 2, fx + width / 2
    # The jagged break, from the right's top back to the left's.
    steps = 5
    broken = []
    for i in range(1, steps):
        t = i / steps
        bx = x1 - t * width
        by = top_right + t * (top_left - top_right) + rng.uniform(0.1, 0.5) * floor * (1 if i % 2 else 0.3)
        broken.append((bx, by))
    outline = (f"M{fmt(x0)} {fmt(fy)}V{fmt(top_left)}" + "".join(f"L{fmt(bx)} {fmt(by)}" for bx, by in
                                                                  reversed(broken)) +
               f"L{fmt(x1)} {fmt(top_right)}V{fmt(fy)}Z")
    parts = [f'<ellipse fill="#3B2417" fill-opacity=".18" cx="{fmt(fx)}" cy="{fmt(fy)}" rx="{fmt(width * 0.6)}" '
             'ry="16"/>',
             f'<g stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">',
             f'<path fill="{CONCRETE}" d="{outline}" stroke="none"/>',
             f'<path fill="{CONCRETE2}" d="M{fmt(x0)} {fmt(fy)}V{fmt(top_left)}L{fmt(x0 + width * 0.18)} '
             f'{fmt(top_left + 6)}V{fmt(fy)}Z" stroke="none"/>']
    # Windows, dark and empty, on the floors that still stand; rust runs down from some.
    columns = max(2, int(width / 60))
    for row in range(max(left, right)):
        wy = fy - floor * (row + 1) + floor * 0.28
        for col in range(columns):
            wx = x0 + width * (col + 0.5) / columns
            t = (wx - x0) / width
            roof = top_left + t * (top_right - top_left)
            if wy - 6 < roof + floor * 0.35:
                continue
            ww, wh = min(26.0, width / columns * 0.5), floor * 0.36
            parts.append(f'<path fill="#4A3A4A" d="M{fmt(wx - ww / 2)} {fmt(wy)}h{fmt(ww)}v{fmt(wh)}h{fmt(-ww)}Z" '
                         'stroke-width="3.5"/>')
            if rng.random() < 0.35:
                parts.append(f'<path d="M{fmt(wx)} {fmt(wy + wh + 4)}v{fmt(rng.uniform(14, 30))}" '
                             f'stroke="{RUST}" stroke-width="5" fill="none" stroke-opacity=".8"/>')
            elif rng.random() < 0.15:
                parts.append(f'<path fill="{OOZE3}" d="M{fmt(wx - ww / 2 + 4)} {fmt(wy + 4)}h{fmt(ww - 8)}'
                             f'v{fmt(wh - 8)}h{fmt(8 - ww)}Z" stroke="none"/>')
    # A crack and the rods that stick out of the break.
    parts.append(f'<path d="M{fmt(x0 + width * 0.55)} {fmt(top_left + floor * 0.5)}l-12 30l10 22l-8 26" '
                 f'fill="none" stroke="{CONCRETE2}" stroke-width="4"/>')
    for bx, by in broken[1::2]:
        parts.append(f'<path d="M{fmt(bx)} {fmt(by)}l{fmt(rng.uniform(-10, 10))} -26M{fmt(bx + 10)} {fmt(by + 4)}'
                     f'l{fmt(rng.uniform(0, 14))} -20" stroke="{RUST2}" stroke-width="4" fill="none"/>')
    parts.append(f'<path d="{outline}" fill="none"/>')
    # Rubble at its foot.
    for i in range(3):
        rx = x0 + width * rng.uniform(0.05, 0.95)
        parts.append(f'<path fill="{CONCRETE3}" d="M{fmt(rx - 16)} {fmt(fy + 4)}L{fmt(rx - 6)} {fmt(fy - 12)}'
                     f'L{fmt(rx + 14)} {fmt(fy - 6)}L{fmt(rx + 18)} {fmt(fy + 6)}Z" stroke-width="4"/>')
    parts.append("</g>")
    return "".join(parts)


def car(centre, facing_left):
    """A burnt-out car, rust and ash, its windows gone."""
    cx, cy = px(centre)
    flip = ' scale(-1 1)' if facing_left else ''
    return (f'<g transform="translate({fmt(cx)} {fmt(cy)}){flip}" stroke="{INK}" stroke-width="5" '
            'stroke-linejoin="round" stroke-linecap="round">'
            '<ellipse fill="#3B2417" fill-opacity=".18" cx="0" cy="4" rx="58" ry="12" stroke="none"/>'
            f'<path fill="{RUST}" d="M-50 0V-20L-34 -24L-20 -44H22L38 -24L52 -20V0Z"/>'
            f'<path fill="{RUST2}" d="M-50 0V-20L-34 -24V0Z" stroke="none"/>'
            '<path fill="#4A3A4A" d="M-16 -38H0V-26H-26ZM6 -38H18L30 -26H6Z" stroke-width="3.5"/>'
            '<path d="M-50 0V-20L-34 -24L-20 -44H22L38 -24L52 -20V0Z" fill="none"/>'
            '<circle fill="#4A4458" cx="-30" cy="0" r="11"/><circle fill="#4A4458" cx="32" cy="0" r="11"/>'
            '</g>')


def dead_tree(foot, scale, rng):
    cx, cy = px(foot)
    lean = rng.uniform(-8, 8)
    return (f'<g transform="translate({fmt(cx)} {fmt(cy)}) scale({scale:.2f}) rotate({fmt(lean)})" stroke="{INK}" '
            'stroke-width="6" stroke-linejoin="round" stroke-linecap="round">'
            '<ellipse fill="#3B2417" fill-opacity=".16" cx="0" cy="0" rx="46" ry="10" stroke="none"/>'
            '<path fill="#6E5A4A" d="M-10 0L-6 -70L-30 -100L-26 -106L-4 -84L0 -120L8 -118L6 -80L28 -104L34 -98'
            'L10 -66L12 0Z"/>'
            '<path fill="#54443A" d="M-10 0L-6 -70L-2 -66L0 0Z" stroke="none"/>'
            '<path d="M-10 0L-6 -70L-30 -100L-26 -106L-4 -84L0 -120L8 -118L6 -80L28 -104L34 -98L10 -66L12 0Z" '
            'fill="none"/></g>')


def factory():
    """The dead factory: a hall of rusted sheets, two chimneys, and a gear that still turns with a green eye."""
    cx, cy = px(FACTORY)
    return (f'<g transform="translate({fmt(cx - 150)} {fmt(cy - 250)})" stroke="{INK}" stroke-width="6" '
            'stroke-linejoin="round" stroke-linecap="round">'
            '<ellipse fill="#3B2417" fill-opacity=".18" cx="150" cy="250" rx="170" ry="18" stroke="none"/>'
            f'<path fill="{CONCRETE2}" d="M196 250V40H232V250Z"/><path fill="{CONCRETE2}" d="M238 250V76H264V250Z"/>'
            f'<path d="M196 56H232M238 92H264" stroke="{RUST}" stroke-width="8"/>'
            f'<path fill="{RUST}" d="M10 250V130L70 96L130 130L190 96L250 130L290 110V250Z"/>'
            f'<path fill="{RUST2}" d="M10 250V130L40 114V250Z" stroke="none"/>'
            '<path d="M70 110V250M130 136V250M190 110V250M250 136V250" stroke="#8A4522" stroke-width="4" '
            'fill="none"/>'
            f'<path d="M10 250V130L70 96L130 130L190 96L250 130L290 110V250Z" fill="none"/>'
            '<path fill="#4A3A4A" d="M118 250V190H172V250Z"/>'
            '<circle fill="#8F8A82" cx="100" cy="160" r="30"/>'
            '<path d="M100 124V134M100 186V196M64 160H74M126 160H136M75 135L82 142M118 178L125 185M75 185L82 178'
            'M118 142L125 135" stroke-width="9"/>'
            f'<circle fill="{OOZE}" cx="100" cy="160" r="11" stroke-width="4"/>'
            '<path fill="#C9C0B0" fill-opacity=".7" d="M206 36Q196 14 214 6Q230 -6 246 8Q262 4 262 22Q250 30 236 24'
            'Q222 38 206 36Z" stroke="none"/>'
            '</g>')


def barrel(foot):
    """A drum of ooze on its end, rusted through and leaking."""
    cx, cy = px(foot)
    return (f'<g transform="translate({fmt(cx)} {fmt(cy)})" stroke="{INK}" stroke-width="5" stroke-linejoin="round" '
            'stroke-linecap="round">'
            '<ellipse fill="#3B2417" fill-opacity=".18" cx="2" cy="0" rx="22" ry="7" stroke="none"/>'
            f'<path fill="{OOZE2}" d="M6 2Q22 -2 30 6Q22 12 8 8Z" stroke="none"/>'
            '<path fill="#D9B54A" d="M-15 0V-40Q0 -46 15 -40V0Q0 6 -15 0Z"/>'
            '<path fill="#B08A2E" d="M-15 0V-40Q-9 -42 -6 -43V3Q-12 2 -15 0Z" stroke="none"/>'
            f'<path d="M-15 -14Q0 -9 15 -14M-15 -28Q0 -23 15 -28" stroke="{RUST2}" stroke-width="4" fill="none"/>'
            '<path d="M-15 0V-40Q0 -46 15 -40V0Q0 6 -15 0Z" fill="none"/>'
            f'<path fill="{OOZE}" d="M4 -42Q10 -30 6 -20Q2 -30 -2 -42Z" stroke-width="3"/>'
            '</g>')


def overpass():
    """Two pillars of a fallen overpass, a broken slab still across them."""
    (ax, ay), (bx, by), high = OVERPASS
    x0, y0 = px((ax, ay))
    x1, y1 = px((bx, by))
    top = y0 - high * 100
    pillars = "".join(
        f'<path fill="{CONCRETE}" d="M{fmt(x - 22)} {fmt(y0)}V{fmt(top + 30)}H{fmt(x + 22)}V{fmt(y0)}Z"/>'
        f'<path fill="{CONCRETE2}" d="M{fmt(x - 19)} {fmt(y0 - 3)}V{fmt(top + 33)}H{fmt(x - 8)}V{fmt(y0 - 3)}Z" '
        'stroke="none"/>' for x in (x0, x1))
    return (f'<g stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">'
            f'<ellipse fill="#3B2417" fill-opacity=".16" cx="{fmt((x0 + x1) / 2)}" cy="{fmt(y0)}" '
            f'rx="{fmt((x1 - x0) / 2 + 50)}" ry="16" stroke="none"/>'
            f'{pillars}'
            f'<path fill="{CONCRETE}" d="M{fmt(x0 - 50)} {fmt(top + 34)}V{fmt(top)}H{fmt(x1 - 40)}L{fmt(x1 - 20)} '
            f'{fmt(top + 14)}L{fmt(x1 + 6)} {fmt(top + 4)}L{fmt(x1 + 30)} {fmt(top + 30)}L{fmt(x1 + 40)} '
            f'{fmt(top + 34)}Z"/>'
            f'<path fill="{CONCRETE2}" d="M{fmt(x0 - 47)} {fmt(top + 31)}V{fmt(top + 22)}H{fmt(x1 + 26)}L{fmt(x1 + 34)} '
            f'{fmt(top + 31)}Z" stroke="none"/>'
            f'<path d="M{fmt(x0 - 50)} {fmt(top + 34)}V{fmt(top)}H{fmt(x1 - 40)}L{fmt(x1 - 20)} {fmt(top + 14)}'
            f'L{fmt(x1 + 6)} {fmt(top + 4)}L{fmt(x1 + 30)} {fmt(top + 30)}L{fmt(x1 + 40)} {fmt(top + 34)}Z" '
            'fill="none"/>'
            f'<path d="M{fmt(x0 - 30)} {fmt(top - 2)}h60M{fmt(x0 + 60)} {fmt(top - 2)}h60" stroke="#D9B54A" '
            'stroke-width="5"/>'
            f'<path d="M{fmt(x1 + 6)} {fmt(top + 4)}l-4 -22M{fmt(x1 + 18)} {fmt(top + 16)}l10 -18" stroke="{RUST2}" '
            'stroke-width="4" fill="none"/>'
            '</g>')


def walls():
    """What the hero cannot walk through: the edges, the ruins' lower halves, the pools, the wrecks, the drums, the
    pillars of the overpass and the factory."""
    boxes = []
    half_w, half_h = WIDTH / 2, HEIGHT / 2
    boxes += [((0, half_h + 0.5), (WIDTH + 2, 1)), ((0, -half_h - 0.5), (WIDTH + 2, 1)),
              ((-half_w - 0.5, 0), (1, HEIGHT + 2)), ((half_w + 0.5, 0), (1, HEIGHT + 2))]
    # A block is solid up to half its height; the hero may step behind the broken top.
    for x, y, w, h, _ in RUINS:
        boxes.append(((x, y + h / 4), (w, h / 2)))
    for (x, y), rx, ry in POOLS:
        for k in range(-2, 3):
            row = y + k * ry / 2.5
            half = rx * math.sqrt(max(0.0, 1 - (k / 2.5) ** 2))
            boxes.append(((x, row), (2 * half, ry / 2.5 + 0.05)))
    for (x, y), _ in CARS:
        boxes.append(((x, y + 0.12), CAR_SIZE))
    for x, y in BARRELS:
        boxes.append(((x, y + 0.1), BARREL_SIZE))
    (ax, ay), (bx, by), _ = OVERPASS
    for x in (ax, bx):
        boxes.append(((x, ay + 0.15), (0.44, 0.3)))
    fx, fy = FACTORY
    boxes.append(((fx, fy + 0.6), (2.8, 1.2)))
    return [{"pos": [round(p[0], 2), round(p[1], 2)], "size": [round(s[0], 2), round(s[1], 2)]}
            for p, s in boxes]


def main(debug=None):
    rng = random.Random(17)
    things = [(y, ruin(x, y, w, h, floors, rng)) for x, y, w, h, floors in RUINS]
    things += [(centre[1], car(centre, left)) for centre, left in CARS]
    things += [(foot[1], barrel(foot)) for foot in BARRELS]
    things.append((OVERPASS[0][1], overpass()))
    trees = 0
    while trees < 22:
        p = (rng.uniform(-7.4, 7.4), rng.uniform(-9.4, 9.4))
        if busy(p, 0.3):
            continue
        things.append((p[1], dead_tree(p, rng.uniform(0.5, 0.7), rng)))
        trees += 1
    things.append((FACTORY[1], factory()))
    things.sort(key=lambda thing: -thing[0])

    scene = ground(rng) + pools() + roads() + portal() + [thing for _, thing in things]
    write_map(NAME, "tools/ruinsmap.py", scene, walls(), DEFAULT_POINT, CITIES, debug)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else None)
