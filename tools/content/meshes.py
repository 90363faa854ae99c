"""Mesh documents: the built-in shapes the track and cars share, and explicit meshes built here
from convex parts (car bodies, traffic cones). Paths are under assets/."""
import math

# Unit shapes, sized by their object's scale: one mesh each, so the renderer batches every deck,
# rail and pillar of a level into a few instanced draws.
BOX = "meshes/track/box.json"
WEDGE = "meshes/track/wedge.json"
CYLINDER = "meshes/track/cylinder.json"
SPHERE = "meshes/track/sphere.json"
CONE = "meshes/track/cone.json"
CHEVRON_FLOOR = "meshes/track/chevron-floor.json"  # painted on the road, pointing along +Z
CHEVRON_SIGN = "meshes/track/chevron-sign.json"  # upright on a board, pointing along +X
WHEEL = "meshes/cars/wheel.json"

DECK_THICKNESS = 0.8  # metres of slab under every road surface


# Coarser stand-ins far away (see docs/rendering.md, Detail by distance): distances for the unit
# shape, which an object's scale stretches; by then the coarser outline is within a pixel or so of
# the fine one on a 720-pixel-high screen.
ROUND_DETAIL = [{"fromMetres": 40, "segments": 8}, {"fromMetres": 120, "segments": 5}]
SPHERE_DETAIL = [{"fromMetres": 40, "segments": 8, "rings": 6}, {"fromMetres": 120, "segments": 6, "rings": 4}]
WHEEL_DETAIL = [{"fromMetres": 30, "segments": 10}, {"fromMetres": 90, "segments": 6}]
CURVE_COARSE_FROM_METRES = 150


def shared_shapes():
    """{path: document} of the unit shapes."""
    return {
        BOX: {"shape": "box", "size": [1, 1, 1]},
        WEDGE: {"shape": "wedge", "size": [1, 1, 1]},
        CYLINDER: {"shape": "cylinder", "radius": 0.5, "height": 1, "segments": 14, "detail": ROUND_DETAIL},
        SPHERE: {"shape": "sphere", "radius": 0.5, "segments": 12, "rings": 8, "detail": SPHERE_DETAIL},
        WHEEL: {"shape": "cylinder", "radius": 0.5, "height": 1, "segments": 20, "detail": WHEEL_DETAIL},
        CONE: traffic_cone(),
        CHEVRON_FLOOR: chevron(lambda u, v, depth: (v, depth, u), 0.0, 1.0),
        CHEVRON_SIGN: chevron(lambda u, v, depth: (u, v, depth), -0.5, 0.5),
    }


def curve_path(radius, angle_degrees, width):
    side = "right" if angle_degrees > 0 else "left"
    return f"meshes/track/curve-{side}-r{radius:g}-a{abs(angle_degrees):g}-w{width:g}.json"


def curve_segments(angle_degrees):
    return max(4, math.ceil(abs(angle_degrees) / 6))


def curve_document(radius, angle_degrees, width):
    """The bent road; from CURVE_COARSE_FROM_METRES away, half its segments (the collider keeps the fine arc)."""
    segments = curve_segments(angle_degrees)
    return {"shape": "curvedTrack", "radius": radius, "angleDegrees": angle_degrees, "width": width,
            "thickness": DECK_THICKNESS, "segments": segments,
            "detail": [{"fromMetres": CURVE_COARSE_FROM_METRES, "segments": max(2, math.ceil(segments / 2))}]}


# --- explicit meshes ---------------------------------------------------------------------------

def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def _normalised(v):
    length = math.sqrt(_dot(v, v))
    return (v[0] / length, v[1] / length, v[2] / length) if length > 1e-9 else (0.0, 1.0, 0.0)


