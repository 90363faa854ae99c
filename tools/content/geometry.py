"""Placement on the track: a frame is a point on the road's centre line at deck-top height with a
heading (yaw degrees, 0 = +Z, 90 = +X), the engine's axes (+X right, +Y up, +Z forward)."""
import math
from dataclasses import dataclass


@dataclass(frozen=True)
class Frame:
    x: float
    y: float  # height of the road surface, metres above the sea
    z: float
    heading: float  # degrees; positive turns right

    def forward(self):
        h = math.radians(self.heading)
        return (math.sin(h), 0.0, math.cos(h))

    def right(self):
        h = math.radians(self.heading)
        return (math.cos(h), 0.0, -math.sin(h))

    def to_world(self, local):
        """A point given in this frame's axes (x right, y up, z forward) in world coordinates."""
        lx, ly, lz = local
        f, r = self.forward(), self.right()
        return (self.x + r[0] * lx + f[0] * lz, self.y + ly, self.z + r[2] * lx + f[2] * lz)

    def moved(self, local, turn_degrees=0.0):
        """The frame at `local` in this frame's axes, turned by `turn_degrees`."""
        x, y, z = self.to_world(local)
        return Frame(x, y, z, self.heading + turn_degrees)

    def position(self):
        return (self.x, self.y, self.z)


def arc_point(radius, angle_degrees, turn):
    """The centre line of a curve `angle_degrees` along it (same form as the curvedTrack mesh):
    (local point, local right) with turn = 1 for right-hand curves, -1 for left."""
    a = math.radians(angle_degrees)
    point = (turn * radius * (1 - math.cos(a)), 0.0, radius * math.sin(a))
    right = (math.cos(a), 0.0, -turn * math.sin(a))
    return point, right


@dataclass(frozen=True)
class Footprint:
    """A rectangle of road seen from above with the heights it takes up: what the layout check
    compares between pieces."""
    centre: tuple  # world x, z
    half_size: tuple  # half width (across), half length (along)
    heading: float
    low: float
    high: float
    owner: str

    def axes(self):
        h = math.radians(self.heading)
        return ((math.cos(h), -math.sin(h)), (math.sin(h), math.cos(h)))

    def corners(self):
        (rx, rz), (fx, fz) = self.axes()
        cx, cz = self.centre
        hw, hl = self.half_size
        return [(cx + sx * hw * rx + sz * hl * fx, cz + sx * hw * rz + sz * hl * fz)
                for sx, sz in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


def footprints_overlap(a, b, clearance_metres):
    """Separating-axis test of two rectangles, and whether their heights come within clearance."""
    if a.low > b.high + clearance_metres or b.low > a.high + clearance_metres:
        return False
    for axis in a.axes() + b.axes():
        pa = [axis[0] * x + axis[1] * z for x, z in a.corners()]
        pb = [axis[0] * x + axis[1] * z for x, z in b.corners()]
        if max(pa) <= min(pb) or max(pb) <= min(pa):
            return False
    return True
