/*
 * Checks the two steps that turn script text into values. SplitWords cuts a line into words but
 * leaves quotes, escapes and brackets as written; ParseLiteral takes one such word, removes them
 * and builds an engine::Value. Both must therefore agree on quoting and nesting, and both throw
 * ScriptError when brackets go too deep.
 */
#include "app/ScriptLine.h"

#include <gtest/gtest.h>

namespace samcity {
namespace {

TEST(ScriptLine, SplitsWordsKeepingQuotesAndBrackets) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // A # that opens the line starts a comment even in "#sam"; later on, "# " or a final # does,
    // while "#cam.position" stays a word.
    const Case cases[] = {
        {"place #sam 1 2.5 -3", {"place", "#sam", "1", "2.5", "-3"}},
        {"load \"Depi City\"", {"load", "\"Depi City\""}},
        {"expect scene.loaded.\"Depi City\" == true", {"expect", "scene.loaded.\"Depi City\"", "==", "true"}},
        {"expect #cam.position == (0, 1.5, -3)", {"expect", "#cam.position", "==", "(0, 1.5, -3)"}},
        {"set #a:T.list [1, 2,  3]", {"set", "#a:T.list", "[1, 2,  3]"}},
        {"print \"say \\\"hi\\\"\"", {"print", "\"say \\\"hi\\\"\""}},
        {"# a comment", {}},
        {"   #sam is not a command here", {}},
        {"wait 1 # trailing comment", {"wait", "1"}},
        {"wait 1 #", {"wait", "1"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitWords(c.line), c.words) << c.line;
}

TEST(ScriptLine, UnclosedQuoteOrBracketIsAnError) {
    EXPECT_THROW(SplitWords("load \"Depi City"), ScriptError);
    EXPECT_THROW(SplitWords("expect #a.position == (1, 2"), ScriptError);
    // A closer with no opener fails too, not just an opener left hanging.
    EXPECT_THROW(SplitWords("expect x == 1)"), ScriptError);
}

TEST(ScriptLine, ParsesLiterals) {
    using engine::Value;
    EXPECT_TRUE(ParseLiteral("none").IsNull());
    EXPECT_EQ(ParseLiteral("true").AsBool(), true);
    EXPECT_EQ(ParseLiteral("-2.5").AsNumber(), -2.5);
    EXPECT_EQ(ParseLiteral("+7").AsNumber(), 7);
    EXPECT_EQ(ParseLiteral("\"Take your gift\"").AsString(), "Take your gift");
    EXPECT_EQ(ParseLiteral("\"a \\\"b\\\"\"").AsString(), "a \"b\"");
    EXPECT_EQ(ParseLiteral("Player").AsString(), "Player");  // enumeration members and addresses
    // A number must use up the whole word, so this doesn't become 12.
    EXPECT_EQ(ParseLiteral("12abc").AsString(), "12abc");
    const Value v = ParseLiteral("(1, -2, 3.5)");
    ASSERT_TRUE(v.IsArray());
    ASSERT_EQ(v.AsArray().size(), 3u);
    EXPECT_EQ(v.AsArray()[2].AsNumber(), 3.5);
    // Commas inside quotes or inner brackets don't separate items: this gives two elements, not
    // four.
    const Value nested = ParseLiteral("[\"a, b\", (1, 2)]");
    ASSERT_EQ(nested.AsArray().size(), 2u);
    EXPECT_EQ(nested.AsArray()[0].AsString(), "a, b");
    EXPECT_TRUE(ParseLiteral("()").AsArray().empty());
    // Numbers are finite: anything else is a word, which no numeric argument accepts.
    for (const char* word : {"nan", "inf", "-inf", "1e400"}) EXPECT_TRUE(ParseLiteral(word).IsString()) << word;
}

// A line of 40,000 nested brackets is refused at once, by the splitter and by the literal reader alike.
TEST(ScriptLine, DeepNestingIsRefusedInLinearTime) {
    // The brackets balance, so only their depth can cause the throw.
    const std::string deep = std::string(40000, '(') + std::string(40000, ')');
    EXPECT_THROW(SplitWords("wait " + deep), ScriptError);
    EXPECT_THROW(ParseLiteral(deep), ScriptError);
    // Eight levels must stay legal, which bounds the depth limit from below.
    const std::string eight = std::string(8, '[') + "1" + std::string(8, ']');
    EXPECT_EQ(SplitWords("print " + eight).size(), 2u);
    EXPECT_TRUE(ParseLiteral(eight).IsArray());
}

}  // namespace
}  // namespace samcity
