#pragma once
// The static facade through which the game reads and writes its stored state (DESIGN 4.7), with the
// reading rules of the store (PrefsStore.h): an absent key, or one holding another type, answers the
// caller's default.
//
// Every Set…/Delete… that commits emits one trace line of kind Prefs, after the commit (a failed one
// shows only the store's error line): `set int "player_money" = 1005`,
// `set float "playingTime" = 12.5`, `set string "NAME" = "Sam"`, `delete "CityStartt"`, `delete all`.
// Keys and texts are quoted with escapes (\" \\ \n, \xNN for bytes that are not printable UTF-8);
// floats are written in their shortest round-trip form.
//
// The runner installs the store of its save folder with Use(PrefsStore::Open(dir / "prefs.db")); tests
// install PrefsStore::InMemory(). With nothing installed, the first use makes an in-memory store.
// Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsStore.h"

namespace engine {

class Prefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Installs `store` (closing the one before); null goes back to "an in-memory store on first use".
    static void Use(std::unique_ptr<PrefsStore> store);
    static PrefsStore& Store();
};

}  // namespace engine
