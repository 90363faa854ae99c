#pragma once
// Which collider pairs touch, step by step: what began, went on or ended since the last step.
// Pairs are kept in order of first contact, so reports come in the same order from run to run, and
// found through a hash keyed by the two colliders, so a step with thousands of contacts costs the
// same per contact as one with a handful.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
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
        bool resting = false;  // kept this step without a scan: no report
        bool gone = false;     // ended by Forget; dropped at the end of the step
    };

    /// Records that `a` and `b` touch in this step (either order); the flag is true on the pair's
    /// first touch of the step. The pointer is good until the next Touch.
    std::pair<Pair*, bool> Touch(Collider& a, Collider& b) {
        auto [at, added] = index_.try_emplace(KeyOf(&a, &b), pairs_.size());
        if (added) pairs_.push_back(Pair{&a, &b});
        Pair& p = pairs_[at->second];
        bool first = !p.touched;
        p.touched = true;
        return {&p, first};
    }

    /// Closes the scan of a step: report(phase, pair) for every pair, the ended ones first. A pair
    /// the scan did not touch but `keepsResting(pair)` holds on stays, unreported, until a scan
    /// touches it again or it ends.
    template <class Report, class KeepsResting>
    void EndStep(Report&& report, KeepsResting&& keepsResting) {
        for (Pair& p : pairs_) {
            if (p.gone || p.touched) continue;
            if (keepsResting(p)) {
                p.touched = p.resting = true;  // kept through the compaction below, then silent
                continue;
            }
            report(ContactPhase::Left, p);
        }
        Compact();
        for (Pair& p : pairs_) {
            if (!p.resting) report(p.isNew ? ContactPhase::Entered : ContactPhase::Staying, p);
            p.touched = p.isNew = p.resting = false;
        }
    }

    template <class Report>
    void EndStep(Report&& report) {
        EndStep(std::forward<Report>(report), [](const Pair&) { return false; });
    }

    /// Ends, with report(Left, pair), every pair of a collider that leaves the world.
    template <class Report>
    void Forget(const Collider& collider, Report&& report) {
        for (Pair& p : pairs_) {
            if (p.gone || (p.a != &collider && p.b != &collider)) continue;
            report(ContactPhase::Left, p);
            p.gone = true;
            index_.erase(KeyOf(p.a, p.b));  // a new pair of the same colliders starts afresh
        }
    }

private:
    using Key = std::pair<const Collider*, const Collider*>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            auto first = reinterpret_cast<std::uintptr_t>(key.first);
            auto second = reinterpret_cast<std::uintptr_t>(key.second);
            return std::hash<std::uintptr_t>{}(first * 0x9E3779B97F4A7C15ull ^ second);
        }
    };
    static Key KeyOf(const Collider* a, const Collider* b) { return a < b ? Key{a, b} : Key{b, a}; }

    // Drops ended and forgotten pairs, keeping the order of the others and their index entries.
    void Compact() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < pairs_.size(); ++i) {
            Pair& p = pairs_[i];
            if (!p.touched || p.gone) {
                if (!p.gone) index_.erase(KeyOf(p.a, p.b));
                continue;
            }
            if (kept != i) {
                index_[KeyOf(p.a, p.b)] = kept;
                pairs_[kept] = std::move(p);
            }
            ++kept;
        }
        pairs_.erase(pairs_.begin() + std::ptrdiff_t(kept), pairs_.end());
    }

    std::vector<Pair> pairs_;
    std::unordered_map<Key, std::size_t, KeyHash> index_;
};

}  // namespace bw
