"""The shapes of the cars' bodies, built from convex lofts and boxes in the car's own axes (origin
on the ground under its centre, +Z forward). Each style returns one MeshBuilder per surface:
paint, accent, glass, trim, head lights and tail lights."""
from meshes import MeshBuilder

SURFACES = ("paint", "accent", "glass", "trim", "headlight", "taillight")


class Body:
    """The parts of one car by surface, and the common pieces every style uses."""

    def __init__(self, length, width):
        self.length, self.width = length, width
        self.parts = {surface: MeshBuilder() for surface in SURFACES}
        # Where the driver's door lies against the body: the side's half width and the top of the
        # lower body (a door taller than that would stand out beside the narrower glasshouse).
        self.door_half_width, self.door_top = width / 2, 0.8

    def __getitem__(self, surface):
        return self.parts[surface]

    def shell(self, low, belt, nose_drop=0.2, tail_drop=0.08, nose=0.7, tail=0.45, surface="paint"):
        """The lower body: full width between the axles, tapering and dropping at nose and tail."""
        half, front, rear = self.width / 2, self.length / 2, -self.length / 2
        self.door_half_width, self.door_top = half, belt
        self[surface].loft([
            (rear, half - 0.12, half - 0.2, low + 0.1, belt - tail_drop),
            (rear + tail, half, half - 0.04, low, belt),
            (front - nose, half, half - 0.04, low, belt),
            (front, half - 0.14, half - 0.26, low + 0.08, belt - nose_drop)])

    def cabin(self, base, roof, front, rear, screen, back, inset=0.1, roof_inset=0.28):
        """The glasshouse from the windscreen's foot at `front` to the rear window's at `rear`,
        rising over `screen` and `back` metres to the roof; a thin painted roof on top."""
        half = self.width / 2 - inset
        top = half - roof_inset + inset
        self["glass"].loft([
            (rear, half, half, base - 0.02, base),
            (rear + back, half, top, base - 0.02, roof),
            (front - screen, half, top, base - 0.02, roof),
            (front, half, half, base - 0.02, base)])
        self["paint"].loft([(rear + back - 0.05, top + 0.02, top - 0.04, roof - 0.01, roof + 0.05),
                            (front - screen + 0.05, top + 0.02, top - 0.04, roof - 0.01, roof + 0.05)])

    def bumpers(self, height, thickness=0.18, drop=0.0):
        half = self.width / 2 - 0.08
        for z in (self.length / 2 + thickness / 2 - 0.06, -self.length / 2 - thickness / 2 + 0.06):
            self["trim"].box((0, height - drop, z), (2 * half, 0.22, thickness))

    def lights(self, front_height, rear_height, spread, size=(0.34, 0.12)):
        for side in (-1, 1):
            self["headlight"].box((side * spread, front_height, self.length / 2 - 0.1), (size[0], size[1], 0.24))
            self["taillight"].box((side * spread, rear_height, -self.length / 2 + 0.05), (size[0], size[1], 0.14))

    def exhaust(self, height, x=0.45):
        self["trim"].box((x, height, -self.length / 2 - 0.05), (0.14, 0.12, 0.3))

    def wing(self, height, z, chord=0.38, span=None, surface="paint"):
        """A rear wing on two posts."""
        span = span or self.width - 0.1
        self[surface].box((0, height, z), (span, 0.06, chord))
        for side in (-1, 1):
            self["trim"].box((side * span * 0.32, height - 0.16, z + 0.04), (0.06, 0.3, 0.16))

    def stripes(self, top, front, rear, spacing=0.22, width=0.16, drop=0.0):
        """Racing stripes along the top between `front` and `rear`."""
        for side in (-1, 1):
            self["accent"].loft([(rear, width / 2, width / 2, top, top + 0.012),
                                 (front, width / 2, width / 2, top - drop, top - drop + 0.012)],
                                side * spacing / 2)


def hatchback(b):
    b.shell(0.28, 0.86, nose_drop=0.22, nose=0.6, tail=0.2, tail_drop=0.0)
    b.cabin(0.86, 1.46, 0.62, -1.9, screen=0.72, back=0.2)
    b.bumpers(0.36)
    b.lights(0.68, 0.78, 0.58)
    b["accent"].box((0, 0.55, 0), (b.width + 0.02, 0.08, 2.2))  # a side stripe
    b.exhaust(0.3)


