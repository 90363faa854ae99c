#pragma once
// The store's null form: same rules as the database, values last as long as the object.
#include <map>

#include "engine/store/KeyValueStore.h"

namespace bw {

/// Keeps values in memory only: for tests, headless tools and as the fallback when no database opens.
class MemoryStore final : public KeyValueStore {
public:
    using Values = std::map<std::string, StoreValue, std::less<>>;
    MemoryStore() = default;
    /// A fallback for a save that cannot be written: starts from `values` (what could be read of it).
    MemoryStore(Values values, std::string whyNotSaved)
        : values_(std::move(values)), whyNotSaved_(std::move(whyNotSaved)) {}

    std::string WhyNotSaved() const override { return whyNotSaved_; }

protected:
    std::optional<StoreValue> Read(std::string_view key) const override;
    void Write(std::string_view key, const StoreValue& value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override { values_.clear(); }

private:
    Values values_;
    std::string whyNotSaved_;
};

}  // namespace bw
