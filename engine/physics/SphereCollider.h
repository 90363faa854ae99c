#pragma once
// A sphere around `centre`; the object's largest scale component scales its radius.
#include "engine/physics/Collider.h"

namespace bw {

class SphereCollider final : public Collider {
public:
    static void Describe(FieldTable<SphereCollider>& t) {
        DescribeShared(t);
        t.Field("radius", &SphereCollider::radius_);
    }

    float RadiusMetres() const { return radius_; }
    void SetRadiusMetres(float radius);

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 worldScale) const override;

    float radius_ = 0.5f;  // metres
};

}  // namespace bw
