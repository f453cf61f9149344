#include "platform/physics/MovingGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int32_t kMaxCellSpan = 4;      // cells per axis a box may reach into before it counts as big
constexpr float kFar = 1 << 24;      // cell indices are clamped to ±kFar, so far or broken boxes stay in range
constexpr size_t kMinSlots = 16;
constexpr double kCellPerBox = 5;  // a cell's side, in mean box sizes
constexpr int kRelayout = 32;       // steps between looks at how the boxes spread
}  // namespace

void MovingGrid::Insert(const Entry& e) { entries_.push_back(e); }

void MovingGrid::Remove(uint32_t id) {
    if (id >= removed_.size()) removed_.resize(id + 1, 0);
    if (!removed_[id]) ++removedCount_;
    removed_[id] = 1;
}

void MovingGrid::Settle() {
    auto byId = [](const Entry& a, const Entry& b) { return a.id < b.id; };
    if (settled_ < entries_.size()) {
        const auto tail = entries_.begin() + static_cast<std::ptrdiff_t>(settled_);
        std::sort(tail, entries_.end(), byId);
        std::inplace_merge(entries_.begin(), tail, entries_.end(), byId);
    }
    if (removedCount_ > 0) {
        std::erase_if(entries_, [&](const Entry& e) { return e.id < removed_.size() && removed_[e.id]; });
        std::fill(removed_.begin(), removed_.end(), 0);
        removedCount_ = 0;
        changed_ = true;
    }
    if (settled_ != entries_.size()) changed_ = true;
    settled_ = entries_.size();
}

int32_t MovingGrid::CellOf(float at) const {
    const float x = at * inverseCell_;
    if (!(x >= -kFar)) return static_cast<int32_t>(-kFar);  // NaN too
    if (x > kFar) return static_cast<int32_t>(kFar);
    return FloorToInt(x);
}

// The axes along which the boxes' centres spread most, and cells a few times their mean size; the
// grid is laid again when either changed (a cell size within a quarter of the last is kept).
void MovingGrid::ChooseCells() {
    Vector3 low(INFINITY), high(-INFINITY);
    double reach = 0;
    for (const Entry& e : entries_) {
        const Vector3 centre = (e.min + e.max) * 0.5f;
        low = glm::min(low, centre);
        high = glm::max(high, centre);
    }
    const Vector3 spread = high - low;
    int axes[3] = {0, 1, 2};
    std::stable_sort(axes, axes + 3, [&](int a, int b) { return spread[a] > spread[b]; });
    const int u = std::min(axes[0], axes[1]), v = std::max(axes[0], axes[1]);
    for (const Entry& e : entries_) reach += std::max(e.max[u] - e.min[u], e.max[v] - e.min[v]);
    const double cell = kCellPerBox * reach / static_cast<double>(entries_.size());
    const float inverse = cell > 1e-6 && std::isfinite(cell) ? static_cast<float>(1 / cell) : 1.f;
    if (u != u_ || v != v_ || !(inverse < inverseCell_ * 1.25f && inverse > inverseCell_ * 0.8f)) {
        u_ = u;
        v_ = v;
        inverseCell_ = inverse;
        changed_ = true;
    }
    untilRelayout_ = kRelayout;
    laidFor_ = entries_.size();
}

MovingGrid::Range MovingGrid::RangeOf(const Entry& e) const {
    Range r{CellOf(e.min[u_]), CellOf(e.max[u_]), CellOf(e.min[v_]), CellOf(e.max[v_])};
    r.big = r.u1 - r.u0 >= kMaxCellSpan || r.v1 - r.v0 >= kMaxCellSpan;
    return r;
}

