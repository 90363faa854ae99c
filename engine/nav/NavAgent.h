#pragma once
// Walks its object along paths on the scene's navigation mesh. Given a destination it plans a path;
// every frame (scaled time) it works out the steering velocity that heads for the next corner at its
// speed and, unless something else moves the object (root motion), moves the object along the path
// itself. It stops once within stopWithinMetres of the destination. Paths are planned again when the
// mesh is rebuilt.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/math/Vec3.h"

namespace bw {

class NavSystem;

class NavAgent final : public Behaviour {
public:
    float speed = 3.5f;               // m/s along the path
    float stopWithinMetres = 0.1f;    // metres from the destination that count as arrived
    float turnSpeedDegrees = 720.0f;  // deg/s the object turns to face where it goes
    /// false: something else moves the object (root motion) and the agent only steers, reading the
    /// object's position every frame.
    bool movesObject = true;
    bool turnsObject = true;  // turns the object to face its travel while it moves it

    static void Describe(FieldTable<NavAgent>& t) {
        t.Field("speed", &NavAgent::speed);
        t.Field("stopWithinMetres", &NavAgent::stopWithinMetres);
        t.Field("turnSpeedDegrees", &NavAgent::turnSpeedDegrees);
        t.Field("movesObject", &NavAgent::movesObject);
        t.Field("turnsObject", &NavAgent::turnsObject);
    }

    /// Plans a path from where the object stands. false (logged) when there is no mesh or no complete
    /// path, and the agent then stands still.
    bool WalkTo(Vec3 worldPoint);
    /// Forgets the destination and stands still.
    void ClearDestination();
    std::optional<Vec3> Destination() const { return destination_; }

    bool IsFollowingPath() const { return !corners_.empty(); }
    /// True once the agent came within stopWithinMetres of its destination.
    bool HasArrived() const { return arrived_; }
    /// The corners of the path still ahead, the destination last (empty without a path).
    std::vector<Vec3> CornersAhead() const;
    /// Metres along the path from the object to the destination (0 without a path).
    float MetresToGo() const;

    /// World m/s along the ground towards the next corner at the agent's speed; zero without a path
    /// or once arrived.
    Vec3 SteeringVelocity() const { return steeringVelocity_; }
    /// World m/s the object went at in the last frame, as the agent moved it or as set from outside.
    Vec3 Velocity() const { return velocity_; }
    /// The velocity of the next frame, set from outside instead of the steering one (root motion, a
    /// push). With movesObject the agent moves the object by it; either way Velocity() reports it.
    void SetVelocity(Vec3 worldMetresPerSecond) { velocityFromOutside_ = worldMetresPerSecond; }

    /// Puts the object at the closest point of the mesh to `worldPoint` and plans again from there.
    /// false (logged) when the point is off the mesh; the object then stays where it was.
    bool PlaceAt(Vec3 worldPoint);

protected:
    void OnFrame() override;
    void OnDeactivated() override;

private:
    NavSystem& Nav() const;
    std::string LogPrefix() const;
    bool Plan();
    void NotePassedCorners();  // and notices arrival
    Vec3 FlatToNextCorner(Vec3 position) const;
    void WalkAlongPath(float metres);
    void TurnToward(Vec3 velocity, float seconds);
    void StandStill();

    std::optional<Vec3> destination_;
    std::vector<Vec3> corners_;  // the planned path; corners_[next_] is the one being walked to
    size_t next_ = 0;
    int plannedOnMesh_ = -1;  // the mesh version the path was planned on
    bool arrived_ = false;
    Vec3 steeringVelocity_, velocity_;
    std::optional<Vec3> velocityFromOutside_;
};

}  // namespace bw
