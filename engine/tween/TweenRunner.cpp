/*
 * Holds the motions and moves each one that plays on its own, once per Animate. Play stamps a
 * motion with the current frame and appends it; Animate passes over fresh stamps, advances the
 * others and finally erases what ended or joined a sequence. StopAll stops motions but leaves them
 * in the list, so indices stay valid while callbacks run.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace bw {
namespace {

bool PlaysOnItsOwn(const Motion& m) {
    return !m.InSequence() && m.IsPlaying();
}

}  // namespace

TweenRunner& TweenRunner::Of(Engine& engine) {
    if (auto* runner = engine.GetSystem<TweenRunner>()) return *runner;
    return engine.AddSystem(std::make_unique<TweenRunner>(engine.clock()));
}

void TweenRunner::Play(std::shared_ptr<Motion> motion) {
    motion->createdFrame = clock_.FrameCount();
    motions_.push_back(std::move(motion));
}

template <class Target>
int TweenRunner::StopAll(const Target& target, bool jumpToEnd) {
    const size_t count = motions_.size();
    int stopped = 0;
    for (size_t i = 0; i < count; ++i) {
        Motion* m = motions_[i].get();  // the vector may grow in a callback; the motion stays put
        if (!PlaysOnItsOwn(*m) || !m->BelongsTo(target)) continue;
        m->Stop(jumpToEnd);
        ++stopped;
    }
    return stopped;
}

int TweenRunner::StopAllOf(const SceneObject& object, bool jumpToEnd) {
    return StopAll(object, jumpToEnd);
}
int TweenRunner::StopAllOf(const Behaviour& behaviour, bool jumpToEnd) {
    return StopAll(behaviour, jumpToEnd);
}

size_t TweenRunner::PlayingCount() const {
    return size_t(
        std::count_if(motions_.begin(), motions_.end(), [](const auto& m) { return PlaysOnItsOwn(*m); }));
}

void TweenRunner::Animate(const Clock& clock) {
    const long frame = clock.FrameCount();
    const size_t count = motions_.size();  // tweens started meanwhile first move next frame
    for (size_t i = 0; i < count; ++i) {
        Motion* m = motions_[i].get();
        // A motion played in frame 7 is passed over by the Animate of frame 7 and first moves in
        // frame 8.
        if (!PlaysOnItsOwn(*m) || m->createdFrame >= frame) continue;
        if (!m->TargetsAlive()) {
            m->Drop();
            continue;
        }
        m->Advance(m->settings().unscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
    }
    // Erasing waits for the end of the walk: earlier it would shift the indices and could free a
    // motion whose callback is still running.
    std::erase_if(motions_, [](const auto& m) { return !PlaysOnItsOwn(*m); });
}

}  // namespace bw
