"""The garage: one line per car, and the car template built from it.

Every car's root is tagged "Player" and carries its body (one RigidBody, exactly one BoxCollider:
each collider that enters a pickup volume reports it separately), its VehicleController (authored
disabled: the game enables the one the player drives) and the game's PlayerCar, SpeedParticles,
ParkingHandler, the steering assist CarAutoSteeringAngle (authored disabled) and CarFlip. The
body's visual parts lie under "Model"; "StuntModel", a second copy of them authored inactive, is
what a flip ramp rolls while "Model" is hidden. Its origin is on the ground under its centre and it
faces +Z. A door on the left swings about its front edge (CarDoor); beside it, at GET_IN, is the
point a driver walks to before it gets in; the gameplay scene puts each spawn point's seat volume
there too."""
import math
from dataclasses import dataclass

import car_bodies
import materials
import meshes
from scene import box_collider, component, obj, renderer

GRAVITY = 9.81
GET_IN = (-1.6, 0.0, 0.3)  # car-local metres beside the driver's door, the same for every car
DOOR_LENGTH = 1.0
SAG_METRES = 0.08  # how far each car settles on its springs


@dataclass
class CarSpec:
    name: str  # file and style name
    title: str
    paint: str
    accent: str
    length: float  # metres, bumper to bumper
    width: float
    wheelbase: float
    track: float  # metres between the left and right wheels' centres
    wheel_radius: float
    wheel_width: float
    roof: float  # metres: the top of the chassis collider
    mass: float  # kg
    centre_of_mass_height: float
    handling: dict  # VehicleController fields that differ from the defaults
    sag: float = SAG_METRES
    clearance: float = 0.3  # metres from the ground to the chassis collider's bottom

    def stiffness(self):
        return self.mass * GRAVITY / (4 * self.sag)

    def wheel_height(self):
        # Unloaded, the wheels hang the sag lower than under the car's weight; settled, they leave
        # the car's origin on the ground.
        return self.wheel_radius - self.sag


