// A game's records for the test of two games at once: loads the records of
// $XDG_DATA_HOME/gutterbite, says "ready", then for each line "LEVEL EATEN" on stdin plays a
// run as the game does (saved at a completed level, and again at its end) and says "saved"
// once its runs are in the file.
// Usage: end_runs
#include "save/Records.hpp"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

namespace {
void playRun(mog::Records& records, std::int32_t level, std::int32_t eaten)
{
    records.startRun();
    records.reachLevel(level - 1);
    for (std::int32_t i = 0; i < eaten / 2; ++i)
        records.countEaten();
    records.levelCompleted();
    records.reachLevel(level);
    for (std::int32_t i = eaten / 2; i < eaten; ++i)
        records.countEaten();
    records.endRun();
}
} // namespace

int main()
{
    mog::Records records;
    records.load();
    std::cout << "ready" << std::endl;
    std::int32_t level = 0;
    std::int32_t eaten = 0;
    while (std::cin >> level >> eaten) {
        playRun(records, level, eaten);
        // As the game does on its later steps, while the other game holds the lock.
        while (records.saveOwed) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            records.saveAgain();
        }
        std::cout << "saved" << std::endl;
    }
    return 0;
}
