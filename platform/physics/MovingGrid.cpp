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
    }
    settled_ = entries_.size();
}

int32_t MovingGrid::CellOf(float at) const {
    const float x = at * inverseCell_;
    if (!(x >= -kFar)) return static_cast<int32_t>(-kFar);  // NaN too
    if (x > kFar) return static_cast<int32_t>(kFar);
    return FloorToInt(x);
}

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
    u_ = std::min(axes[0], axes[1]);
    v_ = std::max(axes[0], axes[1]);
    for (const Entry& e : entries_) reach += std::max(e.max[u_] - e.min[u_], e.max[v_] - e.min[v_]);
    const double cell = kCellPerBox * reach / static_cast<double>(entries_.size());
    inverseCell_ = cell > 1e-6 && std::isfinite(cell) ? static_cast<float>(1 / cell) : 1.f;

    size_t slots = kMinSlots;
    while (slots < 4 * entries_.size()) slots *= 2;  // the cells they reach into, twice over
    if (slots > cells_.size()) {
        for (uint32_t slot : occupied_) cells_[slot] = Cell{};
        occupied_.clear();
        cells_.assign(slots, Cell{});
    }
    untilRelayout_ = kRelayout;
    laidFor_ = entries_.size();
}

uint32_t MovingGrid::SlotOf(int32_t u, int32_t v) {
    const uint32_t mask = static_cast<uint32_t>(cells_.size() - 1);
    uint32_t h = static_cast<uint32_t>(u) * 73856093u ^ static_cast<uint32_t>(v) * 19349663u;
    for (h = (h ^ (h >> 15)) & mask;; h = (h + 1) & mask) {
        Cell& cell = cells_[h];
        if (cell.head == kEnd) {
            cell.u = u;
            cell.v = v;
            occupied_.push_back(h);
            return h;
        }
        if (cell.u == u && cell.v == v) return h;
    }
}

void MovingGrid::Layout() {
    for (uint32_t slot : occupied_) cells_[slot] = Cell{};
    occupied_.clear();
    items_.clear();
    big_.clear();
    isBig_.assign(entries_.size(), 0);
    if (entries_.size() < 2) return;

    // The two axes along which the boxes' centres spread most, and cells a few times their mean
    // size: looked at again every kRelayout steps, or sooner when the number of boxes changed much.
    if (--untilRelayout_ <= 0 || entries_.size() * 4 < laidFor_ * 3 || entries_.size() * 3 > laidFor_ * 4) ChooseCells();

    for (uint32_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        const int32_t u0 = CellOf(e.min[u_]), u1 = CellOf(e.max[u_]), v0 = CellOf(e.min[v_]), v1 = CellOf(e.max[v_]);
        if (u1 - u0 >= kMaxCellSpan || v1 - v0 >= kMaxCellSpan) {
            big_.push_back(i);
            isBig_[i] = 1;
            continue;
        }
        for (int32_t v = v0; v <= v1; ++v)
            for (int32_t u = u0; u <= u1; ++u) {
                if (2 * (occupied_.size() + 1) > cells_.size()) {
                    // More cells in use than the table was made for: a larger one, laid again.
                    cells_.assign(std::max(kMinSlots, cells_.size() * 2), Cell{});
                    occupied_.clear();
                    untilRelayout_ = kRelayout;
                    Layout();
                    return;
                }
                Cell& cell = cells_[SlotOf(u, v)];
                items_.push_back({i, cell.head});
                cell.head = static_cast<uint32_t>(items_.size() - 1);
                ++cell.count;
            }
    }
}

}  // namespace engine
