#pragma once
// A behaviour as one of its kinds (a class or interface it derives from), cast once per behaviour
// type. A dynamic_cast walks the behaviour's class tree (the whole of it when it fails); code that
// asks every behaviour of many objects each frame or step (the UI layout, contact delivery) asks
// this instead.
#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Behaviour.h"

namespace bw {

/// `behaviour` as a T, or null when it is not one. Main thread only, like all game code.
template <class T>
T* AsKind(Behaviour& behaviour) {
    // Where the T sits inside a behaviour is the same for every object of one type, so the cast
    // is kept as that distance, keyed by the type's one description object.
    constexpr std::ptrdiff_t kNotOfKind = std::numeric_limits<std::ptrdiff_t>::min();
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsetByType;
    char* const start = reinterpret_cast<char*>(&behaviour);
    auto [at, added] = offsetByType.try_emplace(&typeid(behaviour), kNotOfKind);
    if (added)
        if (T* cast = dynamic_cast<T*>(&behaviour)) at->second = reinterpret_cast<char*>(cast) - start;
    return at->second == kNotOfKind ? nullptr : reinterpret_cast<T*>(start + at->second);
}

/// True when `behaviour` is a T.
template <class T>
bool IsKind(const Behaviour& behaviour) {
    return AsKind<T>(const_cast<Behaviour&>(behaviour)) != nullptr;
}

}  // namespace bw
