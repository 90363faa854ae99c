/*
 * Keeps application settings in private fields that derived classes reach through the getters and
 * setters. The setters change memory and nothing else, apart from a warning for bad values, so
 * whatever applies a setting has to read it back from here. The id is fixed at construction, as it
 * has no setter.
 */
#pragma once
// What both forms of the application services share: the settings they store (checked, with bad
// values logged and clamped), the quit flag and the application id.
#include <utility>

#include "engine/platform/AppServices.h"

namespace bw {

class BasicAppServices : public AppServices {
public:
    static constexpr int kMaxVSyncCount = 4;

    // Raises a flag that nothing in this class lowers; stopping is up to whoever polls
    // QuitRequested.
    void Quit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }
    const std::string& ApplicationId() const override { return applicationId_; }

    int TargetFrameRate() const override { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
    int VSyncCount() const override { return vSyncCount_; }
    void SetVSyncCount(int blanksPerFrame) override;

    QualitySettings Quality() const override { return quality_; }
    void SetQuality(const QualitySettings& quality) override;

    ScreenResolution Resolution() const override { return resolution_; }
    bool FullScreen() const override { return fullScreen_; }
    void SetResolution(ScreenResolution resolution, bool fullScreen) override;
    void SetFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }

protected:
    explicit BasicAppServices(std::string applicationId) : applicationId_(std::move(applicationId)) {}

private:
    std::string applicationId_;
    bool quitRequested_ = false;
    int targetFrameRate_ = 60;
    int vSyncCount_ = 1;
    QualitySettings quality_;
    ScreenResolution resolution_;
    bool fullScreen_ = false;
};

}  // namespace bw
