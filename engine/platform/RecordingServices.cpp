/*
 * Notes each call as text, then passes it to the base class, so the getters answer from the stored
 * settings. The note comes first and holds the caller's own values: a vertical-sync count of 9 is
 * noted as 9 while the getter then answers 4. OpenAddress stops at the note, so no program is
 * started.
 */
#include "engine/platform/RecordingServices.h"

#include "engine/platform/AddressPolicy.h"

namespace bw {
namespace {

std::string BoolText(bool value) {
    return value ? "true" : "false";
}

}  // namespace

void RecordingServices::OpenAddress(std::string_view address) {
    // A refused address is recorded as well, so a test can tell a refusal from a call that was not
    // made.
    const bool openable = IsOpenableAddress(address);
    calls_.push_back({"OpenAddress", std::string(address), !openable});
}

void RecordingServices::Quit() {
    calls_.push_back({"Quit", "", false});
    // The class name is needed: a plain Quit() would come back to this override without end.
    BasicAppServices::Quit();
}

void RecordingServices::SetTargetFrameRate(int framesPerSecond) {
    calls_.push_back({"SetTargetFrameRate", std::to_string(framesPerSecond), false});
    BasicAppServices::SetTargetFrameRate(framesPerSecond);
}

void RecordingServices::SetVSyncCount(int blanksPerFrame) {
    calls_.push_back({"SetVSyncCount", std::to_string(blanksPerFrame), false});
    BasicAppServices::SetVSyncCount(blanksPerFrame);
}

void RecordingServices::SetQuality(const QualitySettings& quality) {
    calls_.push_back(
        {"SetQuality",
         "textureLimit=" + std::to_string(quality.textureLimit) + " shadows=" + BoolText(quality.shadows),
         false});
    BasicAppServices::SetQuality(quality);
}

void RecordingServices::SetResolution(ScreenResolution resolution, bool fullScreen) {
    calls_.push_back({"SetResolution",
                      std::to_string(resolution.width) + "x" + std::to_string(resolution.height) +
                          " fullScreen=" + BoolText(fullScreen),
                      false});
    BasicAppServices::SetResolution(resolution, fullScreen);
}

void RecordingServices::SetFullScreen(bool fullScreen) {
    calls_.push_back({"SetFullScreen", BoolText(fullScreen), false});
    BasicAppServices::SetFullScreen(fullScreen);
}

}  // namespace bw
