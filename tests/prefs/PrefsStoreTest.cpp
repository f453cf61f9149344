// Reading rules, value fidelity and keys of the store, on an in-memory and on a file-backed store.
#include "platform/prefs/PrefsStore.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/prefs/PrefsTestUtil.h"

namespace {
using engine::PrefsStore;
using prefs_test::TempDir;

// The parameter chooses the backing: true for a file, false for memory. Each test body runs on
// both, so it may only expect what the two have in common.
class PrefsStoreTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            dir = std::make_unique<TempDir>();
            store = PrefsStore::Open(*dir / "prefs.db");
            // Open can fall back to an in-memory store; without this check the file variant could
            // pass without touching a file.
            ASSERT_FALSE(store->InMemoryOnly());
        } else {
            store = PrefsStore::InMemory();
        }
    }
    // A file-backed store is closed and opened again (what it answers after a relaunch); an in-memory
    // one is left as it is.
    void Relaunch() {
        // A null dir marks the in-memory variant, whose values would be lost if its store were
        // made anew.
        if (!dir) return;
        // Closes the old store first. Assigning alone would open the second one while the first
        // still had the file open.
        store.reset();
        store = PrefsStore::Open(*dir / "prefs.db");
    }

    // Declared before store so that it is destroyed after it: the database is closed before its
    // folder object goes away.
    std::unique_ptr<TempDir> dir;
    std::unique_ptr<PrefsStore> store;
};

TEST_P(PrefsStoreTest, AbsentKeysAnswerTheReadingRuleDefaults) {
    PrefsStore& s = *store;
    EXPECT_EQ(s.GetInt("TivSave"), 0);
    EXPECT_EQ(s.GetInt("player_money", 1000), 1000);
    EXPECT_EQ(s.GetFloat("playingTime"), 0.0f);
    EXPECT_EQ(s.GetFloat("playingTime", 2.5f), 2.5f);
    EXPECT_EQ(s.GetString("NAME"), "");
    EXPECT_EQ(s.GetString("NAME", "nobody"), "nobody");
    EXPECT_FALSE(s.HasKey("Car0"));
    // Reading with a default must not store that default.
    EXPECT_TRUE(s.All().empty());
}

