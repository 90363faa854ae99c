#pragma once

namespace bw::game {

/// An in-game panel that offers the four level actions (the pause panel).
class IUIPanels {
public:
    virtual ~IUIPanels() = default;
    virtual void OnResume() = 0;
    virtual void OnRestart() = 0;
    virtual void OnHome() = 0;
    virtual void OnNext() = 0;
};

}  // namespace bw::game
