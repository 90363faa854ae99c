/*
 * Each frame turns the planned corners into a velocity and, when the agent moves the object
 * itself, into a step along them. WalkTo stores the destination and Plan fills corners_ and next_,
 * which the walking and steering methods read; an empty corners_ means there is no path to follow.
 * OnFrame plans again if the mesh version changed, drops the corners already passed, steers and
 * moves, then checks for arrival once more. A failed plan keeps destination_, so the next mesh
 * version brings another try.
 */
#include "engine/nav/NavAgent.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavSystem.h"

namespace bw {
namespace {

// Root motion seldom lands on a corner exactly; this close counts as passed.
constexpr float kCornerReachMetres = 0.2f;

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
float FlatDistance(Vec3 a, Vec3 b) {
    return Flat(b - a).Length();
}

std::string Where(Vec3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

}  // namespace

NavSystem& NavAgent::Nav() const {
    return NavSystem::Of(engine());
}

std::string NavAgent::LogPrefix() const {
    return "NavAgent on '" + object().name + "': ";
}

bool NavAgent::WalkTo(Vec3 worldPoint) {
    destination_ = worldPoint;
    arrived_ = false;
    return Plan();
}

void NavAgent::ClearDestination() {
    destination_.reset();
    arrived_ = false;
    corners_.clear();
    StandStill();
}

bool NavAgent::Plan() {
    NavSystem& nav = Nav();
    const NavMesh& mesh = nav.Mesh();
    // Noted before any early return, so a plan that fails is not repeated, with its warning, every
    // frame on the same mesh.
    plannedOnMesh_ = nav.MeshVersion();
    corners_.clear();
    next_ = 0;
    const Vec3 from = transform().Position();
    const std::string who = LogPrefix();
    if (mesh.IsEmpty()) {
        Log::Warning(who + "no navigation mesh to plan a path on; standing still");
        return false;
    }
    NavPath path = mesh.FindPath(from, *destination_);
    // A partial path is dropped whole: the agent stays put instead of walking to the nearest
    // reachable point.
    if (path.status == NavPathStatus::Partial) {
        Log::Warning(who + "no path from " + Where(from) + " to " + Where(*destination_) +
                     ": it cannot be reached; standing still");
        return false;
    }
    if (path.status == NavPathStatus::None) {
        const bool startOnMesh = mesh.ClosestPoint(from).has_value();
        Log::Warning(who + "no path from " + Where(from) + " to " + Where(*destination_) + ": the " +
                     (startOnMesh ? "destination" : "agent") + " is off the navigation mesh; standing still");
        return false;
    }
    corners_ = std::move(path.corners);
    next_ = corners_.size() > 1 ? 1 : 0;  // the first corner is where the agent stands
    return true;
}

std::vector<Vec3> NavAgent::CornersAhead() const {
    return {corners_.begin() + std::ptrdiff_t(next_), corners_.end()};
}

float NavAgent::MetresToGo() const {
    if (!IsFollowingPath()) return 0;
    // The first leg ignores height, as the object may stand above or below the surface; later legs
    // run from corner to corner in full 3D.
    float metres = FlatDistance(transform().Position(), corners_[next_]);
    for (size_t i = next_ + 1; i < corners_.size(); ++i) metres += Distance(corners_[i - 1], corners_[i]);
    return metres;
}

void NavAgent::NotePassedCorners() {
    const Vec3 position = transform().Position();
    // The last corner is never skipped here; arrival is judged by stopWithinMetres below.
    while (next_ + 1 < corners_.size() && FlatDistance(position, corners_[next_]) <= kCornerReachMetres)
        ++next_;
    if (IsFollowingPath() && MetresToGo() <= stopWithinMetres) {
        arrived_ = true;
        corners_.clear();
    }
}

Vec3 NavAgent::FlatToNextCorner(Vec3 position) const {
    return IsFollowingPath() ? Flat(corners_[next_] - position) : Vec3::Zero();
}

void NavAgent::WalkAlongPath(float metres) {
    Vec3 p = transform().Position();
    // One step may pass several corners. With 5 m to walk and corners 3 m and then 8 m further on,
    // it reaches the first and goes 2/8 of the way to the second.
    while (metres > 0 && next_ < corners_.size()) {
        const Vec3 corner = corners_[next_];
        const float toCorner = Distance(p, corner);
        if (toCorner > metres) {
            p += (corner - p) * (metres / toCorner);
            break;
        }
        p = corner;
        metres -= toCorner;
        if (next_ + 1 == corners_.size()) break;  // at the destination
        ++next_;
    }
    transform().SetPosition(p);
}

void NavAgent::TurnToward(Vec3 velocity, float seconds) {
    const Vec3 heading = Flat(velocity);
    if (heading.LengthSquared() < 1e-8f) return;
    const Quat current = transform().Rotation(), target = Quat::LookRotation(heading);
    const float angle = Angle(current, target), step = turnSpeedDegrees * seconds;
    // At 720 deg/s a 0.05 s frame allows 36 degrees, so a 90 degree turn is taken 0.4 of the way.
    // An angle of zero takes the first branch and is never divided by.
    transform().SetRotation(angle <= step ? target : Slerp(current, target, step / angle));
}

void NavAgent::StandStill() {
    steeringVelocity_ = velocity_ = Vec3::Zero();
    velocityFromOutside_.reset();
}

void NavAgent::OnFrame() {
    if (destination_ && !arrived_ && plannedOnMesh_ != Nav().MeshVersion()) Plan();
    const float seconds = clock().DeltaTime();
    const Vec3 start = transform().Position();
    NotePassedCorners();
    steeringVelocity_ = FlatToNextCorner(start).Normalized() * speed;

    // Taken out as it is read, so an outside velocity counts for one frame, even one in which no
    // time passes.
    const std::optional<Vec3> fromOutside = std::exchange(velocityFromOutside_, std::nullopt);
    if (!movesObject || seconds <= 0) {
        velocity_ = fromOutside.value_or(Vec3::Zero());
        return;
    }
    if (fromOutside)
        transform().Translate(*fromOutside * seconds);
    else if (IsFollowingPath())
        WalkAlongPath(speed * seconds);
    // Measured from the real displacement, so it drops below speed when the path ends within the
    // step: 0.2 m covered in 0.1 s gives 2 m/s.
    velocity_ = (transform().Position() - start) / seconds;
    if (turnsObject) TurnToward(velocity_, seconds);
    NotePassedCorners();
    if (!IsFollowingPath()) steeringVelocity_ = Vec3::Zero();
}

bool NavAgent::PlaceAt(Vec3 worldPoint) {
    const std::optional<Vec3> onMesh = Nav().Mesh().ClosestPoint(worldPoint);
    if (!onMesh) {
        Log::Warning(LogPrefix() + Where(worldPoint) + " is off the navigation mesh; not moved");
        return false;
    }
    transform().SetPosition(*onMesh);
    corners_.clear();
    if (destination_) {
        arrived_ = false;
        Plan();
    }
    return true;
}

// Keeps the destination and the corners; only the velocities are cleared.
void NavAgent::OnDeactivated() {
    StandStill();
}

}  // namespace bw
