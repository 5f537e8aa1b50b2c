#!/usr/bin/env python3
"""Draws the world map of 武林界 and writes its layout, from the one description of the land below.

    tools/martialmap.py [FILE]

writes assets/Textures/Map/武林界.svg and assets/Datas/Map/武林界.json. As for 神魔界 (tools/worldmap.py, whose
helpers and size it shares), the walls of the layout come from what the picture shows: the great river with the dam
that crosses it, the lake and its stream, the mountains, the pagodas, the school gate's pillars and the tournament
stage. With a file name it draws the walls and the points over the map into that file instead, for a look.
Positions are world units from the centre of the map, y up; a picture pixel is a hundredth of a unit.
"""

import math
import random
import sys

from worldmap import (HEIGHT, INK, WIDTH, fmt, lake_walls, mountain_walls, near_line, path_through, place, px, tuft,
                      write_map)

NAME = "武林界"

# The hero steps out of the stone gate of the portal here, with the blade clan's fort on the river in sight.
DEFAULT_POINT = (0.6, -8.0)
GATE = (0.6, -8.6)
CITIES = [
    (16, "Textures/City/断江坞", (2.4, -5.9)),
    (17, "Textures/City/撼山寺", (-4.6, -2.2)),
    (18, "Textures/City/长缨堡", (5.0, -0.9)),
    (19, "Textures/City/叠云峰", (-4.8, 3.4)),
    (20, "Textures/City/影竹谷", (5.2, 3.6)),
    (21, "Textures/City/碧落湖", (-2.6, 6.2)),
    (22, "Textures/City/会武城", (1.6, 7.8)),
]

# The great river crosses the south of the map; the blade clan's dam is its one crossing.
RIVER = [(-8.4, -5.0), (-5.6, -4.5), (-2.6, -4.8), (0.4, -4.3), (2.2, -4.1), (4.6, -4.6), (8.4, -5.4)]
RIVER_WIDTH = 0.7
DAM = (2.2, -4.1)
# The immortals' lake in the north, and the stream that runs from it to the east.
LAKE = ((0.9, 6.0), 2.0, 1.0)
STREAM = [(2.8, 6.2), (4.4, 6.6), (6.2, 6.4), (8.4, 6.9)]
STREAM_WIDTH = 0.4
STREAM_BRIDGE = (4.4, 6.6)
ISLANDS = [((0.4, 6.1), 0.5, 0.25), ((1.6, 5.8), 0.3, 0.16)]

ROADS = [
    [(0.6, -8.6), (0.9, -7.6), (1.6, -6.8), (2.4, -6.0)],
    [(2.4, -5.9), (2.2, -5.0), (2.2, -3.4), (1.6, -2.6)],
    [(1.6, -2.6), (-0.4, -2.2), (-2.2, -2.6), (-3.6, -2.4), (-4.6, -2.2)],
    [(1.6, -2.6), (3.2, -2.2), (4.2, -1.6), (5.0, -0.9)],
    [(-4.6, -2.1), (-4.0, -0.8), (-3.8, 0.4), (-4.4, 1.4), (-4.6, 2.4), (-4.8, 3.4)],
    [(5.0, -0.8), (5.6, 0.6), (5.4, 2.2), (5.2, 3.6)],
    [(-4.8, 3.5), (-4.2, 4.6), (-3.4, 5.4), (-2.6, 6.2)],
    [(5.2, 3.7), (4.8, 5.2), (4.4, 6.6), (3.4, 7.4), (1.6, 7.8)],
    [(-2.6, 6.3), (-2.2, 7.2), (-0.6, 7.6), (1.6, 7.8)],
]
ROAD_WIDTH = 0.5

