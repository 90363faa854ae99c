#pragma once
// Multicast notifications. Listeners may attach or detach (themselves or others) while the
// notification is being raised: a detached listener is not called again, one attached during a
// raise is first called by the next raise.
#include <functional>
#include <list>
#include <vector>

namespace bw {

template <class... Args>
class Notification {
public:
    using ListenerId = unsigned long;

    /// Attaches a free-standing listener; detach it with the id returned.
    ListenerId Attach(std::function<void(Args...)> fn) { return Add(nullptr, nullptr, std::move(fn)); }

    /// Attaches `owner->method`; the same pair detaches it again.
    template <class T>
    ListenerId Attach(T* owner, void (T::*method)(Args...)) {
        return Add(owner, MethodKey(method), [owner, method](Args... a) { (owner->*method)(a...); });
    }

    void Detach(ListenerId id) {
        for (Entry& e : entries_)
            if (e.id == id) e.fn = nullptr;
        Compact();
    }

    /// Detaches one attachment of `owner->method` (the earliest), as a `-=` would.
    template <class T>
    void Detach(T* owner, void (T::*method)(Args...)) {
        for (Entry& e : entries_)
            if (e.fn && e.owner == owner && e.method == MethodKey(method)) {
                e.fn = nullptr;
                break;
            }
        Compact();
    }

    void DetachAll() {
        for (Entry& e : entries_) e.fn = nullptr;
        Compact();
    }

    bool HasListeners() const {
        for (const Entry& e : entries_)
            if (e.fn) return true;
        return false;
    }

    void Raise(Args... args) {
        ++raising_;
        const size_t count = entries_.size();  // listeners added during the raise wait for the next one
        for (size_t i = 0; i < count; ++i) {
            if (!entries_[i].fn) continue;
            auto fn = entries_[i].fn;  // the listener may detach itself mid-call
            fn(args...);
        }
        --raising_;
        Compact();
    }

private:
    struct Entry {
        ListenerId id;
        const void* owner;
        const void* method;
        std::function<void(Args...)> fn;
    };

    template <class M>
    static const void* MethodKey(M method) {
        // One static per distinct member pointer value gives a stable, comparable key.
        static std::list<std::pair<M, char>> known;  // a list keeps the keys' addresses stable
        for (auto& k : known)
            if (k.first == method) return &k.second;
        known.push_back({method, 0});
        return &known.back().second;
    }

    ListenerId Add(const void* owner, const void* method, std::function<void(Args...)> fn) {
        entries_.push_back({++lastId_, owner, method, std::move(fn)});
        return lastId_;
    }

    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
    }

    std::vector<Entry> entries_;
    ListenerId lastId_ = 0;
    int raising_ = 0;
};

}  // namespace bw
