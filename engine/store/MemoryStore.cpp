/*
 * Looks keys up by view in an ordered map, without building a string; an absent key reads as
 * nothing and erasing it changes nothing.
 */
#include "engine/store/MemoryStore.h"

namespace bw {

std::optional<StoreValue> MemoryStore::Read(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void MemoryStore::Write(std::string_view key, const StoreValue& value) {
    values_.insert_or_assign(std::string(key), value);
}

void MemoryStore::Erase(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

}  // namespace bw
