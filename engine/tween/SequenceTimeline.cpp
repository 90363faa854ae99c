/*
 * Places motions and callbacks on one timeline, then drives them from its own clock. Append, Join
 * and Insert all go through Place, which vets the item, adopts it and stretches the length. Once
 * begun, the items are sorted by start and the list stays fixed, so ShowAt can walk it forwards or
 * backwards, seeking each motion to its local time. The position shown last decides the direction.
 */
#include "engine/tween/SequenceTimeline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace bw {

bool SequenceTimeline::AcceptsItems() const {
    if (HasBegun()) Log::Error("sequence: items go in before it starts playing; this one is left out");
    return !HasBegun();
}

bool SequenceTimeline::Place(const std::shared_ptr<Motion>& item, double startSeconds) {
    if (!AcceptsItems()) return false;
    // InSequence is tested before IsPlaying, because an adopted item's IsPlaying answers for its
    // sequence.
    const char* refusal = nullptr;
    if (!item) {
        refusal = "an empty tween";
    } else if (IsWithin(*item)) {
        refusal = "a sequence into itself";
    } else if (item->InSequence()) {
        refusal = "a tween that is in a sequence already";
    } else if (item->HasBegun() || !item->IsPlaying()) {
        refusal = "a tween that has played on its own";
    }
    if (refusal) {
        Log::Error(std::string("sequence: cannot take ") + refusal);
        return false;
    }
    // An infinite span would push the length, and so the next Append, to infinity.
    if (!std::isfinite(item->SpanSeconds())) {
        Log::Warning("sequence: an endless loop inside a sequence plays once");
        item->SetLoops(1, item->settings().loopMode);
    }
    // The timeline must be held by a shared_ptr here. It owns its items while they point back
    // weakly, so no ownership cycle forms.
    item->AdoptInto(shared_from_this());
    items_.push_back({item, nullptr, startSeconds});
    // The span is read once, so an item's delay and loops must be set before it is placed. In a 2
    // s timeline, a 1 s item at 0.5 s leaves the length alone; at 1.5 s it makes it 2.5 s.
    lengthSeconds_ = std::max(lengthSeconds_, startSeconds + item->SpanSeconds());
    return true;
}

bool SequenceTimeline::Append(const std::shared_ptr<Motion>& item) {
    // Read before Place, which moves the end.
    const double at = lengthSeconds_;
    if (!Place(item, at)) return false;
    lastAppendSeconds_ = at;
    return true;
}

bool SequenceTimeline::Join(const std::shared_ptr<Motion>& item) {
    return Place(item, lastAppendSeconds_);
}

bool SequenceTimeline::Insert(double atSeconds, const std::shared_ptr<Motion>& item) {
    if (!(atSeconds >= 0) || !std::isfinite(atSeconds)) {
        Log::Warning("sequence: insert at " + std::to_string(atSeconds) + " s goes in at 0 s");
        atSeconds = 0;
    }
    return Place(item, atSeconds);
}

void SequenceTimeline::AppendCallback(std::function<void()> callback) {
    if (!AcceptsItems()) return;
    lastAppendSeconds_ = lengthSeconds_;
    items_.push_back({nullptr, std::move(callback), lengthSeconds_});
}

void SequenceTimeline::AppendInterval(double seconds) {
    if (!AcceptsItems()) return;
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        Log::Warning("sequence: an interval of " + std::to_string(seconds) + " s is left out");
        return;
    }
    // Only the end moves: after a 1 s item at 0 s and a 0.5 s interval, Join still starts at 0 s
    // and Append at 1.5 s.
    lengthSeconds_ += seconds;
}

bool SequenceTimeline::TargetsAlive() const {
    return std::all_of(items_.begin(), items_.end(),
                       [](const Item& i) { return !i.motion || i.motion->TargetsAlive(); });
}

bool SequenceTimeline::BelongsTo(const SceneObject& object) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const Item& i) { return i.motion && i.motion->BelongsTo(object); });
}

bool SequenceTimeline::BelongsTo(const Behaviour& behaviour) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const Item& i) { return i.motion && i.motion->BelongsTo(behaviour); });
}

void SequenceTimeline::Begin() {
    // The stable sort keeps items with equal starts in the order they were placed.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.startSeconds < b.startSeconds; });
}

void SequenceTimeline::ShowAt(double seconds) {
    // Items are never added once it plays, so the walk is safe; callbacks may still stop or finish
    // this sequence (re-entering here), after which the walk ends.
    if (seconds >= shownSeconds_) {
        for (Item& item : items_) {
            const bool reached = seconds + kToleranceSeconds >= item.startSeconds;
            if (item.callback) {
                if (reached && !item.fired) {
                    // Marked before the call, so a callback that re-enters this walk does not run
                    // twice.
                    item.fired = true;
                    auto callback = item.callback;
                    callback();
                }
            } else if (reached || item.motion->HasBegun()) {
                item.motion->Seek(seconds - item.startSeconds);
            }
            if (Ended()) return;
        }
    } else {  // played backwards by ping-pong: values retrace, callbacks wait for the way forward
        // Walked last to first, so where two items drive the same value, the earlier one has the
        // last word.
        for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
            if (item->callback) {
                if (seconds < item->startSeconds) item->fired = false;
            } else if (item->motion->HasBegun()) {
                item->motion->Seek(seconds - item->startSeconds);
            }
            if (Ended()) return;
        }
    }
    shownSeconds_ = seconds;
}

void SequenceTimeline::Rewind() {
    ShowAt(0);
    // Going back to 0 does not re-arm callbacks placed at exactly 0 s, so all are cleared here.
    for (Item& item : items_) item.fired = false;
}

}  // namespace bw
