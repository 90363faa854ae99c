/*
 * Queues named method calls against the scaled clock and runs them when due. Schedule checks the
 * name against the owner's type, Run collects what is due and invokes it, and the cancel methods
 * mark entries before erasing them. Entries are shared pointers so that the mark also reaches a
 * batch that Run is working through.
 */
#include "engine/core/TimedCalls.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"

namespace bw {

bool TimedCalls::Schedule(Behaviour& owner, std::string_view method, float delaySeconds,
                          float intervalSeconds) {
    if (owner.Type().methods.find(method) == owner.Type().methods.end()) {
        Log::Error("timed call: " + owner.Type().name + " on '" + owner.object().name +
                   "' has no callable method '" + std::string(method) + "'");
        return false;
    }
    // A negative delay counts as zero, so -1 at time 10 is due at 10.
    auto call = std::make_shared<Call>(Call{&owner, &owner, std::string(method),
                                            clock_.Time() + std::max(0.0f, delaySeconds), intervalSeconds,
                                            nextOrder_++});
    calls_.push_back(std::move(call));
    return true;
}

void TimedCalls::Cancel(const Behaviour& owner, std::string_view method) {
    for (auto& c : calls_)
        if (c->key == &owner && c->method == method) c->cancelled = true;
    std::erase_if(calls_, [](const auto& c) { return c->cancelled; });
}

void TimedCalls::CancelAll(const Behaviour& owner) {
    for (auto& c : calls_)
        if (c->key == &owner) c->cancelled = true;
    std::erase_if(calls_, [](const auto& c) { return c->cancelled; });
}

// An entry whose owner has died can linger until a Run with something due, so the handle is tested
// as well as the key.
bool TimedCalls::IsPending(const Behaviour& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& c) {
        return c->key == &owner && c->method == method && !c->cancelled && c->owner;
    });
}

bool TimedCalls::IsAnyPending(const Behaviour& owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const auto& c) { return c->key == &owner && !c->cancelled && c->owner; });
}

void TimedCalls::Run() {
    const double now = clock_.Time();
    std::vector<std::shared_ptr<Call>> due;
    for (const auto& c : calls_)
        if (c->dueTime <= now) due.push_back(c);
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a->dueTime != b->dueTime ? a->dueTime < b->dueTime : a->order < b->order;
    });
    for (const auto& c : due) {
        Behaviour* owner = c->owner.Get();
        if (c->cancelled || !owner) {
            c->cancelled = true;
            continue;
        }
        if (c->intervalSeconds >= 0) {
            // Counted from the previous due time, not from now, so lateness does not add up: due
            // at 1.0 with interval 0.5 and run at 2.2, it is next due at 1.5.
            c->dueTime += std::max(c->intervalSeconds, 1e-4f);  // a zero interval still waits a frame
        } else {
            c->cancelled = true;  // done: removed below
        }
        // The entry is already updated here, so the method may cancel or reschedule itself. The
        // unchecked lookup relies on Schedule having refused unknown names.
        auto method = owner->Type().methods.find(c->method);
        method->second(*owner);
    }
    std::erase_if(calls_, [](const auto& c) { return c->cancelled || !c->owner; });
}

}  // namespace bw