# Mountains: foot point and scale of the picture (1 = 3.84 by 2.56 units); those north of the mist line are cloud peaks.
MOUNTAINS = [
    (-7.0, -3.0, 0.6), (-7.2, -0.8, 0.75), (-6.6, 1.2, 0.55),
    (-7.0, 4.2, 0.7), (-6.2, 6.6, 0.8), (-7.2, 8.4, 0.6), (-4.2, 8.4, 0.5),
    (-1.2, 0.2, 0.55), (0.8, 1.2, 0.6), (-1.0, 2.8, 0.5), (2.6, 3.0, 0.5),
    (3.0, 0.0, 0.45), (7.2, -0.6, 0.55), (7.2, 1.8, 0.45),
    (6.8, -7.8, 0.45), (-6.4, -8.4, 0.5), (6.4, 8.4, 0.55),
]
MIST_LINE = 2.8

# Rice terraces on the slope below the cloud peak: centre, half width, steps.
TERRACES = ((-2.2, 1.4), 1.0, 4)
# Pagodas of the temple's stupa forest behind it, one below the cloud peak and one on the lake's isle: foot and scale.
PAGODAS = [((-3.1, -1.0), 0.6), ((-2.4, -1.4), 0.5), ((-1.9, -0.8), 0.45), ((-6.9, 2.7), 0.7), ((0.4, 6.15), 0.45)]
# The sword school's gate on the road up the peak: the middle of its span, and its width.
SCHOOL_GATE = ((-4.1, 1.0), 1.1)
# The tournament stage beside the city.
ARENA = ((-1.4, 8.7), (1.4, 0.5))
# Bamboo in the assassins' valley: centre, spread, count.
BAMBOO = [((6.4, 3.6), (1.0, 1.2), 14), ((4.0, 4.0), (0.7, 0.7), 7), ((6.6, 5.2), (0.8, 0.5), 6)]

GROUND, GROUND2, GROUND3 = "#B7D49B", "#A4C88A", "#CFE3B8"
WATER, WATER2, WATER3 = "#5FB0B6", "#3F8A9A", "#BFE8E8"
JADE, JADE2 = "#6FC3B4", "#4FA396"
TILE, TILE2 = "#3E4A58", "#2A323E"
VERMILION, VERMILION2 = "#C8483A", "#9A3028"
STONE, STONE2 = "#D8D2C4", "#B4AC9C"
JADE_MOUNTAIN = {"#A79C93": "#7FA88E", "#857A7C": "#5E8A72", "#BDB2A4": "#9CC4A8", "#8F8484": "#6E9A80",
                 "#1E3A1E": "#1E3A2E"}
CLOUD_MOUNTAIN = {"#A79C93": "#8FB4B0", "#857A7C": "#6A9490", "#BDB2A4": "#B4D4CC", "#8F8484": "#86AAA4",
                  "#1E3A1E": "#1E3A2E"}


def in_lake(point, margin=0.0):
    (cx, cy), rx, ry = LAKE
    return ((point[0] - cx) / (rx + margin)) ** 2 + ((point[1] - cy) / (ry + margin)) ** 2 < 1


def near_water(point, margin):
    return (near_line(point, RIVER, RIVER_WIDTH / 2 + margin) or near_line(point, STREAM, STREAM_WIDTH / 2 + margin)
            or in_lake(point, margin))


def busy(point, margin):
    """Whether something stands here already, or the way must stay clear."""
    if any(near_line(point, road, ROAD_WIDTH / 2 + margin) for road in ROADS) or near_water(point, margin):
        return True
    if any(math.hypot(point[0] - x, point[1] - y - 0.4) < 1.6 * s + margin for x, y, s in MOUNTAINS):
        return True
    (tx, ty), half, steps = TERRACES
    if abs(point[0] - tx) < half + 0.4 + margin and abs(point[1] - ty) < steps * 0.16 + 0.4 + margin:
        return True
    if any(math.hypot(point[0] - f[0], point[1] - f[1]) < 0.6 + margin for f, _ in PAGODAS):
        return True
    (ax, ay), (aw, ah) = ARENA
    if abs(point[0] - ax) < aw / 2 + margin and abs(point[1] - ay) < ah + margin:
        return True
    # A town's marker stands on its foot, about 2.5 units wide and 2.2 high.
    if any(abs(point[0] - x) < 1.4 + margin and y - 0.4 - margin < point[1] < y + 2.3 + margin for _, _, (x, y) in CITIES):
        return True
    return any(math.hypot(point[0] - p[0], point[1] - p[1]) < 1.2 + margin for p in (DEFAULT_POINT, GATE))