def van(b):
    b.shell(0.32, 1.0, nose_drop=0.1, nose=0.5, tail=0.15, tail_drop=0.0)
    half = b.width / 2
    # The tall load box behind the cab, and the cab's sloping windscreen.
    b["paint"].loft([(-b.length / 2, half - 0.06, half - 0.1, 0.98, 2.05),
                     (1.05, half - 0.06, half - 0.1, 0.98, 2.05),
                     (1.55, half - 0.06, half - 0.12, 0.98, 1.35)])
    b["glass"].loft([(1.1, half - 0.05, half - 0.11, 1.32, 1.9), (1.58, half - 0.05, half - 0.11, 1.02, 1.3)])
    for side in (-1, 1):
        b["glass"].box((side * (half - 0.04), 1.55, 0.75), (0.04, 0.42, 0.55))
    b["accent"].box((0, 1.4, -0.6), (b.width + 0.02, 0.3, 2.4))  # the courier's band
    b.bumpers(0.4)
    b.lights(0.72, 0.9, 0.7, size=(0.3, 0.18))
    b.exhaust(0.32)


def pickup(b):
    half = b.width / 2
    b.shell(0.5, 1.2, nose_drop=0.12, nose=0.55, tail=0.1, tail_drop=0.0)
    b.cabin(1.2, 1.92, 1.0, -0.45, screen=0.55, back=0.06)
    # The bed: its floor and walls in trim, the walls' tops painted.
    bed_front, bed_rear = -0.5, -b.length / 2 + 0.05
    b["trim"].box((0, 1.2, (bed_front + bed_rear) / 2), (b.width - 0.3, 0.04, bed_front - bed_rear))
    for side in (-1, 1):
        b["paint"].box((side * (half - 0.06), 1.42, (bed_front + bed_rear) / 2), (0.12, 0.44, bed_front - bed_rear))
    b["paint"].box((0, 1.42, bed_rear + 0.06), (b.width - 0.12, 0.44, 0.12))
    b["trim"].box((0, 2.0, 0.2), (b.width - 0.4, 0.08, 0.9))  # a roof rack
    b.bumpers(0.55, thickness=0.24)
    b.lights(1.0, 1.05, 0.68)
    b["accent"].box((0, 0.82, 1.0), (b.width + 0.02, 0.14, 2.6))
    b.exhaust(0.5)


def buggy(b):
    half = b.width / 2
    tub = 0.62  # half the tub's width; the wheels stand out beside it
    b["paint"].loft([(-1.5, tub - 0.1, tub - 0.2, 0.42, 0.8), (-0.9, tub, tub - 0.05, 0.38, 0.95),
                     (0.9, tub, tub - 0.05, 0.38, 0.88), (1.75, tub - 0.25, tub - 0.35, 0.45, 0.62)])
    b["accent"].box((0, 0.97, 0.55), (2 * tub - 0.2, 0.04, 0.55))  # a bonnet panel
    # The roll cage: two hoops joined along the top.
    for z in (-0.45, 0.35):
        for side in (-1, 1):
            b["trim"].box((side * (tub - 0.08), 1.25, z), (0.08, 0.8, 0.08))
        b["trim"].box((0, 1.65, z), (2 * tub - 0.08, 0.08, 0.08))
    b.door_half_width, b.door_top = tub, 0.9
    for side in (-1, 1):
        b["trim"].box((side * (tub - 0.08), 1.65, -0.05), (0.08, 0.08, 0.88))
    b["trim"].box((0, 1.0, -0.25), (0.5, 0.5, 0.12))  # the seat back
    # Wide arms out to the wheels, front and rear.
    for z in (1.2, -1.2):
        b["trim"].box((0, 0.55, z), (2 * half - 0.2, 0.08, 0.12))
    b["trim"].box((0, 0.75, -1.72), (1.0, 0.2, 0.2))  # the engine cage
    b["headlight"].box((-0.3, 0.85, 1.2), (0.2, 0.2, 0.12))
    b["headlight"].box((0.3, 0.85, 1.2), (0.2, 0.2, 0.12))
    b["taillight"].box((-0.45, 0.7, -1.52), (0.16, 0.1, 0.1))
    b["taillight"].box((0.45, 0.7, -1.52), (0.16, 0.1, 0.1))
    b.exhaust(0.7, x=0.25)