# Cheapest first: a car id is its place in this list. All of them can take every level's route:
# each tops out above the fastest route target and clears the jumps at the route's speeds.
CARS = [
    CarSpec("hatchback", "A light front-driven hatchback: nimble, modest power", "#F4D35E", "#1F2A36",
            3.9, 1.75, 2.45, 1.5, 0.31, 0.22, 1.3, 1050, 0.45,
            {"maxSpeedKmh": 158, "driveWheels": "Front", "torqueCurve": [[1000, 150], [3000, 185], [5000, 190], [6500, 160]],
             "maxRpm": 6800, "gearRatios": [3.5, 2.1, 1.45, 1.1, 0.9], "finalDriveRatio": 4.3, "frontGrip": 1.6,
             "rearGrip": 1.65, "maxSteerAngleDegrees": 38, "highSpeedSteerAngleDegrees": 12, "downForce": 45,
             "nitroAccelerationMps2": 5, "nitroExtraSpeedKmh": 30}),
    CarSpec("van", "A tall rear-driven courier van: heavy and steady, the slowest of the garage", "#F1F1EE", "#E4572E",
            4.8, 1.95, 2.9, 1.68, 0.34, 0.24, 1.8, 1650, 0.58,
            {"maxSpeedKmh": 145, "driveWheels": "Rear", "torqueCurve": [[1000, 280], [2500, 340], [4000, 330], [5500, 270]],
             "maxRpm": 5800, "gearRatios": [3.6, 2.2, 1.5, 1.1, 0.85], "finalDriveRatio": 4.1, "shiftUpRpm": 5200,
             "shiftDownRpm": 2400, "frontGrip": 1.5, "rearGrip": 1.6, "rollInfluence": 0.05,
             "maxSteerAngleDegrees": 34, "highSpeedSteerAngleDegrees": 10, "downForce": 40, "brakeTorqueNm": 1500,
             "nitroAccelerationMps2": 4.5, "nitroExtraSpeedKmh": 25}),
    CarSpec("pickup", "A four-wheel-drive pickup on big wheels: torque and grip", "#2E6F40", "#E9E5D6",
            5.0, 1.95, 3.0, 1.7, 0.4, 0.3, 2.0, 1550, 0.6,
            {"maxSpeedKmh": 155, "driveWheels": "All", "torqueCurve": [[1000, 320], [2500, 390], [4000, 370], [5500, 300]],
             "maxRpm": 5800, "gearRatios": [3.4, 2.1, 1.45, 1.05, 0.82], "finalDriveRatio": 4.2, "shiftUpRpm": 5200,
             "shiftDownRpm": 2400, "frontGrip": 1.55, "rearGrip": 1.6, "rollInfluence": 0.05,
             "suspensionRestLengthMetres": 0.36, "suspensionTravelMetres": 0.26, "maxSteerAngleDegrees": 34,
             "highSpeedSteerAngleDegrees": 10, "downForce": 40, "brakeTorqueNm": 1500,
             "nitroAccelerationMps2": 5, "nitroExtraSpeedKmh": 30}),
    CarSpec("buggy", "A light open beach buggy with soft long-travel springs", "#FF7F11", "#1B998B",
            3.5, 1.9, 2.4, 1.6, 0.42, 0.34, 1.7, 850, 0.5,
            {"maxSpeedKmh": 162, "driveWheels": "Rear", "torqueCurve": [[1000, 160], [3000, 200], [5000, 205], [6500, 170]],
             "maxRpm": 7000, "gearRatios": [3.3, 2.1, 1.5, 1.15, 0.92], "finalDriveRatio": 3.9, "frontGrip": 1.6,
             "rearGrip": 1.7, "suspensionRestLengthMetres": 0.4, "suspensionTravelMetres": 0.32,
             "maxSteerAngleDegrees": 38, "highSpeedSteerAngleDegrees": 13, "downForce": 30,
             "nitroAccelerationMps2": 6, "nitroExtraSpeedKmh": 35},
            sag=0.11, clearance=0.4),
    CarSpec("rally", "A four-wheel-drive rally car: sure-footed and quick to turn", "#1E6FFF", "#F5F5F5",
            4.2, 1.8, 2.55, 1.55, 0.33, 0.24, 1.4, 1180, 0.45,
            {"maxSpeedKmh": 178, "driveWheels": "All", "torqueCurve": [[1000, 230], [3000, 320], [4500, 340], [6500, 290]],
             "maxRpm": 7000, "gearRatios": [3.3, 2.2, 1.6, 1.25, 1.0], "finalDriveRatio": 4.2, "frontGrip": 1.75,
             "rearGrip": 1.75, "maxSteerAngleDegrees": 37, "highSpeedSteerAngleDegrees": 12, "downForce": 70,
             "nitroAccelerationMps2": 6, "nitroExtraSpeedKmh": 40}),
    CarSpec("muscle", "A long rear-driven muscle car: huge torque, loose at the back", "#B3001B", "#F5F5F5",
            4.8, 1.9, 2.8, 1.62, 0.35, 0.28, 1.3, 1500, 0.48,
            {"maxSpeedKmh": 192, "driveWheels": "Rear", "torqueCurve": [[1000, 380], [2500, 470], [4000, 490], [5800, 400]],
             "maxRpm": 6000, "gearRatios": [2.9, 1.9, 1.35, 1.0, 0.8], "finalDriveRatio": 3.7, "shiftUpRpm": 5500,
             "shiftDownRpm": 2600, "frontGrip": 1.55, "rearGrip": 1.6, "maxSteerAngleDegrees": 34,
             "highSpeedSteerAngleDegrees": 9, "downForce": 50, "brakeTorqueNm": 1400,
             "nitroAccelerationMps2": 7, "nitroExtraSpeedKmh": 45}),
    CarSpec("coupe", "A sleek sports coupe: light, balanced and fast", "#7B2CBF", "#F4D35E",
            4.4, 1.85, 2.6, 1.58, 0.34, 0.26, 1.2, 1250, 0.42,
            {"maxSpeedKmh": 205, "driveWheels": "Rear", "torqueCurve": [[1000, 260], [3500, 350], [5500, 370], [7200, 320]],
             "maxRpm": 7500, "gearRatios": [3.2, 2.2, 1.6, 1.25, 1.0, 0.85], "finalDriveRatio": 3.9, "shiftUpRpm": 6800,
             "shiftDownRpm": 3200, "frontGrip": 1.7, "rearGrip": 1.8, "maxSteerAngleDegrees": 35,
             "highSpeedSteerAngleDegrees": 10, "downForce": 90, "nitroAccelerationMps2": 7, "nitroExtraSpeedKmh": 45}),
    CarSpec("supercar", "A wide mid-engined supercar: the most power, grip and down-force", "#C8F31D", "#141414",
            4.5, 2.0, 2.65, 1.7, 0.35, 0.3, 1.1, 1380, 0.4,
            {"maxSpeedKmh": 232, "driveWheels": "All", "torqueCurve": [[1000, 380], [3500, 520], [6000, 560], [8000, 480]],
             "maxRpm": 8200, "gearRatios": [3.1, 2.2, 1.65, 1.3, 1.05, 0.88], "finalDriveRatio": 3.8, "shiftUpRpm": 7500,
             "shiftDownRpm": 3500, "frontGrip": 1.85, "rearGrip": 1.95, "maxSteerAngleDegrees": 34,
             "highSpeedSteerAngleDegrees": 9, "downForce": 150, "brakeTorqueNm": 1500,
             "nitroAccelerationMps2": 8, "nitroExtraSpeedKmh": 55, "nitroBurnPerSecond": 22}),
    CarSpec("roadster", "A light open two-seater: quick on its feet and fast in a straight line", "#D7263D", "#F5F5F5",
            4.0, 1.78, 2.4, 1.55, 0.33, 0.26, 1.05, 1080, 0.4,
            {"maxSpeedKmh": 240, "driveWheels": "Rear", "torqueCurve": [[1000, 300], [3500, 420], [6000, 440], [7800, 380]],
             "maxRpm": 8000, "gearRatios": [3.2, 2.2, 1.65, 1.3, 1.05, 0.88], "finalDriveRatio": 3.9, "shiftUpRpm": 7400,
             "shiftDownRpm": 3400, "frontGrip": 1.85, "rearGrip": 1.9, "maxSteerAngleDegrees": 36,
             "highSpeedSteerAngleDegrees": 10, "downForce": 120, "nitroAccelerationMps2": 8, "nitroExtraSpeedKmh": 55}),
    CarSpec("grandtourer", "A long front-engined grand tourer: a big engine and long legs", "#0B3D91", "#C0C0C0",
            4.9, 1.95, 2.9, 1.66, 0.36, 0.3, 1.3, 1650, 0.45,
            {"maxSpeedKmh": 250, "driveWheels": "Rear", "torqueCurve": [[1000, 500], [3000, 680], [5500, 700], [7200, 600]],
             "maxRpm": 7400, "gearRatios": [3.0, 2.1, 1.55, 1.22, 1.0, 0.82], "finalDriveRatio": 3.7, "shiftUpRpm": 6900,
             "shiftDownRpm": 3200, "frontGrip": 1.85, "rearGrip": 1.95, "maxSteerAngleDegrees": 34,
             "highSpeedSteerAngleDegrees": 9, "downForce": 140, "brakeTorqueNm": 1700,
             "nitroAccelerationMps2": 8.5, "nitroExtraSpeedKmh": 60}),
    CarSpec("hypercar", "A four-wheel-drive hypercar with a fin on its back: savage pace and grip", "#FF9F1C", "#0D0D0D",
            4.6, 2.02, 2.7, 1.72, 0.36, 0.32, 1.1, 1450, 0.38,
            {"maxSpeedKmh": 262, "driveWheels": "All", "torqueCurve": [[1000, 520], [3500, 720], [6000, 760], [8500, 640]],
             "maxRpm": 8800, "gearRatios": [3.1, 2.25, 1.7, 1.35, 1.1, 0.92], "finalDriveRatio": 3.8, "shiftUpRpm": 8200,
             "shiftDownRpm": 3800, "frontGrip": 1.95, "rearGrip": 2.05, "maxSteerAngleDegrees": 34,
             "highSpeedSteerAngleDegrees": 9, "downForce": 190, "brakeTorqueNm": 1800,
             "nitroAccelerationMps2": 9, "nitroExtraSpeedKmh": 65, "nitroBurnPerSecond": 22}),
    CarSpec("prototype", "A low endurance prototype: the most speed, grip and down-force of all", "#E0E0E0", "#00A6ED",
            4.7, 2.0, 2.75, 1.72, 0.35, 0.32, 1.05, 1100, 0.36,
            {"maxSpeedKmh": 275, "driveWheels": "Rear", "torqueCurve": [[1000, 420], [4000, 600], [7000, 640], [9000, 560]],
             "maxRpm": 9200, "gearRatios": [3.2, 2.3, 1.75, 1.4, 1.15, 0.95], "finalDriveRatio": 3.9, "shiftUpRpm": 8700,
             "shiftDownRpm": 4200, "frontGrip": 2.05, "rearGrip": 2.15, "maxSteerAngleDegrees": 32,
             "highSpeedSteerAngleDegrees": 8, "downForce": 260, "brakeTorqueNm": 1900,
             "nitroAccelerationMps2": 10, "nitroExtraSpeedKmh": 70, "nitroBurnPerSecond": 24}),
]

