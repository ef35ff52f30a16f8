#pragma once

#include "os/SafeFile.hpp"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace mog {

// The player's files are small: anything past this is not read.
constexpr std::size_t maxPlayerFileBytes = 64 * 1024;
// How long a save tries for the lock that another game holds: not at all, so that the game
// never stalls on it; the save is tried again on later steps.
constexpr std::chrono::milliseconds lockPatience(0);

// What became of a save.
enum class SaveOutcome {
    Saved,
    // The file could not be written (told once a session).
    Failed,
    // Another game held the lock, or another program the file: nothing was written, and the
    // save is to be tried again.
    Busy,
};

// One of the player's files (the records, the settings): read defensively, written safely and
// only under its lock, a damaged one moved aside with one message each time it is found, and a
// failure to write told once a session. A link stays a link: the file it finally leads to is
// the one read, locked, moved aside and written, in its own folder. Messages go to stderr; the
// game plays on whatever happens here.
class PlayerFile {
public:
    // The file's name in messages, e.g. "records".
    std::string name;
    // Empty when there is no folder for it (no HOME): nothing is read, nothing is written.
    std::filesystem::path path;
    // Set once the player was told that the file can't be written; later failures are quiet.
    bool writeFailureTold = false;
    // Set when a damaged file could not be moved aside: it is not written over. Each save
    // tries again.
    bool keepOriginal = false;
    // Whether the last read's text is only the start of a file larger than maxPlayerFileBytes.
    bool lastReadCut = false;
    // What was wrong with the file at the last read, in the player's words: something else
    // stands in its place, or it is too large. Empty when nothing was, or there is no file.
    std::string readProblem;
    // Whether another program held the file at the last read, so that none of it was read: it
    // is busy, as under another game's lock, and read again later.
    bool busy = false;
    // Why the system kept the file's text from the last read for a reason that is no damage
    // (no permission, a failing disk), in the player's words: the file is left as it is and
    // never written over. Empty when it did not.
    std::string readRefused;
    // Called inside each save, once the lock is taken and the file read again, before it is
    // written: tests stall a save there, as a busy disk would.
    std::function<void()> insideLock;
    // How the file is read and written; tests put in a file another program holds.
    std::function<BoundedText(const std::filesystem::path&, std::size_t)> readFile = readBounded;
    std::function<std::error_code(const std::filesystem::path&, const std::string&)> writeFile = writeSafely;

    PlayerFile(std::string fileName, std::filesystem::path filePath);

    // The file's text, or nothing when there is no file or it can't be read; only its first
    // maxPlayerFileBytes when it is larger. Moves nothing: readProblem, lastReadCut, busy and
    // readRefused say what was wrong.
    std::optional<std::string> read();
    // Moves the damaged file aside and says in one line what was wrong and where it went, each
    // time it is called. Called under the lock only, from a save's merge. A file that is gone
    // already needs no moving.
    void setAside(const std::string& problem);
    // Writes the text safely; false when it could not, told on the first failure only.
    bool write(const std::string& text);
    // Whether the file is there but its text was kept from the last read: busy or refused.
    bool textWithheld() const;
    // Saves while another game running at the same time waits: takes the lock without waiting
    // for it, reads the file again (moving it aside when it is damaged or too large) and
    // writes what merge makes of its text (nothing when there is none). Busy, with nothing
    // written, while another game holds the lock or another program the file; Failed, with
    // the file left as it is, when its text was refused.
    SaveOutcome update(const std::function<std::string(const std::optional<std::string>&)>& merge);

private:
    // The file the path finally leads to; the path itself when it leads nowhere.
    std::filesystem::path finalFile() const;
    SaveOutcome writeAt(const std::filesystem::path& file, const std::string& text);
    void tellWriteFailure(const std::string& failure);
};

} // namespace mog