def ground(rng):
    parts = [f'<rect width="{WIDTH * 100}" height="{HEIGHT * 100}" fill="{GROUND}"/>']
    # Patches of paler and darker grass.
    for _ in range(50):
        x, y = rng.uniform(-7.6, 7.6), rng.uniform(-9.8, 9.8)
        cx, cy = px((x, y))
        colour = rng.choice([GROUND2, GROUND3, "#C3DCA6"])
        parts.append(f'<ellipse fill="{colour}" fill-opacity=".7" cx="{fmt(cx)}" cy="{fmt(cy)}" '
                     f'rx="{fmt(rng.uniform(50, 120))}" ry="{fmt(rng.uniform(18, 40))}"/>')
    # Tufts of grass.
    for _ in range(360):
        x, y = rng.uniform(-7.8, 7.8), rng.uniform(-9.9, 9.9)
        if any(near_line((x, y), road, ROAD_WIDTH / 2 + 0.05) for road in ROADS) or near_water((x, y), 0.1):
            continue
        cx, cy = px((x, y))
        colour = rng.choice(["#8DB872", "#7EAA66", "#9CC47E"])
        parts.append(tuft(cx, cy, colour))
    # Pale flowers in the south, and the first wisps of mist towards the peaks.
    for _ in range(60):
        x, y = rng.uniform(-7.6, 7.6), rng.uniform(-9.6, 2.0)
        if busy((x, y), 0.0):
            continue
        cx, cy = px((x, y))
        colour = rng.choice(["#FFF8E7", "#F2A0B8", "#F7C948"])
        parts.append(f'<circle fill="{colour}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="5"/>')
    return parts


def water():
    parts = []
    (lx, ly), rx, ry = LAKE
    cx, cy = px((lx, ly))
    for colour, grow in (("#8FC8C0", 18), (WATER, 0)):
        parts.append(f'<path d="{path_through(RIVER)}" fill="none" stroke="{colour}" '
                     f'stroke-width="{fmt(RIVER_WIDTH * 100 + grow)}" stroke-linecap="round" stroke-linejoin="round"/>')
        parts.append(f'<path d="{path_through(STREAM)}" fill="none" stroke="{colour}" '
                     f'stroke-width="{fmt(STREAM_WIDTH * 100 + grow)}" stroke-linecap="round" stroke-linejoin="round"/>')
    for colour, grow in (("#8FC8C0", 14), (JADE, 0)):
        parts.append(f'<ellipse fill="{colour}" cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx * 100 + grow)}" '
                     f'ry="{fmt(ry * 100 + grow)}"/>')
    parts.append(f'<ellipse fill="{JADE2}" fill-opacity=".5" cx="{fmt(cx + 20)}" cy="{fmt(cy + 20)}" '
                 f'rx="{fmt(rx * 100 - 40)}" ry="{fmt(ry * 100 - 30)}"/>')
    for line in (RIVER, STREAM):
        parts.append(f'<path d="{path_through(line)}" fill="none" stroke="{WATER3}" stroke-width="7" '
                     'stroke-dasharray="40 90" stroke-linecap="round"/>')
    for dx, dy, w in ((-120, -40, 70), (60, -20, 90), (-20, 50, 60), (130, 40, 40)):
        parts.append(f'<path d="M{fmt(cx + dx - w / 2)} {fmt(cy + dy)}h{w}" stroke="{WATER3}" stroke-width="7" '
                     'stroke-linecap="round"/>')
    # The isles of the lake.
    for (x, y), irx, iry in ISLANDS:
        ix, iy = px((x, y))
        parts.append(f'<ellipse fill="#D8C89A" cx="{fmt(ix)}" cy="{fmt(iy)}" rx="{fmt(irx * 100 + 8)}" '
                     f'ry="{fmt(iry * 100 + 6)}" stroke="{INK}" stroke-width="5"/>'
                     f'<ellipse fill="#9CC47E" cx="{fmt(ix)}" cy="{fmt(iy - 4)}" rx="{fmt(irx * 100)}" '
                     f'ry="{fmt(iry * 100)}"/>')
    return parts


