// Cost of a committed write and of a read on a file-backed store (WAL, synchronous NORMAL), in a
// temporary folder; and, in the same run, the same write made directly with SQLite: one prepared
// upsert on a connection in the same journal mode, into a table of the same shape.
#include <unistd.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "platform/core/Debug.h"
#include "platform/prefs/PrefsStore.h"

namespace {
namespace fs = std::filesystem;

fs::path BenchFolder(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("samcity-prefs-bench-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

struct BenchStore {
    fs::path dir;
    std::unique_ptr<engine::PrefsStore> store;
    explicit BenchStore(const char* name) : dir(BenchFolder(name)) {
        engine::Debug::SetEchoToStderr(false);
        store = engine::PrefsStore::Open(dir / "prefs.db");
    }
    ~BenchStore() {
        store.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// A plain connection: WAL, synchronous NORMAL, the same table, one prepared upsert.
struct RawStore {
    fs::path dir;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;

    RawStore(const char* name, bool autoCheckpoint) : dir(BenchFolder(name)) {
        if (sqlite3_open((dir / "raw.db").c_str(), &db) != SQLITE_OK) Fail("open");
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        Exec("PRAGMA journal_size_limit=4194304");
        if (!autoCheckpoint) Exec("PRAGMA wal_autocheckpoint=0");
        Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
             " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), value) WITHOUT ROWID");
        if (sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                               SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) != SQLITE_OK)
            Fail("prepare");
    }
    ~RawStore() {
        sqlite3_finalize(upsert);
        sqlite3_close(db);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Exec(const char* sql) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
    }
    [[noreturn]] void Fail(const char* what) {
        std::fprintf(stderr, "raw store: %s: %s\n", what, db ? sqlite3_errmsg(db) : "no connection");
        std::abort();
    }
    void SetInt(const char* key, int value) {
        sqlite3_bind_text(upsert, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int64(upsert, 3, value);
        if (sqlite3_step(upsert) != SQLITE_DONE) Fail("step");
        sqlite3_reset(upsert);
    }
};

// One write, as a game makes them: a few in a frame, then the rest of the frame, in which the store's
// own thread copies the WAL back into the file. That idle time is given every 1,000 writes with the
// timer stopped, as the baseline below gets its copy made with the timer stopped.
void BM_SetInt(benchmark::State& state) {
    BenchStore b("set");
    int value = 0;
    for (auto _ : state) {
        b.store->SetInt("player_money", ++value);
        if (value % 1000 == 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            state.ResumeTiming();
        }
    }
    state.counters["file_backed"] = b.store->InMemoryOnly() ? 0 : 1;
}
BENCHMARK(BM_SetInt);

// Writes back to back with no idle time, so the store's thread never catches up with the writer.
void BM_SetInt_Sustained(benchmark::State& state) {
    BenchStore b("setsustained");
    int value = 0;
    for (auto _ : state) b.store->SetInt("player_money", ++value);
}
BENCHMARK(BM_SetInt_Sustained);

// The baseline. The store copies its WAL back into the file on a thread of its own; here that copy is
// made every 1,000 writes with the timer stopped, so the figure is the upsert and commit alone.
void BM_RawUpsert(benchmark::State& state) {
    RawStore raw("raw", false);
    int value = 0;
    for (auto _ : state) {
        raw.SetInt("player_money", ++value);
        if (value % 1000 == 0) {
            state.PauseTiming();
            sqlite3_wal_checkpoint_v2(raw.db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RawUpsert);

// For scale: SQLite's own checkpointing (every 1,000 pages, on the writing thread).
void BM_RawUpsert_CheckpointInline(benchmark::State& state) {
    RawStore raw("rawinline", true);
    int value = 0;
    for (auto _ : state) raw.SetInt("player_money", ++value);
}
BENCHMARK(BM_RawUpsert_CheckpointInline);

// Writes spread over 64 keys, the shape of a game writing its flags and counters.
void BM_SetInt_ManyKeys(benchmark::State& state) {
    BenchStore b("setmany");
    std::string keys[64];
    for (int i = 0; i < 64; ++i) keys[i] = "key_" + std::to_string(i);
    int value = 0;
    for (auto _ : state) {
        ++value;
        b.store->SetInt(keys[value & 63], value);
    }
}
BENCHMARK(BM_SetInt_ManyKeys);

void BM_GetInt(benchmark::State& state) {
    BenchStore b("get");
    b.store->SetInt("player_money", 1005);
    for (auto _ : state) benchmark::DoNotOptimize(b.store->GetInt("player_money", 1000));
}
BENCHMARK(BM_GetInt);

void BM_GetInt_Absent(benchmark::State& state) {
    BenchStore b("getabsent");
    for (auto _ : state) benchmark::DoNotOptimize(b.store->GetInt("player_money", 1000));
}
BENCHMARK(BM_GetInt_Absent);

}  // namespace
