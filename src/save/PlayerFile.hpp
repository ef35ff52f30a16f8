#pragma once

#include "save/SafeFile.hpp"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace mog {

// The player's files are small: anything past this is not read.
constexpr std::size_t maxPlayerFileBytes = 64 * 1024;
// How long a save waits for another game's save to end before it goes on without the lock.
constexpr std::chrono::milliseconds lockPatience(1000);

// One of the player's files (the records, the settings): read defensively, written safely,
// a damaged one moved aside with one message, and a failure to write told once a session.
// Messages go to stderr; the game plays on whatever happens here.
class PlayerFile {
public:
    // The file's name in messages, e.g. "records".
    std::string name;
    // Empty when there is no folder for it (no HOME): nothing is read, nothing is written.
    std::filesystem::path path;
    // Set once the player was told that the file can't be written; later failures are quiet.
    bool writeFailureTold = false;
    // Set once the player was told that a save went on without the lock.
    bool lockFailureTold = false;
    // Set when a damaged file could not be moved aside: it is never written over.
    bool keepOriginal = false;
    // Set once the file was found damaged this session: one message about it is enough.
    bool damaged = false;

    PlayerFile(std::string fileName, std::filesystem::path filePath);

    // The file's text, or nothing when there is no file. A file that can't be read is set
    // aside, and so is one over maxPlayerFileBytes (its first bytes are still returned).
    std::optional<std::string> read();
    // Moves the damaged file aside and says in one line what was wrong and where it went;
    // does nothing when read() already did.
    void setAside(const std::string& problem);
    // Writes the text safely; false when it could not, told on the first failure only.
    bool write(const std::string& text);
    // Saves while another game running at the same time waits: takes the lock, reads the file
    // again and writes what merge makes of its text (nothing when there is no file). A lock
    // not had within lockPatience is told once and the save goes on without it.
    bool update(const std::function<std::string(const std::optional<std::string>&)>& merge);

private:
    // The lock file beside the file: ".NAME.lock".
    std::filesystem::path lockPath() const;
};

} // namespace mog
