// How long the player's files take to save (under the lock, the file read again, then the
// safe way: a temporary file, fsync, rename, fsync of the folder), the records with ten runs
// kept and the settings as M changes them, and how long the records take to read at
// start-up, in a scratch folder on the disk of the system's temporary folder.
// Run: build/bench/gutterbite_records_bench

#include "ScratchFolder.hpp"
#include "save/Records.hpp"
#include "settings/SettingsFile.hpp"

#include <fstream>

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

void saveSettings(benchmark::State& state)
{
    ScratchFolder folder("gutterbite-bench");
    mog::SettingsFile settings;
    settings.file.path = folder.root / "settings";
    std::ofstream(settings.file.path) << "# mine\nsound = on  # loud\nspeed = 90\nkey.left = Left, A\n";
    mog::Settings inForce = settings.load();
    for (auto _ : state) {
        inForce.sound = !inForce.sound;
        settings.change(inForce, {mog::soundSetting});
    }
}
BENCHMARK(saveSettings)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
