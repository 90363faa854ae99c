#include "engine/store/KeyValueStore.h"

#include <cmath>

#include "engine/core/Log.h"

namespace bw {
namespace {

template <typename T, typename Default>
T ReadAs(const std::optional<StoreValue>& stored, Default&& defaultValue) {
    if (stored) {
        if (const T* value = std::get_if<T>(&*stored)) return *value;
    }
    return T(std::forward<Default>(defaultValue));
}

}  // namespace

void KeyValueStore::SetFloat(std::string_view key, float value) {
    // A NaN would not read back as itself (the database keeps no NaN), so it is never stored.
    if (std::isnan(value)) {
        Log::Warning("store: refused to save NaN under '" + std::string(key) + "'; the key keeps its value");
        return;
    }
    Write(key, StoreValue{value});
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    return ReadAs<int>(Read(key), defaultValue);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    return ReadAs<float>(Read(key), defaultValue);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return ReadAs<std::string>(Read(key), defaultValue);
}

}  // namespace bw
