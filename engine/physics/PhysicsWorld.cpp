/*
 * Runs the physics side of each fixed step and answers raycasts. The mirror carries state between
 * scene objects and Bullet, the scanners record touching pairs in the contact book, and the book's
 * events go to listeners last. Colliders and bodies join, change and leave through private calls
 * that end in the mirror.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletWorld.h"
#include "engine/physics/bullet/ContactBook.h"
#include "engine/physics/bullet/ContactScanner.h"
#include "engine/physics/bullet/RayQuery.h"
#include "engine/physics/bullet/SceneMirror.h"
#include "engine/physics/bullet/TriggerPairMemo.h"

namespace bw {
namespace {
bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

// Bullet has a default gravity of its own, so ours is set before any body can join.
PhysicsWorld::PhysicsWorld()
    : bullet_(std::make_unique<BulletWorld>()),
      mirror_(std::make_unique<SceneMirror>(*bullet_)),
      contacts_(std::make_unique<ContactBook>()),
      triggerPairs_(std::make_unique<TriggerPairMemo>()) {
    bullet_->Dynamics().setGravity(ToBullet(gravity_));
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    if (auto* world = engine.GetSystem<PhysicsWorld>()) return *world;
    return engine.AddSystem(std::make_unique<PhysicsWorld>());
}

void PhysicsWorld::SetGravity(Vec3 metresPerSecondSquared) {
    if (!IsFinite(metresPerSecondSquared)) {
        Log::Warning("physics: gravity must be finite; it stays as it was");
        return;
    }
    gravity_ = metresPerSecondSquared;
    bullet_->Dynamics().setGravity(ToBullet(gravity_));
    // Bullet hands a new gravity to awake bodies only; a sleeping one would wake up with the old one.
    for (RigidBody* body : mirror_->Bodies()) {
        // Gravity does not move a kinematic body, so it is neither updated nor woken.
        if (body->IsKinematic()) continue;
        body->BulletBody().setGravity(ToBullet(gravity_));
        body->WakeUp();
    }
}

// Only the direction of `direction` counts: (0, 0, 5) with a distance of 10 still reaches 10
// metres. An infinite distance is allowed and cut to kMaxRayDistanceMetres, while zero or less
// hits nothing without a warning.
std::optional<RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistanceMetres,
                                            RayFilter filter) {
    Vec3 unit = direction.Normalized();
    if (unit == Vec3::Zero() || !IsFinite(origin) || std::isnan(maxDistanceMetres)) {
        Log::Warning("physics: a raycast needs a finite origin, a direction and a distance; it hits nothing");
        return std::nullopt;
    }
    if (maxDistanceMetres <= 0) return std::nullopt;
    // Brings in colliders added since the last step, which the ray would otherwise miss.
    mirror_->Refresh();
    return CastRay(bullet_->Dynamics(), origin, unit, std::min(maxDistanceMetres, kMaxRayDistanceMetres),
                   filter);
}

// The order matters: object changes go in before Bullet steps, and results are written back before
// any listener runs, so listeners see objects where this step left them. Both scans fill the same
// book, so EndStep waits for both.
void PhysicsWorld::PhysicsStep(const Clock& clock) {
    mirror_->ReadObjects();
    bullet_->Step(clock.FixedStepSeconds());
    mirror_->WriteObjects();
    if (mirror_->HasTriggers()) {
        bullet_->RefreshOverlaps();
        ContactScanner::ScanTriggers(*bullet_, *contacts_, *triggerPairs_);
    }
    ContactScanner::ScanSolids(*bullet_, *contacts_);
    contacts_->EndStep();
    DeliverReports();
}

void PhysicsWorld::DeliverReports() {
    // Reports raised while these are delivered (a collider switched off by a listener) wait for the next
    // step.
    for (const ContactEvent& event : contacts_->TakeEvents()) ContactDelivery::Deliver(event);
}

btDiscreteDynamicsWorld& PhysicsWorld::BulletDynamics() {
    return bullet_->Dynamics();
}

void PhysicsWorld::Add(Collider& collider) {
    mirror_->Add(collider);
}

// Reached from Collider::OnDeactivated, which clears the collider's world pointer only after this
// returns.
void PhysicsWorld::Remove(Collider& collider) {
    contacts_->Forget(collider);  // first, while it still knows its body
    mirror_->Remove(collider);
}

void PhysicsWorld::Changed(Collider& collider) {
    mirror_->Changed(collider);
}
void PhysicsWorld::Add(RigidBody& body) {
    mirror_->Add(body);
}
// The contact book is not told here, as it forgets contacts collider by collider.
void PhysicsWorld::Remove(RigidBody& body) {
    mirror_->Remove(body);
}
void PhysicsWorld::Changed(RigidBody& body) {
    mirror_->Changed(body);
}

}  // namespace bw
