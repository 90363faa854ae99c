/*
 * Turns a camera's settings into matrices and converts between world points and screen pixels.
 * WorldToScreenPoint goes through view, projection and viewport, and ScreenPointToRay runs the
 * same steps backwards, so a change to one must be matched in the other. Bad settings are
 * corrected at each use and the fields keep what was set.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderGather.h"
#include "engine/render/Renderer.h"

namespace bw {

Camera* Camera::Main(Engine& engine) {
    for (SceneObject* tagged : engine.FindAllWithTag("MainCamera"))
        if (Camera* c = tagged->Get<Camera>(); c && c->IsActiveAndEnabled()) return c;
    RenderGather gathered;
    gathered.Collect(engine);
    return gathered.cameras.empty() ? nullptr : gathered.cameras.front();
}

Rect Camera::PixelViewport(Vec2 screenSize) const {
    const float x0 = std::clamp(viewportOrigin.x, 0.0f, 1.0f), y0 = std::clamp(viewportOrigin.y, 0.0f, 1.0f);
    // The end is clamped to no less than the start, so the size cannot be negative, and an
    // overhang is cut off: origin 0.75 with size 0.5 ends at 1, which is 200 of 800 pixels.
    const float x1 = std::clamp(viewportOrigin.x + viewportSize.x, x0, 1.0f);
    const float y1 = std::clamp(viewportOrigin.y + viewportSize.y, y0, 1.0f);
    return {x0 * screenSize.x, y0 * screenSize.y, (x1 - x0) * screenSize.x, (y1 - y0) * screenSize.y};
}

Mat4 Camera::ViewMatrix() const {
    const Transform::Pose pose = transform().WorldPose();
    return Mat4::View(pose.position, pose.rotation);
}

std::pair<float, float> Camera::ClipRange() const {
    const float nearDistance = std::max(nearClip, 0.01f);
    // Far is measured from the corrected near, so 0 and 0 become 0.01 and 0.02.
    const float farDistance = std::max(farClip, nearDistance + 0.01f);
    if ((nearDistance != nearClip || farDistance != farClip) && !warnedClip_) {
        warnedClip_ = true;
        Log::Warning("Camera on '" + object().name + "': clip distances " + std::to_string(nearClip) + ".." +
                     std::to_string(farClip) + " corrected to " + std::to_string(nearDistance) + ".." +
                     std::to_string(farDistance));
    }
    return {nearDistance, farDistance};
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    const auto [nearDistance, farDistance] = ClipRange();
    const float fov = std::clamp(fieldOfViewDegrees, 1.0f, 179.0f);
    return Mat4::Perspective(fov, aspect > 0 ? aspect : 1.0f, nearDistance, farDistance);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
    const Rect viewport = PixelViewport(screenSize);
    const Mat4 view = ViewMatrix();
    // Kept apart from ndc because the depth comes from it: the view looks along -Z, so a point 5
    // metres ahead has eye.z -5 and returns 5.
    const Vec3 eye = view.TransformPoint(world);
    const Vec3 ndc = ProjectionMatrix(viewport.width / std::max(viewport.height, 1.0f)).TransformPoint(eye);
    return {viewport.x + (ndc.x + 1) / 2 * viewport.width, viewport.y + (ndc.y + 1) / 2 * viewport.height,
            -eye.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToScreenPoint(world, Renderer::ScreenSizeOf(engine()));
}

ViewRay Camera::ScreenPointToRay(Vec2 pixel, Vec2 screenSize) const {
    const Rect viewport = PixelViewport(screenSize);
    const Mat4 inverse =
        (ProjectionMatrix(viewport.width / std::max(viewport.height, 1.0f)) * ViewMatrix()).Inverse();
    // Maps the viewport back to -1 to 1: pixel 500 in one 800 wide that starts at 100 gives 0. The
    // lower bound of 1 avoids dividing by zero for an empty viewport.
    const float x = (pixel.x - viewport.x) / std::max(viewport.width, 1.0f) * 2 - 1;
    const float y = (pixel.y - viewport.y) / std::max(viewport.height, 1.0f) * 2 - 1;
    // Depths -1 and 1 are the near and far planes, so the ray starts on the near plane and not at
    // the camera itself.
    const Vec3 nearPoint = inverse.TransformPoint({x, y, -1}), farPoint = inverse.TransformPoint({x, y, 1});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

ViewRay Camera::ScreenPointToRay(Vec2 pixel) const {
    return ScreenPointToRay(pixel, Renderer::ScreenSizeOf(engine()));
}

}  // namespace bw
