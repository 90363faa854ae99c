/*
 * Passes typed reads and writes to the engine's store, which is looked up anew on each call, so no
 * value is cached here. Bools travel through the integer path, and SaturatingAdd serves the
 * records' counters.
 */
#include "game/state/SavedValues.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/store/StoreService.h"

namespace bw::game {

int SavedValues::ReadInt(std::string_view key, int defaultValue) const {
    return StoreService::Of(engine_).GetInt(key, defaultValue);
}

float SavedValues::ReadFloat(std::string_view key, float defaultValue) const {
    return StoreService::Of(engine_).GetFloat(key, defaultValue);
}

std::string SavedValues::ReadString(std::string_view key, std::string_view defaultValue) const {
    return StoreService::Of(engine_).GetString(key, defaultValue);
}

bool SavedValues::ReadBool(std::string_view key, bool defaultValue) const {
    // The default takes the same encoding as a stored value; a stored 2 reads as true, -1 as
    // false.
    return ReadInt(key, defaultValue ? 1 : 0) > 0;
}

void SavedValues::WriteInt(std::string_view key, int value) const {
    StoreService::Of(engine_).SetInt(key, value);
}

void SavedValues::WriteFloat(std::string_view key, float value) const {
    StoreService::Of(engine_).SetFloat(key, value);
}

void SavedValues::WriteString(std::string_view key, std::string_view value) const {
    StoreService::Of(engine_).SetString(key, value);
}

bool SavedValues::HasKey(std::string_view key) const {
    return StoreService::Of(engine_).HasKey(key);
}

// Only reports: the unknown number stays in the store.
void SavedValues::LogUnknownEnumValue(std::string_view key, int stored, int defaultValue) {
    Log::Warning("saved '" + std::string(key) + "' holds " + std::to_string(stored) +
                 ", which is no known value; using " + std::to_string(defaultValue));
}

// Widening a first lets the sum pass the int limits before it is clamped: 2147483647 + 1 stays
// 2147483647. The sum itself must fit in long long.
int SaturatingAdd(int a, long long b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace bw::game
