// A file that is not a readable preferences database is moved aside (never deleted), one error line
// says where it went, and the store starts empty and usable at the original path. A folder that cannot
// be written gives an in-memory store.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/prefs/PrefsStore.h"
#include "tests/prefs/PrefsTestUtil.h"

namespace {
namespace fs = std::filesystem;
using engine::PrefsStore;
using engine::TraceKind;
using prefs_test::ReadBytes;
using prefs_test::TempDir;
using prefs_test::WriteBytes;

// The bytes of a valid, closed store holding enough keys to span several pages.
std::string ValidStoreBytes(const TempDir& dir) {
    const auto file = dir / "valid.db";
    {
        auto store = PrefsStore::Open(file);
        for (int i = 0; i < 300; ++i) store->SetString(fmt::format("key{:03}", i), std::string(200, 'v'));
    }
    std::string bytes = ReadBytes(file);
    fs::remove(file);
    return bytes;
}

// The path that the error line says the file was moved to: `... aside to "PATH"...`.
std::string AsidePathIn(const std::string& line) {
    const std::string marker = "aside to \"";
    const auto start = line.find(marker);
    if (start == std::string::npos) return {};
    const auto from = start + marker.size();
    return line.substr(from, line.find('"', from) - from);
}

struct BadFile {
    const char* name;
    std::function<std::string(const TempDir&)> bytes;
    friend void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }
};

class PrefsCorruption : public ::testing::TestWithParam<BadFile> {};

