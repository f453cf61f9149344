// The static facade: the installed store, and one trace line per write.
#include "platform/prefs/Prefs.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "tests/prefs/PrefsTestUtil.h"

namespace {
using engine::Prefs;
using engine::PrefsStore;
using engine::TraceKind;

// The installed store is shared by the whole process, so each test gets a fresh in-memory one and
// removes it afterwards. Otherwise keys would leak from one test into the next.
class PrefsFacadeTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Use(PrefsStore::InMemory()); }
    void TearDown() override { Prefs::Use(nullptr); }
};

TEST_F(PrefsFacadeTest, EachWriteEmitsOneTraceLine) {
    prefs_test::TraceCapture trace;
    Prefs::SetInt("player_money", 1005);
    Prefs::SetFloat("playingTime", 12.5f);
    // A third has no exact float; the trace shows 0.33333334, enough digits to read back as the
    // same float.
    Prefs::SetFloat("third", 1.0f / 3.0f);
    Prefs::SetString("NAME", "Sam");
    Prefs::SetString("Car0", "");
    // The expected text is a raw string, so its backslashes are literal: quote, backslash and
    // newline must be escaped, which keeps the record on one line.
    Prefs::SetString("say \"hi\"", "back\\slash\nnewline");
    // The key was never written, yet the delete still gets its trace line.
    Prefs::DeleteKey("CityStartt");
    Prefs::DeleteAll();
    EXPECT_EQ(Prefs::GetInt("player_money", 1000), 1000);  // reads emit nothing
    EXPECT_FALSE(Prefs::HasKey("NAME"));

    const std::vector<std::string> expected = {
        R"(set int "player_money" = 1005)",
        R"(set float "playingTime" = 12.5)",
        R"(set float "third" = 0.33333334)",
        R"(set string "NAME" = "Sam")",
        R"(set string "Car0" = "")",
        R"(set string "say \"hi\"" = "back\\slash\nnewline")",
        R"(delete "CityStartt")",
        R"(delete all)",
    };
    EXPECT_EQ(trace.Of(TraceKind::Prefs), expected);
    EXPECT_EQ(trace.lines.size(), expected.size());  // and nothing else: no error lines
}

TEST_F(PrefsFacadeTest, ReadsAndWritesGoToTheInstalledStore) {
    auto mine = PrefsStore::InMemory();
    // Taken before the move, which leaves mine null. The pointer stays valid for as long as this
    // store is installed.
    PrefsStore* raw = mine.get();
    raw->SetInt("TivSave", 8);
    Prefs::Use(std::move(mine));
    EXPECT_EQ(&Prefs::Store(), raw);
    EXPECT_EQ(Prefs::GetInt("TivSave"), 8);
    Prefs::SetString("NAME", "Sam");
    EXPECT_EQ(raw->GetString("NAME"), "Sam");
    EXPECT_EQ(Prefs::GetString("NAME", "x"), "Sam");
    // NAME holds a string, so reading it as a float gives the caller's default.
    EXPECT_EQ(Prefs::GetFloat("NAME", 4.0f), 4.0f);
}

// The trace line follows the commit: a write the store refuses (another connection holds the lock)
// shows only its error line, so a transcript never names a value that did not land.
TEST(PrefsFacadeFailure, ARefusedWriteHasNoTraceLineOnlyItsError) {
    prefs_test::TempDir dir;
    const auto file = dir / "prefs.db";
    Prefs::Use(PrefsStore::Open(file));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Holds SQLite's write lock until the COMMIT below, so both writes in the block are refused,
    // one error line each.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        prefs_test::TraceCapture trace;
        Prefs::SetInt("player_money", 1005);
        Prefs::DeleteAll();
        EXPECT_TRUE(trace.Of(TraceKind::Prefs).empty());
        EXPECT_EQ(trace.Of(TraceKind::Error).size(), 2u);
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    prefs_test::TraceCapture trace;
    Prefs::SetInt("player_money", 1005);
    EXPECT_EQ(trace.Of(TraceKind::Prefs), std::vector<std::string>{R"(set int "player_money" = 1005)"});
    // Drops the file-backed store while its folder still exists, since dir is destroyed only when
    // the test returns. This test does not use the fixture, so nothing else would uninstall it.
    Prefs::Use(nullptr);
}

TEST(PrefsFacadeDefault, WithoutAStoreTheFirstUseMakesAnInMemoryOne) {
    Prefs::Use(nullptr);
    EXPECT_EQ(Prefs::GetInt("player_money", 1000), 1000);
    Prefs::SetInt("player_money", 0);
    // The stored 0 wins over the default of 1000, so the write reached the store that the first
    // read had created.
    EXPECT_EQ(Prefs::GetInt("player_money", 1000), 0);
    EXPECT_TRUE(Prefs::Store().InMemoryOnly());
    Prefs::Use(nullptr);
    EXPECT_FALSE(Prefs::HasKey("player_money"));  // a new in-memory store
}

}  // namespace