def rally(b):
    b.shell(0.3, 0.9, nose_drop=0.22, nose=0.65, tail=0.35, tail_drop=0.04)
    b.cabin(0.9, 1.45, 0.5, -1.45, screen=0.7, back=0.45)
    b["accent"].box((0, 1.51, -0.2), (0.5, 0.12, 0.7))  # the roof scoop
    b.stripes(0.9, b.length / 2 - 0.1, 0.55, spacing=0.4, width=0.3, drop=0.2)
    b.wing(1.18, -b.length / 2 + 0.25, chord=0.34)
    for x in (-0.45, -0.15, 0.15, 0.45):  # the light pod on the bonnet
        b["headlight"].box((x, 0.98, 1.2), (0.2, 0.16, 0.1))
    b.lights(0.62, 0.78, 0.62)
    for side in (-1, 1):  # mud flaps
        b["trim"].box((side * (b.width / 2 - 0.2), 0.3, -1.6), (0.3, 0.3, 0.03))
    b.bumpers(0.36)
    b.exhaust(0.3)


def muscle(b):
    b.shell(0.3, 0.92, nose_drop=0.14, nose=0.5, tail=0.3, tail_drop=0.0)
    b.cabin(0.92, 1.36, -0.05, -1.6, screen=0.6, back=0.75, roof_inset=0.3)
    b.stripes(0.92, b.length / 2 - 0.05, -b.length / 2 + 0.1, drop=0.14)
    b["trim"].box((0, 1.0, 1.0), (0.6, 0.16, 0.8))  # the bonnet scoop
    b["paint"].box((0, 0.95, -b.length / 2 + 0.15), (b.width - 0.3, 0.08, 0.3))  # the ducktail
    b.bumpers(0.36)
    b.lights(0.7, 0.78, 0.66, size=(0.42, 0.1))
    b.exhaust(0.3)
    b.exhaust(0.3, x=-0.45)


def coupe(b):
    b.shell(0.28, 0.8, nose_drop=0.2, nose=0.8, tail=0.4, tail_drop=0.02)
    b.cabin(0.8, 1.3, 0.35, -1.55, screen=0.9, back=0.95, roof_inset=0.34)
    b["accent"].loft([(-b.length / 2 + 0.05, b.width / 2 - 0.3, b.width / 2 - 0.34, 0.78, 0.86),
                      (-b.length / 2 + 0.35, b.width / 2 - 0.3, b.width / 2 - 0.34, 0.8, 0.86)])  # lip spoiler
    for side in (-1, 1):
        b["accent"].box((side * (b.width / 2 + 0.005), 0.42, 0.0), (0.02, 0.08, 2.6))  # sill lines
    b.bumpers(0.34)
    b.lights(0.62, 0.72, 0.64, size=(0.4, 0.1))
    b.exhaust(0.28)


def supercar(b):
    half = b.width / 2
    b["paint"].loft([(-b.length / 2, half - 0.1, half - 0.2, 0.34, 0.82), (-1.4, half, half - 0.06, 0.26, 0.9),
                     (0.9, half, half - 0.1, 0.26, 0.74), (b.length / 2, half - 0.2, half - 0.45, 0.28, 0.4)])
    b.door_top = 0.78
    b.cabin(0.76, 1.14, 0.55, -1.2, screen=1.0, back=0.85, inset=0.22, roof_inset=0.3)
    for side in (-1, 1):
        b["trim"].box((side * (half - 0.01), 0.6, -0.7), (0.04, 0.24, 0.8))  # side intakes
    b["accent"].box((0, 0.3, b.length / 2 - 0.1), (b.width - 0.3, 0.05, 0.35))  # front splitter
    b.wing(1.08, -b.length / 2 + 0.3, chord=0.42, span=b.width - 0.2, surface="accent")
    b["headlight"].box((-0.62, 0.48, b.length / 2 - 0.35), (0.36, 0.06, 0.3))
    b["headlight"].box((0.62, 0.48, b.length / 2 - 0.35), (0.36, 0.06, 0.3))
    b["taillight"].box((0, 0.7, -b.length / 2 + 0.02), (b.width - 0.5, 0.06, 0.1))
    b.exhaust(0.34, x=0.2)
    b.exhaust(0.34, x=-0.2)


