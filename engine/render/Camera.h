#pragma once
// A camera draws the scene from its object's placement, looking along the object's forward (+Z).
// Several cameras draw in rising depth order into their viewports; later ones draw over earlier ones.
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldTable.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/render/Mat4.h"

namespace bw {

/// What a camera's viewport starts from before the scene is drawn.
enum class CameraClear {
    Sky,         // the sky gradient and sun (see Atmosphere)
    SolidColor,  // clearColor
    DepthOnly,   // keeps what earlier cameras drew; only depth is cleared
};

template <>
struct EnumNames<CameraClear> {
    static constexpr std::pair<std::string_view, CameraClear> names[] = {
        {"Sky", CameraClear::Sky},
        {"SolidColor", CameraClear::SolidColor},
        {"DepthOnly", CameraClear::DepthOnly}};
};

/// A line from a point, for picking things under the pointer.
struct ViewRay {
    Vec3 origin;
    Vec3 direction;  // unit
};

class Camera final : public Behaviour {
public:
    int depth = 0;                     // drawing order among cameras: lower first
    float fieldOfViewDegrees = 60.0f;  // vertical
    float nearClip = 0.3f;             // metres
    float farClip = 1000.0f;           // metres
    CameraClear clear = CameraClear::Sky;
    Color clearColor{0.19f, 0.30f, 0.47f, 1};
    Vec2 viewportOrigin{0, 0};  // lower-left corner, as fractions of the screen
    Vec2 viewportSize{1, 1};    // fractions of the screen

    static void Describe(FieldTable<Camera>& t) {
        t.Field("depth", &Camera::depth);
        t.Field("fieldOfViewDegrees", &Camera::fieldOfViewDegrees);
        t.Field("nearClip", &Camera::nearClip);
        t.Field("farClip", &Camera::farClip);
        t.Field("clear", &Camera::clear);
        t.Field("clearColor", &Camera::clearColor);
        t.Field("viewportOrigin", &Camera::viewportOrigin);
        t.Field("viewportSize", &Camera::viewportSize);
    }

    /// The camera tagged "MainCamera" that is active and enabled, else the one with the lowest depth.
    static Camera* Main(Engine& engine);

    /// The viewport in pixels of a screen of `screenSize` pixels (origin bottom-left).
    Rect PixelViewport(Vec2 screenSize) const;
    Mat4 ViewMatrix() const;
    /// For a viewport of `aspect` = width / height. Bad clip distances are corrected (and logged once).
    Mat4 ProjectionMatrix(float aspect) const;

    /// Screen pixels (bottom-left origin) of a world point in x and y; z is its distance in front of
    /// the camera in metres (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
    /// The same on the renderer's current screen.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The ray from the camera through a screen pixel (bottom-left origin).
    ViewRay ScreenPointToRay(Vec2 pixel, Vec2 screenSize) const;
    ViewRay ScreenPointToRay(Vec2 pixel) const;

private:
    std::pair<float, float> ClipRange() const;
    mutable bool warnedClip_ = false;
};

}  // namespace bw
