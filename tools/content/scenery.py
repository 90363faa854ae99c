"""The places round a level: what stands in the sea beside the course and on the horizon, so that
levels look apart. Everything is built from the shared unit shapes with shared materials, so the
renderer draws each kind of thing in a few instanced batches; nothing has a collider.

A level's `scenery` names the kinds it has; its seed places them, so they stay where they are
from run to run. Nothing is put within CLEARANCE_METRES of the course."""
import math
import random

import materials as m
import meshes
from scene import obj, renderer, yaw

CLEARANCE_METRES = 14.0


def _part(name, position, scale, mesh, material, rotation=None):
    return obj(name, position=position, scale=scale, rotation=rotation,
               components=[renderer(mesh, material, cast_shadows=False)])


class Placer:
    """Finds spots beside the course that keep clear of its road."""

    def __init__(self, level, rng):
        self.level, self.rng = level, rng
        self.prints = level.footprints

    def clear(self, x, z, radius):
        for f in self.prints:
            reach = math.hypot(*f.half_size) + radius + CLEARANCE_METRES
            if math.hypot(x - f.centre[0], z - f.centre[1]) < reach:
                return False
        return True

    def beside(self, frame, offset, radius, along=0.0):
        """A clear spot `offset` metres to one side of `frame` (trying the other side and further
        out), or None."""
        for extra in (0, 20, 45):
            for side in self.rng.sample((-1, 1), 2):
                x, _, z = frame.to_world((side * (offset + extra), 0, along))
                if self.clear(x, z, radius):
                    return x, z
        return None

    def bounds(self):
        corners = [c for f in self.prints for c in f.corners()]
        return (min(x for x, _ in corners), min(z for _, z in corners),
                max(x for x, _ in corners), max(z for _, z in corners))


def buoys(placer):
    out = []
    level, rng = placer.level, placer.rng
    for k, f in enumerate(level.frames[2::2]):
        side = -1 if k % 2 else 1
        x, _, z = f.to_world((side * (level.width / 2 + rng.uniform(9, 18)), 0, 0))
        material = m.BUOY_RED if side < 0 else m.BUOY_GREEN
        out.append(obj(f"Buoy{k + 1}", position=(x, 0.3, z), scale=(1.2, 1.6, 1.2),
                       components=[renderer(meshes.CYLINDER, material)],
                       children=[obj("Top", position=(0, 0.7, 0), scale=(0.7, 0.5, 0.7),
                                     components=[renderer(meshes.SPHERE, material)])]))
    return out


def lighthouse(placer):
    rng = placer.rng
    x, z = -40 - rng.uniform(0, 20), 10 + rng.uniform(0, 30)
    return [obj("Lighthouse", position=(x, 0, z), children=[
        obj("Rock", position=(0, 1, 0), scale=(16, 4, 14), components=[renderer(meshes.SPHERE, m.ROCK)]),
        obj("Tower", position=(0, 11, 0), scale=(4, 18, 4), components=[renderer(meshes.CYLINDER, m.LIGHTHOUSE_WHITE)]),
        obj("Band", position=(0, 14, 0), scale=(4.1, 3, 4.1), components=[renderer(meshes.CYLINDER, m.BUOY_RED)]),
        obj("Lamp", position=(0, 21.5, 0), scale=(2.6, 3, 2.6),
            components=[renderer(meshes.CYLINDER, m.LIGHTHOUSE_LAMP)]),
        obj("Roof", position=(0, 23.5, 0), scale=(3.4, 1.6, 3.4), components=[renderer(meshes.SPHERE, m.BUOY_RED)])])]


def rocks(placer):
    out = []
    level, rng = placer.level, placer.rng
    for k, f in enumerate(level.frames[3::3]):
        side = 1 if k % 2 else -1
        x, _, z = f.to_world((side * (level.width / 2 + rng.uniform(20, 35)), 0, rng.uniform(-10, 10)))
        size = rng.uniform(5, 11)
        out.append(obj(f"Rock{k + 1}", position=(x, 0.5, z), rotation=yaw(rng.uniform(0, 360)),
                       scale=(size, size * 0.5, size * 0.8), components=[renderer(meshes.SPHERE, m.ROCK)]))
    return out


def islands(placer):
    """Low sandy islands with a green crown and a palm or two, well off the course."""
    out, rng = [], placer.rng
    for k, f in enumerate(placer.level.frames[2::4][:5]):
        size = rng.uniform(30, 55)
        spot = placer.beside(f, rng.uniform(70, 110), size / 2)
        if not spot:
            continue
        x, z = spot
        parts = [_part("Sand", (0, 0, 0), (size, 5, size * 0.7), meshes.SPHERE, m.SAND),
                 _part("Green", (0, 2, 0), (size * 0.6, 5, size * 0.45), meshes.SPHERE, m.GRASS)]
        for p in range(2):
            px = (p - 0.5) * size * 0.3
            parts += [_part(f"Palm{p + 1}", (px, 7, 0), (0.8, 10, 0.8), meshes.CYLINDER, m.BARK),
                      _part(f"Crown{p + 1}", (px, 12.5, 0), (6, 2, 6), meshes.SPHERE, m.GRASS)]
        out.append(obj(f"Island{k + 1}", position=(x, 0, z), rotation=yaw(rng.uniform(0, 360)), children=parts))
    return out


