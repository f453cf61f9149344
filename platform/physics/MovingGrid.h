#pragma once
// MovingGrid: the broadphase of the colliders that move. Each step it lays their boxes into a grid
// over the two axes along which they spread most (the ground for a city, the screen plane for 2D),
// with cells a few times the size of a box, and tests only boxes that share a cell: the cost follows
// the number of boxes and of their near neighbours, however they line up (cars in a lane share an x
// range, which a sweep along x would have to walk).
// Entries are kept in the order of their ids, so that refreshing them reads the caller's data in
// that order too.
#include "platform/physics/BroadphaseEntry.h"

#include <cstdint>
#include <vector>

namespace engine {

class MovingGrid {
public:
    using Entry = BroadphaseEntry;

    // Ids are the caller's; an id removed must not be inserted again before it was dropped (Settle).
    void Insert(const Entry& e);
    void Remove(uint32_t id);
    size_t size() const { return entries_.size(); }
    // Drops the removed entries and puts the inserted ones in the order of ids.
    void Settle();

    // Settles, then lets refresh(entry) set each entry's box and flags, in the order of ids.
    template <class F>
    void Update(F&& refresh) {
        Settle();
        for (Entry& e : entries_) refresh(e);
    }

    // pair(a, b) once for every two boxes that overlap (touching counts) when either one has one of
    // the flags in `interesting`; pairs of boxes without them are skipped before any test.
    template <class F>
    void ForEachOverlap(uint32_t interesting, F&& pair) {
        Settle();
        Layout();
        auto test = [&](const Entry& a, const Entry& b) {
            if (!((a.flags | b.flags) & interesting)) return;
            if (BoxesMeet(a.min, a.max, b.min, b.max)) pair(a, b);
        };
        // Boxes too large for the grid meet every other box (each pair of them once).
        for (size_t k = 0; k < big_.size(); ++k) {
            const Entry& a = entries_[big_[k]];
            for (size_t i = 0; i < entries_.size(); ++i)
                if (i != big_[k] && (!isBig_[i] || i > big_[k])) test(a, entries_[i]);
        }
        // A pair that shares several cells is tested in one of them: the cell holding the larger of
        // their low corners.
        for (size_t bucket = 0; bucket + 1 < bucketStart_.size(); ++bucket) {
            const uint32_t end = bucketStart_[bucket + 1];
            for (uint32_t i = bucketStart_[bucket]; i < end; ++i) {
                const Item& p = items_[i];
                const Entry& a = entries_[p.entry];
                for (uint32_t j = i + 1; j < end; ++j) {
                    const Item& q = items_[j];
                    if (q.u != p.u || q.v != p.v) continue;
                    const Entry& b = entries_[q.entry];
                    if (CellOf(std::max(a.min[u_], b.min[u_])) != p.u || CellOf(std::max(a.min[v_], b.min[v_])) != p.v)
                        continue;
                    test(a, b);
                }
            }
        }
    }

    // Every entry (after Update: with its box of this step), in the order of ids once settled.
    template <class F>
    void ForEach(F&& f) const {
        for (const Entry& e : entries_) f(e);
    }

private:
    struct Item {
        int32_t u = 0, v = 0;  // the cell
        uint32_t entry = 0;
        uint32_t bucket = 0;
    };
    void ChooseCells();
    void Layout();
    int32_t CellOf(float at) const;
    uint32_t BucketOf(int32_t u, int32_t v) const {
        const uint32_t h = static_cast<uint32_t>(u) * 73856093u ^ static_cast<uint32_t>(v) * 19349663u;
        return (h ^ (h >> 15)) & bucketMask_;
    }

    std::vector<Entry> entries_;    // by id
    std::vector<uint8_t> removed_;  // by id
    size_t removedCount_ = 0;
    size_t settled_ = 0;  // entries_ up to here are in order; the rest were inserted since
    // The grid of the last Layout: its axes, cell size, and the entries' cells bucketed by hash.
    int u_ = 0, v_ = 2;
    float inverseCell_ = 1;
    uint32_t bucketMask_ = 15;  // buckets - 1: a power of two at least the number of items
    int untilRelayout_ = 0;
    size_t laidFor_ = 0;       // the number of boxes the cells were chosen for
    std::vector<Item> items_, scratch_;
    std::vector<uint32_t> bucketStart_, fill_, big_;
    std::vector<uint8_t> isBig_;
};

}  // namespace engine
