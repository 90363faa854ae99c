#pragma once
// The backend that feeds raw input: the window's SDL devices, or a script in tests and autoplay.
#include <vector>

#include "engine/input/InputEvent.h"

namespace bw {

class InputSource {
public:
    virtual ~InputSource() = default;
    /// Appends every event that arrived since the last call, oldest first. Called once per frame.
    virtual void PollEvents(std::vector<InputEvent>& events) = 0;
};

}  // namespace bw
