/*
 * Keeps the box list ordered by min x between updates. Insert and Remove only record the change;
 * Update then drops the marked ids, refreshes the boxes and calls Sort.
 */
#include "platform/physics/SweepAndPrune.h"

#include <algorithm>

namespace engine {

void SweepAndPrune::Insert(uint32_t id) {
    Entry e;
    e.id = id;
    entries_.push_back(e);
    ++inserted_;
}

void SweepAndPrune::Remove(uint32_t id) {
    if (id >= removed_.size()) removed_.resize(id + 1, 0);
    // Counts an id once, however often it is removed before the next drop.
    if (!removed_[id]) ++removedCount_;
    removed_[id] = 1;
}

void SweepAndPrune::DropRemoved() {
    if (removedCount_ == 0) return;
    std::erase_if(entries_, [&](const Entry& e) { return e.id < removed_.size() && removed_[e.id]; });
    std::fill(removed_.begin(), removed_.end(), 0);
    removedCount_ = 0;
}

void SweepAndPrune::Sort() {
    auto byMinX = [](const Entry& a, const Entry& b) { return a.min.x < b.min.x; };
    // 40 new boxes in a list of 300 get the full sort (320 > 300); in a list of 400 they go by
    // insertion.
    if (inserted_ > 32 && inserted_ * 8 > entries_.size()) {
        std::sort(entries_.begin(), entries_.end(), byMinX);
    } else {
        for (size_t i = 1; i < entries_.size(); ++i) {
            if (!byMinX(entries_[i], entries_[i - 1])) continue;
            Entry e = entries_[i];
            size_t j = i;
            for (; j > 0 && byMinX(e, entries_[j - 1]); --j) entries_[j] = entries_[j - 1];
            entries_[j] = e;
        }
    }
    inserted_ = 0;
}

}  // namespace engine
