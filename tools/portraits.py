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
# as the rig's idle pose does (y down here, so the rig's counter-clockwise turns are negative).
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
RIGS = {"Humanoid": HUMANOID, "Beast": BEAST, "Blob": BLOB}

# The square of the canvas that the portrait shows, per rig: the head and the shoulders.
FRAMES = {"Humanoid": (26, 2, 208), "Beast": (56, 34, 194), "Blob": (28, 78, 200)}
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
        parts.append(f'<g transform="{pose}">{part(name, palette(parameters.get(colours)))}</g>')
    x, y, size = TALL_BLOB if rig == "Blob" and parameters.get("picture", "Blob") != "Blob" else FRAMES[rig]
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
