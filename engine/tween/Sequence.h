#pragma once
// The handle of a sequence, made by Tweens::NewSequence(): tweens, nested sequences, callbacks and
// pauses on one timeline, which drives them. Everything goes in before its first frame.
//
//   Tweens::NewSequence()
//       .Append(Tweens::ScaleTo(text, 1.5f, 0.25f))
//       .Join(Tweens::FadeTo(text, 1, 0.25f))
//       .AppendInterval(0.5f)
//       .AppendCallback([&] { ShowNext(); });
#include <functional>
#include <memory>

#include "engine/tween/MotionHandle.h"
#include "engine/tween/SequenceTimeline.h"

namespace bw {

class Sequence : public MotionHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceTimeline> timeline) : MotionHandle(std::move(timeline)) {}

    /// After everything placed so far.
    template <class Item>
    Sequence Append(const MotionHandle<Item>& item) const {
        return EditTimeline([&](SequenceTimeline& t) { t.Append(item.State()); });
    }
    /// At the same time as the item appended last: the two run together.
    template <class Item>
    Sequence Join(const MotionHandle<Item>& item) const {
        return EditTimeline([&](SequenceTimeline& t) { t.Join(item.State()); });
    }
    /// At `atSeconds` from the sequence's start, whatever else is placed there.
    template <class Item>
    Sequence Insert(float atSeconds, const MotionHandle<Item>& item) const {
        return EditTimeline([&](SequenceTimeline& t) { t.Insert(atSeconds, item.State()); });
    }
    /// Runs `callback` when the sequence gets here.
    Sequence AppendCallback(std::function<void()> callback) const {
        return EditTimeline([&](SequenceTimeline& t) { t.AppendCallback(std::move(callback)); });
    }
    /// A pause of `seconds` before whatever is appended next.
    Sequence AppendInterval(float seconds) const {
        return EditTimeline([&](SequenceTimeline& t) { t.AppendInterval(seconds); });
    }

private:
    template <class Change>
    Sequence EditTimeline(Change change) const {
        return Edit([&](Motion& m) { change(static_cast<SequenceTimeline&>(m)); });
    }
};

}  // namespace bw
