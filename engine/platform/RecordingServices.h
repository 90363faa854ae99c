#pragma once
// The headless application services: every call is recorded for tests to read, nothing reaches
// the system, and the machine-dependent answers are set by the test.
#include <vector>

#include "engine/platform/BasicAppServices.h"

namespace bw {

struct ServiceCall {
    std::string operation;  // e.g. "OpenAddress", "Quit", "SetQuality"
    std::string argument;   // the arguments as text, as passed (before any clamping); empty for Quit
    bool refused = false;   // OpenAddress only: the AddressPolicy turned the address down

    bool operator==(const ServiceCall&) const = default;
};

class RecordingServices final : public BasicAppServices {
public:
    explicit RecordingServices(std::string applicationId = std::string(kDefaultApplicationId))
        : BasicAppServices(std::move(applicationId)) {}

    /// Every call to Quit, OpenAddress and the setters, oldest first.
    const std::vector<ServiceCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    void SetReachabilityAnswer(NetworkReachability reachability) { reachability_ = reachability; }
    /// Values below 1 are taken as 1, as a real device always reports some memory.
    void SetDeviceMemoryAnswer(int megabytes) { deviceMemoryMegabytes_ = megabytes < 1 ? 1 : megabytes; }

    void OpenAddress(std::string_view address) override;
    void Quit() override;
    NetworkReachability Reachability() const override { return reachability_; }
    int DeviceMemoryMegabytes() const override { return deviceMemoryMegabytes_; }

    void SetTargetFrameRate(int framesPerSecond) override;
    void SetVSyncCount(int blanksPerFrame) override;
    void SetQuality(const QualitySettings& quality) override;
    void SetResolution(ScreenResolution resolution, bool fullScreen) override;
    void SetFullScreen(bool fullScreen) override;

private:
    std::vector<ServiceCall> calls_;
    NetworkReachability reachability_ = NetworkReachability::ViaLocalArea;
    int deviceMemoryMegabytes_ = 4096;
};

}  // namespace bw