WHEELS = (("WheelFL", "fl", -1, 1), ("WheelFR", "fr", 1, 1), ("WheelRL", "rl", -1, -1), ("WheelRR", "rr", 1, -1))


def template_path(car):
    return f"templates/cars/{car.name}.json"


def body_mesh_path(car, surface):
    return f"meshes/cars/{car.name}-{surface}.json"


BODY_MATERIAL = {"glass": materials.GLASS, "trim": materials.TRIM, "headlight": materials.HEADLIGHT,
                 "taillight": materials.TAILLIGHT}
BODY_PART_NAME = {"paint": "Body", "accent": "Details", "glass": "Cabin", "trim": "Trim", "headlight": "HeadLights",
                  "taillight": "TailLights"}


def _material(car, surface):
    return BODY_MATERIAL.get(surface) or materials.car_paint(car.name, surface)


def _wheel(car, name, id, side, end):
    r, w = car.wheel_radius, car.wheel_width
    z = end * car.wheelbase / 2
    # The wheel object is posed by the controller; the meshes under it lie with their axle along X.
    axle = [0, 0, 90]
    return obj(name, id=id, position=(side * car.track / 2, car.wheel_height(), z), children=[
        obj("Tyre", rotation=axle, scale=(2 * r, w, 2 * r), components=[renderer(meshes.WHEEL, materials.TYRE)]),
        obj("Rim", rotation=axle, scale=(1.3 * r, w + 0.02, 1.3 * r), components=[renderer(meshes.WHEEL, materials.RIM)]),
        obj("Spoke", scale=(w + 0.04, 0.12, 1.25 * r), components=[renderer(meshes.BOX, materials.TRIM)])])