def roads():
    parts = []
    for colour, width in (("#C9B48A", ROAD_WIDTH * 100 + 12), ("#E4D4AC", ROAD_WIDTH * 100)):
        for road in ROADS:
            parts.append(f'<path d="{path_through(road)}" fill="none" stroke="{colour}" stroke-width="{fmt(width)}" '
                         'stroke-linecap="round" stroke-linejoin="round"/>')
    # Flagstones along the middle.
    for road in ROADS:
        parts.append(f'<path d="{path_through(road)}" fill="none" stroke="#F2E8CE" stroke-width="10" '
                     'stroke-dasharray="14 30" stroke-linecap="round"/>')
    return parts


def dam():
    """The blade clan's dam across the river: a stone causeway with sluices, a red rail on either side."""
    x, y = px(DAM)
    return [f'<g transform="translate({fmt(x)} {fmt(y)})" stroke="{INK}" stroke-width="5" stroke-linejoin="round">'
            f'<path fill="{STONE}" d="M-42 -58H42V58H-42Z"/>'
            f'<path fill="{STONE2}" d="M-42 -58H-28V58H-42Z" stroke="none"/>'
            '<path d="M-42 -20H42M-42 20H42" stroke="#A39A88" stroke-width="3"/>'
            f'<path d="M-48 -58V58M48 -58V58" stroke="{VERMILION}" stroke-width="9"/>'
            f'<path d="M-48 -58V58M48 -58V58" stroke="{INK}" stroke-width="2"/>'
            f'<path fill="{WATER3}" d="M48 -30Q66 -24 76 -34Q70 -18 50 -16Z" stroke="none"/>'
            f'<path fill="{WATER3}" d="M48 18Q66 24 76 14Q70 30 50 32Z" stroke="none"/></g>']


def bridge(point, angle):
    x, y = px(point)
    planks = "".join(f'<path d="M{-30 + 10 * i} -24v48" stroke="#8A5A36" stroke-width="3"/>' for i in range(7))
    return [f'<g transform="translate({fmt(x)} {fmt(y)}) rotate({angle})" stroke="{INK}" stroke-width="5" '
            'stroke-linejoin="round">'
            '<path fill="#C8894E" d="M-38 -26Q0 -40 38 -26V26Q0 14 -38 26Z"/>'
            f'<g stroke="none">{planks}</g>'
            '<path fill="none" d="M-38 -26Q0 -40 38 -26V26Q0 14 -38 26Z"/>'
            f'<path d="M-42 -30Q0 -46 42 -30M-42 30Q0 16 42 30" stroke="{VERMILION}" stroke-width="7" fill="none"/>'
            '</g>']


def gate():
    """The portal's stone gate: two weathered pillars under a lintel, the blue of the crossing between them."""
    cx, cy = px(GATE)
    return (f'<g transform="translate({fmt(cx)} {fmt(cy)})" stroke="{INK}" stroke-width="5" stroke-linejoin="round">'
            '<ellipse fill="#3B2417" fill-opacity=".18" cx="0" cy="4" rx="72" ry="14" stroke="none"/>'
            '<ellipse fill="#8FE8FF" fill-opacity=".35" cx="0" cy="-50" rx="40" ry="54" stroke="none"/>'
            '<ellipse fill="#BFF4FF" cx="0" cy="-44" rx="20" ry="36" stroke="none"/>'
            f'<path fill="{STONE}" d="M-52 0V-100H-34V0Z"/><path fill="{STONE}" d="M34 0V-100H52V0Z"/>'
            f'<path fill="{STONE2}" d="M-52 0V-100H-46V0Z" stroke="none"/><path fill="{STONE2}" d="M34 0V-100H40V0Z" stroke="none"/>'
            f'<path fill="{STONE}" d="M-66 -100H66L60 -118H-60Z"/>'
            '<path d="M-20 -110H20" stroke="#8FE8FF" stroke-width="5"/>'
            '</g>')


