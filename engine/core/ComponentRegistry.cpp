/*
 * Keeps one process-wide table from type name to TypeInfo, filled by Add and searched by Find.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>
#include <string>

#include "engine/core/Log.h"

namespace bw {
namespace {
std::map<std::string, const TypeInfo*, std::less<>>& Types() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}
}  // namespace

void ComponentRegistry::Add(const TypeInfo& info) {
    auto [it, added] = Types().emplace(info.name, &info);
    // On a name clash the first type stays; adding the same TypeInfo again is silent.
    if (!added && it->second != &info) Log::Error("two behaviour types are both named " + info.name);
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) {
    auto it = Types().find(name);
    return it == Types().end() ? nullptr : it->second;
}

}  // namespace bw
