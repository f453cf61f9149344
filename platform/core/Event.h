#pragma once
// Event<Args...>: a listener list in the manner of a C# event. Subscribe and Unsubscribe replace
// the whole list with an atomic compare-and-swap, so they are safe from any thread and while the
// event is being raised; Raise walks the snapshot it took at the start, so a listener added or
// removed by a listener takes effect from the next Raise. Unsubscribe removes the last equal
// delegate. An exception from a listener ends the Raise and reaches the caller's containment.
#include "platform/core/Delegate.h"

#include <atomic>
#include <memory>
#include <vector>

namespace engine {

template <class... A>
class Event {
public:
    using Listener = Delegate<void(A...)>;
    using List = std::vector<Listener>;

    Event() : list_(std::make_shared<const List>()) {}

    void Subscribe(const Listener& l) {
        Replace([&](List& list) { list.push_back(l); });
    }
    void Unsubscribe(const Listener& l) {
        Replace([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (*it == l) {
                    list.erase(std::next(it).base());
                    return;
                }
        });
    }
    Event& operator+=(const Listener& l) { Subscribe(l); return *this; }
    Event& operator-=(const Listener& l) { Unsubscribe(l); return *this; }

    void Raise(A... args) const {
        const std::shared_ptr<const List> snapshot = list_.load();
        for (const Listener& l : *snapshot) l(args...);
    }
    size_t size() const { return list_.load()->size(); }
    bool empty() const { return size() == 0; }
    void Clear() { list_.store(std::make_shared<const List>()); }

private:
    template <class Edit>
    void Replace(Edit edit) {
        std::shared_ptr<const List> old = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(*old);
            edit(*next);
            if (list_.compare_exchange_weak(old, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }
    std::atomic<std::shared_ptr<const List>> list_;
};

}  // namespace engine
