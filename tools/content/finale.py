"""The finale of an end platform: a launch near its start hops the car onto the platform short of
the finish, and a touring camera takes over the view, circling the platform while it looks at the
car. The finish still follows on the road, so the level completes as any other."""
from dataclasses import dataclass

import checks
import flips
from scene import component, obj

LAUNCH_ALONG_METRES = 4.0  # the launch's middle, metres into the platform
LAUNCH_MPS = 14.0  # slower than the platform's route target, so a car stops at the route's end as before
LANDING_BEFORE_FINISH_METRES = 2.0  # it comes down this far before the finish, which the car then drives into
CAMERA_DEPTH = 1  # over the chase camera (depth 0), which the tour switches off anyway
CAMERA_MOVE_SECONDS = 3.0
CAMERA_OUT_METRES = 8.0  # how far beside the platform's edges the camera's way-points lie


@dataclass(frozen=True)
class FinishLaunch:
    aim: tuple  # (along, height) in the platform's frame
    speed: float  # m/s
    entries: tuple  # (along, height) of the car when it meets the launch
    landing_height: float
    finish_start: float  # along: the finish's near edge


def plan(face_along, stop_along, finish_start, car_height):
    """The hop from a launch whose near face lies at `face_along` on a flat platform: aimed over
    the car's stop at the height that brings it down short of the finish."""
    car_entries = flips.entries(face_along, lambda along: car_height)
    middle = car_entries[len(car_entries) // 2]
    landing = finish_start - LANDING_BEFORE_FINISH_METRES

    def landing_along(aim_height):
        velocity = checks.aimed_velocity(middle, (stop_along, aim_height), LAUNCH_MPS)
        return checks.touch_down(middle, velocity, car_height)[0]

    low, high = car_height, car_height + stop_along  # level, and 45 degrees up
    for _ in range(50):
        mid = (low + high) / 2
        low, high = (mid, high) if landing_along(mid) < landing else (low, mid)
    return FinishLaunch((stop_along, high), LAUNCH_MPS, car_entries, car_height, finish_start)


def camera(ids, width, stop_along, length):
    """(the camera's id, [the inactive touring camera, its way-points]): four points round the
    platform's stop, the camera starting on the first."""
    side = width / 2 + CAMERA_OUT_METRES
    points = [(-side, 6.0, stop_along - 25), (side, 5.0, stop_along - 5), (side * 0.6, 9.0, length + 12),
              (-side, 7.0, stop_along + 8)]
    point_ids = [ids.next("finishview") for _ in points]
    tour = obj("FinishCameraPoints", children=[obj(f"View{k}", id=id, position=p)
                                               for k, (id, p) in enumerate(zip(point_ids, points))])
    camera_id = ids.next("finishcamera")
    rig = obj("FinishCamera", id=camera_id, active=False, position=points[0], components=[
        component("Camera", {"depth": CAMERA_DEPTH, "fieldOfViewDegrees": 60, "farClip": 1500}),
        component("CameraLookAt", {"cameraWayPoints": point_ids, "moveTime": CAMERA_MOVE_SECONDS})])
    return camera_id, [rig, tour]
