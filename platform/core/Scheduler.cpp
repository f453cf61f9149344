#include "platform/core/Scheduler.h"

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

#include <algorithm>

namespace engine {

void Scheduler::Schedule(Component& c, const OperationInfo& op, double due, double period) {
    entries_.push_back({c.handle(), &op, due, period, nextOrder_++});
}

void Scheduler::Cancel(const Component& c) {
    auto match = [&](const Entry& e) { return e.target->target == &c; };
    std::erase_if(entries_, match);
    for (Entry& e : due_)
        if (match(e)) e.cancelled = true;
}

void Scheduler::Cancel(const Component& c, std::string_view operation) {
    auto match = [&](const Entry& e) { return e.target->target == &c && e.op->name == operation; };
    std::erase_if(entries_, match);
    for (Entry& e : due_)
        if (match(e)) e.cancelled = true;
}

bool Scheduler::IsScheduled(const Component& c) const {
    auto match = [&](const Entry& e) { return !e.cancelled && e.target->target == &c; };
    return std::any_of(entries_.begin(), entries_.end(), match) || std::any_of(due_.begin(), due_.end(), match);
}

bool Scheduler::IsScheduled(const Component& c, std::string_view operation) const {
    auto match = [&](const Entry& e) { return !e.cancelled && e.target->target == &c && e.op->name == operation; };
    return std::any_of(entries_.begin(), entries_.end(), match) || std::any_of(due_.begin(), due_.end(), match);
}

void Scheduler::RunDue(double now) {
    // Take out what is due now; operations scheduled while these run wait for a later frame.
    due_.clear();
    std::erase_if(entries_, [&](Entry& e) {
        if (e.due > now || !e.target->target) return !e.target->target;
        due_.push_back(e);
        return true;
    });
    std::sort(due_.begin(), due_.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // By index: an operation may cancel the ones after it, which marks them in due_.
    for (size_t i = 0; i < due_.size(); ++i) {
        if (due_[i].cancelled) continue;
        due_[i].cancelled = true;
        const Entry e = due_[i];
        auto* c = static_cast<Component*>(e.target->target);
        if (!c) continue;  // destroyed by an earlier operation this frame
        if (e.period > 0) {
            // Rescheduled before it runs, so the operation may cancel itself.
            entries_.push_back({e.target, e.op, e.due + e.period, e.period, e.order});
        }
        World::Current().Guard(c, e.op->name, [&] { e.op->call(*c); });
    }
    due_.clear();
}

}  // namespace engine
