// Delegate, MulticastDelegate and Event (Delegate.h, Event.h).
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace coretest {
namespace {

using namespace engine;
using V = std::vector<std::string>;

// Target whose operations write "name.OperationN" into a list shared by the listeners of a test.
// The list is borrowed and must outlive the listener. Leave needs `event` set beforehand, Invite
// needs both `event` and `other`; neither checks for null.
class Listener : public Object {
public:
    explicit Listener(std::string name, V* calls) : name(std::move(name)), calls(calls) {}
    std::string DisplayName() const override { return name; }
    void A(int n) { calls->push_back(name + ".A" + std::to_string(n)); }
    void B(int n) { calls->push_back(name + ".B" + std::to_string(n)); }
    // Unsubscribes itself from `event` when called.
    void Leave(int n) {
        calls->push_back(name + ".Leave" + std::to_string(n));
        event->Unsubscribe({this, &Listener::Leave});
    }
    // Subscribes `other` when called.
    void Invite(int n) {
        calls->push_back(name + ".Invite" + std::to_string(n));
        event->Subscribe({other, &Listener::A});
    }
    std::string name;
    V* calls;
    Event<int>* event = nullptr;
    Listener* other = nullptr;
};

using D = Delegate<void(int)>;

TEST(DelegateTest, EqualWhenTargetAndOperationAreEqual) {
    V calls;
    Listener x("x", &calls), y("y", &calls);
    EXPECT_TRUE(D(&x, &Listener::A) == D(&x, &Listener::A));
    EXPECT_FALSE(D(&x, &Listener::A) == D(&x, &Listener::B));
    EXPECT_FALSE(D(&x, &Listener::A) == D(&y, &Listener::A));

    // A plain function has no target or operation to compare, so equality has to come from the
    // delegate having been copied from the same one.
    const D f = D::FromFunction([&](int n) { calls.push_back("f" + std::to_string(n)); });
    const D copy = f;
    EXPECT_TRUE(f == copy);
    EXPECT_FALSE(f == D::FromFunction([](int) {})) << "plain functions match only their copies";
    EXPECT_FALSE(f == D(&x, &Listener::A));
    EXPECT_FALSE(D());
    f(1);
    D(&y, &Listener::B)(2);
    EXPECT_EQ(calls, (V{"f1", "y.B2"}));
}

TEST(DelegateTest, CallingADestroyedTargetThrowsButEqualityRemains) {
    V calls;
    auto x = std::make_unique<Listener>("x", &calls);
    // The delegate gets only a raw pointer and does not keep the listener alive. After the reset
    // it must notice by itself that the target is gone.
    Listener* raw = x.get();
    const D d(raw, &Listener::A);
    x.reset();
    EXPECT_EQ(d.target(), nullptr);
    EXPECT_THROW(d(1), MissingReferenceError);
    EXPECT_TRUE(d == d);
    // The throw comes before the operation is entered, so nothing was written.
    EXPECT_TRUE(calls.empty());
}

TEST(DelegateTest, MulticastAddsTwiceAndRemovesTheLastEqualOne) {
    V calls;
    Listener x("x", &calls), y("y", &calls);
    MulticastDelegate<void(int)> chain;
    chain += D(&x, &Listener::A);
    chain += D(&y, &Listener::A);
    chain += D(&x, &Listener::A);
    chain += D(&y, &Listener::B);
    chain(1);
    EXPECT_EQ(calls, (V{"x.A1", "y.A1", "x.A1", "y.B1"}));

    calls.clear();
    chain -= D(&x, &Listener::A);  // a fresh delegate finds the later of the two
    chain -= D(&x, &Listener::B);  // not in the chain: nothing happens
    // The order tells which entry went. From x.A, y.A, x.A, y.B the later x.A is dropped, leaving
    // x.A, y.A, y.B; dropping the first would have called y.A before x.A.
    chain(2);
    EXPECT_EQ(calls, (V{"x.A2", "y.A2", "y.B2"}));
    chain -= D(&x, &Listener::A);
    // The remaining x.A is gone too, which leaves y.A and y.B.
    EXPECT_EQ(chain.size(), 2u);
}

TEST(EventTest, RaiseWalksASnapshot) {
    V calls;
    Event<int> event;
    Listener leaver("l", &calls), inviter("i", &calls), guest("g", &calls);
    leaver.event = inviter.event = &event;
    inviter.other = &guest;
    // Leave stands first on purpose: it removes itself while the raise is walking, and Invite
    // behind it must still be called.
    event += D(&leaver, &Listener::Leave);
    event += D(&inviter, &Listener::Invite);

    event.Raise(1);
    EXPECT_EQ(calls, (V{"l.Leave1", "i.Invite1"})) << "the guest joins during this raise and is not called in it";
    calls.clear();
    // The list is now Invite, guest. This raise calls both, and Invite adds the guest once more,
    // which makes three entries.
    event.Raise(2);
    EXPECT_EQ(calls, (V{"i.Invite2", "g.A2"}));
    EXPECT_EQ(event.size(), 3u);  // the inviter added the guest twice

    // Each removal takes out one entry, and the guest is in the list twice, so it has to be
    // removed twice.
    event -= D(&guest, &Listener::A);
    event -= D(&guest, &Listener::A);
    event -= D(&inviter, &Listener::Invite);
    EXPECT_TRUE(event.empty());
}

TEST(EventTest, ConcurrentSubscribersLoseNothing) {
    Event<int> event;
    std::atomic<int> sum{0};
    constexpr int kThreads = 8, kEach = 100;
    std::vector<std::vector<D>> made(kThreads);
    // The delegates are made ahead and kept, because the second half can only unsubscribe a
    // function delegate through a copy of the one that was subscribed.
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kEach; ++i) made[t].push_back(D::FromFunction([&sum](int n) { sum += n; }));

    // A start gate: the threads spin until it opens, so that their subscriptions overlap instead
    // of running one thread after another.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (const D& d : made[t]) event.Subscribe(d);
        });
    // The main thread raises with 0 while the others subscribe. That adds nothing to the sum,
    // however many raises fit in, so the later raise with 1 counts each subscriber exactly once: 8
    // * 100 = 800.
    go = true;
    while (event.size() < static_cast<size_t>(kThreads * kEach)) event.Raise(0);  // raising meanwhile is safe
    for (auto& th : threads) th.join();
    EXPECT_EQ(event.size(), static_cast<size_t>(kThreads * kEach));
    event.Raise(1);
    EXPECT_EQ(sum, kThreads * kEach);

    // Half the threads leave again while the others join a second time.
    threads.clear();
    go = false;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            // Odd threads remove their 100 delegates and even threads add theirs again, so 400 go
            // and 400 come and the size is 800 as before.
            for (const D& d : made[t]) t % 2 ? event.Unsubscribe(d) : event.Subscribe(d);
        });
    go = true;
    for (auto& th : threads) th.join();
    EXPECT_EQ(event.size(), static_cast<size_t>(kThreads * kEach));
    // The sum still holds 800 from the earlier raise. After the reset, the 400 delegates of the
    // even threads are called twice each, which gives 800 again.
    sum = 0;
    event.Raise(1);
    EXPECT_EQ(sum, kThreads * kEach);
}

}  // namespace
}  // namespace coretest
