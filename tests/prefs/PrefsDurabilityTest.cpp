// A file-backed store keeps every committed write through a SIGKILL, and reports write failures.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/prefs/PrefsStore.h"
#include "tests/prefs/PrefsTestUtil.h"

namespace {
using engine::PrefsStore;
using engine::TraceKind;
using prefs_test::TempDir;

TEST(PrefsDurability, EveryWriteSurvivesAKilledProcess) {
    TempDir dir;
    const auto file = dir / "save" / "prefs.db";  // the folder does not exist yet
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        auto store = PrefsStore::Open(file);
        if (store->InMemoryOnly()) ::_exit(2);
        store->SetInt("savedelete", 1);
        store->SetInt("TivSave", 7);
        store->SetInt("TivSave", 8);  // overwritten
        store->SetInt("player_money", 0);
        store->SetFloat("playingTime", 301.25f);
        store->SetString("NAME", "Sam");
        store->SetString("Car0", "");
        store->SetString("CityStartt", "");
        store->DeleteKey("CityStartt");  // deleted
        for (int i = 0; i < 200; ++i) store->SetInt(fmt::format("k{}", i), i * i);
        const char done = 'w';
        if (::write(pipeFds[1], &done, 1) != 1) ::_exit(3);
        for (;;) ::pause();  // killed here, with the store still open
    }

    ::close(pipeFds[1]);
    char signal = 0;
    const ssize_t got = ::read(pipeFds[0], &signal, 1);
    ::close(pipeFds[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "the child failed before writing (status " << status << ")";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The writes sit in the WAL, never checkpointed: reopening must recover them from it.
    EXPECT_TRUE(std::filesystem::exists(file.string() + "-wal"));

    prefs_test::TraceCapture trace;
    auto store = PrefsStore::Open(file);
    EXPECT_TRUE(trace.lines.empty());
    ASSERT_FALSE(store->InMemoryOnly());
    EXPECT_EQ(store->GetInt("savedelete"), 1);
    EXPECT_EQ(store->GetInt("TivSave"), 8);
    EXPECT_EQ(store->GetInt("player_money", 1000), 0);
    EXPECT_EQ(store->GetFloat("playingTime"), 301.25f);
    EXPECT_EQ(store->GetString("NAME"), "Sam");
    EXPECT_TRUE(store->HasKey("Car0"));
    EXPECT_FALSE(store->HasKey("CityStartt"));
    for (int i = 0; i < 200; ++i) EXPECT_EQ(store->GetInt(fmt::format("k{}", i), -1), i * i);
    EXPECT_EQ(store->All().size(), 6u + 200u);
}

// Enough writes for the store's checkpoint thread to copy the WAL back into the file many times over,
// interleaved with reads: every value reads back, before and after a reopen, and a clean close leaves
// no WAL behind.
TEST(PrefsDurability, ValuesSurviveCheckpointsOfTheWal) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    auto store = PrefsStore::Open(file);
    for (int i = 0; i < 4000; ++i) {
        store->SetInt(fmt::format("k{}", i % 500), i);
        store->SetString("last", fmt::format("{}", i));
        ASSERT_EQ(store->GetInt(fmt::format("k{}", i % 500)), i);
    }
    store.reset();
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    store = PrefsStore::Open(file);
    for (int k = 0; k < 500; ++k) EXPECT_EQ(store->GetInt(fmt::format("k{}", k), -1), 3500 + k);
    EXPECT_EQ(store->GetString("last"), "3999");
    EXPECT_EQ(store->All().size(), 501u);
}

// Another connection holds the write lock: the write fails with an error line naming the key and
// SQLite's message, the store keeps working, and the next write after the lock is gone succeeds.
TEST(PrefsDurability, AFailedWriteIsAnErrorLineNamingTheKey) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    auto store = PrefsStore::Open(file);
    store->SetInt("player_money", 1000);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        prefs_test::TraceCapture trace;
        store->SetInt("player_money", 1005);
        store->DeleteKey("NAME");
        const auto errors = trace.Of(TraceKind::Error);
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_EQ(errors[0], R"(prefs: could not store "player_money": database is locked)");
        EXPECT_EQ(errors[1], R"(prefs: could not delete "NAME": database is locked)");
        EXPECT_EQ(store->GetInt("player_money"), 1000);  // readers are not blocked in WAL mode
    }
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    prefs_test::TraceCapture trace;
    store->SetInt("player_money", 1005);
    EXPECT_TRUE(trace.lines.empty());
    store.reset();
    EXPECT_EQ(PrefsStore::Open(file)->GetInt("player_money"), 1005);
}

}  // namespace
