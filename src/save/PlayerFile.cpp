/*
 * Keeps one of the player's files through a cycle of lock, read, merge and write, and turns
 * failures into state or a message on stderr. A save goes through update, which reads the file
 * again under the lock and writes what the caller's merge returns. Reading leaves its verdict in
 * the object's fields, which update checks before merging. Setting a file aside can forbid the
 * write that follows, through keepOriginal.
 */
#include "save/PlayerFile.hpp"

#include "os/FileLock.hpp"
#include "os/PlayerFolders.hpp"
#include "os/Printable.hpp"

#include <iostream>
#include <utility>

namespace mog {

namespace {
// What keeps the file from being written, in the player's words.
std::string whyNotWritten(const std::filesystem::path& path, std::error_code error)
{
    std::error_code ignored;
    if (error == std::errc::no_such_file_or_directory && std::filesystem::is_symlink(path, ignored))
        return "it is a link to " + printablePath(std::filesystem::read_symlink(path, ignored)) +
            ", which leads to no file, and the link is left as it is";
    return error.message();
}

// The lock file beside the file: ".NAME.lock".
std::filesystem::path lockPathOf(const std::filesystem::path& file)
{
    std::filesystem::path name = ".";
    // Joined with += because / would start another folder level: "records" gets ".records.lock"
    // beside it.
    name += file.filename();
    name += ".lock";
    return file.parent_path() / name;
}
} // namespace

PlayerFile::PlayerFile(std::string fileName, std::filesystem::path filePath)
    : name(std::move(fileName)),
      path(std::move(filePath))
{
}

std::optional<std::string> PlayerFile::read()
{
    lastReadCut = false;
    readProblem.clear();
    busy = false;
    readRefused.clear();
    if (path.empty())
        return std::nullopt;
    BoundedText contents = readFile(path, maxPlayerFileBytes);
    if (!contents.found)
        return std::nullopt;
    // Something that is not a file becomes a readProblem, which update sets aside; a held file is
    // marked busy; any other error is a refusal. All three return no text, as a missing file does,
    // so the fields tell them apart.
    if (contents.error) {
        const std::string why = "it could not be read (" + contents.error.message() + ")";
        busy = contents.error == fileBusy;
        if (contents.notAFile)
            readProblem = why;
        else if (!busy)
            readRefused = why;
        return std::nullopt;
    }
    // The cut text is still returned, so that merge can keep what is sound in the first 64 KiB
    // (65536 / 1024).
    if (contents.overBound) {
        lastReadCut = true;
        readProblem = "it is larger than " + std::to_string(maxPlayerFileBytes / 1024) + " KiB";
    }
    return std::move(contents.text);
}

void PlayerFile::setAside(const std::string& problem)
{
    std::error_code error;
    const std::filesystem::path file = finalTarget(path, error);
    const bool gone = error == std::errc::no_such_file_or_directory ||
        (!error && std::filesystem::symlink_status(file, error).type() == std::filesystem::file_type::not_found);
    // One save can come here twice, from update for the size and from merge for bad lines: once
    // the first call has moved the file, the second ends here without a message.
    if (gone)
        return;
    const std::filesystem::path aside = error ? std::filesystem::path() : moveAside(file, error);
    std::cerr << "gutterbite: the " << name << " file " << printablePath(path) << " is damaged: " << printable(problem)
              << "; ";
    if (error) {
        keepOriginal = true;
        std::cerr << "it could not be moved aside (" << error.message() << ") and is left as it was\n";
    } else {
        std::cerr << "the original is now " << printablePath(aside) << '\n';
    }
}

bool PlayerFile::write(const std::string& text)
{
    return writeAt(path.empty() ? path : finalFile(), text) == SaveOutcome::Saved;
}

SaveOutcome PlayerFile::writeAt(const std::filesystem::path& file, const std::string& text)
{
    if (path.empty()) {
        tellWriteFailure("there is no folder to keep it in (" + folderProblem() + ")");
        return SaveOutcome::Failed;
    }
    if (keepOriginal) {
        tellWriteFailure("the damaged file there is kept");
        return SaveOutcome::Failed;
    }
    const std::error_code error = writeFile(file, text);
    // Returned untold, so that a passing hold does not use up the session's one message.
    if (error == fileBusy)
        return SaveOutcome::Busy;
    if (error) {
        tellWriteFailure(whyNotWritten(path, error));
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

void PlayerFile::tellWriteFailure(const std::string& failure)
{
    if (!writeFailureTold)
        std::cerr << "gutterbite: can't save the " << name << (path.empty() ? "" : " in " + printablePath(path)) << ": "
                  << failure << "; playing on without saving\n";
    writeFailureTold = true;
}

SaveOutcome PlayerFile::update(const std::function<std::string(const std::optional<std::string>&)>& merge)
{
    // merge runs even with nowhere to write, so that state the caller renews in it stays current.
    if (path.empty())
        return write(merge(std::nullopt)) ? SaveOutcome::Saved : SaveOutcome::Failed;
    // The lock file needs the folder; a folder that can't be made fails the save, told there.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // Resolved once: moved aside, a link's file leaves the link leading nowhere until the
    // new file is written in its place.
    const std::filesystem::path file = finalFile();
    // Named after the resolved file, so that two links to one file share a lock. Held until update
    // returns.
    const FileLock lock(lockPathOf(file), lockPatience);
    if (lock.busy)
        return SaveOutcome::Busy;
    if (!lock.held) {
        tellWriteFailure(lock.error.message());
        return SaveOutcome::Failed;
    }
    keepOriginal = false;
    const std::optional<std::string> now = read();
    // This check and the next must come before merge, which would take the absent text for a
    // missing file and have unread contents written over.
    if (busy)
        return SaveOutcome::Busy;
    if (!readRefused.empty()) {
        tellWriteFailure(readRefused + ", and is left as it is");
        return SaveOutcome::Failed;
    }
    if (!readProblem.empty())
        setAside(readProblem);
    if (insideLock)
        insideLock();
    // merge finishes before writeAt starts, so a setAside that fails inside it sets keepOriginal
    // in time to stop this write.
    return writeAt(file, merge(now));
}

bool PlayerFile::textWithheld() const
{
    return busy || !readRefused.empty();
}

std::filesystem::path PlayerFile::finalFile() const
{
    std::error_code error;
    const std::filesystem::path file = finalTarget(path, error);
    return error ? path : file;
}

} // namespace mog