class MeshBuilder:
    """Flat-shaded triangles; every triangle is wound to face away from the centre of the convex
    part it belongs to (the engine's meshes face where Cross(b - a, c - a) points)."""

    def __init__(self):
        self.positions, self.normals, self.uvs, self.indices = [], [], [], []

    def triangle(self, a, b, c, inside):
        normal = _cross(_sub(b, a), _sub(c, a))
        if _dot(normal, normal) < 1e-14:
            return  # a degenerate sliver (a loft section of zero width)
        if _dot(normal, _sub(a, inside)) < 0:
            b, c = c, b
            normal = (-normal[0], -normal[1], -normal[2])
        normal = _normalised(normal)
        base = len(self.positions)
        for p in (a, b, c):
            self.positions.append(p)
            self.normals.append(normal)
            # Planar texture coordinates across the face's dominant plane.
            if abs(normal[1]) > 0.7:
                self.uvs.append((p[0], p[2]))
            elif abs(normal[0]) > 0.7:
                self.uvs.append((p[2], p[1]))
            else:
                self.uvs.append((p[0], p[1]))
        self.indices.extend((base, base + 1, base + 2))

    def polygon(self, points, inside):
        for k in range(1, len(points) - 1):
            self.triangle(points[0], points[k], points[k + 1], inside)

    def loft(self, sections, x_offset=0.0):
        """A convex shell through cross-sections along Z. Each section is
        (z, bottom half-width, top half-width, bottom y, top y): a trapezoid across the car."""
        rings = []
        for z, bottom_half, top_half, low, high in sections:
            rings.append([(x_offset - bottom_half, low, z), (x_offset + bottom_half, low, z),
                          (x_offset + top_half, high, z), (x_offset - top_half, high, z)])
        every = [p for ring in rings for p in ring]
        inside = tuple(sum(p[i] for p in every) / len(every) for i in range(3))
        for ring_a, ring_b in zip(rings, rings[1:]):
            for k in range(4):
                a, b = ring_a[k], ring_a[(k + 1) % 4]
                c, d = ring_b[(k + 1) % 4], ring_b[k]
                self.triangle(a, b, c, inside)
                self.triangle(a, c, d, inside)
        self.polygon(rings[0], inside)
        self.polygon(rings[-1], inside)

    def box(self, centre, size):
        cx, cy, cz = centre
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        self.loft([(cz - hz, hx, hx, cy - hy, cy + hy), (cz + hz, hx, hx, cy - hy, cy + hy)], cx)

    def prism(self, outline, low, high, place):
        """A convex outline of (u, v) points pushed from depth `low` to `high`; `place(u, v, depth)`
        gives the point in the mesh's axes."""
        bottom = [place(u, v, low) for u, v in outline]
        top = [place(u, v, high) for u, v in outline]
        every = bottom + top
        inside = tuple(sum(p[i] for p in every) / len(every) for i in range(3))
        count = len(outline)
        for k in range(count):
            n = (k + 1) % count
            self.triangle(bottom[k], bottom[n], top[n], inside)
            self.triangle(bottom[k], top[n], top[k], inside)
        self.polygon(bottom, inside)
        self.polygon(top, inside)

    def frustum(self, bottom_radius, top_radius, low, high, segments):
        """An upright round frustum (a cone with its tip cut off)."""
        inside = (0.0, (low + high) / 2, 0.0)
        ring = lambda r, y: [(r * math.cos(2 * math.pi * k / segments), y, r * math.sin(2 * math.pi * k / segments))
                             for k in range(segments)]
        bottom, top = ring(bottom_radius, low), ring(top_radius, high)
        for k in range(segments):
            n = (k + 1) % segments
            self.triangle(bottom[k], bottom[n], top[n], inside)
            self.triangle(bottom[k], top[n], top[k], inside)
        self.polygon(top, inside)
        self.polygon(bottom, inside)

    def document(self):
        flat = lambda rows: [c for row in rows for c in row]
        return {"positions": flat(self.positions), "normals": flat(self.normals), "uvs": flat(self.uvs),
                "indices": list(self.indices)}


CHEVRON_STROKE = 0.45  # of the chevron's unit length: how thick its two strokes are


def chevron(place, low, high):
    """A chevron pointing along +u over the unit square (u, v in -0.5..0.5), as two convex strokes
    pushed from depth `low` to `high`; `place(u, v, depth)` puts it in the mesh's axes."""
    mesh = MeshBuilder()
    t = CHEVRON_STROKE
    for side in (1, -1):
        mesh.prism([(0.5, 0), (-0.5 + t, side * 0.5), (-0.5, side * 0.5), (0.5 - t, 0)], low, high, place)
    return mesh.document()


def traffic_cone():
    """A cone 0.75 m tall on a square foot, its origin on the ground."""
    mesh = MeshBuilder()
    mesh.box((0, 0.025, 0), (0.5, 0.05, 0.5))
    mesh.frustum(0.2, 0.04, 0.05, 0.75, 12)
    return mesh.document()
