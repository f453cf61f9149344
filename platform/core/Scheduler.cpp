#include "platform/core/Scheduler.h"

#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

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

namespace {
// Due times as unsigned integers that sort as the times do (-0 as +0).
uint64_t SortBits(double due) {
    if (due == 0) due = 0;
    const auto bits = std::bit_cast<uint64_t>(due);
    return bits >> 63 ? ~bits : bits | uint64_t{1} << 63;
}
// From this many due operations on, a radix sort beats comparing.
constexpr size_t kRadixFrom = 256;
}  // namespace

void Scheduler::RunDue(double now) {
    // Take out what is due now, and drop what belongs to destroyed components; the rest keeps its
    // order. Operations scheduled while these run wait for a later frame.
    due_.clear();
    keys_.clear();
    bool inOrder = true;  // taken out in the order they were scheduled
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.target->target) continue;
        if (e.due <= now) {
            if (!due_.empty() && e.order < due_.back().order) inOrder = false;
            keys_.push_back({SortBits(e.due), static_cast<uint32_t>(due_.size())});
            due_.push_back(std::move(e));
        } else {
            if (kept != i) entries_[kept] = std::move(e);
            ++kept;
        }
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());

    // Running order: earliest due first, then in the order scheduled (no two entries share an order).
    auto earlier = [&](const Key& a, const Key& b) {
        return a.due != b.due ? a.due < b.due : due_[a.at].order < due_[b.at].order;
    };
    if (!std::is_sorted(keys_.begin(), keys_.end(), earlier)) {
        if (inOrder && keys_.size() >= kRadixFrom)
            RadixSortKeys();  // stable, so equal times keep the order scheduled
        else
            std::sort(keys_.begin(), keys_.end(), earlier);
    }

    // By index: an operation may cancel the ones after it, which marks them in due_, or clear it all.
    for (size_t i = 0; i < keys_.size(); ++i) {
        Entry& e = due_[keys_[i].at];
        if (e.cancelled) continue;
        e.cancelled = true;
        auto* c = static_cast<Component*>(e.target->target);
        if (!c) continue;  // destroyed by an earlier operation this frame
        const OperationInfo* op = e.op;
        if (e.period > 0) {
            // Rescheduled before it runs, so the operation may cancel itself.
            entries_.push_back({e.target, op, e.due + e.period, e.period, e.order});
        }
        // Nothing of e is used once the operation runs.
        World::Current().Guard(c, op->name, [&] { op->call(*c); });
    }
    due_.clear();
    keys_.clear();
}

// Least significant byte first, each pass stable; a byte that all keys share needs no pass.
void Scheduler::RadixSortKeys() {
    const size_t n = keys_.size();
    spareKeys_.resize(n);
    uint32_t counts[8][256] = {};
    for (const Key& k : keys_)
        for (int b = 0; b < 8; ++b) ++counts[b][(k.due >> (8 * b)) & 0xff];
    for (int b = 0; b < 8; ++b) {
        uint32_t* count = counts[b];
        if (count[(keys_[0].due >> (8 * b)) & 0xff] == n) continue;
        uint32_t start = 0;
        for (uint32_t& c : std::span(count, 256)) start += std::exchange(c, start);
        for (const Key& k : keys_) spareKeys_[count[(k.due >> (8 * b)) & 0xff]++] = k;
        keys_.swap(spareKeys_);
    }
}

}  // namespace engine