def _suspension(car):
    critical = 2 * math.sqrt(car.stiffness() * car.mass / 4)
    return {"suspensionStiffness": round(car.stiffness()), "suspensionCompressionDamping": round(0.38 * critical),
            "suspensionReboundDamping": round(0.52 * critical)}


def _effects(car):
    streaks = {"playOnActivation": False, "emissionRate": 70, "lifetimeSeconds": 0.35, "startSpeed": 16,
               "direction": [0, 0, -1], "spreadDegrees": 3, "emitRadiusMetres": 2.6, "startSize": 0.1, "endSize": 0.04,
               "startColor": "#FFFFFFD0", "endColor": "#8FD3FF00", "stretchSeconds": 0.07, "additive": True,
               "maxParticles": 80, "seed": 7}
    flame = {"playOnActivation": False, "emissionRate": 110, "lifetimeSeconds": 0.2, "startSpeed": 8,
             "direction": [0, 0, -1], "spreadDegrees": 7, "emitRadiusMetres": 0.08, "startSize": 0.45, "endSize": 0.1,
             "startColor": "#FFE28AFF", "endColor": "#FF3D0000", "stretchSeconds": 0.03, "additive": True,
             "maxParticles": 60, "seed": 11}
    return [obj("SpeedStreaks", id="streaks", position=(0, 1.0, 1.0),
                components=[component("ParticleSystem", streaks)]),
            obj("NitroFlame", id="flame", position=(0.45, 0.32, -car.length / 2 - 0.2),
                components=[component("ParticleSystem", flame)])]


