#include "platform/prefs/PrefsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#include <fmt/format.h>

#include "platform/core/Debug.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// One row per key. `value` is declared without a type so that it has no affinity and SQLite keeps
// exactly what is bound: an INTEGER for an int, an INTEGER holding the float's IEEE-754 bit pattern
// for a float (so NaN payloads and -0 survive, which a REAL column would not promise), TEXT for a text.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value"
    ") WITHOUT ROWID";

// The WAL is copied back into the database once it holds this many pages (SQLite's own default), by
// a thread of the store; past the second figure (that thread not keeping up) by the writer itself.
constexpr int kCheckpointPages = 1000;
constexpr int kInlineCheckpointPages = 10000;

// The thread copies the WAL once writes have paused this long (a burst of them is over), or at the
// latest this long after it was asked: a copy made beside a stream of writes slows each of them, and
// the WAL cannot start again from its beginning while they go on.
constexpr std::chrono::milliseconds kCheckpointQuiet{2};
constexpr std::chrono::milliseconds kCheckpointDelayAtMost{50};

// How long a write waits for another connection's lock before it reports "database is locked".
constexpr int kBusyTimeoutMs = 250;

constexpr std::string_view kIntTag = "int";
constexpr std::string_view kFloatTag = "float";
constexpr std::string_view kStringTag = "string";

std::string_view TagOf(PrefsStore::Type type) {
    switch (type) {
        case PrefsStore::Type::Int: return kIntTag;
        case PrefsStore::Type::Float: return kFloatTag;
        case PrefsStore::Type::String: return kStringTag;
    }
    return kIntTag;
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty view may carry one.
    sqlite3_bind_text64(stmt, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

std::string_view ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!text) return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))};
}

// Resets a statement and drops its (borrowed) bindings when a read or write is done with it.
struct ResetOnExit {
    sqlite3_stmt* stmt;
    ~ResetOnExit() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

std::string FloatText(float value) { return fmt::format("{}", value); }

// Runs one statement to completion; `firstRow` receives the first column of the first row.
int Exec(sqlite3* db, const char* sql, std::string* firstRow = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (first && firstRow) *firstRow = std::string(ColumnText(stmt, 0));
        first = false;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
    return fs::path(p.string() + std::string(suffix));
}

constexpr std::string_view kSidecars[] = {"-wal", "-shm", "-journal"};

// "prefs.db.corrupt-20261223-031500", with "-2", "-3", ... when that name (or one of its sidecars)
// is already taken.
fs::path AsideName(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.string() + ".corrupt-" + stamp;
    auto taken = [](const fs::path& p) {
        if (Exists(p)) return true;
        for (auto suffix : kSidecars)
            if (Exists(WithSuffix(p, suffix))) return true;
        return false;
    };
    fs::path candidate = base;
    for (int n = 2; taken(candidate); ++n) candidate = fmt::format("{}-{}", base, n);
    return candidate;
}

enum class Failure { None, Unreadable, Unwritable };

// An unreadable file is one SQLite calls corrupt or not a database, or one whose schema is not ours
// (an error at schema or statement set-up). Anything else (no permission, I/O error, disk full, lock)
// says nothing against the file, which is then left alone.
Failure Classify(int rc, bool schemaStage) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return Failure::Unreadable;
    if (schemaStage && primary == SQLITE_ERROR) return Failure::Unreadable;
    return Failure::Unwritable;
}

}  // namespace

namespace detail {
struct PrefsStatements {
    sqlite3_stmt* get = nullptr;     // (key) -> type, value
    sqlite3_stmt* has = nullptr;     // (key) -> 1
    sqlite3_stmt* set = nullptr;     // (key, type, value)
    sqlite3_stmt* del = nullptr;     // (key)
    sqlite3_stmt* delAll = nullptr;  // ()
    sqlite3_stmt* all = nullptr;     // () -> key, type, value ordered by key

    ~PrefsStatements() {
        for (sqlite3_stmt* s : {get, has, set, del, delAll, all}) sqlite3_finalize(s);
    }

