#!/usr/bin/env python3
"""Composes the portrait of every role from the pictures and the palette of its model.

    tools/portraits.py [ROLE_NAME ...]

For each row of assets/Datas/Csv/Role.csv it reads the model (assets/Prefabs/Role/ + the model name, or the role's
name), takes the parts that the model puts on its rig from assets/Textures/Figures, colours them with the model's
palette, poses them as the rig's idle pose does, and writes the head and shoulders to
assets/Prefabs/UI/Role/ + the portrait name + .svg. A change to a model or a part is a change to its portrait: run this
again. With role names, only those portraits are made.
"""

import csv
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
FIGURES = ASSETS / "Textures/Figures"
OUT = ASSETS / "Prefabs/UI/Role"

# What a rig puts where, back to front, in the pixels of the 256 canvas on which all parts are drawn. Each entry is the
# parameter of the rig that names the picture, its default, the palette parameter, and the SVG transform that poses it
# as the rig's idle pose does (y down here, so the rig's counter-clockwise turns are negative), or a function that makes
# that transform from the model's parameters.
FAR_ARM = "translate(154 160) rotate(-55)"
NEAR_ARM = "translate(103 160) rotate(14)"
HUMANOID = [
    ("back", None, "palette", "translate(0 0)"),
    ("weapon", None, "palette", f"{FAR_ARM} translate(0 30) rotate(77) translate(-128 -186)"),
    ("nock", None, "palette", f"{FAR_ARM} translate(0 30) rotate(77) translate(-128 -186)"),
    ("arm", "Arm", "palette", f"{FAR_ARM} translate(-128 -156)"),
    ("torso", None, "palette", "translate(0 0)"),
    ("head", "Head", "palette", "translate(0 0)"),
    ("hair", None, "palette", "translate(0 0)"),
    ("arm", "Arm", "palette", f"{NEAR_ARM} translate(-128 -156)"),
    ("shield", None, "palette", f"{NEAR_ARM} translate(0 30) translate(-128 -186)"),
]
BEAST = [
    ("leg", "BeastLeg", "far", "translate(-24 0)"),
    ("leg", "BeastLeg", "far", "translate(36 0)"),
    ("tail", "BeastTail", "palette", "translate(0 0)"),
    ("body", "BeastBody", "palette", "translate(0 0)"),
    ("leg", "BeastLeg", "palette", "translate(-46 0)"),
    ("leg", "BeastLeg", "palette", "translate(14 0)"),
    ("head", "BeastHead", "palette", "translate(0 0)"),
]
BLOB = [("picture", "Blob", "palette", "translate(0 0)")]

# The large rig: broad shoulders high on a barrel of a body, the fists hanging low.
LARGE_FAR_ARM = "translate(164 122) rotate(-30)"
LARGE_NEAR_ARM = "translate(94 124) rotate(6)"
LARGE = [
    ("back", None, "palette", "translate(126 128) scale(1.3) translate(-128 -146)"),
    ("arm", "LargeArm", "palette", f"{LARGE_FAR_ARM} translate(-128 -128)"),
    ("weapon", None, "palette", f"{LARGE_FAR_ARM} translate(0 82) rotate(55) scale(1.1) translate(-128 -186)"),
    ("leg", "LargeLeg", "palette", "translate(22 0)"),
    ("leg", "LargeLeg", "palette", "translate(-20 0)"),
    ("torso", "LargeTorso", "palette", "translate(0 0)"),
    ("head", "HeadRock", "palette", "translate(2 -20)"),
    ("hair", None, "palette", "translate(2 -20)"),
    ("arm", "LargeArm", "palette", f"{LARGE_NEAR_ARM} translate(-128 -128)"),
    ("shield", None, "palette", f"{LARGE_NEAR_ARM} translate(0 26) scale(1.2) translate(-128 -186)"),
]

# The rider sits on the saddle, a little smaller than a footman; the horse's parts are drawn in place.
RIDER = "translate(121 156) scale(0.78) translate(-128 -236)"
MOUNTED = [
    ("horseLeg", "HorseLeg", "far", "translate(-22 0)"),
    ("horseLeg", "HorseLeg", "far", "translate(48 0)"),
    ("horseTail", "HorseTail", "horse", "translate(0 0)"),
    ("horseBody", "HorseBody", "horse", "translate(0 0)"),
    ("horseLeg", "HorseLeg", "horse", "translate(-38 0)"),
    ("horseLeg", "HorseLeg", "horse", "translate(32 0)"),
    ("horseHead", "HorseHead", "horse", "translate(0 0)"),
] + [(parameter, default, colours, f"{RIDER} {pose}") for parameter, default, colours, pose in HUMANOID]


def hovering(parameters, pose):
    """The pose lifted as high as the flyer floats."""
    return f"translate(0 {-100 * float(parameters.get('lift', '0.3')):g}) {pose}"