def _body_parts(car, lift=0.0):
    """The body's visual parts, `lift` metres above their parent's origin."""
    position = (0, lift, 0) if lift else None
    return [obj(BODY_PART_NAME[surface], position=position,
                components=[renderer(body_mesh_path(car, surface), _material(car, surface))])
            for surface in car_bodies.build(car.name, car.length, car.width)]


def _door(car, lift=0.0, id=None):
    """The driver's door: a panel hanging from a hinge at its front edge, just outside the body's
    side and as high as its lower body."""
    shape = car_bodies.body(car.name, car.length, car.width)
    bottom = car.clearance + 0.08
    height = shape.door_top - 0.02 - bottom
    hinge = (-shape.door_half_width - 0.02, bottom + lift, GET_IN[2] + DOOR_LENGTH / 2)
    return obj("Door", id=id, position=hinge, children=[
        obj("Panel", position=(0, height / 2, -DOOR_LENGTH / 2), scale=(0.05, height, DOOR_LENGTH),
            components=[renderer(meshes.BOX, _material(car, "paint"))])])


def _stunt_model(car):
    """The copy of the body a flip rolls. Its origin sits halfway up the chassis, so the roll turns
    the body about its own middle rather than about the line where the tyres meet the road."""
    pivot = car.clearance + (car.roof - car.clearance) / 2
    return obj("StuntModel", id="stuntModel", active=False, position=(0, pivot, 0),
               children=_body_parts(car, lift=-pivot) + [_door(car, lift=-pivot)])


def template(car):
    """The car's template document."""
    box_height = car.roof - car.clearance
    fields = {"frontWheelPosition": [car.track / 2, car.wheel_height(), car.wheelbase / 2],
              "rearWheelPosition": [car.track / 2, car.wheel_height(), -car.wheelbase / 2],
              "wheelRadiusMetres": car.wheel_radius}
    fields.update(_suspension(car))
    fields.update(car.handling)
    fields.update({"audioSourcesObject": "sounds", "engineSound": "engineSound",
                   "wheelModels": [id for _, id, _, _ in WHEELS]})
    root = obj(car.name.capitalize(), tag="Player", components=[
        component("RigidBody", {"massKg": car.mass, "centreOfMass": [0, car.centre_of_mass_height, 0]}),
        box_collider(size=(car.width - 0.08, box_height, car.length - 0.1), centre=(0, car.clearance + box_height / 2, 0)),
        component("VehicleController", fields, id="controller", enabled=False),
        component("PlayerCar", {"aiPlayer": False}),
        component("SpeedParticles", {"speedParticles": "streaks", "nosParticles": "flame",
                                     "nossound": "sounds/nitro.wav"}),
        component("ParkingHandler"),
        # Off until a level's assist volume hands it a path; from then on the car drives at full throttle.
        component("CarAutoSteeringAngle", enabled=False),
        component("CarFlip", {"carController": "controller", "target": "stuntModel", "carOrignalMesh": "model"}),
        component("CarDoor", {"doorTransform": "door", "carGetInTrans": "getIn"}),
    ], children=[obj("Model", id="model", children=_body_parts(car) + [_door(car, id="door")]), _stunt_model(car),
                 obj("GetIn", id="getIn", position=GET_IN)] +
        [_wheel(car, *w) for w in WHEELS] + [
        obj("Sounds", id="sounds", children=[
            obj("Engine", components=[component("AudioSource", {"clip": "sounds/carengine.wav", "loop": True,
                                                                 "playOnActivation": False, "volume": 0.7},
                                                 id="engineSound")])])] + _effects(car))
    comment = f"{car.title}. Generated by tools/content/generate_content.py from its line in the car table."
    return {"comment": comment, "object": root}


def documents():
    """{path: document} of every car template, its body meshes and the car list."""
    out = {}
    for car in CARS:
        out[template_path(car)] = template(car)
        for surface, mesh in car_bodies.build(car.name, car.length, car.width).items():
            out[body_mesh_path(car, surface)] = mesh
    out["cars/cars.json"] = {"comment": "The car templates; a car id is the place in this list. Generated by "
                                        "tools/content/generate_content.py.",
                             "carsList": [template_path(car) for car in CARS]}
    return out


def colours():
    return {car.name: (car.paint, car.accent) for car in CARS}
