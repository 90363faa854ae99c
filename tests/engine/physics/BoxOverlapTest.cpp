#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <gtest/gtest.h>

#include <random>

#include "engine/physics/bullet/BoxOverlap.h"

namespace bw::test {
namespace {

// Whether Bullet's narrow phase, as a contact dispatch runs it (the box-box algorithm), finds the
// two touching: a point at or inside zero distance.
bool BulletFindsThemTouching(btCollisionDispatcher& dispatcher, const btCollisionObject& a,
                             const btCollisionObject& b) {
    const btCollisionObjectWrapper first(nullptr, a.getCollisionShape(), &a, a.getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper second(nullptr, b.getCollisionShape(), &b, b.getWorldTransform(), -1, -1);
    btCollisionAlgorithm* algorithm =
        dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    btManifoldResult result(&first, &second);
    algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);
    btManifoldArray manifolds;
    algorithm->getAllContactManifolds(manifolds);
    bool touching = false;
    for (int m = 0; m < manifolds.size(); ++m)
        for (int c = 0; c < manifolds[m]->getNumContacts(); ++c)
            touching |= manifolds[m]->getContactPoint(c).getDistance() <= 0;
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return touching;
}

// Boxes of car, gate and volume sizes, turned every way and placed from deep inside one another to
// well apart: wherever the test gives an answer it is Bullet's, and it gives one for most of them.
TEST(BoxOverlap, AnswersAsBulletsNarrowPhaseWhereverItAnswers) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> size(0.2f, 6.0f), unit(-1.0f, 1.0f), angle(0.0f, 6.2831853f);
    auto randomPose = [&](float spread) {
        btTransform pose;
        pose.setRotation(
            btQuaternion(btVector3(unit(random), unit(random), unit(random)).safeNormalize(), angle(random)));
        if (random() % 4 == 0) pose.setRotation(btQuaternion(btVector3(0, 1, 0), angle(random)));  // level
        if (random() % 8 == 0) pose.setRotation(btQuaternion::getIdentity());  // edges parallel
        pose.setOrigin(btVector3(unit(random), unit(random), unit(random)) * spread);
        return pose;
    };
    int answered = 0, touching = 0;
    constexpr int kPairs = 2000;
    for (int i = 0; i < kPairs; ++i) {
        btBoxShape shapeA(btVector3(size(random), size(random), size(random)));
        btBoxShape shapeB(btVector3(size(random), size(random), size(random)));
        btCollisionObject a, b;
        b.setCollisionFlags(0);  // a moving box in a standing one, as a car in a trigger
        a.setCollisionShape(&shapeA);
        b.setCollisionShape(&shapeB);
        a.setWorldTransform(randomPose(0));
        b.setWorldTransform(randomPose(8));
        const std::optional<bool> mine =
            BoxesOverlap(a.getWorldTransform(), shapeA.getHalfExtentsWithMargin(), b.getWorldTransform(),
                         shapeB.getHalfExtentsWithMargin(), 0.001f);
        if (!mine) continue;
        EXPECT_EQ(*mine, BulletFindsThemTouching(dispatcher, a, b)) << "pair " << i;
        ++answered;
        touching += *mine;
    }
    EXPECT_GT(answered, kPairs * 9 / 10) << "only pairs within a millimetre of touching go unanswered";
    EXPECT_GT(touching, answered / 4) << "both answers are well represented";
    EXPECT_LT(touching, answered * 3 / 4);
}

}  // namespace
}  // namespace bw::test
