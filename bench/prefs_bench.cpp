// Cost of a committed write and of a read on a file-backed store (WAL, synchronous NORMAL), in a
// temporary folder.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/prefs/PrefsStore.h"

namespace {
namespace fs = std::filesystem;

struct BenchStore {
    fs::path dir;
    std::unique_ptr<engine::PrefsStore> store;
    explicit BenchStore(const char* name) {
        dir = fs::temp_directory_path() / ("samcity-prefs-bench-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir);
        store = engine::PrefsStore::Open(dir / "prefs.db");
    }
    ~BenchStore() {
        store.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_SetInt(benchmark::State& state) {
    BenchStore b("set");
    int value = 0;
    for (auto _ : state) b.store->SetInt("player_money", ++value);
    state.counters["file_backed"] = b.store->InMemoryOnly() ? 0 : 1;
}
BENCHMARK(BM_SetInt);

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
