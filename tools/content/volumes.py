"""The trigger volumes a level is driven through: each is an invisible box trigger on an object of
its own, in the frame of the piece it lies on (origin on the road's centre line, +Z along it).
Only a speed limit and a coin are seen: the limit's sign is hidden when the level starts, the
coin flies off when it is taken."""
import materials
import meshes
from scene import box_collider, component, obj, renderer

VOLUME_HEIGHT = 4.0  # metres above the road: tall enough for a car in the air over a kicker
VOLUME_DEPTH = 2.0  # metres along the road
COIN_CLIP = "sounds/coincollect.wav"
SEA_THICKNESS = 1.0
SEA_MARGIN_METRES = 40.0  # the sea reaches this far past the level's footprint on every side

# OnTrigger.TriggerType by name, as the documents write enums.
BOOSTER, CHECKPOINT, FINISH_POINT, AUTO_STEER_OFF, AUTO_STEER_ON = (
    "Booster", "Checkpoint", "FinishPoint", "AutoSteerOff", "AutoSteerOn")


def _across(name, id, along, width, behaviour, depth=VOLUME_DEPTH, tag=None, children=()):
    """A volume across the whole road at `along`."""
    return obj(name, id=id, tag=tag, position=(0, 0, along),
               components=[behaviour, box_collider(size=(width, VOLUME_HEIGHT, depth),
                                                   centre=(0, VOLUME_HEIGHT / 2, 0), trigger=True)],
               children=children)


def booster(ids, along, width):
    return _across("Booster", ids.next("booster"), along, width, component("OnTrigger", {"triggerType": BOOSTER}))


def checkpoint(ids, along, width):
    return _across("Checkpoint", ids.next("checkpoint"), along, width,
                   component("OnTrigger", {"triggerType": CHECKPOINT}))


def finish(ids, start, end, width):
    """The finish between `start` and `end` along the road; tagged so computer cars stop there."""
    return _across("Finish", ids.next("finish"), (start + end) / 2, width,
                   component("FinishPointTrigger", {"triggerType": FINISH_POINT}), depth=end - start, tag="Finish")


def auto_steer_off(ids, along, width):
    return _across("AutoSteerOff", ids.next("steeroff"), along, width,
                   component("OnTrigger", {"triggerType": AUTO_STEER_OFF}))


def auto_steer(ids, start, end, width, spacing=10.0):
    """The assist switched on at `start`, its own path along the centre line to `end`, and switched
    off there: [the volume, its path, the off volume]. The assist heads for every second way-point,
    so the path's points are half the spacing apart it steers by."""
    path_id = ids.next("assistpath")
    count = max(2, round((end - start) / (spacing / 2)))
    points = [obj(f"AP{k:02d}", position=(0, 0, start + VOLUME_DEPTH + (end - start - VOLUME_DEPTH) * k / count))
              for k in range(count + 1)]
    on = _across("AutoSteerOn", ids.next("steeron"), start, width,
                 component("AutoSteerTrigger", {"triggerType": AUTO_STEER_ON, "waypoints": path_id}))
    path = obj("AssistPath", id=path_id, components=[component("AiWaypointPath")], children=points)
    return [on, path, auto_steer_off(ids, end, width)]


def speed_limit(ids, along, width, kmh):
    """A speed cap with its sign, which the volume hides when the level starts."""
    limit = ids.next("limit")
    return obj("SpeedLimit", id=limit, position=(0, 0, along),
               components=[component("MaxSpeedLimit", {"maxSpeedLimit": kmh}),
                           box_collider(size=(width, VOLUME_HEIGHT, VOLUME_DEPTH),
                                        centre=(0, VOLUME_HEIGHT / 2, 0), trigger=True),
                           renderer(meshes.BOX, materials.SPEED_SIGN, cast_shadows=False)])


def down_force(ids, along, width, value):
    return _across("DownForce", ids.next("downforce"), along, width, component("DownForceTrigger", {"downForce": value}))


def direction(ids, start, length, width):
    """A volume over a stretch of road that warns a car going against its forward axis."""
    return obj("Direction", id=ids.next("direction"), position=(0, 0, start + length / 2),
               components=[component("CarDirectionTrigger"),
                           box_collider(size=(width, VOLUME_HEIGHT, length), centre=(0, VOLUME_HEIGHT / 2, 0),
                                        trigger=True)])


def launch(ids, along, width, target, magnitude_mps):
    """A one-shot launch at `along` that sends the car at `magnitude_mps` towards `target` (in the
    same frame), a point the volume carries as its child."""
    point = ids.next("landing")
    x, y, z = target
    return _across("Launch", ids.next("launch"), along, width,
                   component("VelocityDirectionTrigger", {"movePoint": point, "magnitude": magnitude_mps}),
                   children=[obj("LandingPoint", id=point, position=(x, y, z - along))])


def flip(ids, along, width, target, magnitude_mps, duration, reset_seconds):
    """A flip ramp's volume at `along`: a forward double roll of `duration` seconds while it throws
    the car at `magnitude_mps` towards `target` (in the same frame), a point it carries as its child."""
    point = ids.next("flippoint")
    x, y, z = target
    return _across("FlipRamp", ids.next("flip"), along, width, component("FlipTrigger", {
        "fliptype": "Forward", "duration": duration, "movePoint": point, "velocityMagnitude": magnitude_mps,
        "resetCameraFollow": True, "resetTime": reset_seconds}),
        children=[obj("FlipLandingPoint", id=point, position=(x, y, z - along))])


def finish_launch(ids, along, width, target, magnitude_mps, camera):
    """A one-shot launch at `along` towards `target` (in the same frame) that hands the view to the
    object `camera`."""
    point = ids.next("finishpoint")
    x, y, z = target
    return _across("FinishLaunch", ids.next("finishlaunch"), along, width, component("MoveTowardPositionTrigger", {
        "movePoint": point, "magnitude": magnitude_mps, "finishCamera": camera}),
        children=[obj("FinishLandingPoint", id=point, position=(x, y, z - along))])


def coin(ids, position):
    """A coin to drive through, with its own sound."""
    sound = ids.next("coinsound")
    return obj("Coin", id=ids.next("coin"), position=position, components=[
        component("CoinsCollection", {"triggerType": "Coins", "coinsSound": sound}),
        box_collider(size=(1.6, 1.6, 1.6), trigger=True),
        component("AudioSource", {"clip": COIN_CLIP, "loop": False, "playOnActivation": False}, id=sound)],
        children=[obj("Face", rotation=(90, 0, 0), scale=(1.1, 0.15, 1.1),
                      components=[renderer(meshes.CYLINDER, materials.COIN)])])


def sea(ids, low_corner, high_corner):
    """The sea surface under the whole level: world x, z corners of the level's footprint."""
    (x0, z0), (x1, z1) = low_corner, high_corner
    x0, z0, x1, z1 = x0 - SEA_MARGIN_METRES, z0 - SEA_MARGIN_METRES, x1 + SEA_MARGIN_METRES, z1 + SEA_MARGIN_METRES
    return obj("SeaSurface", id=ids.next("sea"), position=((x0 + x1) / 2, 0, (z0 + z1) / 2),
               components=[component("SeaSurfaceTrigger"),
                           box_collider(size=(x1 - x0, SEA_THICKNESS, z1 - z0), trigger=True)])

