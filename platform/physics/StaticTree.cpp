#include "platform/physics/StaticTree.h"

#include <algorithm>

namespace engine {
namespace {
constexpr uint32_t kLeafSize = 4;
constexpr int kMaxDepth = 60;  // the query stack holds 64
}  // namespace

void StaticTree::Clear() {
    entries_.clear();
    nodes_.clear();
    slot_.clear();
    live_ = 0;
}

void StaticTree::Build(std::vector<Entry> entries) {
    entries_ = std::move(entries);
    nodes_.clear();
    std::fill(slot_.begin(), slot_.end(), kNone);
    live_ = entries_.size();
    if (entries_.empty()) return;
    nodes_.reserve(2 * entries_.size() / kLeafSize + 2);
    nodes_.emplace_back();
    BuildNode(0, 0, static_cast<uint32_t>(entries_.size()), 0);
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        const uint32_t id = entries_[i].id;
        if (id >= slot_.size()) slot_.resize(id + 1, kNone);
        slot_[id] = i;
    }
}

// Splits at the median of the boxes' centres along the longest axis of the node's box.
uint32_t StaticTree::BuildNode(uint32_t node, uint32_t begin, uint32_t end, int depth) {
    Vector3 lo = entries_[begin].min, hi = entries_[begin].max;
    for (uint32_t i = begin + 1; i < end; ++i) {
        lo = glm::min(lo, entries_[i].min);
        hi = glm::max(hi, entries_[i].max);
    }
    nodes_[node].min = lo;
    nodes_[node].max = hi;
    if (end - begin <= kLeafSize || depth >= kMaxDepth) {
        nodes_[node].first = begin;
        nodes_[node].count = end - begin;
        return node;
    }
    const Vector3 extent = hi - lo;
    const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
    const uint32_t mid = begin + (end - begin) / 2;
    std::nth_element(entries_.begin() + begin, entries_.begin() + mid, entries_.begin() + end,
                     [axis](const Entry& a, const Entry& b) { return a.min[axis] + a.max[axis] < b.min[axis] + b.max[axis]; });
    const auto children = static_cast<uint32_t>(nodes_.size());
    nodes_.emplace_back();
    nodes_.emplace_back();
    nodes_[node].first = children;
    nodes_[node].count = 0;
    BuildNode(children, begin, mid, depth + 1);
    BuildNode(children + 1, mid, end, depth + 1);
    return node;
}

void StaticTree::Remove(uint32_t id) {
    if (!Contains(id)) return;
    slot_[id] = kNone;
    --live_;
}

}  // namespace engine
