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
        for (uint32_t slot : occupied_) {
            const Cell& cell = cells_[slot];
            if (cell.count < 2) continue;
            for (uint32_t i = cell.head; i != kEnd; i = items_[i].next) {
                const Entry& a = entries_[items_[i].entry];
                for (uint32_t j = items_[i].next; j != kEnd; j = items_[j].next) {
                    const Entry& b = entries_[items_[j].entry];
                    if (CellOf(std::max(a.min[u_], b.min[u_])) != cell.u || CellOf(std::max(a.min[v_], b.min[v_])) != cell.v)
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
    static constexpr uint32_t kEnd = UINT32_MAX;
    // A cell in use: its place, and its items as a list (the latest first).
    struct Cell {
        int32_t u = 0, v = 0;
        uint32_t head = kEnd, count = 0;
    };
    struct Item {
        uint32_t entry = 0;
        uint32_t next = kEnd;  // the cell's next item
    };
    void ChooseCells();
    void Layout();
    int32_t CellOf(float at) const;
    // The slot of cell (u, v) in `cells_`, taken for it if it had none.
    uint32_t SlotOf(int32_t u, int32_t v);

    std::vector<Entry> entries_;    // by id
    std::vector<uint8_t> removed_;  // by id
    size_t removedCount_ = 0;
    size_t settled_ = 0;  // entries_ up to here are in order; the rest were inserted since
    // The grid of the last Layout: its axes and cell size, and the cells in use in an open-addressed
    // table (a power of two in size, at most half full).
    int u_ = 0, v_ = 2;
    float inverseCell_ = 1;
    int untilRelayout_ = 0;
    size_t laidFor_ = 0;  // the number of boxes the cells were chosen for
    std::vector<Cell> cells_;
    std::vector<uint32_t> occupied_;  // slots of cells_ in use
    std::vector<Item> items_;
    std::vector<uint32_t> big_;
    std::vector<uint8_t> isBig_;
};

}  // namespace engine