def pagoda(foot, scale):
    """A pagoda of five storeys with curved dark tiles and vermilion posts."""
    cx, cy = px(foot)
    storeys = ""
    for i in range(5):
        w = 44 - i * 6
        base = -i * 30
        storeys += (f'<path fill="{VERMILION}" d="M{-w + 14} {base}V{base - 18}H{w - 14}V{base}Z"/>'
                    f'<path fill="{TILE}" d="M{-w - 8} {base - 14}Q0 {base - 30} {w + 8} {base - 14}L{w - 6} {base - 26}'
                    f'H{-w + 6}Z"/>'
                    f'<path fill="{TILE2}" d="M{-w - 8} {base - 14}Q{-w / 2} {base - 20} {-w + 6} {base - 26}Z" '
                    'stroke="none"/>')
    return (f'<g transform="translate({fmt(cx)} {fmt(cy)}) scale({scale:.2f})" stroke="{INK}" stroke-width="5" '
            'stroke-linejoin="round" stroke-linecap="round">'
            '<ellipse fill="#3B2417" fill-opacity=".18" cx="0" cy="2" rx="52" ry="10" stroke="none"/>'
            f'<path fill="{STONE}" d="M-40 0V-8H40V0Z"/>{storeys}'
            f'<path d="M0 -150V-176" stroke-width="6"/><circle fill="#F7C948" cx="0" cy="-178" r="6" stroke-width="4"/>'
            '</g>')


def school_gate():
    """The sword school's gate: a wooden archway of two pillars and a tiled roof, with a plaque."""
    (x, y), width = SCHOOL_GATE
    cx, cy = px((x, y))
    half = width * 50
    return (f'<g transform="translate({fmt(cx)} {fmt(cy)})" stroke="{INK}" stroke-width="5" stroke-linejoin="round">'
            f'<ellipse fill="#3B2417" fill-opacity=".15" cx="0" cy="2" rx="{fmt(half + 20)}" ry="10" stroke="none"/>'
            f'<path fill="{VERMILION}" d="M{fmt(-half)} 0V-110H{fmt(-half + 14)}V0Z"/>'
            f'<path fill="{VERMILION}" d="M{fmt(half - 14)} 0V-110H{fmt(half)}V0Z"/>'
            f'<path fill="{VERMILION2}" d="M{fmt(-half)} 0V-110H{fmt(-half + 5)}V0Z" stroke="none"/>'
            f'<path fill="{VERMILION}" d="M{fmt(-half - 10)} -96H{fmt(half + 10)}V-84H{fmt(-half - 10)}Z"/>'
            f'<path fill="{TILE}" d="M{fmt(-half - 30)} -108Q0 -128 {fmt(half + 30)} -108L{fmt(half + 6)} -124'
            f'H{fmt(-half - 6)}Z"/>'
            '<path fill="#F7C948" d="M-22 -84H22V-66H-22Z" stroke-width="4"/>'
            '</g>')


