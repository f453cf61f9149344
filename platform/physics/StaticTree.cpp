/*
 * Lays boxes out in a uniform grid over x and z for Query to walk. Build takes over the entries,
 * maps each id to its place, picks a cell size and fills the cells in two passes, counting and
 * then copying; boxes that span too many cells go to big_ instead. Remove only blanks the id's
 * slot, so copies in the cells stay until the next Build or Clear, and Query skips them through
 * that slot.
 */
#include "platform/physics/StaticTree.h"

namespace engine {
namespace {
constexpr int kMaxSpan = 4;  // cells per side an entry may reach into before it counts as big
}  // namespace

void StaticTree::Clear() {
    entries_.clear();
    slot_.clear();
    live_ = 0;
    columns_ = rows_ = 0;
    cellStart_.clear();
    cellEntries_.clear();
    big_.clear();
    seen_.clear();
    ++build_;
}

void StaticTree::Build(std::vector<Entry> entries) {
    ++build_;
    entries_ = std::move(entries);
    std::fill(slot_.begin(), slot_.end(), kNone);
    live_ = entries_.size();
    cellStart_.clear();
    cellEntries_.clear();
    big_.clear();
    // Query raises query_ before comparing, so these zero stamps do not match and the first query
    // runs as 1.
    seen_.assign(entries_.size(), 0);
    query_ = 0;
    columns_ = rows_ = 0;
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        const uint32_t id = entries_[i].id;
        if (id >= slot_.size()) slot_.resize(id + 1, kNone);
        slot_[id] = i;
    }
    if (entries_.empty()) return;

    // The cell: twice the mean footprint of an entry, so most reach into one to four cells; larger
    // where the grid would hold many more cells than entries.
    float lowX = entries_[0].min.x, lowZ = entries_[0].min.z, highX = entries_[0].max.x, highZ = entries_[0].max.z;
    double footprint = 0;
    for (const Entry& e : entries_) {
        lowX = std::min(lowX, e.min.x);
        lowZ = std::min(lowZ, e.min.z);
        highX = std::max(highX, e.max.x);
        highZ = std::max(highZ, e.max.z);
        footprint += std::max(e.max.x - e.min.x, e.max.z - e.min.z);
    }
    float cell = std::max(0.5f, static_cast<float>(2 * footprint / static_cast<double>(entries_.size())));
    const double limit = 4.0 * static_cast<double>(entries_.size()) + 1024;
    // With 100 entries the limit is 1424 cells; a grid of 5696 is four times that, so the cell
    // side doubles, plus 1% to help the rounded counts get under the limit.
    for (;;) {
        const double cells = (std::floor((highX - lowX) / cell) + 1) * (std::floor((highZ - lowZ) / cell) + 1);
        if (cells <= limit) break;
        cell *= static_cast<float>(std::sqrt(cells / limit)) * 1.01f;
    }
    originX_ = lowX;
    originZ_ = lowZ;
    inverseCell_ = 1 / cell;
    columns_ = CellX(highX) + 1;
    rows_ = CellZ(highZ) + 1;

    const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    cellStart_.assign(cells + 1, 0);
    auto forCells = [&](const Entry& e, auto&& f) {
        for (int z = CellZ(e.min.z); z <= CellZ(e.max.z); ++z)
            for (int x = CellX(e.min.x); x <= CellX(e.max.x); ++x)
                f(static_cast<size_t>(z) * static_cast<size_t>(columns_) + static_cast<size_t>(x));
    };
    auto isBig = [&](const Entry& e) {
        return CellX(e.max.x) - CellX(e.min.x) >= kMaxSpan || CellZ(e.max.z) - CellZ(e.min.z) >= kMaxSpan;
    };
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        if (isBig(entries_[i])) {
            big_.push_back(i);
            continue;
        }
        forCells(entries_[i], [&](size_t c) { ++cellStart_[c + 1]; });
    }
    // Counts were stored one place to the right, so the running sum turns them into starts: counts
    // 2, 0, 3 become 0, 2, 2, 5.
    for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    cellEntries_.resize(cellStart_[cells]);
    std::vector<uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    // Must pick the same entries and cells as the counting pass, or fill would run past a cell's
    // range.
    for (uint32_t i = 0; i < entries_.size(); ++i)
        if (!isBig(entries_[i])) forCells(entries_[i], [&](size_t c) { cellEntries_[fill[c]++] = entries_[i]; });
}

void StaticTree::Remove(uint32_t id) {
    // A second removal of the same id stops here, so live_ drops only once for it.
    if (!Contains(id)) return;
    slot_[id] = kNone;
    --live_;
}

}  // namespace engine
