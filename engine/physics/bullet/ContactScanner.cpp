#include "engine/physics/bullet/ContactScanner.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/BoxOverlap.h"
#include "engine/physics/bullet/BulletLink.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletWorld.h"
#include "engine/physics/bullet/ContactBook.h"
#include "engine/physics/bullet/TriggerPairMemo.h"

namespace bw {
namespace {

bool OnSameBody(const Collider& a, const Collider& b) {
    return a.AttachedBody() && a.AttachedBody() == b.AttachedBody();
}

const btCollisionObject& OtherOf(const btCollisionObject& trigger, const btBroadphasePair& pair) {
    const auto* first = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    return first == &trigger ? *second : *first;
}

// Whether a ball (a sphere, alone or as a body's one part) is in a box trigger, when that is plain
// without the narrow phase: its centre inside the box, or clear of it by more than its radius and
// both margins. Nearer the surface the narrow phase decides, as for every other pair.
std::optional<bool> SphereInBox(const btCollisionObject& trigger, const btCollisionObject& other) {
    constexpr btScalar kSureMetres = 0.001f;
    if (trigger.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return std::nullopt;
    const btCollisionShape* shape = other.getCollisionShape();
    btTransform pose = other.getWorldTransform();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        if (compound->getNumChildShapes() != 1) return std::nullopt;
        pose = pose * compound->getChildTransform(0);
        shape = compound->getChildShape(0);
    }
    if (shape->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return std::nullopt;
    const auto& box = static_cast<const btBoxShape&>(*trigger.getCollisionShape());
    const btVector3 centre = trigger.getWorldTransform().invXform(pose.getOrigin());
    const btVector3 half = box.getHalfExtentsWithMargin();
    bool inside = true;
    btScalar outsideSquared = 0;
    for (int k = 0; k < 3; ++k) {
        const btScalar beyond = btFabs(centre[k]) - half[k];
        if (beyond >= 0) inside = false;
        if (beyond > 0) outsideSquared += beyond * beyond;
    }
    if (inside) return true;
    const btScalar clear =
        static_cast<const btSphereShape*>(shape)->getRadius() + 2 * box.getMargin() + kSureMetres;
    if (outsideSquared > clear * clear) return false;
    return std::nullopt;
}

// Reads the shape revision a compound pair's algorithm last built its parts' algorithms for.
struct CompoundRevision : btCompoundCollisionAlgorithm {
    static int Of(const btCompoundCollisionAlgorithm& algorithm) {
        constexpr int btCompoundCollisionAlgorithm::*revision = &CompoundRevision::m_compoundShapeRevision;
        return algorithm.*revision;
    }
};

// The parts of a box, or of a body made of boxes, when every one is plainly inside a box trigger
// (deeper in than kSureMetres on every axis): their child indices in order, -1 for a box alone. The
// pair must have been through the narrow phase before with every part at hand and the body's
// shape as it is: then the narrow phase would find each part touching and add or drop none of its
// parts' contact records (whose order in Bullet's list orders the solver's work). Otherwise the
// narrow phase decides, as for every other pair.
std::optional<std::vector<int>> BoxesInsideBox(const btCollisionObject& trigger,
                                               const btCollisionObject& other, const btBroadphasePair& pair) {
    constexpr btScalar kSureMetres = 0.001f;
    if (!pair.m_algorithm || trigger.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE)
        return std::nullopt;
    const btVector3 triggerHalf =
        static_cast<const btBoxShape*>(trigger.getCollisionShape())->getHalfExtentsWithMargin();
    auto inside = [&](const btCollisionShape& shape, const btTransform& pose) {
        if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
        const std::optional<bool> overlap =
            BoxesOverlap(trigger.getWorldTransform(), triggerHalf, pose,
                         static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), kSureMetres);
        return overlap.value_or(false);
    };
    const btCollisionShape& shape = *other.getCollisionShape();
    if (!shape.isCompound()) {
        if (!inside(shape, other.getWorldTransform())) return std::nullopt;
        return std::vector<int>{-1};
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    const auto& algorithm = *static_cast<const btCompoundCollisionAlgorithm*>(pair.m_algorithm);
    if (CompoundRevision::Of(algorithm) != compound.getUpdateRevision()) return std::nullopt;
    std::vector<int> parts;
    for (int c = 0; c < compound.getNumChildShapes(); ++c) {
        if (!algorithm.getChildAlgorithm(c) ||
            !inside(*compound.getChildShape(c), other.getWorldTransform() * compound.getChildTransform(c)))
            return std::nullopt;
        parts.push_back(c);
    }
    return parts;
}

}  // namespace

void ContactScanner::ScanTriggers(BulletWorld& bullet, ContactBook& book, TriggerPairMemo& memo) {
    memo.BeginScan();
    btCollisionObjectArray& objects = bullet.Dynamics().getCollisionObjectArray();
    btManifoldArray manifolds;
    auto manifoldsOf = [&manifolds](btBroadphasePair& pair) -> btManifoldArray& {
        manifolds.resize(0);
        if (pair.m_algorithm) pair.m_algorithm->getAllContactManifolds(manifolds);
        return manifolds;
    };
    for (int i = 0; i < objects.size(); ++i) {
        auto* ghost = static_cast<btPairCachingGhostObject*>(btGhostObject::upcast(objects[i]));
        Collider* trigger = ghost ? ColliderAt(*ghost, -1) : nullptr;
        if (!trigger) continue;
        btBroadphasePairArray& pairs = ghost->getOverlappingPairCache()->getOverlappingPairArray();
        for (int p = 0; p < pairs.size(); ++p) {
            // A pair whose sides stand where they stood at its last test keeps that test's answer.
            if (const std::vector<Collider*>* kept = memo.Unmoved(*ghost, pairs[p])) {
                for (Collider* touched : *kept) book.TouchTrigger(*trigger, *touched);
                continue;
            }
            std::vector<Collider*> touching;
            auto touch = [&](Collider* touched) {
                if (!touched || OnSameBody(*trigger, *touched)) return;
                if (std::find(touching.begin(), touching.end(), touched) == touching.end())
                    touching.push_back(touched);
                book.TouchTrigger(*trigger, *touched);
            };
            const btCollisionObject& other = OtherOf(*ghost, pairs[p]);
            if (const std::optional<bool> inside = SphereInBox(*ghost, other)) {
                if (*inside) touch(ColliderAt(other, other.getCollisionShape()->isCompound() ? 0 : -1));
                memo.Answer(std::move(touching));
                continue;
            }
            if (const std::optional<std::vector<int>> parts = BoxesInsideBox(*ghost, other, pairs[p])) {
                for (int part : *parts) touch(ColliderAt(other, part));
                memo.Answer(std::move(touching));
                continue;
            }
            // Fresh points only: nothing pushes back on a trigger, so a point kept from the step a body
            // entered would stay, deeper and deeper, until the body had passed right through.
            btManifoldArray& kept = manifoldsOf(pairs[p]);
            for (int m = 0; m < kept.size(); ++m) kept[m]->clearManifold();
            bullet.DispatchTriggerPair(pairs[p]);
            const btManifoldArray& found = manifoldsOf(pairs[p]);
            for (int m = 0; m < found.size(); ++m) {
                const bool ghostFirst = found[m]->getBody0() == ghost;
                for (int c = 0; c < found[m]->getNumContacts(); ++c) {
                    const btManifoldPoint& point = found[m]->getContactPoint(c);
                    if (point.getDistance() > 0) continue;  // near, not touching
                    touch(ColliderAt(other, ghostFirst ? point.m_index1 : point.m_index0));
                }
            }
            memo.Answer(std::move(touching));
        }
    }
}

void ContactScanner::ScanSolids(BulletWorld& bullet, ContactBook& book) {
    // The velocity each body had as the step began: what a crash is measured by.
    auto velocityAt = [](const btCollisionObject& object, const btVector3& point) {
        RigidBody* body = BodyOf(object);
        if (!body) return Vec3::Zero();
        Vec3 fromCentre = FromBullet(point - body->body_->getCenterOfMassPosition());
        return body->velocityBeforeStep_ + Cross(body->angularVelocityBeforeStep_, fromCentre);
    };
    btCollisionDispatcher& dispatcher = bullet.Dispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        if (btGhostObject::upcast(&a) || btGhostObject::upcast(&b)) continue;
        if (!a.isActive() && !b.isActive()) continue;  // asleep: the book keeps its pairs as they were
        for (int c = 0; c < manifold.getNumContacts(); ++c) {
            const btManifoldPoint& point = manifold.getContactPoint(c);
            if (point.getDistance() > kTouchingSlopMetres) continue;
            Collider* colliderA = ColliderAt(a, point.m_index0);
            Collider* colliderB = ColliderAt(b, point.m_index1);
            if (!colliderA || !colliderB) continue;
            btVector3 middle = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            Vec3 relative = velocityAt(a, middle) - velocityAt(b, middle);
            book.TouchSolid(*colliderA, *colliderB,
                            {FromBullet(middle), FromBullet(point.m_normalWorldOnB), relative.Length(),
                             float(point.getDistance())});
        }
    }
}

}  // namespace bw
