/*
 * Turns seconds on a motion's own clock into a loop number and a position in that loop, running
 * callbacks on the way. Advance, Seek and a jumping Stop all go through SeekTo, which waits out
 * the delay, calls Begin once, walks up to the new loop and shows it through ShowLoopAt. Callbacks
 * can re-enter and end the motion, so the walk checks for that between loops.
 */
#include "engine/tween/Motion.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace bw {
// An item asks its sequence, because its own end is not final: a rewinding sequence plays it
// again. A sequence already destroyed counts as not playing.
bool Motion::IsPlaying() const {
    if (inSequence_) {
        auto sequence = sequence_.lock();
        return sequence && sequence->IsPlaying();
    }
    return !Ended();
}

bool Motion::IsWithin(const Motion& outer) const {
    if (this == &outer) return true;
    for (auto sequence = sequence_.lock(); sequence; sequence = sequence->sequence_.lock())
        if (sequence.get() == &outer) return true;
    return false;
}

void Motion::SetDelaySeconds(float seconds) {
    // The negated test also catches NaN.
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        Log::Warning("tween: a delay of " + std::to_string(seconds) +
                     " s is not a delay; it starts without one");
        seconds = 0;
    }
    settings_.delaySeconds = seconds;
}

void Motion::SetLoops(int count, LoopMode mode) {
    if (count == 0 || count < -1) {
        Log::Warning("tween: a loop count of " + std::to_string(count) +
                     " plays once (-1 loops without end)");
        count = 1;
    }
    settings_.loopCount = count;
    settings_.loopMode = mode;
}

double Motion::SpanSeconds() const {
    if (settings_.loopCount < 0) return std::numeric_limits<double>::infinity();
    return settings_.delaySeconds + PassSeconds() * settings_.loopCount;
}

void Motion::Stop(bool jumpToEnd) {
    if (inSequence_) {
        Log::Warning("tween: a tween inside a sequence stops with its sequence; stop the sequence instead");
        return;
    }
    if (Ended()) return;
    // This must come before stopped_ is set, since SeekTo does nothing on a stopped motion.
    if (jumpToEnd) SeekTo(playheadSeconds_, true);
    stopped_ = true;
}

void Motion::AdoptInto(const std::shared_ptr<Motion>& sequence) {
    inSequence_ = true;
    sequence_ = sequence;
}

void Motion::SeekTo(double seconds, bool toEnd) {
    if (stopped_) return;
    playheadSeconds_ = seconds;
    if (seconds < settings_.delaySeconds && !toEnd) {
        if (begun_) {  // a sequence took it back before its start
            loop_ = 0;
            done_ = false;
            ShowLoopAt(0, 0);
        }
        return;
    }
    const double pass = PassSeconds();
    if (!begun_) {
        begun_ = true;
        if (pass <= 0 && settings_.loopCount < 0) {
            Log::Warning("tween: an endless loop of no length plays once");
            settings_.loopCount = 1;
        }
        Begin();
        if (Ended()) return;
    }

    // Callbacks may stop or finish this motion (re-entering here): after each, check and leave.
    const double active = seconds - settings_.delaySeconds;
    const bool endless = settings_.loopCount < 0;
    const bool ends =
        toEnd || pass <= 0 || (!endless && active >= pass * settings_.loopCount - kToleranceSeconds);
    // A sequence keeps seeking an item past its end; leaving here keeps onDone from running again.
    if (ends && done_) return;  // already showing its end
    int loop;
    double at;
    if (ends) {
        // An endless ping-pong on its way back moves on one loop, say 3 to 4, so it finishes at
        // the end value and not at the start.
        const bool onTheWayBack = settings_.loopMode == LoopMode::PingPong && loop_ % 2 == 1;
        loop = endless ? loop_ + (onTheWayBack ? 1 : 0) : settings_.loopCount - 1;
        at = pass;
    } else {
        // With a 0.5 s delay and 2 s passes, second 5 is 4.5 s active: loop 2, 0.5 s in.
        loop = int(std::floor(active / pass));
        at = active - loop * pass;
    }
    // Cleared first, or a finished item played again would look ended at the checks below.
    done_ = false;
    // A long step still shows the end of each pass it skips and runs onPassDone for it.
    for (; loop_ < loop; ++loop_) {
        ShowLoopAt(loop_, pass);
        if (Ended()) return;
        if (settings_.onPassDone) {
            auto passed = settings_.onPassDone;
            passed();
            if (Ended()) return;
        }
        if (settings_.loopMode == LoopMode::Restart) Rewind();
        if (Ended()) return;
    }
    loop_ = loop;  // a ping-pong sequence may have played it backwards
    ShowLoopAt(loop, at);
    if (Ended()) return;

    done_ = ends;
    if (settings_.onStep && !toEnd) {  // a jump to the end is no step: only the completion runs
        auto step = settings_.onStep;  // the callback may replace itself
        step();
    }
    if (!ends) return;
    if (settings_.onDone) {
        auto finished = settings_.onDone;
        finished();
    }
}

void Motion::ShowLoopAt(int loop, double seconds) {
    const bool backwards = settings_.loopMode == LoopMode::PingPong && loop % 2 == 1;
    ShowAt(backwards ? PassSeconds() - seconds : seconds);
}

}  // namespace bw
