#pragma once
// A touring camera: it takes over from the chase camera and moves from way-point to way-point
// without end, always looking at the current car. The tour starts towards way-point 1.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace bw::game {

class CameraLookAt final : public Behaviour {
public:
    Handle<Transform> target;                        // replaced by the current car at the first frame
    std::vector<Handle<Transform>> cameraWayPoints;  // at least two, none empty
    float moveTime = 3;                              // seconds from one way-point to the next
    int currentWaypoint = 1;                         // working: the way-point being moved to

    static void Describe(FieldTable<CameraLookAt>& t) {
        t.Field("target", &CameraLookAt::target);
        t.Field("cameraWayPoints", &CameraLookAt::cameraWayPoints);
        t.Field("moveTime", &CameraLookAt::moveTime);
    }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override { move_.Stop(); }

private:
    bool CanTour() const;
    void Move();
    void Arrive();

    Tween move_;
};

}  // namespace bw::game
