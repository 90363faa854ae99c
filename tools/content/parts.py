"""The objects a track piece is made of, in the piece's own frame: origin on the road's centre
line at its start, at the height of the road surface, +Z along the road, +X to its right.
Looks are unit meshes scaled by their object; colliders are static (no RigidBody)."""
import math

import materials
import meshes
from scene import box_collider, component, mesh_collider, obj, renderer, yaw

T = meshes.DECK_THICKNESS
KERB_WIDTH, KERB_HEIGHT = 0.6, 0.15
RAIL_WIDTH, RAIL_HEIGHT = 0.35, 0.9
PILLAR_SPACING = 24.0  # metres between pillar rows along a piece
CATCH_TOP = 5.0  # metres above the sea: the top of every catch volume
CATCH_HEIGHT = 3.0
CATCH_MARGIN = 6.0  # metres a catch volume reaches past the area it is under on every side

# The unit wedge rising along +Z, as triangles for its collider.
WEDGE_VERTICES = [(-0.5, -0.5, -0.5), (0.5, -0.5, -0.5), (0.5, -0.5, 0.5), (-0.5, -0.5, 0.5),
                  (-0.5, 0.5, 0.5), (0.5, 0.5, 0.5)]
WEDGE_TRIANGLES = [0, 1, 5, 0, 5, 4,  # the slope
                   3, 2, 5, 3, 5, 4,  # the tall back
                   0, 3, 4, 1, 2, 5,  # the sides
                   0, 1, 2, 0, 2, 3]  # the bottom


def slab(name, length, width, material, top=0.0, start=0.0, collider=True):
    """A deck slab whose surface is at `top`, from `start` to `start + length` along the road."""
    return obj(name, position=(0, top - T / 2, start + length / 2), scale=(width, T, length),
               components=[renderer(meshes.BOX, material)] + ([box_collider()] if collider else []))


def kerbs(length, width, palette, start=0.0):
    """Low kerbs along both edges, on top of the road; a wheel that drifts onto one feels it."""
    x = width / 2 - KERB_WIDTH / 2
    return [obj(f"Kerb{side}", position=(sign * x, KERB_HEIGHT / 2, start + length / 2),
                scale=(KERB_WIDTH, KERB_HEIGHT, length),
                components=[renderer(meshes.BOX, materials.track_material(palette, "kerb"), cast_shadows=False),
                            box_collider()])
            for side, sign in (("L", -1), ("R", 1))]


def rail(name, centre, length, heading_degrees, palette):
    """A barrier wall of `length` centred at `centre` (piece frame), along `heading_degrees`."""
    return obj(name, position=(centre[0], RAIL_HEIGHT / 2, centre[2]), rotation=yaw(heading_degrees),
               scale=(RAIL_WIDTH, RAIL_HEIGHT, length),
               components=[renderer(meshes.BOX, materials.track_material(palette, "rail")), box_collider()])


def straight_rails(length, width, palette, start=0.0):
    x = width / 2 + RAIL_WIDTH / 2
    return [rail(f"Rail{side}", (sign * x, 0, start + length / 2), length, 0, palette)
            for side, sign in (("L", -1), ("R", 1))]


def pillar_pair(name, centre, heading_degrees, width, deck_height, palette, low=0.0):
    """Two pillars from the sea up to the slab under the road at `centre`, with a beam across them."""
    material = materials.track_material(palette, "pillar")
    underside = deck_height - T  # world height of the slab's bottom
    height = underside - low
    if height < 0.5:
        return None
    right = (math.cos(math.radians(heading_degrees)), -math.sin(math.radians(heading_degrees)))
    offset = max(width / 2 - 1.6, 0.8)
    children = []
    for side, sign in (("L", -1), ("R", 1)):
        x, z = centre[0] + right[0] * sign * offset, centre[2] + right[1] * sign * offset
        children.append(obj(f"Pillar{side}", position=(x, -T - height / 2, z), scale=(1.6, height, 1.6),
                            components=[renderer(meshes.CYLINDER, material)]))
    children.append(obj("Beam", position=(centre[0], -T - 0.4, centre[2]), rotation=yaw(heading_degrees),
                        scale=(2 * offset + 1.6, 0.8, 1.4), components=[renderer(meshes.BOX, material)]))
    return obj(name, children=children)


