#pragma once
// The device's flat key-value store (DESIGN 4.7): text keys, each holding one 32-bit signed integer,
// one 32-bit float or one text, kept in one SQLite database.
//
// - Every Set…/Delete… is its own committed transaction when it returns (autocommit, WAL journal,
//   synchronous NORMAL): a killed process loses nothing it wrote, and a write is an append to the
//   WAL, not a disk sync. A file-backed store checkpoints the WAL into the file on a thread of its
//   own, so the disk syncs of a checkpoint stay off the caller's thread too. Use a store from one
//   thread at a time (the game's main thread).
// - A key holds one value of one type; reading it as another type answers the caller's default.
// - Keys are case-sensitive byte strings (any UTF-8 text); keys and values are always bound as
//   parameters, never spliced into SQL.
// - Failures are error lines through Debug::LogError, never exceptions and never silent: a write that
//   SQLite refuses names the key and SQLite's message; a read that fails answers the default.
// - A file that is not a readable preferences database, or that refuses a write though its folder can
//   be written (its header forbids writing), is renamed aside (never deleted), an error line says
//   where it went, and the store starts empty at the original path. When the folder or the file's
//   permissions forbid writing, Open says so and answers an in-memory store.
//
// The store itself emits no trace lines; the Prefs facade does (Prefs.h).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {
namespace detail {
struct PrefsStatements;    // the prepared statements of one store (PrefsStore.cpp)
class PrefsCheckpointer;   // the thread that copies the WAL back into the file (PrefsStore.cpp)
}

class PrefsStore {
public:
    enum class Type { Int, Float, String };
    static const char* TypeName(Type type);  // "int", "float", "string"

    struct Entry {
        std::string key;
        Type type = Type::Int;
        std::string value;  // as text: decimal int, shortest round-trip float, the text itself
        bool operator==(const Entry&) const = default;
    };

    // Opens (creating the parent folder and the file if needed) the database at `file`. Never fails:
    // an unreadable file is moved aside and replaced by an empty store; an unwritable folder gives an
    // in-memory store. Either case is reported by one error line.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& file);
    static std::unique_ptr<PrefsStore> InMemory();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int GetInt(std::string_view key, int def = 0);
    float GetFloat(std::string_view key, float def = 0);
    std::string GetString(std::string_view key, std::string_view def = "");
    bool HasKey(std::string_view key);

    // Each answers whether the write committed (else it has logged the error line).
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    std::vector<Entry> All();  // every key, sorted by key (byte order)

    // The database file; empty for an in-memory store.
    const std::filesystem::path& File() const { return file_; }
    bool InMemoryOnly() const { return file_.empty(); }

private:
    PrefsStore(sqlite3* db, std::filesystem::path file, std::unique_ptr<detail::PrefsStatements> statements);

    // Steps a write statement whose parameters are bound, then resets it. On failure answers false and
    // puts SQLite's message in `error`.
    bool StepWrite(sqlite3_stmt* stmt, std::string& error);

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    std::unique_ptr<detail::PrefsStatements> stmt_;
    std::unique_ptr<detail::PrefsCheckpointer> checkpointer_;  // file-backed stores only
};

}  // namespace engine
