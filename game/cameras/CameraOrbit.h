#pragma once
// An orbit camera turned by one-finger drags: the drag gives the spin a push, the spin coasts and
// decays each frame, the vertical angle stays within its limits and the camera keeps its distance
// from the target.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace bw::game {

class CameraOrbit final : public Behaviour {
public:
    static constexpr float xSpeedTouch = 0.05f;  // degrees per pixel of finger movement
    static constexpr float ySpeedTouch = 0.05f;

    float yLimitOffset = 0;  // degrees: moves both vertical limits
    float yMaxLimit = 60;
    float yMinLimit = -60;
    float distance = 10;  // metres from the target; pulled into minDistance..maxDistance
    float maxDistance = 15;
    float minDistance = 5;
    Handle<Transform> target;  // empty: the camera turns but is not placed

    // Working values.
    float dampeningX = 0.9f, dampeningY = 0.9f;  // share of the spin kept per frame
    Vec3 position;
    float xVelocity = 0, yVelocity = 0;  // degrees per frame
    float targetDistance = 0;
    float zoomVelocity = 0;
    float smoothingZoom = 0.5f;
    float y = 0;  // degrees: the vertical angle turned so far

    static void Describe(FieldTable<CameraOrbit>& t) {
        t.Field("yLimitOffset", &CameraOrbit::yLimitOffset);
        t.Field("yMaxLimit", &CameraOrbit::yMaxLimit);
        t.Field("yMinLimit", &CameraOrbit::yMinLimit);
        t.Field("distance", &CameraOrbit::distance);
        t.Field("maxDistance", &CameraOrbit::maxDistance);
        t.Field("minDistance", &CameraOrbit::minDistance);
        t.Field("target", &CameraOrbit::target);
        t.Method("Init", &CameraOrbit::Init);
    }

    /// Forgets the spin and the vertical angle turned so far.
    void Init();

protected:
    void OnActivated() override { Init(); }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ReadDrag();
    void Turn();
    void Zoom();
};

}  // namespace bw::game
