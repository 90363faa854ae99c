/*
 * Keeps one analytics service per engine, created on first request, and points its event log at a
 * file.
 */
#include "engine/sdk/EngineAnalytics.h"

#include <memory>

#include "engine/core/Engine.h"

namespace bw {

EngineAnalytics& EngineAnalytics::Of(Engine& engine) {
    if (auto* service = engine.GetSystem<EngineAnalytics>()) return *service;
    return engine.AddSystem(std::make_unique<EngineAnalytics>());
}

void EngineAnalytics::SetDataFolder(const std::filesystem::path& dataFolder) {
    // The empty path is passed on because the log drops events without one.
    log_.SetFile(dataFolder.empty() ? std::filesystem::path() : dataFolder / kFileName);
}

}  // namespace bw
