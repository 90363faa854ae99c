/*
 * Builds the engine's systems for a run and keeps what must outlast the setup calls: the input
 * devices, the drawing surface and a pointer to the services, which the engine owns. Open picks
 * windowed or headless; a window that fails to open drops into the headless path before anything
 * has been added to the engine, so no system goes in twice.
 */
#include "game/app/Backends.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopServices.h"
#include "engine/platform/RecordingServices.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SurfacelessGlContext.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/SdlInputSource.h"
#include "engine/window/Window.h"
#include "game/app/InputWithScript.h"

namespace bw::game {

// Defined here, where InputWithScript and GlSurface are complete types, as their unique_ptrs need
// to delete them.
Backends::~Backends() = default;

ScriptedInput& Backends::Script() const {
    return input_->Script();
}

std::unique_ptr<Backends> Backends::Open(Engine& engine, const CommandLine& commandLine) {
    std::unique_ptr<Backends> backends(new Backends());
    if (commandLine.headless) {
        backends->OpenHeadless(engine, !commandLine.screenshot.empty());
    } else {
        backends->OpenWindow(engine);
    }
    return backends;
}

void Backends::OpenWindow(Engine& engine) {
    std::string error;
    WindowSettings settings;
    std::unique_ptr<Window> window = Window::Open(settings, error);
    if (!window) {
        Log::Warning("no window (" + error + "): running headless");
        // No pictures on this path: only a command line that asks for headless can get the
        // offscreen context.
        OpenHeadless(engine, false);
        return;
    }
    auto& services = engine.AddSystem(std::make_unique<DesktopServices>());
    auto devices = std::make_unique<InputWithScript>(
        std::make_unique<SdlInputSource>(window.get(), [&services] { services.Quit(); }));
    // Input is the first system: a frame's input is settled before anything else runs.
    engine.AddSystem(std::make_unique<Input>(*devices));
    window->Follow(services);
    AudioSystem::Install(engine, AudioOutput::Speakers);
    UiSystem::Of(engine);
    auto renderer = GlRenderer::Create(engine, *window);
    if (renderer) {
        engine.AddSystem(std::move(renderer));
    } else {
        engine.AddSystem(std::make_unique<NullRenderer>());
    }
    // Moving the pointers leaves the objects where they are, so the references handed out above
    // stay good.
    input_ = std::move(devices);
    surface_ = std::move(window);
    services_ = &services;
    realTime_ = true;
}

void Backends::OpenHeadless(Engine& engine, bool wantsPictures) {
    auto script = std::make_unique<InputWithScript>(nullptr);
    engine.AddSystem(std::make_unique<Input>(*script));
    input_ = std::move(script);
    services_ = &engine.AddSystem(std::make_unique<RecordingServices>());
    AudioSystem::Install(engine, AudioOutput::Silent);
    UiSystem::Of(engine);
    if (wantsPictures) {
        std::string error;
        auto context = SurfacelessGlContext::Open(
            {services_->Resolution().width, services_->Resolution().height}, error);
        // Both steps have to succeed; if either fails, the context is released at the end of this
        // block and the run goes on with the NullRenderer below.
        if (auto renderer = context ? GlRenderer::Create(engine, *context) : nullptr) {
            engine.AddSystem(std::move(renderer));
            surface_ = std::move(context);
            return;
        }
        Log::Warning("no offscreen GL (" + error + "): no screenshot can be taken");
    }
    // Nothing will ever show this run's interface: lay it out for presses, draw none of it.
    if (!wantsPictures) UiSystem::Of(engine).SetDrawing(false);
    engine.AddSystem(std::make_unique<NullRenderer>());
}

}  // namespace bw::game
