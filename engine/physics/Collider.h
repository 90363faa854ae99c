#pragma once
// A collider gives its object a shape in the physics world. With an active RigidBody on its object
// or an ancestor it moves with that body (the body gathers all its colliders into one shape);
// without one it is static. A trigger collider pushes nothing and reports overlaps instead (see
// TriggerListener). Shapes follow the object's world scale.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"

class btCollisionObject;
class btCollisionShape;

namespace bw {

class PhysicsWorld;
class RigidBody;

class Collider : public Behaviour {
public:
    static constexpr int kLayerCount = 32;
    /// Extents are never smaller than this, so an object scaled to zero keeps a valid shape.
    static constexpr float kMinExtentMetres = 0.001f;

    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    /// Offset of the shape from the object's origin, in the object's local axes (scaled with it).
    Vec3 Centre() const { return centre_; }
    void SetCentre(Vec3 local);
    /// 0..31; raycasts choose layers by mask.
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    /// The body this collider moves with; null while it is static or not in the world.
    RigidBody* AttachedBody() const { return body_; }

protected:
    Collider();

    /// Registers the fields every collider has; each collider type calls it from its Describe.
    template <class T>
    static void DescribeShared(FieldTable<T>& t) {
        t.Field("centre", static_cast<Vec3 T::*>(&T::centre_));
        t.Field("isTrigger", static_cast<bool T::*>(&T::isTrigger_));
        t.Field("layer", static_cast<int T::*>(&T::layer_));
    }

    /// The shape at the object's world scale (each component positive), around the object's
    /// origin; null, after a log line saying why, when the fields describe no usable shape.
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vec3 worldScale) const = 0;
    /// Triangle meshes are level geometry: they stay static even under a body.
    virtual bool CanJoinBody() const { return true; }
    /// Collider types call this after a change to a field that shapes them.
    void ShapeChanged();
    /// "BoxCollider on 'Ramp'", for log lines.
    std::string LogName() const;
    /// A field's extent in metres; one that is not positive (logged) becomes kMinExtentMetres.
    float PositiveExtent(float value, const char* field) const;

    void OnActivated() final;
    void OnDeactivated() final;

private:
    friend class PhysicsWorld;
    friend class SceneMirror;

    Vec3 centre_{};
    bool isTrigger_ = false;
    int layer_ = 0;

    // Kept by the physics world while the collider is active.
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> standalone_;  // its own Bullet object when static or a trigger
    RigidBody* body_ = nullptr;
    const SceneObject* knownParent_ = nullptr;  // a new parent may mean a new body
    Transform::Pose syncedPose_{};   // world pose (standalone) or pose relative to the body, as placed
    std::uint64_t syncedStamp_ = 0;  // the placement chain's stamp when a standalone pose was read
    bool needsPlacement_ = true;
};

}  // namespace bw