    int Prepare(sqlite3* db) {
        struct {
            sqlite3_stmt** slot;
            const char* sql;
        } const list[] = {
            {&get, "SELECT type, value FROM prefs WHERE key = ?1"},
            {&has, "SELECT 1 FROM prefs WHERE key = ?1"},
            {&set, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
            {&del, "DELETE FROM prefs WHERE key = ?1"},
            {&delAll, "DELETE FROM prefs"},
            {&all, "SELECT key, type, value FROM prefs ORDER BY key"},
        };
        for (const auto& item : list) {
            int rc = sqlite3_prepare_v3(db, item.sql, -1, SQLITE_PREPARE_PERSISTENT, item.slot, nullptr);
            if (rc != SQLITE_OK) return rc;
        }
        return SQLITE_OK;
    }
};
// Checkpoints the WAL on its own thread and connection, so that the disk syncs of a checkpoint never
// fall on a game frame: a commit only appends to the WAL. The main connection's commit hook wakes the
// thread when the WAL has grown past kCheckpointPages. A failure is reported by the main thread, at
// the next commit (the thread itself never logs).
class PrefsCheckpointer {
public:
    explicit PrefsCheckpointer(std::string file) : file_(std::move(file)), thread_([this] { Run(); }) {}
    ~PrefsCheckpointer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    PrefsCheckpointer(const PrefsCheckpointer&) = delete;
    PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

    // sqlite3_wal_hook callback: on the main thread, after each commit.
    static int OnCommit(void* self, sqlite3* db, const char* schema, int walPages) {
        auto* c = static_cast<PrefsCheckpointer*>(self);
        c->lastCommit_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
        if (c->failed_.exchange(false, std::memory_order_acq_rel)) {
            std::string error;
            {
                std::lock_guard lock(c->mutex_);
                error = c->error_;
            }
            Debug::LogError(fmt::format("prefs: checkpointing {:?} failed: {}", c->file_, error));
        }
        if (walPages >= kInlineCheckpointPages) {
            sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        } else if (walPages >= kCheckpointPages && !c->pending_.load(std::memory_order_acquire)) {
            {
                std::lock_guard lock(c->mutex_);
                c->pending_.store(true, std::memory_order_release);
            }
            c->wake_.notify_one();
        }
        return SQLITE_OK;
    }

private:
    void Run() {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            // A connection finds the file in WAL mode (and can checkpoint it) once it has read it.
            if (const int rc = Exec(db, "SELECT count(*) FROM sqlite_schema"); rc != SQLITE_OK)
                Fail(sqlite3_errmsg(db));
        } else {
            Fail(db ? sqlite3_errmsg(db) : "cannot open the file");
            sqlite3_close(db);
            db = nullptr;
        }
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || pending_.load(std::memory_order_relaxed); });
            const Clock::time_point asked = Clock::now();
            while (!stop_) {
                const Clock::time_point now = Clock::now();
                const Clock::time_point last{Clock::duration(lastCommit_.load(std::memory_order_relaxed))};
                const Clock::time_point until = std::min(last + kCheckpointQuiet, asked + kCheckpointDelayAtMost);
                if (now >= until) break;
                wake_.wait_until(lock, until);
            }
            if (stop_) break;
            lock.unlock();
            // Writes that came in while a pass ran are copied by the next one; the writer restarts the
            // WAL from its beginning once a pass has caught up with it.
            for (int pass = 0; db && pass < 16; ++pass) {
                int walFrames = 0, copied = 0;
                const int rc =
                    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &walFrames, &copied);
                if (rc != SQLITE_OK && rc != SQLITE_BUSY) Fail(sqlite3_errmsg(db));
                if (rc != SQLITE_OK || walFrames - copied < kCheckpointPages / 4) break;
            }
            lock.lock();
            pending_.store(false, std::memory_order_release);
        }
        lock.unlock();
        if (db) sqlite3_close(db);
    }
    void Fail(std::string error) {
        {
            std::lock_guard lock(mutex_);
            error_ = std::move(error);
        }
        failed_.store(true, std::memory_order_release);
    }

    using Clock = std::chrono::steady_clock;
    const std::string file_;
    std::atomic<Clock::rep> lastCommit_{0};  // when the last commit was made
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;               // guarded by mutex_
    std::atomic<bool> pending_{false};  // written under mutex_
    std::atomic<bool> failed_{false};
    std::string error_;  // guarded by mutex_
    std::thread thread_;  // last: starts once the members above exist
};

}  // namespace detail