TEST_P(PrefsStoreTest, StoredValuesReadBackIncludingZeroAndEmpty) {
    store->SetInt("player_money", 0);
    store->SetInt("TivSave", 23);
    store->SetInt("min", std::numeric_limits<int>::min());
    store->SetInt("max", std::numeric_limits<int>::max());
    store->SetFloat("playingTime", 12.5f);
    store->SetString("Car0", "");  // a presence flag: the value is never looked at
    store->SetString("NAME", "Sam");
    Relaunch();
    // Bound only after Relaunch, which replaces the store in the file variant and would leave an
    // earlier reference dangling.
    PrefsStore& s = *store;
    EXPECT_EQ(s.GetInt("player_money", 1000), 0);  // a stored 0 reads 0, not the default
    EXPECT_EQ(s.GetInt("TivSave"), 23);
    EXPECT_EQ(s.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(s.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(s.GetFloat("playingTime"), 12.5f);
    EXPECT_TRUE(s.HasKey("Car0"));
    EXPECT_EQ(s.GetString("Car0", "absent"), "");
    EXPECT_EQ(s.GetString("NAME"), "Sam");
    // Entries come in byte order of their keys: capitals before small letters, and player_money
    // before playingTime because 'e' precedes 'i' at the fifth character.
    const std::vector<PrefsStore::Entry> expected = {
        {"Car0", PrefsStore::Type::String, ""},
        {"NAME", PrefsStore::Type::String, "Sam"},
        {"TivSave", PrefsStore::Type::Int, "23"},
        {"max", PrefsStore::Type::Int, "2147483647"},
        {"min", PrefsStore::Type::Int, "-2147483648"},
        {"player_money", PrefsStore::Type::Int, "0"},
        {"playingTime", PrefsStore::Type::Float, "12.5"},
    };
    EXPECT_EQ(s.All(), expected);
}

// A key holds one value of one type: read as another type it answers the caller's default, and a
// write of another type replaces it.
TEST_P(PrefsStoreTest, ReadingAnotherTypeAnswersTheDefault) {
    struct Case {
        const char* stored;
        std::function<void(PrefsStore&)> write;
    };
    const Case cases[] = {
        {"int", [](PrefsStore& s) { s.SetInt("k", 7); }},
        {"float", [](PrefsStore& s) { s.SetFloat("k", 7.0f); }},
        {"string", [](PrefsStore& s) { s.SetString("k", "7"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // All cases share the key "k", so the value of the previous case is removed first.
        store->DeleteAll();
        c.write(*store);
        const std::string type = c.stored;
        EXPECT_TRUE(store->HasKey("k"));
        // Nothing is converted between types. After SetInt("k", 7) the three reads give 7, -5.0
        // and "dflt"; the string "7" is not parsed, and the float 7.0 is not read as an int.
        EXPECT_EQ(store->GetInt("k", -5), type == "int" ? 7 : -5);
        EXPECT_EQ(store->GetFloat("k", -5.0f), type == "float" ? 7.0f : -5.0f);
        EXPECT_EQ(store->GetString("k", "dflt"), type == "string" ? "7" : "dflt");
    }
    store->SetInt("k", 1);
    store->SetString("k", "now text");
    Relaunch();
    EXPECT_EQ(store->GetInt("k", -1), -1);
    EXPECT_EQ(store->GetString("k"), "now text");
    // The string took the place of the int; a leftover entry for the old type would make this 2.
    ASSERT_EQ(store->All().size(), 1u);
}

TEST_P(PrefsStoreTest, FloatsReadBackBitExact) {
    // Values are kept and compared as bit patterns because float equality is too weak here: NaN
    // differs from itself, and -0.0 equals 0.0.
    const std::uint32_t patterns[] = {
        std::bit_cast<std::uint32_t>(0.1f),
        std::bit_cast<std::uint32_t>(-0.0f),
        std::bit_cast<std::uint32_t>(1.0f / 3.0f),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::denorm_min()),
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max()),
        std::bit_cast<std::uint32_t>(-std::numeric_limits<float>::infinity()),
        0x7fc12345u,  // a quiet NaN with a payload
        0xffc00001u,  // a negative quiet NaN
    };
    // The key is built from the bits, so 0.1f is stored under "f3dcccccd". This gives each pattern
    // its own key and lets the loop over the dump find it by name.
    for (std::uint32_t bits : patterns) store->SetFloat(fmt::format("f{:08x}", bits), std::bit_cast<float>(bits));
    Relaunch();
    for (std::uint32_t bits : patterns) {
        // No pattern equals 42.0f, so a lost value or one of the wrong type would show up as a
        // mismatch.
        const float back = store->GetFloat(fmt::format("f{:08x}", bits), 42.0f);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), bits) << fmt::format("{:08x}", bits);
    }
    // The dump writes the shortest text that reads back as the same float.
    int checked = 0;
    for (const auto& e : store->All()) {
        if (e.key == "f3dcccccd") {
            EXPECT_EQ(e.value, "0.1");
            ++checked;
        } else if (e.key == "f80000000") {
            EXPECT_EQ(e.value, "-0");
            ++checked;
        }
    }
    // Without this count the loop would also pass if neither key appeared in the dump.
    EXPECT_EQ(checked, 2);
}

// Keys are case-sensitive byte strings; quotes, percent signs, SQL and parameter syntax are plain text.
TEST_P(PrefsStoreTest, AnyTextIsAKey) {
    // The empty string is a valid key. The key with a NUL is built with its length, 10, because a
    // plain literal would end at "nul".
    const std::string keys[] = {
        "NAME",
        "name",
        "",
        "it's \"quoted\"",
        "100% %s %d %n",
        "'); DROP TABLE prefs; --",
        "x' OR '1'='1",
        "?1 :key @k $k",
        "Язык \xF0\x9F\x9A\x97",
        std::string("nul\0inside", 10),
        std::string(5000, 'k'),
    };
    int i = 0;
    // The keys get v0 to v10 in order, so two keys that were wrongly treated as one would show as
    // a wrong value on reading back.
    for (const auto& key : keys) store->SetString(key, fmt::format("v{}", i++));
    // The same hostile text as a value; the length 24 keeps the bytes after the NUL.
    store->SetString("value", std::string("a\0b'\"%; DROP TABLE prefs", 24));
    Relaunch();
    i = 0;
    for (const auto& key : keys) {
        SCOPED_TRACE(key.substr(0, 40));
        EXPECT_TRUE(store->HasKey(key));
        EXPECT_EQ(store->GetString(key), fmt::format("v{}", i++));
    }
    EXPECT_EQ(store->GetString("value"), std::string("a\0b'\"%; DROP TABLE prefs", 24));
    EXPECT_FALSE(store->HasKey("Name"));
    // Would be true if the key "nul\0inside" had been cut at its NUL.
    EXPECT_FALSE(store->HasKey("nul"));

    const auto all = store->All();
    ASSERT_EQ(all.size(), std::size(keys) + 1);
    // std::string compares bytes as unsigned values, so the Cyrillic key, whose bytes are above
    // 0x7F, belongs after the ASCII ones.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const auto& a, const auto& b) { return a.key < b.key; }));
}

TEST_P(PrefsStoreTest, DeleteKeyAndDeleteAll) {
    store->SetInt("savedelete", 1);
    store->SetInt("TivSave", 9);
    store->SetString("Car1", "");
    store->SetFloat("playingTime", 3.0f);
    store->DeleteKey("Car1");
    store->DeleteKey("never-written");  // deleting an absent key is no error
    Relaunch();
    EXPECT_FALSE(store->HasKey("Car1"));
    // Four keys were written and one was deleted; deleting the absent key neither removed nor
    // added an entry.
    EXPECT_EQ(store->All().size(), 3u);

    store->DeleteAll();
    // Reopening shows that the wipe reached the file and not just the open store.
    Relaunch();
    EXPECT_TRUE(store->All().empty());
    EXPECT_EQ(store->GetInt("savedelete"), 0);
    EXPECT_EQ(store->GetInt("player_money", 1000), 1000);
    store->SetInt("savedelete", 1);  // still usable after the wipe
    Relaunch();
    EXPECT_EQ(store->GetInt("savedelete"), 1);
}

// Runs each test twice and ends its name in Memory or File, so a failure tells which backing
// broke.
INSTANTIATE_TEST_SUITE_P(Backing, PrefsStoreTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

}  // namespace
