/*
 * Remembers, per trigger and other object, where both stood and what touched, so a resting pair
 * can reuse its answer. Each scan runs BeginScan, then Unmoved for a pair; when that returns null,
 * Answer must follow before the next pair is asked about. Otherwise the old colliders would stay
 * stored beside the new transforms.
 */
#include "engine/physics/bullet/TriggerPairMemo.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <cstdint>
#include <functional>

namespace bw {

std::size_t TriggerPairMemo::KeyHash::operator()(const Key& key) const {
    auto first = reinterpret_cast<std::uintptr_t>(key.first);
    auto second = reinterpret_cast<std::uintptr_t>(key.second);
    return std::hash<std::uintptr_t>{}(first * 0x9E3779B97F4A7C15ull ^ second);
}

void TriggerPairMemo::BeginScan() {
    ++scan_;
    // An entry asked about in scan 4 survives the start of scan 5 and goes at the start of scan 6.
    std::erase_if(tests_, [this](const auto& entry) { return entry.second.scan + 1 < scan_; });
    asked_ = nullptr;
}

const std::vector<Collider*>* TriggerPairMemo::Unmoved(const btCollisionObject& trigger,
                                                       const btBroadphasePair& pair) {
    const auto* first = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const btCollisionObject& other = first == &trigger ? *second : *first;
    Test& test = tests_[Key{&trigger, &other}];
    // A pair without an algorithm is new to the broadphase (or its sides were re-added): never tested.
    const bool unmoved = pair.m_algorithm && test.scan + 1 == scan_ &&
                         test.trigger == trigger.getWorldTransform() &&
                         test.other == other.getWorldTransform();
    test.trigger = trigger.getWorldTransform();
    test.other = other.getWorldTransform();
    test.scan = scan_;
    // Rehashing an unordered_map leaves its elements in place, so this pointer holds until
    // BeginScan erases entries, which also clears it.
    asked_ = &test;
    return unmoved ? &test.touched : nullptr;
}

void TriggerPairMemo::Answer(std::vector<Collider*> touched) {
    if (asked_) asked_->touched = std::move(touched);
}

}  // namespace bw
