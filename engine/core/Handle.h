#pragma once
// Handles reach scene objects and behaviours across frames and scene loads: once the target is
// destroyed, the handle reads as empty instead of dangling.
#include <memory>

namespace bw {

/// Shared by everything a handle can point at: a token that dies with the object.
class LifeToken {
public:
    LifeToken() : token_(std::make_shared<char>(0)) {}
    LifeToken(const LifeToken&) : LifeToken() {}              // a copy is a new life
    LifeToken& operator=(const LifeToken&) { return *this; }  // keeps its own life
    std::weak_ptr<char> Watch() const { return token_; }
    void End() { token_.reset(); }
    bool Alive() const { return token_ != nullptr; }

private:
    std::shared_ptr<char> token_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) life_ = target->Life().Watch();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : target_(other.Get()), life_(other.Watch()) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { *this = Handle(); }
    std::weak_ptr<char> Watch() const { return life_; }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace bw