FLYING = [
    ("wings", None, "far", lambda p: hovering(p, "translate(134 142) rotate(28) translate(-128 -146)")),
    ("wings", None, "palette", lambda p: hovering(p, "translate(124 148) rotate(6) translate(-128 -146)")),
    ("leg", None, "palette", lambda p: hovering(p, "translate(141 200) rotate(20) translate(-128 -200)")),
    ("leg", None, "palette", lambda p: hovering(p, "translate(113 200) rotate(35) translate(-128 -200)")),
] + [(parameter, None if parameter == "arm" else default, colours, (lambda pose: lambda p: hovering(p, pose))(pose))
     for parameter, default, colours, pose in HUMANOID if parameter not in ("back", "nock")] + [
    ("picture", None, "palette", lambda p: hovering(p, "translate(0 0)")),
    ("under", None, "palette", lambda p: hovering(p, "translate(0 0)")),
]
FLYING = [entry if entry[0] != "head" else ("head", None, entry[2], entry[3]) for entry in FLYING]


def gun(parameters):
    """The gun on its mount, turned by its aim."""
    x = 128 + 100 * float(parameters.get("gunX", "0.42"))
    y = 236 - 100 * float(parameters.get("gunY", "0.86"))
    return f"translate({x:g} {y:g}) rotate({-float(parameters.get('aim', '0')):g}) translate(-128 -128)"


MACHINE = [
    ("base", "Tracks", "palette", "translate(0 0)"),
    ("hull", None, "palette", "translate(0 0)"),
    ("gun", "Cannon", "palette", gun),
    ("top", None, "palette", "translate(0 0)"),
]
RIGS = {"Humanoid": HUMANOID, "Beast": BEAST, "Blob": BLOB, "Large": LARGE, "Mounted": MOUNTED, "Flying": FLYING,
        "Machine": MACHINE}

# The square of the canvas that the portrait shows, per rig: the head and the shoulders, the rider and the horse's
# head, the whole of a machine.
FRAMES = {"Humanoid": (26, 2, 208), "Beast": (56, 34, 194), "Blob": (28, 78, 200), "Large": (28, -12, 212),
          "Mounted": (36, -14, 200), "Flying": (26, 2, 208), "Machine": (22, 40, 216)}
# A blob rig that carries another picture than the blob stands as tall as a man.
TALL_BLOB = (26, 2, 208)


def palette(text):
    return dict(entry.split("=", 1) for entry in (text or "").split())


def part(name, colours):
    """The drawing of one part, its classes replaced by the colours they stand for after the palette."""
    text = (FIGURES / f"{name}.svg").read_text()
    style = re.search(r"<style>(.*?)</style>", text, re.S)
    fills = dict(re.findall(r"\.([\w-]+)\{fill:([^}]+)\}", style.group(1))) if style else {}
    fills.update({key: value for key, value in colours.items() if key in fills})
    body = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S).group(1)
    body = re.sub(r"<style>.*?</style>\s*", "", body, flags=re.S)
    return re.sub(r'class="([\w-]+)"', lambda m: f'fill="{fills.get(m.group(1), "#FF00FF")}"', body)


def include(model):
    """The rig and the parameters of the model's figure."""
    tree = ElementTree.parse(model)
    for element in tree.getroot().iter("Include"):
        if element.get("name") == "Model":
            return element.get("src").rsplit("/", 1)[-1], element.attrib
    raise SystemExit(f"{model}: no Include named Model")


def portrait(model):
    rig, parameters = include(model)
    parts = []
    for parameter, default, colours, pose in RIGS[rig]:
        name = parameters.get(parameter, default)
        if not name:
            continue
        if callable(pose):
            pose = pose(parameters)
        parts.append(f'<g transform="{pose}">{part(name, palette(parameters.get(colours)))}</g>')
    x, y, size = TALL_BLOB if rig == "Blob" and parameters.get("picture", "Blob") != "Blob" else FRAMES[rig]
    if rig == "Flying":
        # A flyer's head floats as high as it does.
        y -= round(100 * float(parameters.get("lift", "0.3")))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="{x} {y} {size} {size}">\n'
            f"<!-- Made by tools/portraits.py from {model.relative_to(ASSETS).as_posix()}: change those, not this. -->\n"
            + "\n".join(parts) + "\n</svg>\n")


def main():
    wanted = set(sys.argv[1:])
    OUT.mkdir(parents=True, exist_ok=True)
    with open(ASSETS / "Datas/Csv/Role.csv", newline="", encoding="utf-8") as table:
        rows = list(csv.reader(table))[1:]
    for row in rows:
        if len(row) < 30 or (wanted and row[1] not in wanted):
            continue
        name, sprite, model_name = row[1], row[20], row[29] or row[1]
        model = ASSETS / "Prefabs/Role" / f"{model_name}.xml"
        (OUT / f"{sprite}.svg").write_text(portrait(model))
        print(f"{sprite}.svg from {model.name}")


if __name__ == "__main__":
    main()