uint32_t MovingGrid::SlotOf(int32_t u, int32_t v) {
    const uint32_t mask = static_cast<uint32_t>(cells_.size() - 1);
    uint32_t h = static_cast<uint32_t>(u) * 73856093u ^ static_cast<uint32_t>(v) * 19349663u;
    for (h = (h ^ (h >> 15)) & mask;; h = (h + 1) & mask) {
        Cell& cell = cells_[h];
        if (!cell.used) {
            if (2 * (occupied_.size() + 1) > cells_.size()) return static_cast<uint32_t>(cells_.size());
            cell.used = true;
            cell.u = u;
            cell.v = v;
            occupied_.push_back(h);
            return h;
        }
        if (cell.u == u && cell.v == v) return h;
    }
}

bool MovingGrid::Place(uint32_t i, const Range& r, const Range& other) {
    for (int32_t v = r.v0; v <= r.v1; ++v)
        for (int32_t u = r.u0; u <= r.u1; ++u) {
            if (other.Has(u, v)) continue;
            const uint32_t slot = SlotOf(u, v);
            if (slot == cells_.size()) return false;
            Cell& cell = cells_[slot];
            cell.items.push_back(i);
            if (cell.items.size() == 2 && !cell.crowded) {
                cell.crowded = true;
                crowded_.push_back(slot);
            }
        }
    return true;
}

void MovingGrid::Lift(uint32_t i, const Range& r, const Range& other) {
    for (int32_t v = r.v0; v <= r.v1; ++v)
        for (int32_t u = r.u0; u <= r.u1; ++u) {
            if (other.Has(u, v)) continue;
            auto& items = cells_[SlotOf(u, v)].items;
            *std::find(items.begin(), items.end(), i) = items.back();
            items.erase(items.end() - 1);
        }
}

void MovingGrid::ClearCells() {
    for (uint32_t slot : occupied_) {
        Cell& cell = cells_[slot];
        cell.used = cell.crowded = false;
        cell.items.clear();
    }
    occupied_.clear();
    crowded_.clear();
    big_.clear();
}

// Every box placed from nothing, in a table made for them (larger while it fills past half).
void MovingGrid::LayAgain() {
    size_t slots = kMinSlots;
    while (slots < 4 * entries_.size()) slots *= 2;  // the cells they reach into, twice over
    for (;;) {
        ClearCells();
        if (cells_.size() < slots) cells_ = std::vector<Cell>(slots);
        ranges_.resize(entries_.size());
        bool fits = true;
        for (uint32_t i = 0; i < entries_.size() && fits; ++i) {
            ranges_[i] = RangeOf(entries_[i]);
            if (ranges_[i].big) {
                big_.push_back(i);
            } else {
                fits = Place(i, ranges_[i], Range{});
            }
        }
        if (fits) break;
        slots = cells_.size() * 2;
    }
    changed_ = false;
}

// The grid for this step's boxes: those that cross into other cells move between their lists.
void MovingGrid::Layout() {
    if (entries_.size() < 2) {
        changed_ = true;
        ClearCells();
        return;
    }
    if (--untilRelayout_ <= 0 || entries_.size() * 4 < laidFor_ * 3 || entries_.size() * 3 > laidFor_ * 4) ChooseCells();
    if (!changed_ && !followed_)
        for (uint32_t i = 0; i < entries_.size() && !changed_; ++i) Follow(i);
    followed_ = false;
    if (changed_) LayAgain();
}

void MovingGrid::Follow(uint32_t i) {
    // Most boxes stay within their cells: told by comparing against the cells' edges, without
    // working out the cells again.
    const Entry& e = entries_[i];
    const Range& was = ranges_[i];
    auto within = [&](float at, int32_t cell) {
        const float x = at * inverseCell_;
        return x >= static_cast<float>(cell) && x < static_cast<float>(cell) + 1;
    };
    if (within(e.min[u_], was.u0) && within(e.max[u_], was.u1) && within(e.min[v_], was.v0) && within(e.max[v_], was.v1))
        return;
    const Range r = RangeOf(e);
    if (r == was) return;
    if (r.big || ranges_[i].big) {  // into or out of the boxes tested against all: rare
        changed_ = true;
        return;
    }
    Lift(i, was, r);
    if (!Place(i, r, was)) changed_ = true;
    ranges_[i] = r;
}

}  // namespace engine