namespace {

struct Attempt {
    sqlite3* db = nullptr;
    std::unique_ptr<detail::PrefsStatements> statements;
    Failure failure = Failure::None;
    std::string reason;

    // Closes what was opened and answers the outcome.
    Attempt Finish(Failure outcome, std::string why) {
        statements.reset();
        if (db) sqlite3_close(db);
        db = nullptr;
        failure = outcome;
        reason = std::move(why);
        return std::move(*this);
    }
    std::string Message(int rc) const { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }
};

// Looks at an existing database file without changing it: a read-only connection that does not
// checkpoint on close, so neither the file nor its WAL is written (or deleted) before the verdict. It
// must pass SQLite's quick check and, if it has a "prefs" table, that table must be ours.
Attempt Inspect(const std::string& file) {
    Attempt a;

    int rc = sqlite3_open_v2(file.c_str(), &a.db, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK) return a.Finish(Classify(rc, false), a.Message(rc));
    sqlite3_extended_result_codes(a.db, 1);
    sqlite3_busy_timeout(a.db, kBusyTimeoutMs);
    sqlite3_db_config(a.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::string verdict;
    rc = Exec(a.db, "PRAGMA quick_check", &verdict);
    if (rc != SQLITE_OK) return a.Finish(Classify(rc, false), a.Message(rc));
    if (verdict != "ok") return a.Finish(Failure::Unreadable, "quick check: " + verdict);

    std::string ours;
    rc = Exec(a.db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", &ours);
    if (rc != SQLITE_OK) return a.Finish(Classify(rc, false), a.Message(rc));
    if (!ours.empty()) {
        a.statements = std::make_unique<detail::PrefsStatements>();
        rc = a.statements->Prepare(a.db);
        if (rc != SQLITE_OK) return a.Finish(Classify(rc, true), "not a preferences database: " + a.Message(rc));
    }
    return a.Finish(Failure::None, {});  // closes the inspecting connection
}

// Opens `target` (a file path or ":memory:") and brings it up: journal, schema, statements, and a probe
// that the file can be written. A file that exists is inspected first. On failure nothing is left open.
Attempt TryOpen(const std::string& target, bool isFile) {
    if (isFile) {
        std::error_code ec;
        if (fs::is_regular_file(target, ec) && fs::file_size(target, ec) > 0 && !ec) {
            Attempt inspected = Inspect(target);
            if (inspected.failure != Failure::None) return inspected;
        }
    }

    Attempt a;

    int rc = sqlite3_open_v2(target.c_str(), &a.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return a.Finish(Classify(rc, false), a.Message(rc));
    sqlite3_extended_result_codes(a.db, 1);
    sqlite3_busy_timeout(a.db, kBusyTimeoutMs);
    if (sqlite3_db_readonly(a.db, "main") == 1) return a.Finish(Failure::Unwritable, "the file is read-only");

    if (isFile) {
        std::string mode;
        rc = Exec(a.db, "PRAGMA journal_mode=WAL", &mode);
        if (rc != SQLITE_OK) return a.Finish(Classify(rc, false), a.Message(rc));
        if (mode != "wal")
            Debug::Log(fmt::format("prefs: the WAL journal is not available for {:?}; journal mode is {}",
                                   target, mode));
        rc = Exec(a.db, "PRAGMA synchronous=NORMAL");
        if (rc != SQLITE_OK) return a.Finish(Classify(rc, false), a.Message(rc));
        // After a burst of writes has grown the WAL, it shrinks back to this size once restarted.
        rc = Exec(a.db, "PRAGMA journal_size_limit=4194304");
        if (rc != SQLITE_OK) return a.Finish(Classify(rc, false), a.Message(rc));
    }

    rc = Exec(a.db, kSchema);
    if (rc != SQLITE_OK) return a.Finish(Classify(rc, true), a.Message(rc));
    a.statements = std::make_unique<detail::PrefsStatements>();
    rc = a.statements->Prepare(a.db);
    if (rc != SQLITE_OK) return a.Finish(Classify(rc, true), "not a preferences database: " + a.Message(rc));

    if (isFile) {
        // One real write, rolled back, so an unwritable file or folder shows up now rather than at the
        // game's first write: taking the write lock alone passes a file whose header forbids writing.
        // Such a file, in a folder that can be written, is no store for the game: it is moved aside.
        rc = Exec(a.db, "BEGIN IMMEDIATE");
        if (rc == SQLITE_OK)
            rc = Exec(a.db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('', 'int', 0)");
        if (rc == SQLITE_OK) rc = Exec(a.db, "ROLLBACK");
        if (rc != SQLITE_OK) {
            std::string why = a.Message(rc);
            Exec(a.db, "ROLLBACK");
            const bool refusedByFile =
                (rc & 0xff) == SQLITE_READONLY && ::access(fs::path(target).parent_path().c_str(), W_OK | X_OK) == 0;
            if (refusedByFile) return a.Finish(Failure::Unreadable, "it refuses writes: " + why);
            return a.Finish(Classify(rc, false), why);
        }
    }
    return a;
}

}  // namespace

const char* PrefsStore::TypeName(Type type) { return TagOf(type).data(); }

PrefsStore::PrefsStore(sqlite3* db, fs::path file, std::unique_ptr<detail::PrefsStatements> statements)
    : db_(db), file_(std::move(file)), stmt_(std::move(statements)) {
    if (db_ && !file_.empty()) {
        checkpointer_ = std::make_unique<detail::PrefsCheckpointer>(file_.string());
        sqlite3_wal_hook(db_, &detail::PrefsCheckpointer::OnCommit, checkpointer_.get());
    }
}

PrefsStore::~PrefsStore() {
    if (db_) sqlite3_wal_hook(db_, nullptr, nullptr);
    checkpointer_.reset();  // joins its thread; the last connection to close checkpoints what is left
    stmt_.reset();          // statements before the connection: sqlite3_close refuses live ones
    if (db_) sqlite3_close(db_);
}

std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
    Attempt a = TryOpen(":memory:", false);
    if (a.failure != Failure::None)
        Debug::LogError(fmt::format("prefs: could not make an in-memory store ({}); nothing will be kept",
                                    a.reason));
    return std::unique_ptr<PrefsStore>(new PrefsStore(a.db, {}, std::move(a.statements)));
}

std::unique_ptr<PrefsStore> PrefsStore::Open(const fs::path& requested) {
    std::error_code ec;
    fs::path file = fs::absolute(requested, ec).lexically_normal();
    if (ec) file = requested;
    const std::string name = file.string();
    constexpr std::string_view kFallback = "using an in-memory store instead: nothing will be kept after this run";

    if (fs::path parent = file.parent_path(); !parent.empty()) {
        fs::create_directories(parent, ec);
        if (ec) {
            Debug::LogError(fmt::format("prefs: cannot create the folder {:?} for the store ({}); {}",
                                        parent.string(), ec.message(), kFallback));
            return InMemory();
        }
    }

    // The journal files that were there before SQLite looked: inspecting a WAL-mode file makes an empty
    // -wal and a -shm index when they are missing.
    bool sidecarBefore[std::size(kSidecars)];
    for (size_t i = 0; i < std::size(kSidecars); ++i) sidecarBefore[i] = Exists(WithSuffix(file, kSidecars[i]));

    Attempt a = TryOpen(name, true);
    if (a.failure == Failure::None)
        return std::unique_ptr<PrefsStore>(new PrefsStore(a.db, file, std::move(a.statements)));
    if (a.failure == Failure::Unwritable) {
        Debug::LogError(fmt::format("prefs: cannot open the store {:?} for writing ({}); {}", name, a.reason,
                                    kFallback));
        return InMemory();
    }

    // Unreadable: move the file and its journal files aside, never delete them, and start afresh.
    const fs::path aside = AsideName(file);
    fs::rename(file, aside, ec);
    if (ec) {
        Debug::LogError(fmt::format(
            "prefs: the store {:?} is unreadable ({}) and could not be moved aside to {:?} ({}); the file is "
            "left as it is; {}",
            name, a.reason, aside.string(), ec.message(), kFallback));
        return InMemory();
    }
    std::string moved;  // " (with its -wal, -shm files, now "...", "...")"
    std::string movedNames, movedPaths;
    int movedCount = 0;
    for (size_t i = 0; i < std::size(kSidecars); ++i) {
        const std::string_view suffix = kSidecars[i];
        const fs::path from = WithSuffix(file, suffix);
        if (!Exists(from)) continue;
        if (!sidecarBefore[i]) {
            fs::remove(from, ec);  // made just now by the inspection, not the player's
            if (!ec) continue;
        }
        const fs::path to = WithSuffix(aside, suffix);
        fs::rename(from, to, ec);
        if (ec) {
            // A stale journal left beside a new database could be replayed into it: do not make one.
            Debug::LogError(fmt::format(
                "prefs: the store {:?} was unreadable ({}); moved it aside to {:?}, but could not move {:?} "
                "to {:?} ({}); {}",
                name, a.reason, aside.string(), from.string(), to.string(), ec.message(), kFallback));
            return InMemory();
        }
        ++movedCount;
        movedNames += fmt::format("{}{}", movedNames.empty() ? "" : ", ", suffix);
        movedPaths += fmt::format("{}{:?}", movedPaths.empty() ? "" : ", ", to.string());
    }
    if (!movedNames.empty()) 
        moved = fmt::format(" (with its {} file{}, now {})", movedNames, movedCount > 1 ? "s" : "", movedPaths);

    Attempt fresh = TryOpen(name, true);
    if (fresh.failure != Failure::None) {
        Debug::LogError(fmt::format(
            "prefs: the store {:?} was unreadable ({}); moved it aside to {:?}{}; a new store could not be "
            "made there ({}); {}",
            name, a.reason, aside.string(), moved, fresh.reason, kFallback));
        return InMemory();
    }
    Debug::LogError(fmt::format(
        "prefs: the store {:?} was unreadable ({}); moved it aside to {:?}{}; starting with an empty store",
        name, a.reason, aside.string(), moved));
    return std::unique_ptr<PrefsStore>(new PrefsStore(fresh.db, file, std::move(fresh.statements)));
}

// Reads -------------------------------------------------------------------------------------------------

namespace {

// Looks `key` up with the prepared `get` statement; `read` is called with the statement on its row when
// the key holds a value of type `tag`. Answers whether it was.
template <typename Read>
bool Lookup(sqlite3* db, sqlite3_stmt* get, std::string_view key, std::string_view tag, Read&& read) {
    ResetOnExit reset{get};
    BindText(get, 1, key);
    const int rc = sqlite3_step(get);
    if (rc == SQLITE_ROW) return ColumnText(get, 0) == tag && read(get);
    if (rc != SQLITE_DONE)
        Debug::LogError(fmt::format("prefs: could not read {:?}: {}", key, sqlite3_errmsg(db)));
    return false;
}

}  // namespace

int PrefsStore::GetInt(std::string_view key, int def) {
    if (!stmt_) return def;
    int result = def;
    Lookup(db_, stmt_->get, key, kIntTag, [&](sqlite3_stmt* s) {
        if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) return false;
        const sqlite3_int64 v = sqlite3_column_int64(s, 1);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        result = static_cast<int>(v);
        return true;
    });
    return result;
}

float PrefsStore::GetFloat(std::string_view key, float def) {
    if (!stmt_) return def;
    float result = def;
    Lookup(db_, stmt_->get, key, kFloatTag, [&](sqlite3_stmt* s) {
        if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) return false;
        const sqlite3_int64 v = sqlite3_column_int64(s, 1);
        if (v < 0 || v > std::numeric_limits<std::uint32_t>::max()) return false;
        result = std::bit_cast<float>(static_cast<std::uint32_t>(v));
        return true;
    });
    return result;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view def) {
    if (!stmt_) return std::string(def);
    std::string result;
    const bool found = Lookup(db_, stmt_->get, key, kStringTag, [&](sqlite3_stmt* s) {
        if (sqlite3_column_type(s, 1) != SQLITE_TEXT) return false;
        result = ColumnText(s, 1);
        return true;
    });
    return found ? result : std::string(def);
}

bool PrefsStore::HasKey(std::string_view key) {
    if (!stmt_) return false;
    ResetOnExit reset{stmt_->has};
    BindText(stmt_->has, 1, key);
    const int rc = sqlite3_step(stmt_->has);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE)
        Debug::LogError(fmt::format("prefs: could not read {:?}: {}", key, sqlite3_errmsg(db_)));
    return false;
}