def harbour(placer):
    """A quay beside the start with two container cranes and stacks of containers."""
    rng = placer.rng
    colours = (m.CONTAINER_RED, m.CONTAINER_BLUE, m.CONTAINER_GREEN, m.CONTAINER_ORANGE)
    parts = [_part("Quay", (0, 1.5, 0), (40, 3, 160), meshes.BOX, m.QUAY)]
    for c in range(2):
        z = -40 + 80 * c
        parts += [_part(f"Crane{c + 1}LegA", (8, 16, z - 6), (1.5, 26, 1.5), meshes.BOX, m.CRANE),
                  _part(f"Crane{c + 1}LegB", (8, 16, z + 6), (1.5, 26, 1.5), meshes.BOX, m.CRANE),
                  _part(f"Crane{c + 1}Beam", (8, 29, z), (2, 2, 14), meshes.BOX, m.CRANE),
                  _part(f"Crane{c + 1}Boom", (-6, 30, z), (44, 1.6, 2), meshes.BOX, m.CRANE),
                  _part(f"Crane{c + 1}Cab", (2, 27.5, z), (4, 3, 4), meshes.BOX, m.LIGHTHOUSE_WHITE)]
    for k in range(14):
        row, slot = divmod(k, 7)
        layers = rng.randint(1, 3)
        for layer in range(layers):
            parts.append(_part(f"Container{k + 1}_{layer + 1}", (-8 - 6 * row, 4.3 + 2.6 * layer, -60 + 18 * slot),
                               (2.5, 2.6, 12), meshes.BOX, rng.choice(colours)))
    x0, z0, _, _ = placer.bounds()
    return [obj("Harbour", position=(x0 - 70, 0, z0 + 60), children=parts)]


def boats(placer):
    """Small boats moored or under way beside the course."""
    out, rng = [], placer.rng
    for k, f in enumerate(placer.level.frames[3::3][:6]):
        spot = placer.beside(f, rng.uniform(35, 60), 8)
        if not spot:
            continue
        length = rng.uniform(8, 14)
        hull = m.HULL_WHITE if k % 2 else m.HULL_BLUE
        out.append(obj(f"Boat{k + 1}", position=(spot[0], 0, spot[1]), rotation=yaw(rng.uniform(0, 360)), children=[
            _part("Hull", (0, 0.6, 0), (length * 0.35, 1.6, length), meshes.BOX, hull),
            _part("Bow", (0, 0.6, length * 0.5 + 1), (length * 0.35, 1.6, 2), meshes.WEDGE, hull, rotation=(0, 0, 0)),
            _part("Cabin", (0, 2.2, -length * 0.15), (length * 0.25, 1.8, length * 0.35), meshes.BOX,
                  m.LIGHTHOUSE_WHITE)]))
    return out


def rig(placer):
    """An oil-rig platform on four legs, out beyond the course's side."""
    x0, z0, x1, z1 = placer.bounds()
    x = x1 + 160 if placer.rng.random() < 0.5 else x0 - 160
    z = (z0 + z1) / 2
    parts = [_part(f"Leg{k + 1}", (sx * 14, 12, sz * 14), (3, 24, 3), meshes.CYLINDER, m.RIG_STEEL)
             for k, (sx, sz) in enumerate(((-1, -1), (-1, 1), (1, -1), (1, 1)))]
    parts += [_part("Deck", (0, 25, 0), (40, 3, 40), meshes.BOX, m.RIG_DECK),
              _part("Modules", (-6, 30, -4), (20, 7, 16), meshes.BOX, m.CONTAINER_ORANGE),
              _part("Derrick", (10, 40, 8), (5, 28, 5), meshes.BOX, m.CRANE),
              _part("Helideck", (-12, 34.5, 12), (14, 0.6, 14), meshes.CYLINDER, m.RIG_STEEL),
              _part("Flare", (22, 36, -16), (1.2, 20, 1.2), meshes.CYLINDER, m.RIG_STEEL),
              _part("Flame", (22, 47, -16), (3, 4, 3), meshes.SPHERE, m.LIGHTHOUSE_LAMP)]
    return [obj("OilRig", position=(x, 0, z), children=parts)]


def skyline(placer):
    """Towers of a city on the horizon beyond the course's far end."""
    rng = placer.rng
    x0, _, x1, z1 = placer.bounds()
    middle = (x0 + x1) / 2
    out = []
    for k in range(16):
        height = rng.uniform(30, 130)
        width = rng.uniform(14, 30)
        x = middle + (k - 7.5) * 38 + rng.uniform(-8, 8)
        z = z1 + 650 + rng.uniform(-60, 60)
        material = (m.TOWER_GLASS, m.TOWER_STONE, m.TOWER_DARK)[k % 3]
        out.append(_part(f"Tower{k + 1}", (x, height / 2, z), (width, height, width * rng.uniform(0.7, 1.2)),
                         meshes.BOX, material))
    return [obj("Skyline", children=out)]


KINDS = {"buoys": buoys, "lighthouse": lighthouse, "rocks": rocks, "islands": islands, "harbour": harbour,
         "boats": boats, "rig": rig, "skyline": skyline}


def build(level, seed):
    """The scenery objects of a laid-out level, in the order its `scenery` names them."""
    unknown = [kind for kind in level.spec.scenery if kind not in KINDS]
    if unknown:
        raise ValueError(f"level {level.name}: unknown scenery {unknown}")
    rng = random.Random(seed)
    placer = Placer(level, rng)
    return [o for kind in level.spec.scenery for o in KINDS[kind](placer)]
