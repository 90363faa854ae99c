#pragma once
// Holds the engine's key/value store so game code can reach it through the engine. Until the runner
// installs the saved-state database, the store is an in-memory one (headless tools, tests).
#include <memory>

#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"

namespace bw {

class StoreService final : public EngineSystem {
public:
    /// The engine's store; an in-memory store is installed on first use when none was.
    static KeyValueStore& Of(Engine& engine);
    /// Installs `store` as the engine's store, replacing any earlier one.
    static void Install(Engine& engine, std::unique_ptr<KeyValueStore> store);

private:
    std::unique_ptr<KeyValueStore> store_;
};

}  // namespace bw
