#pragma once
// The input of a run: the window's devices (none headless) and, after them, a script whose events
// the computer player writes, so its presses and drags take the same path as a player's.
#include <memory>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/ScriptedInput.h"

namespace bw::game {

class InputWithScript final : public InputSource {
public:
    explicit InputWithScript(std::unique_ptr<InputSource> devices) : devices_(std::move(devices)) {}

    ScriptedInput& Script() { return script_; }
    void PollEvents(std::vector<InputEvent>& events) override {
        if (devices_) devices_->PollEvents(events);
        script_.PollEvents(events);
    }

private:
    std::unique_ptr<InputSource> devices_;
    ScriptedInput script_;
};

}  // namespace bw::game
