#pragma once
// The persistent key/value store the game saves its progress in: one typed value per key.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace bw {

/// A stored value: an integer, a float or a text, exactly as it was set.
using StoreValue = std::variant<int, float, std::string>;

/// Saved state behind a small interface, so the game runs on a database file or, headless, in memory.
/// Keys are arbitrary text and are never trimmed: " survUnlockLvl" and "survUnlockLvl" are two keys.
/// Reading a key with another type than it holds gives the default, as an absent key does.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    /// Stores the value under `key`, replacing whatever value and type the key had.
    void SetInt(std::string_view key, int value) { Write(key, StoreValue{value}); }
    /// Floats read back bit for bit; NaN is refused with a warning and leaves the key as it was.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value) {
        Write(key, StoreValue{std::string(value)});
    }

    /// The key's value, or `defaultValue` when the key is absent or holds another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    bool HasKey(std::string_view key) const { return Read(key).has_value(); }
    /// Removes the key; an absent key is left alone.
    void DeleteKey(std::string_view key) { Erase(key); }
    /// Removes every key.
    void DeleteAll() { EraseAll(); }

    /// Empty while values reach the disk; otherwise why they last only until the game closes, in words
    /// fit for the player.
    virtual std::string WhyNotSaved() const { return {}; }

protected:
    // A backend that can lose part of a group of writes (a database on disk) makes the writes
    // between these two calls one commit; see StoreTransaction. Nested groups join the outermost.
    virtual void BeginWrites() {}
    virtual void CommitWrites() {}

    // Backends keep values; the typed rules above are shared, so every backend behaves the same.
    virtual std::optional<StoreValue> Read(std::string_view key) const = 0;
    virtual void Write(std::string_view key, const StoreValue& value) = 0;
    virtual void Erase(std::string_view key) = 0;
    virtual void EraseAll() = 0;

private:
    friend class StoreTransaction;
    int transactionDepth_ = 0;
};

}  // namespace bw
