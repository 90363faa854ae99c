"""The pieces a level's table is written in. Each piece is laid from the level's current frame
(the end of the piece before it), adds its objects, its stretch of the computer drivers' route and
its footprint, and moves the frame on to its own end.

Distances are metres along the road; `speed` is the route's target in km/h on the piece (the
level's cruising speed when left out); `width` overrides the level's road width."""
import math

import checks
import finale
import flips
import meshes
import parts
import volumes
import wayfinding
from geometry import arc_point
from scene import mesh_collider, obj, renderer

STRAIGHT_WAYPOINT_METRES = 25.0  # at most this far apart on straight road
CURVE_WAYPOINT_DEGREES = 12.0  # and at most this far round a curve
COIN_ROW, COIN_SPACING_METRES = 5, 4.0
CAR_CENTRE_HEIGHT = 0.6  # metres from the road to a car's middle, where a launch starts and lands it
LAUNCH_AIM_PAST_METRES, LAUNCH_AIM_HEIGHT = 20.0, 3.0
LAUNCH_LANDING_PAST_METRES = 9.0
FINISH_BEFORE_STOP_METRES, FINISH_PAST_STOP_METRES = 14.0, 2.0
BAY_ENTRY_KMH, BAY_CREEP_KMH = 25.0, 12.0  # a car eases into the bay so that it stops short of its back
CURVE_LATERAL_MPS2 = 5.5  # the route's own target through curves stays under the driver's bend limit
CATCH_PAST_LANDING_METRES = 20.0  # a jump's catch volume reaches this far past its furthest landing


def _straight_waypoints(level, length, speed, start=0.0):
    count = max(1, math.ceil(length / STRAIGHT_WAYPOINT_METRES))
    for k in range(1, count + 1):
        level.waypoint(level.frame.to_world((0, 0, start + length * k / count)), speed)


class Deck:
    """Straight road on pillars. Lists of distances along it place nitro pickups (`nitro`), save
    points (`save`), boosters (`boost`), checkpoints (`check`) and coin rows (`coins`: a row of
    five from there on); `limits` and `down_force` are (distance, value) pairs; `assist` is the
    (start, end) of a stretch steered by the steering assist; `direction` watches the driving
    direction over the whole deck; `rails` adds barriers along both edges."""

    def __init__(self, length, speed=None, width=None, nitro=(), save=(), rails=False, boost=(), check=(),
                 coins=(), limits=(), down_force=(), assist=None, direction=False):
        self.length, self.speed, self.width = length, speed, width
        self.nitro, self.save, self.rails = tuple(nitro), tuple(save), rails
        self.boost, self.check, self.coins = tuple(boost), tuple(check), tuple(coins)
        self.limits, self.down_force, self.assist, self.direction = tuple(limits), tuple(down_force), assist, direction

    def build(self, level):
        width, length, frame = level.width_of(self), self.length, level.frame
        speed = level.speed_of(self)
        children = [parts.slab("Road", length, width, level.material("road"))]
        children += parts.kerbs(length, width, level.palette)
        if self.rails:
            children += parts.straight_rails(length, width, level.palette)
        children += parts.straight_pillars(length, width, frame.y, level.palette)
        for along in self.save:
            children.append(parts.save_point(level.ids, along, width, level.palette))
            level.event("save", along)
        for along in self.nitro:
            children.append(parts.nitro_pickup(level.ids, (0, 0, along)))
            level.event("nitro", along, speed=speed)
        children += _volumes(level, self, width, speed)
        if self.direction:
            children.append(volumes.direction(level.ids, 0, length, width))
        level.add("Deck", children)
        level.footprint((0, 0, length / 2), width / 2, length / 2, 0, -parts.T, parts.RAIL_HEIGHT)
        _straight_waypoints(level, length, speed)
        level.advance((0, 0, length), length)


