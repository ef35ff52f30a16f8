/*
 * Loads the records and settings at the start, and at the end retries the saves still owed. Both
 * waits block the calling thread, sleeping 20 ms between tries, until nothing is owed or patience
 * runs out; 3000 ms leaves room for at most 150 tries. What is still held then is told on stderr,
 * not returned to the caller.
 */
#include "shell/PlayerFiles.hpp"

#include "os/Printable.hpp"

#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace mog {

namespace {
// How often finishSaving, and the start for a file another program holds, try again.
constexpr std::chrono::milliseconds quitSaveRetry(20);
} // namespace

PlayerFiles::PlayerFiles(Records& records, SettingsInForce& settings)
    : records(records),
      settings(settings)
{
}

void PlayerFiles::load()
{
    SettingsFile& settingsFile = settings.file;
    records.load();
    settingsFile.load();
    // The steady clock ignores changes of the system time, so the wait keeps its length.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while ((records.readOwed || settingsFile.readOwed) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(quitSaveRetry);
        // These calls also retry an owed read, which is what lets the loop end early.
        records.saveAgain();
        settingsFile.saveAgain();
    }
    for (const PlayerFile* file : {&records.file, &settingsFile.file}) {
        if (file->busy)
            std::cerr << "gutterbite: another program holds the " << file->name << " file " << printablePath(file->path)
                      << "; playing on without it until it is free\n";
    }
}

void PlayerFiles::finishSaving()
{
    SettingsFile& settingsFile = settings.file;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while ((records.saveOwed || settingsFile.saveOwed) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(quitSaveRetry);
        records.saveAgain();
        settingsFile.saveAgain();
    }
    std::vector<std::string> unsaved;
    if (records.saveOwed)
        unsaved.push_back("the records in " + printablePath(records.file.path) + " (this game's latest runs)");
    // The settings word their own part; an empty string means nothing of theirs is unsaved.
    if (const std::string settingsUnsaved = settings.unsaved(); !settingsUnsaved.empty())
        unsaved.push_back(settingsUnsaved);
    if (unsaved.empty())
        return;
    std::cerr << "gutterbite: another game or program held them for " << std::chrono::duration<double>(patience).count()
              << " s, so these are not saved:";
    for (std::size_t index = 0; index < unsaved.size(); ++index)
        std::cerr << (index == 0 ? " " : "; ") << unsaved[index];
    std::cerr << '\n';
}

} // namespace mog
