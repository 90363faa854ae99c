#include "engine/store/KeyValueStore.h"

#include <cmath>

#include "engine/core/Log.h"

namespace bw {
namespace {

const char* KindOf(const StoreValue& value) {
    constexpr const char* kKinds[] = {"a whole number", "a number with a fraction", "a text"};
    return kKinds[value.index()];
}

std::string Shown(int value) {
    return std::to_string(value);
}
std::string Shown(float value) {
    return std::to_string(value);
}
std::string Shown(std::string_view value) {
    return "\"" + std::string(value) + "\"";
}

// A value of another type than the caller reads was not written by this game's code for that key: it
// is logged, so a damaged or edited save does not turn into defaults without a word.
template <typename T, typename Default>
T ReadAs(std::string_view key, const std::optional<StoreValue>& stored, Default&& defaultValue) {
    if (!stored) return T(std::forward<Default>(defaultValue));
    if (const T* value = std::get_if<T>(&*stored)) return *value;
    T fallback(std::forward<Default>(defaultValue));
    Log::Warning("store: '" + std::string(key) + "' holds " + KindOf(*stored) + ", not " +
                 KindOf(StoreValue{T{}}) + "; reading it as " + Shown(fallback));
    return fallback;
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
    return ReadAs<int>(key, Read(key), defaultValue);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    return ReadAs<float>(key, Read(key), defaultValue);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return ReadAs<std::string>(key, Read(key), defaultValue);
}

}  // namespace bw
