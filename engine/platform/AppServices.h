#pragma once
// Application services the game asks of the platform: opening addresses, quitting, the network,
// the application's identity, frame pacing, quality and screen settings, device memory.
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/QualitySettings.h"

namespace bw {

inline constexpr std::string_view kDefaultApplicationId = "com.breakwater.game";

struct ScreenResolution {
    int width = 1280;  // pixels
    int height = 720;  // pixels

    constexpr bool operator==(const ScreenResolution&) const = default;
};

/// Owned by the engine as a system, so game code reaches it with engine.GetSystem<AppServices>().
class AppServices : public EngineSystem {
public:
    ~AppServices() override = default;

    /// Opens a web or app-store address with the system's handler, without waiting. An address the
    /// AddressPolicy refuses is logged as a warning and nothing happens.
    virtual void OpenAddress(std::string_view address) = 0;
    /// Asks the frame loop to stop after the current frame.
    virtual void Quit() = 0;
    /// Read by the frame loop once per frame.
    virtual bool QuitRequested() const = 0;

    virtual NetworkReachability Reachability() const = 0;
    /// The store identifier of this application, e.g. "com.breakwater.game".
    virtual const std::string& ApplicationId() const = 0;

    /// Frames per second the frame loop paces to; 0 or less: no cap of our own.
    virtual int TargetFrameRate() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    /// Vertical blanks per frame: 0 off, 1 every blank, up to 4.
    virtual int VSyncCount() const = 0;
    virtual void SetVSyncCount(int blanksPerFrame) = 0;

    virtual QualitySettings Quality() const = 0;
    virtual void SetQuality(const QualitySettings& quality) = 0;

    /// Stored here; the window layer applies them.
    virtual ScreenResolution Resolution() const = 0;
    virtual bool FullScreen() const = 0;
    virtual void SetResolution(ScreenResolution resolution, bool fullScreen) = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;

    /// Total memory of the device in megabytes; always positive.
    virtual int DeviceMemoryMegabytes() const = 0;
};

}  // namespace bw
