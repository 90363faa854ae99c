/*
 * Gives an engine one store, held by a system that either call adds when it is missing.
 */
#include "engine/store/StoreService.h"

#include "engine/store/MemoryStore.h"

namespace bw {

KeyValueStore& StoreService::Of(Engine& engine) {
    StoreService* service = engine.GetSystem<StoreService>();
    if (!service) service = &engine.AddSystem(std::make_unique<StoreService>());
    // Also reached after Install was given null.
    if (!service->store_) service->store_ = std::make_unique<MemoryStore>();
    return *service->store_;
}

void StoreService::Install(Engine& engine, std::unique_ptr<KeyValueStore> store) {
    StoreService* service = engine.GetSystem<StoreService>();
    if (!service) service = &engine.AddSystem(std::make_unique<StoreService>());
    // Destroys the earlier store, so references to it that Of returned end here.
    service->store_ = std::move(store);
}

}  // namespace bw