def _volumes(level, piece, width, speed):
    """The volumes a straight piece lists, with the events the checks read."""
    out = []
    for along in piece.boost:
        out.append(volumes.booster(level.ids, along, width))
        level.event("booster", along, speed=speed)
    for along in piece.check:
        out.append(volumes.checkpoint(level.ids, along, width))
    for along in piece.coins:
        out += [volumes.coin(level.ids, (0, 1.0, along + k * COIN_SPACING_METRES)) for k in range(COIN_ROW)]
    for along, kmh in piece.limits:
        out.append(volumes.speed_limit(level.ids, along, width, kmh))
        level.event("limit", along, kmh=kmh, waypoint=len(level.speeds))
    for along, value in piece.down_force:
        out.append(volumes.down_force(level.ids, along, width, value))
    if piece.assist:
        start, end = piece.assist
        out += volumes.auto_steer(level.ids, start, end, width)
        level.event("assist", start, end=level.distance + end)
    return out


class Ramp:
    """Road that climbs `rise` metres (negative: descends) over `length`."""

    def __init__(self, length, rise, speed=None, width=None):
        self.length, self.rise, self.speed, self.width = length, rise, speed, width

    def build(self, level):
        width, length, frame, rise = level.width_of(self), self.length, level.frame, self.rise
        base = min(0.0, rise)  # the wedge stands on a slab at its low end's height
        children = [parts.slab("Base", length, width, level.material("road"), top=base),
                    parts.wedge("Slope", length, abs(rise), width, level.material("ramp"), descending=rise < 0)]
        children += parts.straight_pillars(length, width, frame.y + base, level.palette)
        level.add("Ramp", children)
        level.footprint((0, 0, length / 2), width / 2, length / 2, 0, base - parts.T, max(0.0, rise))
        level.event("ramp", 0, rise=rise, length=length)
        _straight_waypoints(level, length, level.speed_of(self))
        level.advance((0, rise, length), length)


