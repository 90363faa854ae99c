#pragma once
// The type table of a behaviour type, built on first use from its optional static Describe().
#include <typeinfo>

#include "engine/core/FieldTable.h"
#include "engine/core/TypeInfo.h"

namespace bw {

template <class T>
const TypeInfo& TypeInfoOf() {
    static const TypeInfo info = [] {
        TypeInfo built;
        built.name = UnqualifiedTypeName(typeid(T));
        FieldTable<T> table(built);
        if constexpr (requires { T::Describe(table); }) T::Describe(table);
        return built;
    }();
    return info;
}

}  // namespace bw
