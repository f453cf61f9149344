#pragma once
// SweepAndPrune: the broadphase. Boxes stay sorted by their min x from one step to the next; each
// step refreshes them, restores the order by insertion (things move little between steps, so that is
// close to linear; a large batch of new boxes is sorted in full), then sweeps along x and tests y and
// z only for boxes whose x ranges meet.
#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class SweepAndPrune {
public:
    struct Entry {
        Vector3 min{0}, max{0};
        uint32_t id = 0;
        uint32_t flags = 0;
    };

    // Ids are the caller's; an id removed must not be inserted again before the next Update.
    void Insert(uint32_t id);
    void Remove(uint32_t id);
    size_t size() const { return entries_.size(); }

    // Drops removed ids, lets refresh(entry) set each entry's box and flags, and sorts again.
    template <class F>
    void Update(F&& refresh) {
        DropRemoved();
        for (Entry& e : entries_) refresh(e);
        Sort();
    }

    // pair(a, b) for every two boxes that overlap (touching counts) when either one has one of the
    // flags in `interesting`; pairs of boxes without them are skipped before any test.
    template <class F>
    void ForEachOverlap(uint32_t interesting, F&& pair) const {
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            const Entry& a = entries_[i];
            const bool aInteresting = (a.flags & interesting) != 0;
            for (size_t j = i + 1; j < n; ++j) {
                const Entry& b = entries_[j];
                if (b.min.x > a.max.x) break;
                if (!aInteresting && !(b.flags & interesting)) continue;
                if (a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z && b.min.z <= a.max.z) pair(a, b);
            }
        }
    }

    // Every entry (after Update: with its box of this step), in x order.
    template <class F>
    void ForEach(F&& f) const {
        for (const Entry& e : entries_) f(e);
    }

private:
    void DropRemoved();
    void Sort();

    std::vector<Entry> entries_;  // by min x after each Update
    std::vector<uint8_t> removed_;  // by id
    size_t removedCount_ = 0;
    size_t inserted_ = 0;  // since the last sort
};

}  // namespace engine