def terraces():
    """Rice terraces stepped down the slope: curved bands of green with bright water in them."""
    (x, y), half, steps = TERRACES
    parts = [f'<g stroke="{INK}" stroke-width="4" stroke-linejoin="round">']
    for i in range(steps):
        cx, cy = px((x, y + i * 0.3))
        w = half * 100 - i * 8
        parts.append(f'<path fill="#8DBE6A" d="M{fmt(cx - w)} {fmt(cy)}Q{fmt(cx)} {fmt(cy + 18)} {fmt(cx + w)} '
                     f'{fmt(cy)}V{fmt(cy - 16)}Q{fmt(cx)} {fmt(cy + 2)} {fmt(cx - w)} {fmt(cy - 16)}Z"/>'
                     f'<path fill="#BFE8E8" d="M{fmt(cx - w + 10)} {fmt(cy - 12)}Q{fmt(cx)} {fmt(cy + 4)} '
                     f'{fmt(cx + w - 10)} {fmt(cy - 12)}" stroke="none" fill-opacity=".8"/>')
    parts.append("</g>")
    return "".join(parts)


def arena():
    """The tournament stage: a square platform of stone with red banners at its corners."""
    (x, y), (w, h) = ARENA
    cx, cy = px((x, y))
    half = w * 50
    return (f'<g transform="translate({fmt(cx)} {fmt(cy)})" stroke="{INK}" stroke-width="5" stroke-linejoin="round" '
            'stroke-linecap="round">'
            f'<ellipse fill="#3B2417" fill-opacity=".18" cx="0" cy="6" rx="{fmt(half + 14)}" ry="14" stroke="none"/>'
            f'<path fill="{STONE2}" d="M{fmt(-half)} 0V-24H{fmt(half)}V0Z"/>'
            f'<path fill="{STONE}" d="M{fmt(-half + 16)} -24L{fmt(-half + 30)} -50H{fmt(half - 30)}L{fmt(half - 16)} '
            '-24Z"/>'
            f'<path d="M{fmt(-half + 6)} -24V-110M{fmt(half - 6)} -24V-110" stroke-width="6"/>'
            f'<path fill="{VERMILION}" d="M{fmt(-half + 8)} -108H{fmt(-half + 44)}L{fmt(-half + 34)} -92L'
            f'{fmt(-half + 44)} -76H{fmt(-half + 8)}Z"/>'
            f'<path fill="{VERMILION}" d="M{fmt(half - 8)} -108H{fmt(half - 44)}L{fmt(half - 34)} -92L'
            f'{fmt(half - 44)} -76H{fmt(half - 8)}Z"/>'
            '</g>')


def bamboo(foot, rng):
    """Three or four stalks of bamboo with their leaves."""
    cx, cy = px(foot)
    stalks = ""
    for i in range(rng.randint(3, 4)):
        x = (i - 1.5) * 12 + rng.uniform(-3, 3)
        top = -rng.uniform(90, 130)
        lean = rng.uniform(-8, 8)
        stalks += (f'<path d="M{fmt(x)} 0Q{fmt(x + lean / 2)} {fmt(top / 2)} {fmt(x + lean)} {fmt(top)}" '
                   'stroke="#5E9A3E" stroke-width="8" fill="none"/>'
                   f'<path d="M{fmt(x - 4)} {fmt(top * 0.35)}h8M{fmt(x - 3 + lean / 2)} {fmt(top * 0.7)}h8" '
                   'stroke="#3E6E2A" stroke-width="3"/>'
                   f'<path fill="#7ACB4F" d="M{fmt(x + lean)} {fmt(top)}q14 -4 24 6q-14 4 -24 -6Z'
                   f'M{fmt(x + lean)} {fmt(top + 14)}q-16 -2 -24 8q16 2 24 -8Z" stroke-width="3"/>')
    return (f'<g transform="translate({fmt(cx)} {fmt(cy)})" stroke="{INK}" stroke-linejoin="round" '
            'stroke-linecap="round">'
            '<ellipse fill="#1E3A1E" fill-opacity=".16" cx="0" cy="2" rx="30" ry="7" stroke="none"/>'
            f'{stalks}</g>')


