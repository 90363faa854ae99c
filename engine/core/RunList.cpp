#include "engine/core/RunList.h"

#include "engine/core/Behaviour.h"

namespace bw {

void RunList::Add(Behaviour& b) {
    if (b.listed_) return;
    b.listed_ = true;
    ++count_;
    for (std::uint8_t p = 0; p < kPhaseCount; ++p) {
        // Once it has had its first frame, a phase it is known to leave empty has nothing for it;
        // before that the two start-up phases still owe it its OnFirstFrame.
        const bool needsStart = !b.started_ && p != kAfterFrame;
        if ((b.idlePhases_ & Bit(Phase(p))) && !needsStart) continue;
        b.runSlots_[p] = int(phases_[p].size());
        phases_[p].push_back(&b);
    }
}

void RunList::Remove(Behaviour& b) {
    if (!b.listed_) return;
    b.listed_ = false;
    --count_;
    for (std::uint8_t p = 0; p < kPhaseCount; ++p) Leave(b, Phase(p));
}

void RunList::Leave(Behaviour& b, Phase phase) {
    int& slot = b.runSlots_[phase];
    if (slot < 0) return;
    phases_[phase][slot] = nullptr;
    slot = -1;
    hasHoles_ = true;
}

void RunList::Compact() {
    if (!hasHoles_) return;
    for (std::uint8_t p = 0; p < kPhaseCount; ++p) {
        auto& listed = phases_[p];
        size_t kept = 0;
        for (Behaviour* b : listed) {
            if (!b) continue;
            b->runSlots_[p] = int(kept);
            listed[kept++] = b;
        }
        listed.resize(kept);
    }
    hasHoles_ = false;
}

}  // namespace bw
