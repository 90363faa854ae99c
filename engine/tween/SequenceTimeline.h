#pragma once
// A sequence's own state: items (tweens, nested sequences, callbacks) placed on one timeline and
// driven by it. Items go in before it starts playing; they no longer play on their own.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Motion.h"

namespace bw {

class SequenceTimeline final : public Motion {
public:
    /// At the end of everything placed so far. Returns false (logged) if the item cannot join.
    bool Append(const std::shared_ptr<Motion>& item);
    /// At the same time as the item appended last.
    bool Join(const std::shared_ptr<Motion>& item);
    bool Insert(double atSeconds, const std::shared_ptr<Motion>& item);
    void AppendCallback(std::function<void()> callback);
    void AppendInterval(double seconds);

    bool TargetsAlive() const override;
    bool BelongsTo(const SceneObject& object) const override;
    bool BelongsTo(const Behaviour& behaviour) const override;

protected:
    double PassSeconds() const override { return lengthSeconds_; }
    void Begin() override;
    void ShowAt(double seconds) override;
    void Rewind() override;

private:
    struct Item {
        std::shared_ptr<Motion> motion;  // or else
        std::function<void()> callback;
        double startSeconds;
        bool fired = false;  // the callback ran since the timeline last went back before it
    };
    bool Place(const std::shared_ptr<Motion>& item, double startSeconds);
    bool AcceptsItems() const;

    std::vector<Item> items_;  // sorted by start once it begins
    double lengthSeconds_ = 0;
    double lastAppendSeconds_ = 0;
    double shownSeconds_ = 0;  // the pass position shown last
};

}  // namespace bw
