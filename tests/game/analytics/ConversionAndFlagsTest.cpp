/*
 * Checks how named analytics values become typed parameters or readable text, and how sent events
 * are remembered in the preferences store. Conversion to parameters is strict and throws on kinds
 * it does not support, while the text form also accepts booleans and null. The two meet in the
 * save buffer, where the text form of a parameter set becomes part of the stored key. Flags are
 * checked both through the buffer and directly in the store, which pins down the key names.
 */
#include "AnalyticsGameTestSupport.h"

#include "game/analytics/AnalyticTimeSpendEvent.h"
#include "game/analytics/CustomAnalyticsExtensions.h"
#include "game/analytics/CustomAnalyticsSaveBuffer.h"
#include "game/analytics/EscapeFromHomeAnalyticEvent.h"

#include <stdexcept>

namespace analyticsgametest {
namespace {

using namespace CustomAnalytics;
using P = AnalyticsParameter;

TEST_F(GameAnalyticsTest, NamedValuesBecomeTypedParametersInDictionaryOrder) {
    // Both integer widths end up as the same integer kind, and 2^40 does not fit in 32 bits, so a
    // narrowing would show. The fractions 0.25 and 1.5 are exact in binary, so float and double
    // compare equal.
    const DataAnalytics data{{"name", "Sam"},         {"as32", int32_t{5}},  {"as64", int64_t{5}},
                             {"big", int64_t{1} << 40}, {"ratio", 0.25},      {"speed", 1.5f},
                             {"text", std::string("x")}};
    EXPECT_EQ(CustomAnalyticsExtensions::ConvertToParameters(data),
              (std::vector<P>{P::Text("name", "Sam"), P::Integer("as32", 5), P::Integer("as64", 5),
                              P::Integer("big", int64_t{1} << 40), P::Number("ratio", 0.25), P::Number("speed", 1.5),
                              P::Text("text", "x")}));
    // An empty set is valid and gives an empty list, not an error.
    EXPECT_TRUE(CustomAnalyticsExtensions::ConvertToParameters({}).empty());
}

TEST_F(GameAnalyticsTest, AValueOfAnotherKindIsAnArgumentErrorNamingItsKey) {
    // In the second case a valid entry comes first, yet the whole conversion fails. In the third
    // both "b" and "c" are unsupported, and "b" is named.
    const std::vector<std::pair<DataAnalytics, std::string>> cases{
        {{{"flag", true}}, "flag"},
        {{{"level", 3}, {"missing", nullptr}}, "missing"},
        {{{"a", "ok"}, {"b", false}, {"c", nullptr}}, "b"},  // the first bad entry in order
    };
    for (const auto& [data, key] : cases) {
        // Only invalid_argument is accepted; a conversion that returns normally is reported as a
        // failure.
        try {
            CustomAnalyticsExtensions::ConvertToParameters(data);
            ADD_FAILURE() << "no error for " << key;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "Unsupported value type for key: " + key);
        }
    }
}

TEST_F(GameAnalyticsTest, TheTextFormListsKeyAndValueWithoutATrailingSeparator) {
    // The float 0.1f is written in its short form, not with the digits it gains as a double. True
    // has a capital letter, and null leaves nothing after the colon and space.
    const std::vector<std::pair<DataAnalytics, std::string>> cases{
        {{}, ""},
        {{{"level", 3}}, "level: 3"},
        {{{"level", 3}, {"name", "Sam"}}, "level: 3, name: Sam"},
        {{{"f", 0.1f}, {"d", 2.5}, {"on", true}, {"none", nullptr}}, "f: 0.1, d: 2.5, on: True, none: "},
    };
    for (const auto& [data, text] : cases) EXPECT_EQ(CustomAnalyticsExtensions::ConvertFieldsToString(data), text);
}

TEST_F(GameAnalyticsTest, EveryFlagFormIsKeyedByMemberNamesAndOnlyItsPresenceCounts) {
    using SB = CustomAnalyticsSaveBuffer;
    using E = EscapeFromHomeAnalyticEvent;
    using T = AnalyticTimeSpendEvent;

    EXPECT_FALSE(SB::IsHasSendEvent(E::GetKey));
    SB::SaveSendEvent(E::GetKey);
    EXPECT_TRUE(SB::IsHasSendEvent(E::GetKey));
    // The enumerator's name is the key itself, so renaming a member would lose the flags stored
    // under its old name.
    EXPECT_EQ(Prefs::GetInt("GetKey"), 1);
    EXPECT_FALSE(SB::IsHasSendEvent(E::OpenWindow));
    Prefs::SetString("OpenWindow", "");  // presence is what counts, not the value
    EXPECT_TRUE(SB::IsHasSendEvent(E::OpenWindow));

    // Event and parameter names are joined by an underscore, and each pair is a flag of its own.
    SB::SaveSendEventByParam(E::CompleteBalance, T::Timespend_10_min);
    EXPECT_TRUE(SB::IsHasSendEventByParam(E::CompleteBalance, T::Timespend_10_min));
    EXPECT_FALSE(SB::IsHasSendEventByParam(E::CompleteBalance, T::Timespend_5_min));
    EXPECT_EQ(Prefs::GetInt("CompleteBalance_Timespend_10_min"), 1);
    // The flag with a parameter does not mark the plain event as sent.
    EXPECT_FALSE(SB::IsHasSendEvent(E::CompleteBalance));

    const DataAnalytics set{{"level", 3}, {"name", "Sam"}};
    // The key contains the whole text form, so changing one value, level 3 to 4, makes it a
    // different flag.
    SB::SaveSendEventByParam(E::CompleteEscape, set);
    EXPECT_TRUE(SB::IsHasSendEventByParam(E::CompleteEscape, set));
    EXPECT_FALSE(SB::IsHasSendEventByParam(E::CompleteEscape, DataAnalytics{{"level", 4}, {"name", "Sam"}}));
    EXPECT_EQ(Prefs::GetInt("CompleteEscape_level: 3, name: Sam"), 1);

    EXPECT_FALSE(SB::IsNewPlayer());
    SB::SaveAsNewPlayer();
    EXPECT_TRUE(SB::IsNewPlayer());
    EXPECT_EQ(Prefs::GetInt(SB::NewPlayerKey), 1);

    // With nothing stored the time reads as zero.
    EXPECT_EQ(SB::GetPlayingTime(), 0.0f);
    // 361.5 is exact as a float, so the round trip can be compared without a tolerance.
    SB::SavePlayingTime(361.5f);
    EXPECT_EQ(SB::GetPlayingTime(), 361.5f);
    EXPECT_EQ(Prefs::GetFloat("playingTime"), 361.5f);
}

}  // namespace
}  // namespace analyticsgametest
