#!/usr/bin/env python3
"""Generates the city's streets: content/scenes/City_Streets.json, streamed in beside the city
(Start_Game) when it starts (its AdditiveLoad "cityStreets" with loadOnStart).

A grid of blocks separated by streets covers the city's ground; each block holds a few lots with a
building (a renderer scaled to its size; no collider, so that the scripts' straight walks and drives
across the city are not stopped by a wall), street lamps stand at the block corners, coins lie on the
pavements, cars are parked at the kerbs, and traffic cars drive along the streets under one traffic
controller (their navigation agents have a destination in the file). Nothing is placed within
KEEP_OUT metres of any object of the city scene, so the places the story uses stay clear.

Deterministic: the same inputs and SEED give the same file. Run it from the project root:
    python3 tools/generate_city.py
"""
import json
import math
import os
import random

SEED = 16
GROUND = 18.0                     # the height of the city's ground
AREA = (0.0, 0.0, 1800.0, 2340.0)  # x0, z0, x1, z1
BLOCK = 100.0                     # a block's side
STREET = 20.0                     # a street's width
LOTS = 3                          # lots per block side
KEEP_OUT = 30.0
# Open ground kept clear besides: the airfield's runway and the climb-out beyond it (x0, z0, x1, z1).
CORRIDORS = [(1480.0, 380.0, 1720.0, 2340.0)]
TRAFFIC = 40
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CITY = os.path.join(ROOT, "content", "scenes", "Start_Game.json")
OUT = os.path.join(ROOT, "content", "scenes", "City_Streets.json")


def world_points(objects, parent=(0.0, 0.0, 0.0)):
    """Every object's position in the world (rotation and scale of parents left aside: the keep-out
    radius covers far more than they move a child)."""
    for o in objects:
        p = o.get("position", [0, 0, 0])
        w = (parent[0] + p[0], parent[1] + p[1], parent[2] + p[2])
        yield w
        yield from world_points(o.get("children", []), w)


