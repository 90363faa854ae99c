#include "engine/physics/bullet/SceneMirror.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/BulletLink.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletWorld.h"
#include "engine/physics/bullet/PoseMath.h"

namespace bw {
namespace {

void RemoveAllChildren(btCompoundShape& compound) {
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
}

}  // namespace

SceneMirror::~SceneMirror() {
    for (Collider* c : colliders_) {
        Unplace(*c);
        c->world_ = nullptr;
    }
    for (RigidBody* b : bodies_) {
        if (b->inBulletWorld_) bullet_.Remove(*b->body_);
        b->inBulletWorld_ = false;
        b->world_ = nullptr;
    }
}

void SceneMirror::Add(Collider& collider) {
    colliders_.push_back(&collider);
    Changed(collider);
}

void SceneMirror::Remove(Collider& collider) {
    Unplace(collider);
    std::erase(colliders_, &collider);
    changed_ = true;
}

void SceneMirror::Changed(Collider& collider) {
    collider.needsPlacement_ = true;
    changed_ = true;
}

void SceneMirror::Add(RigidBody& body) {
    bodies_.push_back(&body);
    Changed(body);
}

void SceneMirror::Remove(RigidBody& body) {
    for (Collider* c : colliders_) {
        if (c->body_ != &body) continue;
        Unplace(*c);
        c->needsPlacement_ = true;
    }
    if (body.inBulletWorld_) bullet_.Remove(*body.body_);
    body.inBulletWorld_ = false;
    std::erase(bodies_, &body);
    changed_ = true;
}

void SceneMirror::Changed(RigidBody& body) {
    body.needsRebuild_ = true;
    changed_ = true;
}

RigidBody* SceneMirror::BodyFor(const Collider& collider) const {
    for (const SceneObject* o = &collider.object(); o; o = o->Parent())
        for (const auto& behaviour : o->Behaviours())
            if (auto* body = dynamic_cast<RigidBody*>(behaviour.get()); body && body->world_) return body;
    return nullptr;
}

void SceneMirror::Refresh() {
    if (!changed_) return;
    for (Collider* c : colliders_) {
        RigidBody* body = BodyFor(*c);
        if (body && !c->CanJoinBody()) {
            if (c->needsPlacement_)
                Log::Warning(c->LogName() + " stays static: triangle meshes do not move with a body");
            body = nullptr;
        }
        if (c->needsPlacement_ || body != c->body_) Place(*c, body);
    }
    for (RigidBody* b : bodies_)
        if (b->needsRebuild_) Rebuild(*b);
    changed_ = false;  // only now: placing parts marks their bodies
}

void SceneMirror::Place(Collider& collider, RigidBody* body) {
    Unplace(collider);
    collider.needsPlacement_ = false;
    collider.knownParent_ = collider.object().Parent();
    collider.body_ = body;
    Transform::Pose pose = collider.transform().WorldPose();
    collider.syncedPose_ = pose;
    collider.shape_ = collider.BuildShape(Abs(pose.scale));
    if (!collider.shape_) return;  // the collider said why; it takes no part until it changes
    if (body && !collider.isTrigger_) {
        body->parts_.push_back(&collider);
        Changed(*body);
        return;
    }
    std::unique_ptr<btCollisionObject> object;
    CollisionGroup group;
    if (collider.isTrigger_) {
        object = std::make_unique<btPairCachingGhostObject>();
        object->setCollisionFlags(
            btCollisionObject::CF_NO_CONTACT_RESPONSE |
            (body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT));
        // Asleep to Bullet, so its step leaves the bounding box alone (and the broadphase keeps a
        // resting trigger among its fixed ones); this mirror moves it, the trigger pass tests it.
        object->forceActivationState(ISLAND_SLEEPING);
        group = body ? kMovingTrigger : kStaticTrigger;
    } else {
        object = std::make_unique<btCollisionObject>();
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object->forceActivationState(ISLAND_SLEEPING);  // as Bullet keeps its own static bodies
        group = kStaticSolid;
    }
    object->setCollisionShape(collider.shape_.get());
    object->setWorldTransform(ToBullet(ShapeCentre(pose, collider.centre_), pose.rotation));
    LinkTo(*object, collider);
    bullet_.Add(*object, group);
    collider.standalone_ = std::move(object);
    if (!body) floorKnown_ = false;
}

void SceneMirror::Unplace(Collider& collider) {
    if (collider.standalone_) {
        bullet_.Remove(*collider.standalone_);
        collider.standalone_.reset();
        if (!collider.body_) floorKnown_ = false;
    }
    if (RigidBody* body = collider.body_; body && std::erase(body->parts_, &collider) > 0) {
        // The compound must not keep the shape that goes now; the body rebuilds it before its next use.
        RemoveAllChildren(*body->compound_);
        Changed(*body);
    }
    collider.body_ = nullptr;
    collider.shape_.reset();
}

void SceneMirror::Rebuild(RigidBody& body) {
    btRigidBody& rigid = *body.body_;
    btCompoundShape& compound = *body.compound_;
    if (body.inBulletWorld_) bullet_.Remove(rigid);
    RemoveAllChildren(compound);

    Transform::Pose pose = body.transform().WorldPose();
    Vec3 centreOfMass = Scale(pose.scale, body.centreOfMass_);
    for (Collider* part : body.parts_) {
        // Refresh placed every part under this body just now, so the path to it exists.
        Transform::Pose relative = PoseRelativeTo(part->object(), body.object(), pose.scale)
                                       .value_or(Transform::Pose{Vec3::Zero(), Quat::Identity(), pose.scale});
        part->syncedPose_ = relative;
        compound.addChildShape(
            ToBullet(ShapeCentre(relative, part->centre_) - centreOfMass, relative.rotation),
            part->shape_.get());
    }

    bool dynamic = !body.IsKinematic();
    btVector3 inertia(0, 0, 0);
    if (dynamic && compound.getNumChildShapes() > 0) compound.calculateLocalInertia(body.massKg_, inertia);
    rigid.setCollisionShape(&compound);
    rigid.setMassProps(dynamic ? body.massKg_ : 0.0f, inertia);
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(dynamic ? flags : flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Upright: the angular factor keeps turns about the world's vertical, and no inertia about the
    // body's own sideways axes stops the contact solver tipping a body that stands on an edge.
    if (body.keepsUpright_) {
        btVector3 inverse = rigid.getInvInertiaDiagLocal();
        rigid.setInvInertiaDiagLocal(btVector3(0, inverse.y(), 0));
    }
    rigid.updateInertiaTensor();
    rigid.setDamping(body.linearDamping_, body.angularDamping_);
    rigid.setAngularFactor(body.keepsUpright_ ? btVector3(0, 1, 0) : btVector3(1, 1, 1));
    // Kinematic bodies start awake, or Bullet would not derive their velocity from their moves
    // (ReadBody lets one sleep while it stands still).
    rigid.forceActivationState(!dynamic || body.neverSleeps_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    rigid.setDeactivationTime(0);
    btTransform placed = BodyTransform(pose, body.centreOfMass_);
    rigid.setWorldTransform(placed);
    rigid.setInterpolationWorldTransform(placed);
    body.syncedPose_ = pose;
    bullet_.Add(rigid, dynamic ? kDynamicSolid : kKinematicSolid);
    body.inBulletWorld_ = true;
    body.needsRebuild_ = false;
}

void SceneMirror::ReadObjects() {
    Refresh();
    for (RigidBody* b : bodies_) ReadBody(*b);
    for (Collider* c : colliders_) {
        if (c->object().Parent() != c->knownParent_) {
            Changed(*c);
        } else if (c->standalone_) {
            ReadStandalone(*c);
        } else if (c->body_ && c->shape_) {
            ReadPart(*c);
        }
    }
    Refresh();
}

void SceneMirror::ReadBody(RigidBody& body) {
    btRigidBody& rigid = *body.body_;
    Transform::Pose pose = body.transform().WorldPose();
    if (!SamePose(pose, body.syncedPose_)) {
        btTransform placed = BodyTransform(pose, body.centreOfMass_);
        rigid.setWorldTransform(placed);
        if (body.IsKinematic()) {
            // It starts its move from where it was, so Bullet gives it the move's velocity: awake,
            // since Bullet works that out only for awake bodies.
            rigid.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            // A dynamic body moved by game code is teleported.
            rigid.setInterpolationWorldTransform(placed);
            rigid.activate(true);
        }
        body.syncedPose_ = pose;
    } else if (body.IsKinematic() && rigid.getLinearVelocity().isZero() &&
               rigid.getAngularVelocity().isZero()) {
        // Still through the last step too: nothing to step, box or pair until it moves again.
        rigid.forceActivationState(ISLAND_SLEEPING);
    }
    body.velocityBeforeStep_ = FromBullet(rigid.getLinearVelocity());
    body.angularVelocityBeforeStep_ = FromBullet(rigid.getAngularVelocity());
}

void SceneMirror::ReadPart(Collider& part) {
    RigidBody& body = *part.body_;
    std::optional<Transform::Pose> relative =
        PoseRelativeTo(part.object(), body.object(), body.syncedPose_.scale);
    if (!relative || relative->scale != part.syncedPose_.scale) {
        Changed(part);  // somewhere else in the tree now, or a new shape
    } else if (!SamePose(*relative, part.syncedPose_)) {
        Changed(body);
    }
}

void SceneMirror::ReadStandalone(Collider& collider) {
    // Level geometry and volumes stand still: their world pose is worked out again only once
    // something in their parent chain has moved.
    const std::uint64_t stamp = collider.transform().ChainStamp();
    if (stamp == collider.syncedStamp_) return;
    collider.syncedStamp_ = stamp;
    Transform::Pose pose = collider.transform().WorldPose();
    if (SamePose(pose, collider.syncedPose_)) return;
    if (pose.scale != collider.syncedPose_.scale) {
        Changed(collider);
        return;
    }
    collider.standalone_->setWorldTransform(ToBullet(ShapeCentre(pose, collider.centre_), pose.rotation));
    bullet_.Dynamics().updateSingleAabb(collider.standalone_.get());
    collider.syncedPose_ = pose;
    if (!collider.body_) floorKnown_ = false;
}

void SceneMirror::WriteObjects() {
    for (RigidBody* b : bodies_) {
        btRigidBody& rigid = *b->body_;
        if (b->IsKinematic() || !rigid.isActive()) continue;
        // The step left the box around the swept path; triggers are tested against where it ended.
        bullet_.Dynamics().updateSingleAabb(&rigid);
        const btTransform& placed = rigid.getWorldTransform();
        Quat rotation = FromBullet(placed.getRotation());
        Vec3 position =
            FromBullet(placed.getOrigin()) - rotation * Scale(b->syncedPose_.scale, b->centreOfMass_);
        b->transform().SetPositionAndRotation(position, rotation);
        b->syncedPose_ = b->transform().WorldPose();  // as read back, so the next read sees no move
        if (FellOutOfTheWorld(*b)) {
            rigid.setLinearVelocity(btVector3(0, 0, 0));
            rigid.setAngularVelocity(btVector3(0, 0, 0));
            rigid.forceActivationState(ISLAND_SLEEPING);
        }
    }
    for (Collider* c : colliders_)
        if (c->standalone_ && c->body_) ReadStandalone(*c);
}

bool SceneMirror::FellOutOfTheWorld(const RigidBody& body) {
    // A body that is to keep moving whatever happens (a driven car) is left to its owner.
    if (body.neverSleeps_) return false;
    const btRigidBody& rigid = *body.body_;
    if (rigid.getLinearVelocity().y() > 0 || bullet_.Dynamics().getGravity().y() >= 0) return false;
    if (!floorKnown_) {
        lowestStandingY_ = std::numeric_limits<float>::infinity();
        for (const Collider* c : colliders_)
            if (c->standalone_ && !c->body_)
                lowestStandingY_ =
                    std::min(lowestStandingY_, float(c->standalone_->getBroadphaseHandle()->m_aabbMin.y()));
        floorKnown_ = true;
    }
    // With nothing standing there is no floor to fall past.
    return std::isfinite(lowestStandingY_) &&
           rigid.getBroadphaseHandle()->m_aabbMax.y() < lowestStandingY_ - kFallenOutDepthMetres;
}

bool SceneMirror::HasTriggers() const {
    for (const Collider* c : colliders_)
        if (c->standalone_ && c->isTrigger_) return true;
    return false;
}

}  // namespace bw
