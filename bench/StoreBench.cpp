// Save latency of the key/value store with its full durability (WAL, synchronous=FULL): one upsert per
// setter call, each committed to the disk before it returns. Target: p99 at most 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/store/SqliteStore.h"
#include "tests/engine/store/TempFolder.h"

namespace {

constexpr int kKeys = 32;  // the game rewrites a small set of keys: coins, unlocked levels, settings

void ReportPercentiles(benchmark::State& state, std::vector<double>& microseconds) {
    std::sort(microseconds.begin(), microseconds.end());
    auto at = [&](double fraction) {
        return microseconds[std::size_t(fraction * double(microseconds.size() - 1))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["p999_us"] = at(0.999);
    state.counters["max_us"] = microseconds.back();
}

template <typename Write>
void MeasureWrites(benchmark::State& state, Write write) {
    bw::test::TempFolder folder;  // on the same disk as the real data folder
    std::unique_ptr<bw::KeyValueStore> store = bw::SqliteStore::Open(folder.StoreFile());
    if (!dynamic_cast<bw::SqliteStore*>(store.get())) {
        state.SkipWithError("the store fell back to memory");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("key" + std::to_string(i));

    std::vector<double> microseconds;
    microseconds.reserve(std::size_t(state.max_iterations));
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        write(*store, keys[std::size_t(i % kKeys)], i);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        microseconds.push_back(elapsed.count() * 1e6);
        ++i;
    }
    ReportPercentiles(state, microseconds);
}

void SetIntUpsert(benchmark::State& state) {
    MeasureWrites(state,
                  [](bw::KeyValueStore& store, const std::string& key, int i) { store.SetInt(key, i); });
}

void SetFloatUpsert(benchmark::State& state) {
    MeasureWrites(state, [](bw::KeyValueStore& store, const std::string& key, int i) {
        store.SetFloat(key, float(i) * 0.25f);
    });
}

// Enough writes to pass several automatic checkpoints of the write-ahead log.
BENCHMARK(SetIntUpsert)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetFloatUpsert)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
