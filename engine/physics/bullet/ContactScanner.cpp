#include "engine/physics/bullet/ContactScanner.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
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
        if (pairs.size() == 0) continue;
        // Fresh points only: nothing pushes back on a trigger, so a point kept from the step a body
        // entered would stay, deeper and deeper, until the body had passed right through. A pair
        // whose sides stand where they stood at its last test keeps that test's points.
        for (int p = 0; p < pairs.size(); ++p) {
            if (memo.Unmoved(*ghost, pairs[p])) continue;
            btManifoldArray& kept = manifoldsOf(pairs[p]);
            for (int m = 0; m < kept.size(); ++m) kept[m]->clearManifold();
            bullet.DispatchTriggerPair(pairs[p]);
        }
        for (int p = 0; p < pairs.size(); ++p) {
            const btManifoldArray& found = manifoldsOf(pairs[p]);
            for (int m = 0; m < found.size(); ++m) {
                const btPersistentManifold& manifold = *found[m];
                bool ghostFirst = manifold.getBody0() == ghost;
                const btCollisionObject& other = *(ghostFirst ? manifold.getBody1() : manifold.getBody0());
                for (int c = 0; c < manifold.getNumContacts(); ++c) {
                    const btManifoldPoint& point = manifold.getContactPoint(c);
                    if (point.getDistance() > 0) continue;  // near, not touching
                    Collider* touched = ColliderAt(other, ghostFirst ? point.m_index1 : point.m_index0);
                    if (touched && !OnSameBody(*trigger, *touched)) book.TouchTrigger(*trigger, *touched);
                }
            }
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
