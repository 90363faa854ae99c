#pragma once
// Which collider pairs touch, step by step: what began, went on or ended since the last step.
// Few pairs touch at a time in this game, so a list in order of first contact does, and it keeps
// the order of reports the same from run to run.
#include <utility>
#include <vector>

namespace bw {

class Collider;

enum class ContactPhase { Entered, Staying, Left };

template <class Info>
class PairTracker {
public:
    struct Pair {
        Collider* a;
        Collider* b;
        Info info{};
        bool touched = false;  // seen in the step being scanned
        bool isNew = true;     // first seen in the step being scanned
    };

    /// Records that `a` and `b` touch in this step (either order); the flag is true on the pair's
    /// first touch of the step. The pointer is good until the next Touch.
    std::pair<Pair*, bool> Touch(Collider& a, Collider& b) {
        for (Pair& p : pairs_) {
            if ((p.a == &a && p.b == &b) || (p.a == &b && p.b == &a)) {
                bool first = !p.touched;
                p.touched = true;
                return {&p, first};
            }
        }
        pairs_.push_back(Pair{&a, &b});
        pairs_.back().touched = true;
        return {&pairs_.back(), true};
    }

    /// Closes the scan of a step: report(phase, pair) for every pair, the ended ones first.
    template <class Report>
    void EndStep(Report&& report) {
        for (const Pair& p : pairs_)
            if (!p.touched) report(ContactPhase::Left, p);
        std::erase_if(pairs_, [](const Pair& p) { return !p.touched; });
        for (Pair& p : pairs_) {
            report(p.isNew ? ContactPhase::Entered : ContactPhase::Staying, p);
            p.touched = p.isNew = false;
        }
    }

    /// Ends, with report(Left, pair), every pair of a collider that leaves the world.
    template <class Report>
    void Forget(const Collider& collider, Report&& report) {
        auto involves = [&collider](const Pair& p) { return p.a == &collider || p.b == &collider; };
        for (const Pair& p : pairs_)
            if (involves(p)) report(ContactPhase::Left, p);
        std::erase_if(pairs_, involves);
    }

private:
    std::vector<Pair> pairs_;
};

}  // namespace bw
