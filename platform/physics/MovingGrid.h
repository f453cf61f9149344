#pragma once
// MovingGrid: the broadphase of the colliders that move. Their boxes lie in a grid over the two axes
// along which they spread most (the ground for a city, the screen plane for 2D), with cells a few
// times the size of a box, and only boxes that share a cell are tested: the cost follows the number
// of boxes and of their near neighbours, however they line up (cars in a lane share an x range,
// which a sweep along x would have to walk). The grid is kept from one step to the next: a box that
// stays within its cells costs a look at its corners, one that crosses into others moves between
// their lists, and the grid is laid again only when boxes come or go or the cells are chosen anew.
// Entries are kept in the order of their ids, so that refreshing them reads the caller's data in
// that order too.
#include "platform/core/SmallVector.h"
#include "platform/physics/BroadphaseEntry.h"

#include <cstdint>
#include <vector>

namespace engine {

class MovingGrid {
public:
    // A box, and what the caller keeps beside it that is read with it every step (for the contact
    // space, the run of statics near a moving collider: ContactSpace::ForEachStaticNear); it moves
    // with the entry as others come and go, and starts empty.
    struct Entry : BroadphaseEntry {
        Vector3 nearMin{0}, nearMax{0};
        uint32_t nearAt = 0, nearCount = 0, nearBuild = 0, nearStep = 0;
        Vector3 freeMin{0}, freeMax{-1};
        bool nearMeets = false;
    };

    // Ids are the caller's; an id removed must not be inserted again before it was dropped (Settle).
    void Insert(const Entry& e);
    void Remove(uint32_t id);
    size_t size() const { return entries_.size(); }
    // Drops the removed entries and puts the inserted ones in the order of ids.
    void Settle();

    // Settles, then lets refresh(entry) set each entry's box and flags, in the order of ids. Each box
    // moves between cells as it is set, while it is at hand, unless the grid will be laid again.
    template <class F>
    void Update(F&& refresh) {
        Settle();
        const bool follow = !changed_ && untilRelayout_ > 1 && ranges_.size() == entries_.size();
        for (uint32_t i = 0; i < entries_.size(); ++i) {
            refresh(entries_[i]);
            if (follow && !changed_) Follow(i);
        }
        followed_ = follow && !changed_;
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
                if (i != big_[k] && (!ranges_[i].big || i > big_[k])) test(a, entries_[i]);
        }
        // A pair that shares several cells is tested in one of them: the cell holding the larger of
        // their low corners.
        for (size_t k = 0; k < crowded_.size();) {
            Cell& cell = cells_[crowded_[k]];
            const size_t n = cell.items.size();
            if (n < 2) {  // left with one box or none since: out of the list
                cell.crowded = false;
                crowded_[k] = crowded_.back();
                crowded_.pop_back();
                continue;
            }
            ++k;
            for (size_t x = 0; x + 1 < n; ++x) {
                const Entry& a = entries_[cell.items[x]];
                for (size_t y = x + 1; y < n; ++y) {
                    const Entry& b = entries_[cell.items[y]];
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
    template <class F>
    void ForEach(F&& f) {
        for (Entry& e : entries_) f(e);
    }

private:
    // A cell that has been in use since the grid was last laid: its place and its boxes (by place in
    // entries_).
    struct Cell {
        int32_t u = 0, v = 0;
        bool used = false;
        bool crowded = false;  // in crowded_
        SmallVector<uint32_t, 4> items;  // a few boxes in the cell's own memory, one look for the search
    };
    // The cells a box reaches into; `big` when too many, and it is tested against every box instead.
    struct Range {
        int32_t u0 = 0, u1 = -1, v0 = 0, v1 = -1;
        bool big = false;
        friend bool operator==(const Range&, const Range&) = default;
        bool Has(int32_t u, int32_t v) const { return u >= u0 && u <= u1 && v >= v0 && v <= v1; }
    };
    void ChooseCells();
    void Layout();
    void LayAgain();
    void ClearCells();
    Range RangeOf(const Entry& e) const;
    // Adds or takes entry `i` to or from the lists of the cells of `r` that are not cells of `other`
    // (a box that moved on changes only the cells it left and reached); false when the table is full.
    bool Place(uint32_t i, const Range& r, const Range& other);
    void Lift(uint32_t i, const Range& r, const Range& other);
    // Moves entry `i` into the cells its box reaches now; marks the grid to be laid again when the
    // box became big or stopped being big, or the table is full.
    void Follow(uint32_t i);
    int32_t CellOf(float at) const;
    // The slot of cell (u, v) in `cells_`, taken for it if it had none; cells_.size() when full.
    uint32_t SlotOf(int32_t u, int32_t v);

    std::vector<Entry> entries_;    // by id
    std::vector<uint8_t> removed_;  // by id
    size_t removedCount_ = 0;
    size_t settled_ = 0;  // entries_ up to here are in order; the rest were inserted since
    bool changed_ = true;  // boxes came or went since the grid was laid (their places moved)
    bool followed_ = false;  // every box was moved into its cells as it was set (Update)
    // The grid: its axes and cell size, each box's cells, and the cells in an open-addressed table
    // (a power of two in size, at most half full).
    int u_ = 0, v_ = 2;
    float inverseCell_ = 1;
    int untilRelayout_ = 0;
    size_t laidFor_ = 0;  // the number of boxes the cells were chosen for
    std::vector<Range> ranges_;
    std::vector<Cell> cells_;
    std::vector<uint32_t> occupied_;  // slots of cells_ in use
    std::vector<uint32_t> crowded_;   // slots whose cells hold two boxes or more (or did: see the pair loop)
    std::vector<uint32_t> big_;
};

}  // namespace engine
