#pragma once
// Values of every stored type, with the edge cases a typed store must keep exactly.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace bw::test {

struct ValueCase {
    const char* name;  // also the key the value is stored under
    StoreValue value;
};

inline const std::vector<ValueCase>& ValueCases() {
    using namespace std::string_literals;
    static const std::vector<ValueCase> cases = {
        {"intZero", 0},
        {"intNegative", -250},
        {"intMax", std::numeric_limits<int>::max()},
        {"intMin", std::numeric_limits<int>::min()},
        {"floatTenth", 0.1f},
        {"floatNegativeZero", -0.0f},
        {"floatSmallestSubnormal", std::numeric_limits<float>::denorm_min()},
        {"floatMax", std::numeric_limits<float>::max()},
        {"floatInfinity", std::numeric_limits<float>::infinity()},
        {"floatWhole", 3.0f},
        {"stringEmpty", ""s},
        {"stringText", "GT stunts"s},
        {"stringDigits", "42"s},
        {"stringUnicode", "Küstenstraße 🚗"s},
        {"stringInnerNul", "a\0b"s},
        {"stringSqlLike", "x'); DELETE FROM entries; --"s},
    };
    return cases;
}

/// Stores `value` through the setter of its type.
inline void SetValue(KeyValueStore& store, std::string_view key, const StoreValue& value) {
    if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

/// The getter of the stored type returns the value exactly (floats bit for bit); the others give their
/// default.
inline void ExpectStored(const KeyValueStore& store, std::string_view key, const StoreValue& value) {
    // Defaults that no case stores, so a default cannot pass for a stored value.
    constexpr int kIntDefault = -17;
    constexpr float kFloatDefault = 2.5f;
    const std::string kStringDefault = "unset";

    EXPECT_TRUE(store.HasKey(key));
    const int* i = std::get_if<int>(&value);
    const float* f = std::get_if<float>(&value);
    const std::string* s = std::get_if<std::string>(&value);
    EXPECT_EQ(store.GetInt(key, kIntDefault), i ? *i : kIntDefault);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(key, kFloatDefault)),
              std::bit_cast<std::uint32_t>(f ? *f : kFloatDefault));
    EXPECT_EQ(store.GetString(key, kStringDefault), s ? *s : kStringDefault);
}

}  // namespace bw::test
