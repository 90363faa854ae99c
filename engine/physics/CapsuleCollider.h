#pragma once
// A capsule along one of the object's local axes: `height` from tip to tip, `radius` of its ends.
// The scale along the axis scales the height; the larger of the other two scales the radius.
#include "engine/physics/Collider.h"

namespace bw {

enum class CapsuleAxis { X, Y, Z };

template <>
struct EnumNames<CapsuleAxis> {
    static constexpr std::pair<std::string_view, CapsuleAxis> names[] = {
        {"X", CapsuleAxis::X}, {"Y", CapsuleAxis::Y}, {"Z", CapsuleAxis::Z}};
};

class CapsuleCollider final : public Collider {
public:
    static void Describe(FieldTable<CapsuleCollider>& t) {
        DescribeShared(t);
        t.Field("radius", &CapsuleCollider::radius_);
        t.Field("height", &CapsuleCollider::height_);
        t.Field("axis", &CapsuleCollider::axis_);
    }

    float RadiusMetres() const { return radius_; }
    float HeightMetres() const { return height_; }
    CapsuleAxis Axis() const { return axis_; }
    void SetShape(float radiusMetres, float heightMetres, CapsuleAxis axis);

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 worldScale) const override;

    float radius_ = 0.5f;  // metres
    float height_ = 2.0f;  // metres from tip to tip; never less than two radii
    CapsuleAxis axis_ = CapsuleAxis::Y;
};

}  // namespace bw