def straight_pillars(length, width, deck_height, palette, start=0.0, low=0.0):
    rows = max(1, int(length // PILLAR_SPACING))
    out = []
    for k in range(rows):
        z = start + (k + 0.5) * length / rows
        pair = pillar_pair(f"Pillars{k + 1}", (0, 0, z), 0, width, deck_height, palette, low)
        if pair:
            out.append(pair)
    return out


def wedge(name, length, height, width, material, descending=False, base=0.0):
    """A ramp from `base` up `height` along the road (or down, descending), with its collider."""
    return obj(name, position=(0, base + (-height / 2 if descending else height / 2), length / 2),
               rotation=yaw(180 if descending else 0), scale=(width, height, length),
               components=[renderer(meshes.WEDGE, material), mesh_collider(WEDGE_VERTICES, WEDGE_TRIANGLES)])


def catch_volume(ids, deck_height, low_corner, high_corner, margin=CATCH_MARGIN):
    """A trigger a few metres above the sea under an area of a piece (x, z in the piece frame) and
    `margin` metres round it: a car that falls in there goes back to its last save point. Only
    stunts get one, as a second chance; everywhere else the sea takes the car."""
    (x0, z0), (x1, z1) = low_corner, high_corner
    x0, z0, x1, z1 = x0 - margin, z0 - margin, x1 + margin, z1 + margin
    return obj("CatchVolume", id=ids.next("catch"), tag="ResetCar",
               position=((x0 + x1) / 2, CATCH_TOP - CATCH_HEIGHT / 2 - deck_height, (z0 + z1) / 2),
               components=[box_collider(size=(x1 - x0, CATCH_HEIGHT, z1 - z0), trigger=True)])


def save_point(ids, along, width, palette):
    """A volume across the road; a reset puts the car at its origin, 0.6 m above the road, facing on.
    A gantry over the road marks it."""
    accent = materials.track_material(palette, "accent")
    post_x = width / 2 + 0.5
    gantry = obj("Gantry", position=(0, -0.6, 0), children=[
        obj("PostL", position=(-post_x, 2.6, 0), scale=(0.4, 5.2, 0.4), components=[renderer(meshes.BOX, accent)]),
        obj("PostR", position=(post_x, 2.6, 0), scale=(0.4, 5.2, 0.4), components=[renderer(meshes.BOX, accent)]),
        obj("Banner", position=(0, 5.0, 0), scale=(2 * post_x + 0.4, 0.8, 0.3),
            components=[renderer(meshes.BOX, accent)])])
    return obj("SavePoint", id=ids.next("save"), tag="SavePoint", position=(0, 0.6, along),
               components=[box_collider(size=(width, 4, 2), centre=(0, 1.4, 0), trigger=True)],
               children=[gantry])


def nitro_pickup(ids, position):
    """A nitro pickup: bottles to drive through and the burst they leave, shown by NOSCylinder."""
    pickup = ids.next("nitro")
    bottles, burst = pickup + "-bottles", pickup + "-burst"
    bottle_children = []
    for k, x in enumerate((-0.45, 0, 0.45)):
        bottle_children.append(obj(f"Bottle{k + 1}", position=(x, 0.75, 0), scale=(0.38, 1.1, 0.38),
                                   components=[renderer(meshes.CYLINDER, materials.NITRO_BOTTLE)]))
        bottle_children.append(obj(f"Cap{k + 1}", position=(x, 1.42, 0), scale=(0.2, 0.24, 0.2),
                                   components=[renderer(meshes.CYLINDER, materials.NITRO_CAP)]))
    burst_fields = {"playOnActivation": True, "emissionRate": 140, "durationSeconds": 0.5, "lifetimeSeconds": 0.7,
                    "startSpeed": 7, "direction": [0, 1, 0], "spreadDegrees": 70, "emitRadiusMetres": 0.6,
                    "startSize": 0.7, "endSize": 0.1, "startColor": "#7FD4FFFF", "endColor": "#1E6FFF00",
                    "gravity": [0, -4, 0], "additive": True, "maxParticles": 160,
                    "seed": int(pickup[len("nitro"):])}
    return obj("NitroPickup", id=pickup, tag="AutoBoost", position=position,
               components=[component("NOSCylinder", {"nosParticles": burst, "nosBottles": bottles}),
                           box_collider(size=(3.5, 2.5, 3), centre=(0, 1.25, 0), trigger=True)],
               children=[obj("Bottles", id=bottles, children=bottle_children),
                         obj("Burst", id=burst, active=False, position=(0, 1, 0),
                             components=[component("ParticleSystem", burst_fields)])])


def cone(ids, position):
    """A parking obstacle: touching its trigger fails the level."""
    return obj("Cone", id=ids.next("cone"), tag="hurdels", position=position,
               components=[renderer(meshes.CONE, materials.CONE),
                           box_collider(size=(0.5, 0.8, 0.5), centre=(0, 0.4, 0), trigger=True)])


def barrier(ids, position, heading_degrees, length):
    """A low striped barrier, also a parking obstacle."""
    return obj("Barrier", id=ids.next("barrier"), tag="hurdels", position=position, rotation=yaw(heading_degrees),
               components=[box_collider(size=(length, 1.0, 0.4), centre=(0, 0.5, 0), trigger=True)],
               children=[obj("Board", position=(0, 0.6, 0), scale=(length, 0.4, 0.2),
                             components=[renderer(meshes.BOX, materials.BARRIER)]),
                         obj("Feet", position=(0, 0.2, 0), scale=(length * 0.9, 0.4, 0.5),
                             components=[renderer(meshes.BOX, materials.CONE)])])


def line(name, centre, size):
    """A painted line, just above the road (looks only)."""
    return obj(name, position=(centre[0], 0.02, centre[1]), scale=(size[0], 0.02, size[1]),
               components=[renderer(meshes.BOX, materials.BAY_LINE, cast_shadows=False)])