class KeepOut:
    """The story's places, bucketed by cells of KEEP_OUT metres."""

    def __init__(self, points):
        self.cells = {}
        for x, _, z in points:
            self.cells.setdefault((int(x // KEEP_OUT), int(z // KEEP_OUT)), []).append((x, z))

    def clear(self, x, z, margin=0.0):
        for x0, z0, x1, z1 in CORRIDORS:
            if x0 - margin <= x <= x1 + margin and z0 - margin <= z <= z1 + margin:
                return False
        cx, cz = int(x // KEEP_OUT), int(z // KEEP_OUT)
        reach = KEEP_OUT + margin
        for i in range(cx - 2, cx + 3):
            for j in range(cz - 2, cz + 3):
                for px, pz in self.cells.get((i, j), ()):
                    if math.hypot(px - x, pz - z) < reach:
                        return False
        return True


def main():
    rng = random.Random(SEED)
    with open(CITY, encoding="utf-8") as f:
        city = json.load(f)
    keep = KeepOut(list(world_points(city["objects"])))
    x0, z0, x1, z1 = AREA
    pitch = BLOCK + STREET
    columns = int((x1 - x0) // pitch)
    rows = int((z1 - z0) // pitch)
    lot = BLOCK / LOTS

    buildings, lamps, coins, parked, traffic = [], [], [], [], []
    for c in range(columns):
        for r in range(rows):
            bx, bz = x0 + c * pitch + STREET, z0 + r * pitch + STREET  # the block's low corner
            for i in range(LOTS):
                for j in range(LOTS):
                    x, z = bx + (i + 0.5) * lot, bz + (j + 0.5) * lot
                    w, d = rng.uniform(0.55, 0.85) * lot, rng.uniform(0.55, 0.85) * lot
                    if not keep.clear(x, z, max(w, d) / 2):
                        continue
                    h = rng.choice([8, 12, 16, 24, 32, 48, 64]) * rng.uniform(0.9, 1.1)
                    buildings.append({
                        "name": f"Building {c}-{r}-{i}{j}", "position": [round(x, 2), round(GROUND + h / 2, 2), round(z, 2)],
                        "scale": [round(w, 2), round(h, 2), round(d, 2)],
                        "components": [{"type": "MeshRenderer", "materials": [rng.choice(["$Concrete", "$Glass", "$Brick"])]}]})
            lx, lz = bx - STREET / 4, bz - STREET / 4
            if keep.clear(lx, lz):
                lamps.append({"name": f"Lamp {c}-{r}", "position": [round(lx, 2), GROUND + 4, round(lz, 2)],
                              "components": [{"type": "MeshRenderer", "materials": ["$Lamp"]}]})
            cx, cz = bx + rng.uniform(10, BLOCK - 10), bz - 2.5  # on the pavement in front of the block
            if keep.clear(cx, cz):
                coins.append({"name": f"Coin {c}-{r}", "position": [round(cx, 2), GROUND + 0.8, round(cz, 2)],
                              "components": [{"type": "SphereCollider", "isTrigger": True, "radius": 0.8},
                                             {"type": "MeshRenderer", "materials": ["$Coin Gold"]},
                                             {"type": "Point", "trigerNumber": 4}]})
            if (c + r) % 2 == 0:
                px, pz = bx - 4.5, bz + rng.uniform(10, BLOCK - 10)  # at the kerb of the street to the west
                if keep.clear(px, pz):
                    parked.append({"name": f"Parked Car {c}-{r}", "position": [round(px, 2), GROUND + 0.75, round(pz, 2)],
                                   "components": [{"type": "BoxCollider", "size": [2, 1.5, 4.5]},
                                                  {"type": "MeshRenderer", "materials": ["$Car Paint"]},
                                                  {"type": "Vehicle", "status": "AI"}]})
    # Traffic: each car drives along one street, in its right-hand lane, from one end towards the other.
    tries = 0
    while len(traffic) < TRAFFIC and tries < 20 * TRAFFIC:
        tries += 1
        along_x = rng.random() < 0.5
        if along_x:
            z = z0 + rng.randrange(rows + 1) * pitch + STREET / 2 + rng.choice([-3, 3])
            start, end = (x0 + 10, z), (x0 + columns * pitch, z)
        else:
            x = x0 + rng.randrange(columns + 1) * pitch + STREET / 2 + rng.choice([-3, 3])
            start, end = (x, z0 + 10), (x, z0 + rows * pitch)
        if rng.random() < 0.5:
            start, end = end, start
        if not (keep.clear(*start) and keep.clear(*end)):
            continue
        traffic.append({"name": f"Traffic Car {len(traffic)}", "position": [round(start[0], 2), GROUND + 0.75, round(start[1], 2)],
                        "components": [{"type": "BoxCollider", "size": [2, 1.5, 4.5]},
                                       {"type": "MeshRenderer", "materials": ["$Car Paint"]},
                                       {"type": "Vehicle", "status": "AI"},
                                       {"type": "NavMeshAgent", "speed": round(rng.uniform(6, 12), 2),
                                        "destination": [round(end[0], 2), GROUND + 0.75, round(end[1], 2)]}]})

    scene = {
        "assets": {"materials": {
            "Concrete": {"color": [0.62, 0.6, 0.58, 1]}, "Glass": {"color": [0.35, 0.45, 0.55, 1]},
            "Brick": {"color": [0.55, 0.3, 0.25, 1]}, "Lamp": {"color": [0.2, 0.2, 0.2, 1]},
            "Coin Gold": {"color": [1, 0.8, 0.1, 1]}, "Car Paint": {"color": [0.8, 0.8, 0.8, 1]}}},
        "objects": [
            {"id": "streetBuildings", "name": "Street Buildings", "children": buildings},
            {"id": "streetLamps", "name": "Street Lamps", "children": lamps},
            {"id": "streetCoinsGenerated", "name": "Pavement Coins", "children": coins},
            {"id": "parkedCars", "name": "Parked Cars", "children": parked},
            {"id": "streetTraffic", "name": "Street Traffic",
             "components": [{"type": "TrafficAIController", "maxPedestrians": 0, "maxVehicles": TRAFFIC}],
             "children": traffic},
        ],
    }
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(scene, f, separators=(",", ":"))
        f.write("\n")
    total = len(buildings) + len(lamps) + len(coins) + len(parked) + len(traffic)
    print(f"{OUT}: {len(buildings)} buildings, {len(lamps)} lamps, {len(coins)} coins, "
          f"{len(parked)} parked cars, {len(traffic)} traffic cars ({total} objects)")


if __name__ == "__main__":
    main()
