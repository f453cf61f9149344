// Number formatting (Format.h).
#include "platform/core/Format.h"

#include <gtest/gtest.h>

#include <limits>

namespace coretest {
namespace {

using engine::FormatFixed;
using engine::FormatNumber;

// The text is the shortest that reads back as the same number, so it depends on the type: a third
// takes eight digits as a float and sixteen as a double. Small values change to an exponent
// between 0.0001 and 0.00001.
TEST(FormatTest, ShortestForm) {
    struct Case {
        float value;
        const char* text;
    };
    const Case floats[] = {
        {0, "0"},          {1, "1"},          {-1, "-1"},          {0.1f, "0.1"},        {12.5f, "12.5"},
        {100, "100"},      {1e20f, "1E+20"},  {-0.0001f, "-0.0001"}, {0.00001f, "1E-05"}, {1.5e-7f, "1.5E-07"},
        {1.f / 3, "0.33333334"}, {1234567, "1234567"}, {3.4028235e38f, "3.4028235E+38"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    // The value has to arrive as a float. Widened to double first, 0.1f would come out as
    // 0.10000000149011612.
    for (const Case& c : floats) EXPECT_EQ(FormatNumber(c.value), c.text) << c.text;
    EXPECT_EQ(FormatNumber(0.1), "0.1");
    EXPECT_EQ(FormatNumber(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(FormatNumber(123456789012345.0), "123456789012345");
    // One digit more than the fifteen above, and the double changes to an exponent.
    EXPECT_EQ(FormatNumber(1e15), "1E+15");
}

TEST(FormatTest, FixedRoundsHalvesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // A half is judged on the decimal number as written and not on the stored binary value, so
    // 2.675 gives 2.68. The float cases are widened to double in the table and keep their float
    // error, so 0.35f is really below the half and gives 0.3. A carry may lengthen the number, as
    // 99.95 does to 100.0, and a negative count of decimals acts like 0.
    const Case cases[] = {
        {0, 0, "0"},
        {1, 0, "1"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.4, 0, "0"},
        {0.04, 0, "0"},
        {7, 2, "7.00"},
        {12.5, 1, "12.5"},
        {12.25, 1, "12.3"},
        {99.95, 1, "100.0"},
        {2.675, 2, "2.68"},   // stored as 2.67499999999999982
        {1.005, 2, "1.01"},
        {0.35, 1, "0.4"},
        {-0.04, 1, "0.0"},    // no sign on a zero
        {-0.05, 1, "-0.1"},
        {123456789.125, 2, "123456789.13"},
        {1e13, 0, "10000000000000"},
        {1e20, 0, "100000000000000000000"},
        {0.05f, 1, "0.1"},    // 0.0500000007 as a float
        {0.35f, 1, "0.3"},    // 0.3499999940 as a float: below the half
        {0.1f, 1, "0.1"},
        {2.5f, 0, "3"},
        {59.999f, 0, "60"},
        {5, -1, "5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
}

}  // namespace
}  // namespace coretest
