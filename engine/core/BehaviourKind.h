#pragma once
// Whether a behaviour is of a kind (a class or interface it derives from), asked once per
// behaviour type. A dynamic_cast that fails walks the behaviour's whole class tree; code that asks
// every behaviour of many objects each frame or step (the UI layout, contact delivery) asks this
// first and casts only the behaviours that are of the kind.
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Behaviour.h"

namespace bw {

/// True when `behaviour` is a T. Main thread only, like all game code.
template <class T>
bool IsKind(const Behaviour& behaviour) {
    // Keyed by the type's one description object: hashing its name would cost more than the cast.
    static std::unordered_map<const std::type_info*, bool> byType;
    auto [at, added] = byType.try_emplace(&typeid(behaviour), false);
    if (added) at->second = dynamic_cast<const T*>(&behaviour) != nullptr;
    return at->second;
}

}  // namespace bw
