#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

// The calls that saving a file safely and the lock two games take turns with make of the
// system: each system has its own source of them (SystemFilesPosix.cpp on Linux), and
// SafeFile.cpp and FileLock.cpp hold everything else, once for all. A file another program
// holds for now gives fileBusy.
namespace mog {

// Makes the file anew, writes the text into it, flushes it to the disk and closes it; removes
// it again when anything fails. On Linux it takes the permission bits of the file it is to
// replace, when that one is there (Windows hands the read-only mark on as it replaces).
std::error_code writeNewFile(const std::filesystem::path& file, const std::string& text,
                             const std::filesystem::path& replacing);

// Puts the file in the target's place in one step, tried once: on Linux a rename, then the
// folder's sync, whose failure fails nothing since the new file is in its place by then; on
// Windows a move that writes through, and the target's read-only mark passes to the new file.
// On a failure the file stays where it was.
std::error_code replaceInOneStep(const std::filesystem::path& file, const std::filesystem::path& target);

// This game's process id, which names its temporary files.
unsigned long thisProcess();

// Whether the process with that id has ended, so that the temporary files it named are left
// over.
bool processIsGone(unsigned long id);

// Opens the lock file, making it when it is missing: a descriptor, or on Windows a handle; -1,
// with the error set, when it can't.
std::intptr_t openLockFile(const std::filesystem::path& lockFile, std::error_code& error);

// Tries once to lock the open lock file, exclusively: fileBusy while another holds the lock.
std::error_code tryLock(std::intptr_t lockFile);

// Closing the lock file lets its lock go.
void closeLockFile(std::intptr_t lockFile);

} // namespace mog