std::vector<PrefsStore::Entry> PrefsStore::All() {
    std::vector<Entry> out;
    if (!stmt_) return out;
    sqlite3_stmt* s = stmt_->all;
    ResetOnExit reset{s};
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        Entry e;
        e.key = ColumnText(s, 0);
        const std::string_view tag = ColumnText(s, 1);
        const int storage = sqlite3_column_type(s, 2);
        const sqlite3_int64 v = sqlite3_column_int64(s, 2);
        if (tag == kIntTag && storage == SQLITE_INTEGER && v >= std::numeric_limits<int>::min() &&
            v <= std::numeric_limits<int>::max()) {
            e.type = Type::Int;
            e.value = fmt::format("{}", v);
        } else if (tag == kFloatTag && storage == SQLITE_INTEGER && v >= 0 &&
                   v <= std::numeric_limits<std::uint32_t>::max()) {
            e.type = Type::Float;
            e.value = FloatText(std::bit_cast<float>(static_cast<std::uint32_t>(v)));
        } else if (tag == kStringTag && storage == SQLITE_TEXT) {
            e.type = Type::String;
            e.value = ColumnText(s, 2);
        } else {
            continue;  // a row this store did not write; no getter would answer it either
        }
        out.push_back(std::move(e));
    }
    if (rc != SQLITE_DONE)
        Debug::LogError(fmt::format("prefs: could not list the keys: {}", sqlite3_errmsg(db_)));
    return out;
}

