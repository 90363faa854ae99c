#pragma once
// The behaviours that run each frame, one list per per-frame phase. A behaviour is listed in a
// phase until the phase finds that its type leaves that callback empty, so a phase walks only the
// behaviours with work in it. Every list keeps the order of activation (parents before children);
// a removal leaves a hole, closed by Compact at the end of the frame, so that a list is never
// reordered while a phase walks it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bw {

class Behaviour;

class RunList {
public:
    enum Phase : std::uint8_t { kPhysicsStep, kFrame, kAfterFrame, kPhaseCount };
    static constexpr std::uint8_t Bit(Phase phase) { return std::uint8_t(1u << phase); }

    /// Lists an enabled, active, created behaviour at the end of every phase it may have work in.
    void Add(Behaviour& b);
    /// Takes it out of every phase (disabled, deactivated or destroyed); nothing if not listed.
    void Remove(Behaviour& b);
    /// Takes it out of one phase whose callback its type leaves empty.
    void Leave(Behaviour& b, Phase phase);
    void Compact();

    /// The phase's list; a slot is null once its behaviour has left. Walk it by index: behaviours
    /// added meanwhile go to the end and may move the storage.
    const std::vector<Behaviour*>& Listed(Phase phase) const { return phases_[phase]; }
    size_t Count() const { return count_; }

private:
    std::array<std::vector<Behaviour*>, kPhaseCount> phases_;
    size_t count_ = 0;  // behaviours listed, whether or not any phase still holds them
    bool hasHoles_ = false;
};

}  // namespace bw
