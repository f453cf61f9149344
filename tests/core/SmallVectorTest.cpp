// SmallVector and CompactVector: the same contents as a std::vector under any mix of changes (for
// SmallVector inside its inline room and past it, with owning elements; for CompactVector from
// empty, through its first block, past it and back to empty).
#include "platform/core/CompactVector.h"
#include "platform/core/SmallVector.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

using engine::CompactVector;
using engine::SmallVector;

int Value(const std::unique_ptr<int>& p) { return *p; }
int Value(const int* p) { return *p; }

// `make` turns a number into an element: an owning pointer, or a pointer into `pool`.
template <class List, class Make>
void MatchesAStdVector(unsigned seed, Make make) {
    std::mt19937 random(seed);
    List list;
    std::vector<int> expected;
    int next = 0;
    for (int step = 0; step < 400; ++step) {
        const unsigned op = random() % 4;
        if (op == 0 || expected.empty()) {
            list.push_back(make(next));
            expected.push_back(next++);
        } else if (op == 1) {
            const size_t at = random() % (expected.size() + 1);
            list.insert(list.begin() + at, make(next));
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), next++);
        } else if (op == 2) {
            const size_t at = random() % expected.size();
            list.erase(list.begin() + at);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (random() % 16 == 0) {
            list.clear();
            expected.clear();
        }
        std::vector<int> seen;
        for (const auto& p : list) seen.push_back(Value(p));
        ASSERT_EQ(seen, expected) << "step " << step;
        ASSERT_EQ(list.size(), expected.size());
        if (!expected.empty()) {
            EXPECT_EQ(Value(list.front()), expected.front());
            EXPECT_EQ(Value(list.back()), expected.back());
            EXPECT_EQ(Value(*list.rbegin()), expected.back());
        }
    }
}

TEST(SmallVectorTest, KeepsTheContentsOfAStdVectorInAndPastItsInlineRoom) {
    auto owning = [](int n) { return std::make_unique<int>(n); };
    for (unsigned seed : {1u, 2u, 3u}) {
        MatchesAStdVector<SmallVector<std::unique_ptr<int>, 0>>(seed, owning);
        MatchesAStdVector<SmallVector<std::unique_ptr<int>, 2>>(seed, owning);
    }
}

TEST(SmallVectorTest, ACompactVectorKeepsTheContentsOfAStdVector) {
    std::vector<int> pool(400);
    for (int i = 0; i < 400; ++i) pool[static_cast<size_t>(i)] = i;
    auto pointing = [&](int n) { return static_cast<const int*>(&pool[static_cast<size_t>(n)]); };
    for (unsigned seed : {1u, 2u, 3u}) MatchesAStdVector<CompactVector<const int*>>(seed, pointing);
    CompactVector<const int*> empty;
    EXPECT_EQ(empty.begin(), empty.end());
    EXPECT_EQ(sizeof(empty), sizeof(void*));
}

}  // namespace
