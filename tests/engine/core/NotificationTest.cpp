/*
 * Checks a notification's list of listeners: the order of calls, detaching by owner and method or
 * by id, passing of arguments, and changes to the list while it is being raised.
 */
#include <gtest/gtest.h>

#include "engine/core/Notification.h"

namespace bw::test {
namespace {

struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void Heard() { calls->push_back(name); }
};

TEST(Notification, RaisesInAttachOrderAndDetachesByOwnerAndMethod) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    Notification<> n;
    EXPECT_FALSE(n.HasListeners());
    n.Attach(&a, &Listener::Heard);
    n.Attach(&b, &Listener::Heard);
    n.Raise();
    // Both listeners share the method, so the owner decides which one goes: a, b from the first
    // raise, then b alone.
    n.Detach(&a, &Listener::Heard);
    n.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
    n.DetachAll();
    EXPECT_FALSE(n.HasListeners());
}

TEST(Notification, CarriesArguments) {
    Notification<int, const std::string&> n;
    int sum = 0;
    // 3 plus the 4 characters of "four" gives 7.
    n.Attach([&](int v, const std::string& s) { sum += v + int(s.size()); });
    n.Raise(3, "four");
    EXPECT_EQ(sum, 7);
}

TEST(Notification, ListenersMayDetachThemselvesAndOthersMidRaise) {
    Notification<> n;
    std::vector<int> calls;
    // Declared before the first listener, which captures it by reference and reads it during the
    // raise, when it holds the real id.
    Notification<>::ListenerId second = 0;
    Notification<>::ListenerId first = n.Attach([&] {
        calls.push_back(1);
        n.Detach(first);                        // itself
        n.Detach(second);                       // a later one: not called in this raise
        n.Attach([&] { calls.push_back(4); });  // first heard by the next raise
    });
    second = n.Attach([&] { calls.push_back(2); });
    n.Attach([&] { calls.push_back(3); });
    n.Raise();
    n.Raise();
    // The first raise gives 1 and 3, the second 3 and 4.
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3, 4}));
}

}  // namespace
}  // namespace bw::test
