// How long the records take to save (the safe way: a temporary file, fsync, rename, fsync of
// the folder) and to read at start-up, with ten runs kept, in a scratch folder on the disk
// of the system's temporary folder. Run: build/bench/gutterbite_records_bench

#include "ScratchFolder.hpp"
#include "save/Records.hpp"

#include <benchmark/benchmark.h>

namespace {

using mog::test::ScratchFolder;

// Ten runs kept, and one under way.
void fillRecords(mog::Records& records, const ScratchFolder& folder)
{
    records.file.path = folder.root / "gutterbite" / "records";
    for (int i = 0; i < 10; ++i) {
        records.startRun();
        records.reachLevel(1 + i);
        records.endRun();
    }
    records.startRun();
}

void saveRecords(benchmark::State& state)
{
    ScratchFolder folder("gutterbite-bench");
    mog::Records records;
    fillRecords(records, folder);
    for (auto _ : state)
        records.levelCompleted();
}
BENCHMARK(saveRecords)->Unit(benchmark::kMillisecond);

void loadRecords(benchmark::State& state)
{
    ScratchFolder folder("gutterbite-bench");
    mog::Records saved;
    fillRecords(saved, folder);
    for (auto _ : state) {
        mog::Records records;
        records.file.path = saved.file.path;
        records.load();
        benchmark::DoNotOptimize(records.best);
    }
}
BENCHMARK(loadRecords)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
