#pragma once
// The store's null form: same rules as the database, values last as long as the object.
#include <map>

#include "engine/store/KeyValueStore.h"

namespace bw {

/// Keeps values in memory only: for tests, headless tools and as the fallback when no database opens.
class MemoryStore final : public KeyValueStore {
protected:
    std::optional<StoreValue> Read(std::string_view key) const override;
    void Write(std::string_view key, const StoreValue& value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override { values_.clear(); }

private:
    std::map<std::string, StoreValue, std::less<>> values_;
};

}  // namespace bw