def mist(rng):
    """Bands of white mist drifting about the cloud peaks."""
    parts = []
    for _ in range(16):
        x, y = rng.uniform(-7.8, -1.0), rng.uniform(MIST_LINE + 0.5, 9.6)
        cx, cy = px((x, y))
        parts.append(f'<ellipse fill="#FFFFFF" fill-opacity=".45" cx="{fmt(cx)}" cy="{fmt(cy)}" '
                     f'rx="{fmt(rng.uniform(60, 140))}" ry="{fmt(rng.uniform(12, 24))}"/>')
    return parts


def walls():
    """What the hero cannot walk through: the edges, the water, the mountains, the pagodas, the gate's pillars and
    the stage."""
    boxes = []
    half_w, half_h = WIDTH / 2, HEIGHT / 2
    boxes += [((0, half_h + 0.5), (WIDTH + 2, 1)), ((0, -half_h - 0.5), (WIDTH + 2, 1)),
              ((-half_w - 0.5, 0), (1, HEIGHT + 2)), ((half_w + 0.5, 0), (1, HEIGHT + 2))]

    def along(line, width, gap):
        for a, b in zip(line, line[1:]):
            steps = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1]) / 0.4))
            for i in range(steps):
                t = (i + 0.5) / steps
                p = (a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]))
                if math.hypot(p[0] - gap[0], p[1] - gap[1]) < 0.5 or in_lake(p):
                    continue
                boxes.append((p, (width + 0.1, 0.5)))

    along(RIVER, RIVER_WIDTH, DAM)
    along(STREAM, STREAM_WIDTH, STREAM_BRIDGE)
    boxes += lake_walls(LAKE) + mountain_walls(MOUNTAINS)
    for (x, y), s in PAGODAS:
        if not in_lake((x, y)):
            boxes.append(((x, y + 0.1), (0.8 * s, 0.2)))
    (gx, gy), width = SCHOOL_GATE
    for side in (-1, 1):
        boxes.append(((gx + side * (width / 2 - 0.07), gy + 0.06), (0.16, 0.12)))
    (ax, ay), (aw, ah) = ARENA
    boxes.append(((ax, ay + ah / 2 - 0.1), (aw, ah)))
    return [{"pos": [round(p[0], 2), round(p[1], 2)], "size": [round(s[0], 2), round(s[1], 2)]}
            for p, s in boxes]


def main(debug=None):
    rng = random.Random(23)
    things = []
    for x, y, s in MOUNTAINS:
        things.append((y, place("Mountain", (x, y), s, 384, 256, CLOUD_MOUNTAIN if y > MIST_LINE else JADE_MOUNTAIN)))
    for foot, s in PAGODAS:
        things.append((foot[1], pagoda(foot, s)))
    for (cx, cy), (sx, sy), count in BAMBOO:
        tries = 0
        while count > 0 and tries < 300:
            tries += 1
            p = (cx + rng.uniform(-sx, sx), cy + rng.uniform(-sy, sy))
            if busy(p, 0.05):
                continue
            things.append((p[1], bamboo(p, rng)))
            count -= 1
    pines = 0
    while pines < 30:
        p = (rng.uniform(-7.4, 7.4), rng.uniform(-9.4, 9.4))
        if busy(p, 0.3) or (p[0] > 3.4 and 2.4 < p[1] < 5.8):
            continue
        things.append((p[1], place("Pine", p, rng.uniform(0.38, 0.5), 256, 256,
                                   {"#3F9160": "#3F8A6A", "#2C6E52": "#2A6450"})))
        pines += 1
    things.append((SCHOOL_GATE[0][1], school_gate()))
    things.append((ARENA[0][1], arena()))
    things.append((GATE[1], gate()))
    things.sort(key=lambda thing: -thing[0])

    scene = (ground(rng) + water() + [terraces()] + roads() + dam() + bridge(STREAM_BRIDGE, 80)
             + [thing for _, thing in things] + mist(rng))
    write_map(NAME, "tools/martialmap.py", scene, walls(), DEFAULT_POINT, CITIES, debug)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else None)
