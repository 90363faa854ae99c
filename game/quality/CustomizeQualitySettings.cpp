/*
 * Reads the device's memory and screen size once and applies one of three quality tiers. Each tier
 * edits a copy of the current settings and writes it back, so the settings it doesn't name keep
 * their values.
 */
#include "game/quality/CustomizeQualitySettings.h"

#include "engine/core/Engine.h"
#include "engine/platform/AppServices.h"

namespace bw::game {

void CustomizeQualitySettings::OnFirstFrame() {
    AppServices* services = engine().GetSystem<AppServices>();
    if (!services) return;
    deviceMermorySize = services->DeviceMemoryMegabytes();
    width = services->Resolution().width;
    height = services->Resolution().height;
    QualitySettings quality = services->Quality();
    // This tier leaves shadows and the target frame rate as they were.
    if (deviceMermorySize >= kHighMemoryMegabytes) {
        quality.textureLimit = 0;
        services->SetQuality(quality);
        services->SetVSyncCount(1);
        return;
    }
    quality.shadows = false;
    if (deviceMermorySize > kLowMemoryMegabytes) {
        quality.textureLimit = 1;
        services->SetQuality(quality);
        services->SetVSyncCount(2);
        services->SetTargetFrameRate(60);
        return;
    }
    quality.textureLimit = 2;
    services->SetQuality(quality);
    services->SetVSyncCount(1);
    services->SetTargetFrameRate(60);
    // Both sides must be larger: a 1280x480 screen keeps its resolution.
    if (width > 800 && height > 480) services->SetResolution({800, 480}, true);
}

}  // namespace bw::game
