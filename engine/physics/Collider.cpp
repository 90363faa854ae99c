/*
 * Ties a collider's fields to the physics world for as long as the collider is active. Activation
 * finds the world and joins it, and deactivation leaves it and clears the pointer. In between,
 * setters that affect the shape report through ShapeChanged, which does nothing while there is no
 * world.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/physics/PhysicsWorld.h"

namespace bw {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCentre(Vec3 local) {
    centre_ = local;
    ShapeChanged();
}

void Collider::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Warning(LogName() + ": layer " + std::to_string(layer) + " is not 0..31; it stays " +
                     std::to_string(layer_));
        return;
    }
    layer_ = layer;
}

void Collider::ShapeChanged() {
    if (world_) world_->Changed(*this);
}

std::string Collider::LogName() const {
    return Type().name + " on '" + object().name + "'";
}

// The comparison turns away zero, negatives and NaN, and isfinite turns away infinity. A radius of
// -2 is logged and becomes 0.001.
float Collider::PositiveExtent(float value, const char* field) const {
    if (value > 0 && std::isfinite(value)) return value;
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    Log::Warning(LogName() + ": " + field + " is " + text + ", not a positive number of metres; using 1 mm");
    return kMinExtentMetres;
}

// The field table writes layer_ directly, without SetLayer's range check, so the range is checked
// again before the world sees it.
void Collider::OnActivated() {
    if (layer_ < 0 || layer_ >= kLayerCount) {
        Log::Warning(LogName() + ": layer " + std::to_string(layer_) + " is not 0..31; using 0");
        layer_ = 0;
    }
    world_ = &PhysicsWorld::Of(engine());
    world_->Add(*this);
}

void Collider::OnDeactivated() {
    if (world_) world_->Remove(*this);
    world_ = nullptr;
}

}  // namespace bw