// Writes ------------------------------------------------------------------------------------------------

bool PrefsStore::StepWrite(sqlite3_stmt* stmt, std::string& error) {
    ResetOnExit reset{stmt};
    if (sqlite3_step(stmt) == SQLITE_DONE) return true;
    error = sqlite3_errmsg(db_);
    return false;
}

bool PrefsStore::SetInt(std::string_view key, int value) {
    if (!stmt_) return false;
    BindText(stmt_->set, 1, key);
    BindText(stmt_->set, 2, kIntTag);
    sqlite3_bind_int64(stmt_->set, 3, value);
    std::string error;
    if (StepWrite(stmt_->set, error)) return true;
    Debug::LogError(fmt::format("prefs: could not store {:?}: {}", key, error));
    return false;
}

bool PrefsStore::SetFloat(std::string_view key, float value) {
    if (!stmt_) return false;
    BindText(stmt_->set, 1, key);
    BindText(stmt_->set, 2, kFloatTag);
    sqlite3_bind_int64(stmt_->set, 3, std::bit_cast<std::uint32_t>(value));
    std::string error;
    if (StepWrite(stmt_->set, error)) return true;
    Debug::LogError(fmt::format("prefs: could not store {:?}: {}", key, error));
    return false;
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    if (!stmt_) return false;
    BindText(stmt_->set, 1, key);
    BindText(stmt_->set, 2, kStringTag);
    BindText(stmt_->set, 3, value);
    std::string error;
    if (StepWrite(stmt_->set, error)) return true;
    Debug::LogError(fmt::format("prefs: could not store {:?}: {}", key, error));
    return false;
}

bool PrefsStore::DeleteKey(std::string_view key) {
    if (!stmt_) return false;
    BindText(stmt_->del, 1, key);
    std::string error;
    if (StepWrite(stmt_->del, error)) return true;
    Debug::LogError(fmt::format("prefs: could not delete {:?}: {}", key, error));
    return false;
}

bool PrefsStore::DeleteAll() {
    if (!stmt_) return false;
    std::string error;
    if (StepWrite(stmt_->delAll, error)) return true;
    Debug::LogError(fmt::format("prefs: could not delete all keys: {}", error));
    return false;
}

}  // namespace engine
