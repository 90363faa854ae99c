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
    last_.swap(current_);
    current_.clear();
    asked_ = nullptr;
}

const std::vector<Collider*>* TriggerPairMemo::Unmoved(const btCollisionObject& trigger,
                                                       const btBroadphasePair& pair) {
    const auto* first = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const btCollisionObject& other = first == &trigger ? *second : *first;
    const Key key{&trigger, &other};
    Test& now = current_[key];
    now.trigger = trigger.getWorldTransform();
    now.other = other.getWorldTransform();
    asked_ = &now;
    // A pair without an algorithm is new to the broadphase (or its sides were re-added): never tested.
    if (!pair.m_algorithm) return nullptr;
    auto before = last_.find(key);
    if (before == last_.end() || !(before->second.trigger == now.trigger) ||
        !(before->second.other == now.other))
        return nullptr;
    now.touched = std::move(before->second.touched);
    return &now.touched;
}

void TriggerPairMemo::Answer(std::vector<Collider*> touched) {
    if (asked_) asked_->touched = std::move(touched);
}

}  // namespace bw
