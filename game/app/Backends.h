#pragma once
// The devices one run of the game uses, added to the engine as systems in frame order: input
// first, then the application services, sound, the UI and, last, the renderer that draws what the
// UI filled. A window with speakers when there is a display; headless stand-ins otherwise, with an
// offscreen GL context when a screenshot is asked for.
#include <memory>

#include "game/app/CommandLine.h"

namespace bw {
class AppServices;
class Engine;
class GlSurface;
class ScriptedInput;
}  // namespace bw

namespace bw::game {

class InputWithScript;

class Backends {
public:
    /// Opens the devices for `commandLine`; a window that cannot open falls back to headless (logged).
    static std::unique_ptr<Backends> Open(Engine& engine, const CommandLine& commandLine);
    ~Backends();

    AppServices& Services() const { return *services_; }
    /// False when the run drives its clock by exact steps (headless, or a window that could not open).
    bool RealTime() const { return realTime_; }
    /// Events written here reach the game after the devices' own, as a player's would.
    ScriptedInput& Script() const;

private:
    Backends() = default;
    void OpenWindow(Engine& engine);
    void OpenHeadless(Engine& engine, bool wantsPictures);

    std::unique_ptr<InputWithScript> input_;
    std::unique_ptr<GlSurface> surface_;  // the window or the offscreen context the renderer draws into
    AppServices* services_ = nullptr;
    bool realTime_ = false;
};

}  // namespace bw::game
