#pragma once
// Behaviour types that documents may name, process-wide. The game registers its types at start-up.
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfoOf.h"

namespace bw {

class ComponentRegistry {
public:
    template <class T>
    static void Register() {
        static bool done = [] {
            auto& info = const_cast<TypeInfo&>(TypeInfoOf<T>());
            info.addTo = [](SceneObject& o) -> Behaviour& { return o.Add<T>(); };
            Add(info);
            return true;
        }();
        (void)done;
    }
    /// nullptr when no type of that name was registered.
    static const TypeInfo* Find(std::string_view name);

private:
    static void Add(const TypeInfo& info);
};

}  // namespace bw