TEST_P(PrefsCorruption, IsMovedAsideAndTheStoreStartsEmpty) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    const std::string original = GetParam().bytes(dir);
    WriteBytes(file, original);

    prefs_test::TraceCapture trace;
    auto store = PrefsStore::Open(file);
    const auto errors = trace.Of(TraceKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string& line = errors[0];
    EXPECT_NE(line.find("unreadable"), std::string::npos) << line;
    EXPECT_NE(line.find('"' + file.string() + '"'), std::string::npos) << line;

    // The original bytes are where the line says, beside the original file, under a dated name.
    const fs::path aside = AsidePathIn(line);
    ASSERT_FALSE(aside.empty()) << line;
    EXPECT_EQ(aside.parent_path(), dir.path());
    EXPECT_EQ(aside.filename().string().rfind("prefs.db.corrupt-2", 0), 0u) << aside;
    EXPECT_TRUE(ReadBytes(aside) == original) << "the moved file differs from the original";

    // The store is empty, usable, and file-backed at the original path.
    ASSERT_FALSE(store->InMemoryOnly());
    EXPECT_EQ(store->File(), file);
    EXPECT_TRUE(store->All().empty());
    store->SetInt("player_money", 1005);
    store.reset();
    trace.lines.clear();
    EXPECT_EQ(PrefsStore::Open(file)->GetInt("player_money"), 1005);
    EXPECT_TRUE(trace.lines.empty());  // the new file is fine
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{"prefs.db", aside.filename().string()}));
    EXPECT_TRUE(ReadBytes(aside) == original) << "the moved file differs from the original";
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsCorruption,
    ::testing::Values(
        BadFile{"Garbage",
                [](const TempDir&) {
                    std::string bytes;
                    for (int i = 0; i < 8192; ++i) bytes.push_back(static_cast<char>((i * 7919) % 251));
                    return bytes;
                }},
        BadFile{"TextFile", [](const TempDir&) { return std::string("player_money=1000\nNAME=Sam\n"); }},
        BadFile{"TruncatedHeader", [](const TempDir& dir) { return ValidStoreBytes(dir).substr(0, 60); }},
        BadFile{"TruncatedAfterFirstPage",
                [](const TempDir& dir) { return ValidStoreBytes(dir).substr(0, 4096 + 100); }},
        BadFile{"CorruptPage",
                [](const TempDir& dir) {
                    std::string bytes = ValidStoreBytes(dir);
                    const size_t pageSize = (static_cast<unsigned char>(bytes[16]) << 8) |
                                            static_cast<unsigned char>(bytes[17]);
                    EXPECT_GT(bytes.size(), 3 * pageSize);
                    for (size_t i = pageSize; i < 2 * pageSize; ++i) bytes[i] = static_cast<char>(0xA5 ^ i);
                    return bytes;  // page 2, the root of the table, is noise
                }},
        // Byte 18, the file format's write version, above 2: SQLite reads the file but refuses every write.
        BadFile{"WriteVersionForbidsWriting",
                [](const TempDir& dir) {
                    std::string bytes = ValidStoreBytes(dir);
                    bytes[18] = 3;
                    return bytes;
                }},
        BadFile{"ForeignDatabase",
                [](const TempDir& dir) {
                    const auto file = dir / "foreign.db";
                    sqlite3* db = nullptr;
                    sqlite3_open(file.c_str(), &db);
                    sqlite3_exec(db, "CREATE TABLE prefs (name, data); INSERT INTO prefs VALUES ('a', 1)",
                                 nullptr, nullptr, nullptr);
                    sqlite3_close(db);
                    std::string bytes = ReadBytes(file);
                    fs::remove(file);
                    return bytes;
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// The WAL keeps its bytes; the -shm (an index SQLite rebuilds from the WAL) moves along with them.
TEST(PrefsCorruptionJournal, JournalFilesMoveAsideWithTheDatabase) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    WriteBytes(file, "not a database at all, not even close........................................");
    WriteBytes(dir / "prefs.db-wal", "stale wal");
    WriteBytes(dir / "prefs.db-shm", "stale shm");

    prefs_test::TraceCapture trace;
    auto store = PrefsStore::Open(file);
    const auto errors = trace.Of(TraceKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string aside = AsidePathIn(errors[0]);
    ASSERT_FALSE(aside.empty()) << errors[0];
    EXPECT_NE(errors[0].find(aside + "-wal"), std::string::npos) << errors[0];
    EXPECT_EQ(ReadBytes(aside + "-wal"), "stale wal");
    EXPECT_TRUE(fs::exists(aside + "-shm"));
    EXPECT_FALSE(fs::exists(dir / "prefs.db-shm") && ReadBytes(dir / "prefs.db-shm") == "stale shm");
    EXPECT_TRUE(store->All().empty());
    store->SetString("NAME", "Sam");
    EXPECT_EQ(store->GetString("NAME"), "Sam");
}

TEST(PrefsCorruptionJournal, ASecondCorruptFileGetsItsOwnName) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    std::vector<std::string> asides;
    for (const char* bytes : {"first garbage ......................................................",
                              "second garbage .....................................................",
                              "third garbage ......................................................"}) {
        WriteBytes(file, bytes);
        prefs_test::TraceCapture trace;
        PrefsStore::Open(file);
        const auto errors = trace.Of(TraceKind::Error);
        ASSERT_EQ(errors.size(), 1u);
        asides.push_back(AsidePathIn(errors[0]));
        EXPECT_EQ(ReadBytes(asides.back()), bytes);
    }
    EXPECT_NE(asides[0], asides[1]);
    EXPECT_NE(asides[1], asides[2]);
    EXPECT_NE(asides[0], asides[2]);
    EXPECT_EQ(ReadBytes(asides[0]).substr(0, 5), "first");  // nothing overwritten
    EXPECT_EQ(dir.Files().size(), 4u);
}

TEST(PrefsCorruptionJournal, AnEmptyFileIsAnEmptyStoreNotACorruptOne) {
    TempDir dir;
    WriteBytes(dir / "prefs.db", "");
    prefs_test::TraceCapture trace;
    auto store = PrefsStore::Open(dir / "prefs.db");
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_FALSE(store->InMemoryOnly());
}

// The folder cannot be made (a file stands where it should be): an error line, then an in-memory store.
TEST(PrefsUnwritable, AFolderThatCannotBeMadeGivesAnInMemoryStore) {
    TempDir dir;
    WriteBytes(dir / "save", "a file, not a folder");
    prefs_test::TraceCapture trace;
    auto store = PrefsStore::Open(dir / "save" / "prefs.db");
    const auto errors = trace.Of(TraceKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((dir / "save").string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("in-memory store"), std::string::npos) << errors[0];
    ASSERT_TRUE(store->InMemoryOnly());
    store->SetInt("player_money", 10);
    EXPECT_EQ(store->GetInt("player_money"), 10);
    EXPECT_EQ(ReadBytes(dir / "save"), "a file, not a folder");
}

// A folder (or file) that permissions keep from being written: the saved file is left exactly as it is.
TEST(PrefsUnwritable, AReadOnlyFolderGivesAnInMemoryStore) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    struct Case {
        const char* name;
        bool existing;    // a store was saved there before
        bool folderOnly;  // the folder is read-only (else only the file)
    };
    for (const Case& c : {Case{"empty read-only folder", false, true},
                          Case{"saved store in a read-only folder", true, true},
                          Case{"read-only saved file", true, false}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir / "save" / "prefs.db";
        fs::create_directories(dir / "save");
        if (c.existing) PrefsStore::Open(file)->SetInt("player_money", 7);
        const std::string before = c.existing ? ReadBytes(file) : "";
        fs::permissions(c.folderOnly ? dir / "save" : file, fs::perms::owner_write | fs::perms::group_write |
                                                                  fs::perms::others_write,
                        fs::perm_options::remove);
        prefs_test::TraceCapture trace;
        auto store = PrefsStore::Open(file);
        const auto errors = trace.Of(TraceKind::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("in-memory store"), std::string::npos) << errors[0];
        EXPECT_TRUE(store->InMemoryOnly());
        store->SetInt("player_money", 10);
        EXPECT_EQ(store->GetInt("player_money"), 10);
        if (c.existing) {
            EXPECT_TRUE(ReadBytes(file) == before);
        }
        fs::permissions(dir / "save", fs::perms::owner_all, fs::perm_options::add);
    }
}

}  // namespace
