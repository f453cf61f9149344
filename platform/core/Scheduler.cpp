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
    std::erase_if(entries_, [&](const Entry& e) { return e.target->target == &c; });
}

void Scheduler::Cancel(const Component& c, std::string_view operation) {
    std::erase_if(entries_, [&](const Entry& e) { return e.target->target == &c && e.op->name == operation; });
}

bool Scheduler::IsScheduled(const Component& c) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.target->target == &c; });
}

bool Scheduler::IsScheduled(const Component& c, std::string_view operation) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.target->target == &c && e.op->name == operation; });
}

void Scheduler::RunDue(double now) {
    // Take out what is due now; operations scheduled while these run wait for a later frame.
    std::vector<Entry> due;
    std::erase_if(entries_, [&](Entry& e) {
        if (e.due > now || !e.target->target) return !e.target->target;
        due.push_back(e);
        return true;
    });
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Entry& e : due) {
        auto* c = static_cast<Component*>(e.target->target);
        if (!c) continue;  // destroyed by an earlier operation this frame
        if (e.period > 0) {
            // Rescheduled before it runs, so the operation may cancel itself.
            entries_.push_back({e.target, e.op, e.due + e.period, e.period, e.order});
        }
        World::Current().Guard(c, e.op->name, [&] { e.op->call(*c); });
    }
}

}  // namespace engine
