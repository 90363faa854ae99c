/*
 * Each frame adds finger movement to the spin, turns the camera, eases the distance and then
 * places the camera. The order matters: the position is worked out from the rotation and distance
 * that Turn and Zoom have just set, and the spin decays only after it has been used.
 */
#include "game/cameras/CameraOrbit.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace bw::game {

void CameraOrbit::Init() {
    // The vertical limits therefore count from whatever tilt the camera has when Init runs.
    y = 0;
    xVelocity = yVelocity = zoomVelocity = 0;
    targetDistance = distance;
}

void CameraOrbit::OnFirstFrame() {
    if (!target) Log::Warning("CameraOrbit on '" + object().name + "': no target, the camera only turns");
}

void CameraOrbit::OnFrame() {
    ReadDrag();
    Turn();
    Zoom();
    if (target) {
        // Stepping back along the camera's own z axis keeps the target straight ahead.
        position = target->Position() + transform().Rotation() * Vec3{0, 0, -distance};
        transform().SetPosition(position);
    }
    zoomVelocity = 0;
    // A 100 pixel drag adds 5 degrees; at 0.9 the following frames turn 4.5, then 4.05.
    xVelocity *= dampeningX;
    yVelocity *= dampeningY;
}

void CameraOrbit::ReadDrag() {
    const Input* input = engine().GetSystem<Input>();
    if (!input || input->IsPointerOverUi()) return;
    // Every moving finger adds the first finger's movement: two fingers drag twice as fast.
    for (int i = 0; i < input->TouchCount(); ++i) {
        if (input->GetTouch(i).phase != TouchPhase::Moved) continue;
        const Vec2 drag = input->GetTouch(0).deltaPosition;
        xVelocity += drag.x * xSpeedTouch;
        yVelocity += drag.y * -ySpeedTouch;
    }
}

void CameraOrbit::Turn() {
    // Sideways turns go about the world's up axis and vertical ones, below, about the camera's own
    // right axis, so the two don't build up roll.
    transform().SetRotation(Quat::AngleAxis(xVelocity, Vec3::Up()) * transform().Rotation());
    const float lo = yMinLimit + yLimitOffset;
    const float hi = yMaxLimit + yLimitOffset;
    if (y + yVelocity < lo) {
        // Trims the step to land exactly on the limit: at y 58 with a limit of 60, a step of 5
        // becomes 2.
        yVelocity = lo - y;
    } else if (y + yVelocity > hi) {
        yVelocity = hi - y;
    }
    y += yVelocity;
    transform().SetRotation(transform().Rotation() * Quat::AngleAxis(yVelocity, Vec3::Right()));
}

void CameraOrbit::Zoom() {
    if (targetDistance + zoomVelocity < minDistance) {
        zoomVelocity = minDistance - targetDistance;
    } else if (targetDistance + zoomVelocity > maxDistance) {
        zoomVelocity = maxDistance - targetDistance;
    }
    targetDistance += zoomVelocity;
    // An authored distance of 20 with a maximum of 15 is eased in, not snapped: 17.5 after one
    // frame at 0.5, then 16.25.
    distance += (targetDistance - distance) * std::clamp(smoothingZoom, 0.0f, 1.0f);
}

}  // namespace bw::game
