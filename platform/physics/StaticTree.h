#pragma once
// StaticTree: the broadphase of colliders that do not move (no body, transform not written). A grid
// over the ground (x and z), built in one pass over their boxes and never swept against itself: a
// moving box asks it for the static boxes it meets, at a cost that does not grow with their number
// at a given density.
// Colliders that start moving leave it as tombstones; the tree is built again when enough have left
// or joined.
#include "platform/physics/BroadphaseEntry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

class StaticTree {
public:
    using Entry = BroadphaseEntry;

    // Replaces the contents with `entries` (ids unique).
    void Build(std::vector<Entry> entries);
    // The entry of `id` reads as gone from now on.
    void Remove(uint32_t id);
    bool Contains(uint32_t id) const { return id < slot_.size() && slot_[id] != kNone; }
    size_t size() const { return live_; }
    size_t tombstones() const { return entries_.size() - live_; }
    // Advances with every Build: entries copied out of an earlier build may be stale (a removed one
    // is told by Contains).
    uint32_t build() const { return build_; }
    // The live entries, in no particular order.
    template <class F>
    void ForEach(F&& f) const {
        for (const Entry& e : entries_)
            if (Contains(e.id) && &entries_[slot_[e.id]] == &e) f(e);
    }
    void Clear();

    // f(entry) once for every live entry whose box meets [min, max] (touching counts).
    template <class F>
    void Query(const Vector3& min, const Vector3& max, F&& f) const {
        if (entries_.empty()) return;
        if (++query_ == 0) {
            std::fill(seen_.begin(), seen_.end(), 0);
            query_ = 1;
        }
        // The box test comes first and reads the cell's own copy, so entries that miss cost no look
        // anywhere else; only a hit is checked against removal and earlier cells of this query.
        auto visit = [&](const Entry& e) {
            if (!BoxesMeet(e.min, e.max, min, max)) return;
            const uint32_t i = slot_[e.id];
            if (i == kNone || seen_[i] == query_) return;
            seen_[i] = query_;
            f(e);
        };
        for (uint32_t i : big_) visit(entries_[i]);
        const int x0 = CellX(min.x), x1 = CellX(max.x), z0 = CellZ(min.z), z1 = CellZ(max.z);
        if (x1 < 0 || z1 < 0 || x0 >= columns_ || z0 >= rows_) return;
        for (int z = std::max(z0, 0); z <= std::min(z1, rows_ - 1); ++z)
            for (int x = std::max(x0, 0); x <= std::min(x1, columns_ - 1); ++x) {
                const size_t cell = static_cast<size_t>(z) * static_cast<size_t>(columns_) + static_cast<size_t>(x);
                for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) visit(cellEntries_[k]);
            }
    }

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    // A cell index, clamped to [-1, kFar] (NaN reads -1) so that far or broken coordinates stay in range.
    static int Cell(float at) {
        constexpr float kFar = 1 << 24;
        if (!(at >= -1)) return -1;
        return at > kFar ? static_cast<int>(kFar) : FloorToInt(at);
    }
    int CellX(float x) const { return Cell((x - originX_) * inverseCell_); }
    int CellZ(float z) const { return Cell((z - originZ_) * inverseCell_); }

    std::vector<Entry> entries_;
    std::vector<uint32_t> slot_;  // by id: its place in entries_, or kNone
    size_t live_ = 0;
    // A grid over x and z: each cell holds copies of the entries whose boxes reach into it (a query
    // reads a cell in one run of memory); entries that would span too many cells are kept apart
    // (big_, by place in entries_) and tested by every query.
    float originX_ = 0, originZ_ = 0, inverseCell_ = 1;
    int columns_ = 0, rows_ = 0;
    std::vector<uint32_t> cellStart_, big_;
    std::vector<Entry> cellEntries_;
    mutable std::vector<uint32_t> seen_;  // per entry: the last query that reported it
    mutable uint32_t query_ = 0;
    uint32_t build_ = 1;
};

}  // namespace engine
