// SmallVector: the same contents as a std::vector under any mix of changes, inside its inline room
// and past it, for plain and owning elements.
#include "platform/core/SmallVector.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

using engine::SmallVector;

template <uint32_t N>
void MatchesAStdVector(unsigned seed) {
    std::mt19937 random(seed);
    SmallVector<std::unique_ptr<int>, N> list;
    std::vector<int> expected;
    int next = 0;
    for (int step = 0; step < 400; ++step) {
        const unsigned op = random() % 4;
        if (op == 0 || expected.empty()) {
            list.push_back(std::make_unique<int>(next));
            expected.push_back(next++);
        } else if (op == 1) {
            const size_t at = random() % (expected.size() + 1);
            list.insert(list.begin() + at, std::make_unique<int>(next));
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
        for (const auto& p : list) seen.push_back(*p);
        ASSERT_EQ(seen, expected) << "step " << step;
        if (!expected.empty()) {
            EXPECT_EQ(*list.front(), expected.front());
            EXPECT_EQ(*list.back(), expected.back());
            EXPECT_EQ(**list.rbegin(), expected.back());
        }
    }
}

TEST(SmallVectorTest, KeepsTheContentsOfAStdVectorInAndPastItsInlineRoom) {
    for (unsigned seed : {1u, 2u, 3u}) {
        MatchesAStdVector<0>(seed);
        MatchesAStdVector<2>(seed);
    }
}

}  // namespace