class Jump:
    """A kicker ramp `height` high over `kicker` metres, then a gap of open sea `gap` long; the road
    beyond (the next piece) lies `drop` metres lower than the road before it. `launch` or `flip`
    (a flip ramp) puts a volume near the lip that throws the car onto the far side."""

    def __init__(self, gap, height=1.6, kicker=10.0, drop=0.0, speed=None, width=None, launch=False, flip=False):
        if launch and flip:
            raise ValueError("a jump throws the car with a launch or a flip ramp, not both")
        self.gap, self.height, self.kicker, self.drop = gap, height, kicker, drop
        self.speed, self.width, self.launch, self.flip = speed, width, launch, flip

    def launch_volume(self, level, width):
        """A launch near the lip that lands the car LAUNCH_LANDING_PAST_METRES past the gap, however
        fast it came: aimed at a point over the landing road, at the speed that lands it there."""
        along = self.kicker - volumes.VOLUME_DEPTH / 2
        entry = (along - volumes.VOLUME_DEPTH / 2, self.height * (along - volumes.VOLUME_DEPTH / 2) / self.kicker
                 + CAR_CENTRE_HEIGHT)
        target = (self.kicker + self.gap + LAUNCH_AIM_PAST_METRES, -self.drop + LAUNCH_AIM_HEIGHT)
        landing = self.kicker + self.gap + LAUNCH_LANDING_PAST_METRES
        speed = checks.launch_speed(entry, target, (landing, -self.drop + CAR_CENTRE_HEIGHT))
        level.event("launch", self.kicker, speed=speed * 3.6, landing=landing - self.kicker)
        return volumes.launch(level.ids, along, width, (0, target[1], target[0]), speed)

    def flip_volume(self, level, width):
        """A flip ramp near the lip: the car rolls while it is thrown high over the gap."""
        along = self.kicker - volumes.VOLUME_DEPTH / 2
        entries = flips.entries(along - volumes.VOLUME_DEPTH / 2,
                                lambda z: self.height * z / self.kicker + CAR_CENTRE_HEIGHT)
        launch = flips.plan(entries, level.speed_of(self), -self.drop + CAR_CENTRE_HEIGHT)
        self.flip_launch = launch
        level.event("flip", self.kicker, launch=launch, lip=self.kicker, gap=self.gap)
        return volumes.flip(level.ids, along, width, (0, launch.aim[1], launch.aim[0]), launch.speed, launch.duration,
                            flips.RESET_CAMERA_SECONDS)

    def furthest_landing(self, level):
        """Metres from the kicker's start to the furthest a car the route brings comes down: a flip
        ramp's or a launch's latest landing, or a plain flight at the fastest the route arrives."""
        if self.flip:
            return max(along for along, _, _ in checks.launch_landings(self.flip_launch))
        if self.launch:
            return self.kicker + self.gap + LAUNCH_LANDING_PAST_METRES
        fastest = level.speed_of(self) * checks.OVERSHOOT_FACTOR / 3.6
        return self.kicker + checks.flight_distance(fastest, self.height, self.kicker, self.drop)

    def build(self, level):
        width, frame = level.width_of(self), level.frame
        speed = level.speed_of(self)
        children = [parts.slab("Base", self.kicker, width, level.material("road")),
                    parts.wedge("Kicker", self.kicker, self.height, width, level.material("ramp"))]
        children += parts.straight_pillars(self.kicker, width, frame.y, level.palette)
        if self.launch:
            children.append(self.launch_volume(level, width))
        if self.flip:
            children.append(self.flip_volume(level, width))
        landing = self.furthest_landing(level)
        catch_end = landing + CATCH_PAST_LANDING_METRES
        children.append(parts.catch_volume(level.ids, frame.y, (-width / 2, 0), (width / 2, catch_end)))
        level.event("catch", 0, landing=landing, end=catch_end)
        level.add("Jump", children)
        level.footprint((0, 0, self.kicker / 2), width / 2, self.kicker / 2, 0, -parts.T, self.height)
        # The flight over the gap needs the air above it clear as well.
        air = self.height + 4 + (flips.APEX_METRES if self.flip else 0)
        level.footprint((0, 0, self.kicker + self.gap / 2), width / 2, self.gap / 2, 0, -self.drop, air)
        level.event("jump", self.kicker, gap=self.gap, height=self.height, kicker=self.kicker, drop=self.drop,
                    speed=speed)
        level.waypoint(frame.to_world((0, self.height, self.kicker)), speed)
        level.waypoint(frame.to_world((0, -self.drop, self.kicker + self.gap)), speed)
        level.advance((0, -self.drop, self.kicker + self.gap), self.kicker + self.gap)


