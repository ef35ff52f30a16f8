#pragma once

#include "save/Records.hpp"
#include "settings/SettingsInForce.hpp"

#include <chrono>

namespace mog {

// How long a game that ends waits at most for another game's lock to save what is still owed.
constexpr std::chrono::milliseconds quitSavePatience(3000);

// The player's two files, the records and the settings, read as the game starts and saved as it
// ends, each waiting a while for another game or program that holds it.
class PlayerFiles {
public:
    Records& records;
    SettingsInForce& settings;
    // How long finishSaving waits for another game's lock, and load for a file another program
    // holds; tests wait less.
    std::chrono::milliseconds patience = quitSavePatience;

    PlayerFiles(Records& records, SettingsInForce& settings);

    // Reads the files; one that another program holds is read again until it is free or
    // patience has passed, and then on later steps.
    void load();
    // What a save could not write while another game held its lock is tried again until it is
    // in or patience has passed; then one line on stderr says what is not saved.
    void finishSaving();
};

} // namespace mog
