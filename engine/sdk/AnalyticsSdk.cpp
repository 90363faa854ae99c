/*
 * Finds or adds the engine's analytics system, points its event log at a file, and answers the
 * readiness check from a worker thread.
 */
#include "engine/sdk/AnalyticsSdk.h"

#include "engine/core/Engine.h"

namespace bw {

AnalyticsSdk& AnalyticsSdk::Of(Engine& engine) {
    if (auto* sdk = engine.GetSystem<AnalyticsSdk>()) return *sdk;
    return engine.AddSystem(std::make_unique<AnalyticsSdk>());
}

void AnalyticsSdk::SetDataFolder(const std::filesystem::path& dataFolder) {
    log_.SetFile(dataFolder.empty() ? std::filesystem::path() : dataFolder / kFileName);
}

void AnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete) {
    // Read on the calling thread, so the worker carries a copy and later changes to the flag do
    // not affect this check.
    const DependencyStatus status =
        dependenciesAvailable_ ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
    thread_.Run([status, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(status);
    });
}

}  // namespace bw