class Curve:
    """A flat bend of `radius` (to the road's centre line) through `angle` degrees, positive to the
    right; barriers line its outside (`rails="both"`: its inside too)."""

    def __init__(self, radius, angle, speed=None, width=None, rails="outside"):
        self.radius, self.angle, self.speed, self.width, self.rails = radius, angle, speed, width, rails

    def corner_speed(self, level):
        bend = math.sqrt(CURVE_LATERAL_MPS2 * self.radius) * 3.6
        return min(level.speed_of(self), math.floor(bend))

    def build(self, level):
        width, frame, radius = level.width_of(self), level.frame, self.radius
        turn = 1 if self.angle > 0 else -1
        sweep = abs(self.angle)
        segments = meshes.curve_segments(self.angle)
        mesh = level.mesh(meshes.curve_path(radius, self.angle, width),
                          meshes.curve_document(radius, self.angle, width))

        # The collider is the road surface itself, the same arc the mesh is bent along.
        vertices, triangles = [], []
        for k in range(segments + 1):
            point, right = arc_point(radius, sweep * k / segments, turn)
            for side in (-1, 1):
                vertices.append((point[0] + right[0] * side * width / 2, 0, point[2] + right[2] * side * width / 2))
            if k:
                a = 2 * (k - 1)
                triangles += [a, a + 1, a + 3, a, a + 3, a + 2]
        children = [obj("Road", components=[renderer(mesh, level.material("road")),
                                            mesh_collider(vertices, triangles)])]

        sides = [-turn] if self.rails == "outside" else [-1, 1]
        step = sweep / segments
        for k in range(segments):
            mid, right = arc_point(radius, step * (k + 0.5), turn)
            heading = turn * step * (k + 0.5)
            for side in sides:
                offset = width / 2 + parts.RAIL_WIDTH / 2
                edge_radius = radius - turn * side * offset
                length = edge_radius * math.radians(step) + 0.3  # a little overlap: no gaps at the joints
                centre = (mid[0] + right[0] * side * offset, 0, mid[2] + right[2] * side * offset)
                children.append(parts.rail(f"Rail{k + 1}{'L' if side < 0 else 'R'}", centre, length, heading,
                                           level.palette))

        arc_length = radius * math.radians(sweep)
        rows = max(1, int(arc_length // parts.PILLAR_SPACING))
        for k in range(rows):
            angle = sweep * (k + 0.5) / rows
            point, _ = arc_point(radius, angle, turn)
            pair = parts.pillar_pair(f"Pillars{k + 1}", point, turn * angle, width, frame.y, level.palette)
            if pair:
                children.append(pair)
        children += wayfinding.bend_marks(radius, self.angle, width)
        level.add("Curve", children)

        for k in range(0, segments, 2):
            a0, a1 = step * k, step * min(k + 2, segments)
            p0, _ = arc_point(radius, a0, turn)
            p1, _ = arc_point(radius, a1, turn)
            chord = math.dist((p0[0], p0[2]), (p1[0], p1[2]))
            centre = ((p0[0] + p1[0]) / 2, 0, (p0[2] + p1[2]) / 2)
            level.footprint(centre, width / 2 + parts.RAIL_WIDTH, chord / 2, turn * (a0 + a1) / 2, -parts.T,
                            parts.RAIL_HEIGHT)

        speed = self.corner_speed(level)
        level.event("curve", 0, speed=speed, length=arc_length)
        count = max(math.ceil(sweep / CURVE_WAYPOINT_DEGREES), math.ceil(arc_length / 15.0))
        for k in range(1, count + 1):
            point, _ = arc_point(radius, sweep * k / count, turn)
            level.waypoint(frame.to_world(point), speed)
        end, _ = arc_point(radius, sweep, turn)
        level.advance(end, arc_length, turn_degrees=self.angle)


class End:
    """The plain platform a stunt or race track ends on; the route stops a little past its middle.
    With `finale` a launch hops the car onto it and a touring camera takes over (finale.py)."""

    STOP_SHARE = 0.55

    def __init__(self, length=50.0, width=None, speed=None, finale=False):
        self.length, self.width, self.speed, self.finale = length, width, speed, finale

    def finale_objects(self, level, width, stop, finish_start):
        camera, rig = finale.camera(level.ids, width, stop, self.length)
        along = finale.LAUNCH_ALONG_METRES
        launch = finale.plan(along - volumes.VOLUME_DEPTH / 2, stop, finish_start, CAR_CENTRE_HEIGHT)
        level.event("finale", 0, launch=launch)
        return [volumes.finish_launch(level.ids, along, width, (0, launch.aim[1], launch.aim[0]), launch.speed,
                                      camera)] + rig

    def build(self, level):
        width, length, frame = level.width_of(self), self.length, level.frame
        children = [parts.slab("Platform", length, width, level.material("platform"))]
        children += parts.kerbs(length, width, level.palette)
        children += parts.straight_rails(length, width, level.palette)
        children.append(parts.rail("RailEnd", (0, 0, length + parts.RAIL_WIDTH / 2), width + 2 * parts.RAIL_WIDTH,
                                   90, level.palette))
        children += parts.straight_pillars(length, width, frame.y, level.palette)
        stop = length * self.STOP_SHARE
        finish_start = stop - FINISH_BEFORE_STOP_METRES
        if self.finale:
            children += self.finale_objects(level, width, stop, finish_start)
        # The route stops inside the finish, so a car that follows it to its end drives through.
        children.append(volumes.finish(level.ids, finish_start, stop + FINISH_PAST_STOP_METRES, width))
        level.add("EndPlatform", children)
        level.footprint((0, 0, length / 2), width / 2, length / 2, 0, -parts.T, parts.RAIL_HEIGHT)
        level.waypoint(frame.to_world((0, 0, stop / 2)), level.speed_of(self))
        level.waypoint(frame.to_world((0, 0, stop)), level.speed_of(self))
        level.event("end", stop)
        level.advance((0, 0, length), length)


class Corridor:
    """Parking: straight road lined on both sides by cones `opening` metres apart."""

    def __init__(self, length, opening, spacing=4.0, speed=None, width=None):
        self.length, self.opening, self.spacing, self.speed, self.width = length, opening, spacing, speed, width

    def build(self, level):
        width, length, frame = level.width_of(self), self.length, level.frame
        children = [parts.slab("Road", length, width, level.material("road"))]
        children += parts.kerbs(length, width, level.palette)
        count = max(2, int(length // self.spacing))
        for k in range(count + 1):
            z = length * k / count
            for side in (-1, 1):
                children.append(parts.cone(level.ids, (side * self.opening / 2, 0, z)))
        children += parts.straight_pillars(length, width, frame.y, level.palette)
        level.add("Corridor", children)
        level.footprint((0, 0, length / 2), width / 2, length / 2, 0, -parts.T, 1)
        level.event("obstacles", 0, opening=self.opening)
        _straight_waypoints(level, length, level.speed_of(self))
        level.advance((0, 0, length), length)


class Gates:
    """Parking: straight road with pairs of cones to steer between, each gate `opening` wide and
    centred `offset` metres right of the centre line (negative: left)."""

    def __init__(self, length, offsets, opening, speed=None, width=None):
        self.length, self.offsets, self.opening, self.speed, self.width = length, offsets, opening, speed, width

    def build(self, level):
        width, length, frame = level.width_of(self), self.length, level.frame
        speed = level.speed_of(self)
        children = [parts.slab("Road", length, width, level.material("road"))]
        children += parts.kerbs(length, width, level.palette)
        spacing = length / (len(self.offsets) + 1)
        for k, offset in enumerate(self.offsets):
            z = spacing * (k + 1)
            for side in (-1, 1):
                children.append(parts.cone(level.ids, (offset + side * self.opening / 2, 0, z)))
            level.waypoint(frame.to_world((offset, 0, z)), speed)
        children += parts.straight_pillars(length, width, frame.y, level.palette)
        level.add("Gates", children)
        level.footprint((0, 0, length / 2), width / 2, length / 2, 0, -parts.T, 1)
        level.event("obstacles", 0, opening=self.opening)
        level.waypoint(frame.to_world((0, 0, length)), speed)
        level.advance((0, 0, length), length)


class Bay:
    """Parking: the platform with the marked bay, `opening` metres wide and `depth` deep, lined with
    cones and closed by a barrier; it lies `approach` metres into the platform. The route ends in
    the bay."""

    def __init__(self, opening=5.6, depth=9.0, approach=24.0, width=None, speed=None):
        self.opening, self.depth, self.approach, self.width, self.speed = opening, depth, approach, width, speed

    def build(self, level):
        width, frame = level.width_of(self), level.frame
        length = self.approach + self.depth + 8
        half, front, back = self.opening / 2, self.approach, self.approach + self.depth
        children = [parts.slab("Platform", length, width, level.material("platform"))]
        children += parts.kerbs(length, width, level.palette)
        children += parts.straight_rails(length, width, level.palette)
        children.append(parts.rail("RailEnd", (0, 0, length + parts.RAIL_WIDTH / 2), width + 2 * parts.RAIL_WIDTH,
                                   90, level.palette))
        line = 0.15
        children += [parts.line("LineL", (-half + line / 2, (front + back) / 2), (line, self.depth)),
                     parts.line("LineR", (half - line / 2, (front + back) / 2), (line, self.depth)),
                     parts.line("LineBack", (0, back - line / 2), (self.opening, line)),
                     obj("BayMark", position=(0, 0.015, (front + back) / 2), scale=(self.opening - 2 * line, 0.01,
                                                                                      self.depth - line),
                         components=[renderer(meshes.BOX, level.material("accent"), cast_shadows=False)])]
        count = max(2, math.ceil(self.depth / 1.8))
        for k in range(count + 1):
            z = front + self.depth * k / count
            for side in (-1, 1):
                children.append(parts.cone(level.ids, (side * (half + 0.45), 0, z)))
        children.append(parts.barrier(level.ids, (0, 0, back + 0.9), 0, self.opening + 1.4))
        stop = front + self.depth * 0.6
        children.append(volumes.finish(level.ids, front + 1.0, stop + 1.0, self.opening - 1.0))
        children += parts.straight_pillars(length, width, frame.y, level.palette)
        level.add("ParkingBay", children)
        level.footprint((0, 0, length / 2), width / 2, length / 2, 0, -parts.T, parts.RAIL_HEIGHT)
        speed = level.speed_of(self)
        level.waypoint(frame.to_world((0, 0, front / 2)), speed)
        level.waypoint(frame.to_world((0, 0, front)), min(speed, BAY_ENTRY_KMH))
        level.waypoint(frame.to_world((0, 0, stop)), min(speed, BAY_CREEP_KMH))
        level.event("bay", stop, opening=self.opening, back=back)
        level.advance((0, 0, length), length)


def front_rails(left, right, road_left, road_right, length, middle, palette):
    """The start deck's front edge is railed either side of where the road leaves it: a player
    who walks to another car than the fourth and holds the gas runs into the rail, not into the sea.
    Edges are across the deck (x) in the piece's frame; the rails are placed in the deck's own."""
    z = length + parts.RAIL_WIDTH / 2
    rails = []
    for name, low, high in (("RailFrontL", left - parts.RAIL_WIDTH, road_left), ("RailFrontR", road_right, right + parts.RAIL_WIDTH)):
        if high - low > parts.RAIL_WIDTH:
            rails.append(parts.rail(name, ((low + high) / 2 - middle, 0, z), high - low, 90, palette))
    return rails


def start_deck(level):
    """The deck every level starts on: its top at y = 10 over z -10..25 and x -12 to past the
    player's lane, where the four cars are put. The road goes on straight ahead of the player's car
    (the fourth, at `level.player_spawn`), so holding the gas drives it down the road; chevrons
    in its lane show the way."""
    length, left = 35.0, -12.0
    lane = level.player_spawn[0] - level.frame.x
    right = max(-left, lane + level.width / 2)
    width, middle = right - left, (left + right) / 2
    # Rails stand outside its edges, so the whole top is flat at the contract's height.
    deck = [parts.slab("Road", length, width, level.material("platform"))]
    deck += parts.straight_rails(length, width, level.palette)
    deck.append(parts.rail("RailBack", (0, 0, -parts.RAIL_WIDTH / 2), width + 2 * parts.RAIL_WIDTH, 90, level.palette))
    deck += front_rails(left, right, lane - level.width / 2, lane + level.width / 2, length, middle, level.palette)
    deck += parts.straight_pillars(length, width, level.frame.y, level.palette)
    lane_objects = [parts.save_point(level.ids, 20, level.width, level.palette)]
    level.event("save", 20)
    level.add("StartDeck", [obj("Deck", position=(middle, 0, 0), children=deck),
                            obj("Lane", position=(lane, 0, 0), children=lane_objects)]
              + wayfinding.start_chevrons(lane))
    level.footprint((middle, 0, length / 2), width / 2, length / 2, 0, -parts.T, parts.RAIL_HEIGHT)
    level.advance((lane, 0, length), length)
    level.waypoint(level.frame.position(), level.speed)
