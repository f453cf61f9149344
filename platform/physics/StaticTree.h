#pragma once
// StaticTree: the broadphase of colliders that do not move (no body, transform not written). A
// bounding-volume tree built in one pass over their boxes and never swept against itself: a moving
// box asks it for the static boxes it meets, at a cost that grows with the log of their number.
// Colliders that start moving leave it as tombstones; the tree is built again when enough have left
// or joined.
#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class StaticTree {
public:
    struct Entry {
        Vector3 min{0}, max{0};
        uint32_t id = 0;
        uint32_t flags = 0;
    };

    // Replaces the contents with `entries` (ids unique).
    void Build(std::vector<Entry> entries);
    // The entry of `id` reads as gone from now on.
    void Remove(uint32_t id);
    bool Contains(uint32_t id) const { return id < slot_.size() && slot_[id] != kNone; }
    size_t size() const { return live_; }
    size_t tombstones() const { return entries_.size() - live_; }
    // The live entries, in no particular order.
    template <class F>
    void ForEach(F&& f) const {
        for (const Entry& e : entries_)
            if (Contains(e.id) && &entries_[slot_[e.id]] == &e) f(e);
    }
    void Clear();

    // f(entry) for every live entry whose box meets [min, max] (touching counts).
    template <class F>
    void Query(const Vector3& min, const Vector3& max, F&& f) const {
        if (nodes_.empty()) return;
        uint32_t stack[64];
        int top = 0;
        stack[top++] = 0;
        while (top > 0) {
            const Node& n = nodes_[stack[--top]];
            if (!Meets(n.min, n.max, min, max)) continue;
            if (n.count > 0) {
                for (uint32_t i = n.first; i < n.first + n.count; ++i) {
                    const Entry& e = entries_[i];
                    if (slot_[e.id] == i && Meets(e.min, e.max, min, max)) f(e);
                }
            } else {
                stack[top++] = n.first;
                stack[top++] = n.first + 1;
            }
        }
    }

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    static bool Meets(const Vector3& aMin, const Vector3& aMax, const Vector3& bMin, const Vector3& bMax) {
        return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y && aMin.z <= bMax.z &&
               bMin.z <= aMax.z;
    }
    struct Node {
        Vector3 min{0}, max{0};
        uint32_t first = 0;  // leaf: first entry; inner: first of its two child nodes
        uint32_t count = 0;  // leaf: number of entries; inner: 0
    };
    uint32_t BuildNode(uint32_t node, uint32_t begin, uint32_t end, int depth);

    std::vector<Entry> entries_;  // in tree order
    std::vector<Node> nodes_;
    std::vector<uint32_t> slot_;  // by id: its place in entries_, or kNone
    size_t live_ = 0;
};

}  // namespace engine
