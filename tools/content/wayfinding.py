"""The marks that show a player the way, in the frame of the piece they lie on (origin on the road's
centre line at its start, +Z along it): chevrons painted on the road ahead of the player's car and
through every bend, and chevron boards on the barrier round the outside of a bend, pointing into
it. Looks only: no colliders, no shadows."""
import math

import materials
import meshes
import parts
from geometry import arc_point
from scene import obj, renderer, yaw

PAINT_LIFT = 0.02  # metres over the road, clear of its surface
FLOOR_CHEVRON_SIZE = (3.2, 0.02, 2.6)  # across, up, along
START_CHEVRONS_ALONG = (17.0, 22.0, 27.0, 32.0)  # metres into the start deck: the player's car stands at 10
BEND_CHEVRON_METRES = 9.0  # at most this far apart along a bend's centre line
BOARD_DEGREES = 15.0  # at most this far apart round a bend's outside
BOARD_SIZE = (2.2, 1.2, 0.1)  # across the road, up, along it
BOARD_CHEVRON_SIZE = (1.6, 1.0, 0.05)
BOARD_LIFT = 0.15  # metres between the barrier's top and the board


def floor_chevron(name, centre, heading_degrees):
    x, z = centre
    return obj(name, position=(x, PAINT_LIFT, z), rotation=yaw(heading_degrees), scale=FLOOR_CHEVRON_SIZE,
               components=[renderer(meshes.CHEVRON_FLOOR, materials.WAY_MARK, cast_shadows=False)])


def start_chevrons(lane_x):
    """Chevrons straight ahead of the player's car, down its lane to the road."""
    return [floor_chevron(f"WayChevron{k + 1}", (lane_x, along), 0) for k, along in enumerate(START_CHEVRONS_ALONG)]


def bend_marks(radius, angle_degrees, width):
    """The chevrons along a bend of `radius` through `angle_degrees` (positive to the right), and the
    boards on its outside barrier, each facing the car that comes round and pointing into the bend."""
    turn = 1 if angle_degrees > 0 else -1
    sweep = abs(angle_degrees)
    arc = radius * math.radians(sweep)
    out = []
    floor_count = max(2, math.ceil(arc / BEND_CHEVRON_METRES))
    for k in range(floor_count):
        angle = sweep * (k + 0.5) / floor_count
        point, _ = arc_point(radius, angle, turn)
        out.append(floor_chevron(f"WayChevron{k + 1}", (point[0], point[2]), turn * angle))
    board_count = max(2, math.ceil(sweep / BOARD_DEGREES))
    offset = width / 2 + parts.RAIL_WIDTH / 2  # over the outside barrier's middle
    height = parts.RAIL_HEIGHT + BOARD_LIFT + BOARD_SIZE[1] / 2
    for k in range(board_count):
        angle = sweep * (k + 0.5) / board_count
        point, right = arc_point(radius, angle, turn)
        x, z = point[0] - right[0] * turn * offset, point[2] - right[2] * turn * offset
        chevron = obj("Chevron", position=(0, 0, -(BOARD_SIZE[2] + BOARD_CHEVRON_SIZE[2]) / 2),
                      rotation=yaw(0 if turn > 0 else 180), scale=BOARD_CHEVRON_SIZE,
                      components=[renderer(meshes.CHEVRON_SIGN, materials.WAY_MARK, cast_shadows=False)])
        out.append(obj(f"WayBoard{k + 1}", position=(x, height, z), rotation=yaw(turn * angle), children=[
            obj("Board", scale=BOARD_SIZE, components=[renderer(meshes.BOX, materials.WAY_BOARD, cast_shadows=False)]),
            chevron]))
    return out