def roadster(b):
    b.shell(0.26, 0.78, nose_drop=0.18, nose=0.9, tail=0.35, tail_drop=0.02)
    b["glass"].loft([(0.1, b.width / 2 - 0.2, b.width / 2 - 0.3, 0.76, 0.8),
                     (0.2, b.width / 2 - 0.2, b.width / 2 - 0.3, 0.76, 1.12)])  # the windscreen; no roof
    for side in (-1, 1):
        b["accent"].box((side * 0.36, 0.9, -0.6), (0.3, 0.22, 0.2))  # roll hoops behind the seats
    b.stripes(0.78, b.length / 2 - 0.1, -b.length / 2 + 0.2, spacing=0.5, width=0.1, drop=0.16)
    b.bumpers(0.32)
    b.lights(0.58, 0.66, 0.6, size=(0.3, 0.1))
    b.exhaust(0.26)


def grandtourer(b):
    b.shell(0.3, 0.86, nose_drop=0.16, nose=0.6, tail=0.45, tail_drop=0.06)
    b.cabin(0.86, 1.3, -0.2, -1.7, screen=0.8, back=1.0, roof_inset=0.32)
    b["trim"].box((0, 0.6, b.length / 2 - 0.02), (0.9, 0.2, 0.05))  # the grille
    for side in (-1, 1):
        b["accent"].box((side * (b.width / 2 + 0.005), 0.55, 0.6), (0.02, 0.12, 1.4))  # side vents
    b.bumpers(0.36)
    b.lights(0.66, 0.74, 0.68, size=(0.44, 0.1))
    b.exhaust(0.3)
    b.exhaust(0.3, x=-0.45)


def hypercar(b):
    supercar(b)
    b["accent"].box((0, 1.2, -0.4), (0.08, 0.3, 1.6))  # the shark fin down the engine cover
    for side in (-1, 1):
        b["trim"].box((side * (b.width / 2 - 0.25), 0.95, -1.1), (0.3, 0.12, 0.5))  # roof intakes


def prototype(b):
    half = b.width / 2
    b["paint"].loft([(-b.length / 2, half - 0.05, half - 0.1, 0.22, 0.78), (-1.2, half, half - 0.05, 0.2, 0.82),
                     (1.0, half, half - 0.1, 0.2, 0.6), (b.length / 2, half - 0.1, half - 0.3, 0.22, 0.3)])
    b.door_top = 0.7
    b.cabin(0.7, 1.05, 0.8, -0.9, screen=0.9, back=0.5, inset=0.45, roof_inset=0.25)
    b["accent"].box((0, 1.05, -1.4), (0.06, 0.4, 1.4))  # the fin
    b.wing(1.12, -b.length / 2 + 0.25, chord=0.5, span=b.width - 0.1, surface="accent")
    b["accent"].box((0, 0.24, b.length / 2 - 0.15), (b.width - 0.2, 0.04, 0.4))  # the splitter
    b["headlight"].box((-0.7, 0.5, b.length / 2 - 0.5), (0.3, 0.06, 0.3))
    b["headlight"].box((0.7, 0.5, b.length / 2 - 0.5), (0.3, 0.06, 0.3))
    b["taillight"].box((0, 0.7, -b.length / 2 + 0.02), (b.width - 0.3, 0.05, 0.08))
    b.exhaust(0.3, x=0.0)


STYLES = {"hatchback": hatchback, "van": van, "pickup": pickup, "buggy": buggy, "rally": rally, "muscle": muscle,
          "coupe": coupe, "supercar": supercar, "roadster": roadster, "grandtourer": grandtourer,
          "hypercar": hypercar, "prototype": prototype}


def body(style, length, width):
    """The parts of a car's body in one style."""
    built = Body(length, width)
    STYLES[style](built)
    return built


def build(style, length, width):
    """{surface: mesh document} of a car's body; surfaces the style does not use are left out."""
    return {surface: mesh.document() for surface, mesh in body(style, length, width).parts.items() if mesh.indices}
