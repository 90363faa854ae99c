#pragma once
// A box, `size` metres along the object's local axes before its scale, around `centre`.
#include "engine/physics/Collider.h"

namespace bw {

class BoxCollider final : public Collider {
public:
    static void Describe(FieldTable<BoxCollider>& t) {
        DescribeShared(t);
        t.Field("size", &BoxCollider::size_);
    }

    Vec3 SizeMetres() const { return size_; }
    void SetSizeMetres(Vec3 size);

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 worldScale) const override;

    Vec3 size_ = Vec3::One();  // full edge lengths, metres
};

}  // namespace bw
