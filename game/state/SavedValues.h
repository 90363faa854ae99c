#pragma once
// The encodings every saved record shares: ints and floats as themselves, strings as text, bools as
// the integers 1 and 0 (true when greater than 0), enumerations as their integer value.
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace bw::game {

class SavedValues {
public:
    /// Reaches the engine's store on every access, so a store installed later is the one written.
    explicit SavedValues(Engine& engine) : engine_(engine) {}

    int ReadInt(std::string_view key, int defaultValue) const;
    float ReadFloat(std::string_view key, float defaultValue) const;
    std::string ReadString(std::string_view key, std::string_view defaultValue) const;
    bool ReadBool(std::string_view key, bool defaultValue) const;
    /// An integer outside 0..lastValue is not a value of the enumeration: logged, the default is used.
    template <class E>
    E ReadEnum(std::string_view key, E defaultValue, E lastValue) const {
        const int stored = ReadInt(key, static_cast<int>(defaultValue));
        if (stored >= 0 && stored <= static_cast<int>(lastValue)) return static_cast<E>(stored);
        LogUnknownEnumValue(key, stored, static_cast<int>(defaultValue));
        return defaultValue;
    }

    void WriteInt(std::string_view key, int value) const;
    void WriteFloat(std::string_view key, float value) const;
    void WriteString(std::string_view key, std::string_view value) const;
    void WriteBool(std::string_view key, bool value) const { WriteInt(key, value ? 1 : 0); }
    template <class E>
    void WriteEnum(std::string_view key, E value) const {
        WriteInt(key, static_cast<int>(value));
    }

    bool HasKey(std::string_view key) const;

private:
    static void LogUnknownEnumValue(std::string_view key, int stored, int defaultValue);

    Engine& engine_;
};

/// a + b held to the int range, so a counter at its limit stays there instead of wrapping.
int SaturatingAdd(int a, long long b);

}  // namespace bw::game
