#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace mog {

// What readBounded found.
struct BoundedText {
    // Whether there is a file at all; a missing file is no fault.
    bool found = false;
    // At most the bound's bytes of it.
    std::string text;
    // The file held more than the bound.
    bool overBound = false;
    // Why a file that is there could not be read (not a plain file, no permission...).
    std::error_code error;
    // Something else stands in the file's place (a folder, a pipe, a device): a damaged file,
    // not one the system kept from being read.
    bool notAFile = false;
};

// The error of a file another program holds open so that it can't be read or replaced now, on
// Windows a sharing or lock violation: the file is busy, not damaged, and may be free soon.
inline const std::error_code fileBusy = std::make_error_code(std::errc::device_or_resource_busy);

// Reads at most maxBytes of the file, never more, whatever its size or kind: a FIFO or a
// device is not waited on but refused. A file another program holds gives fileBusy.
BoundedText readBounded(const std::filesystem::path& path, std::size_t maxBytes);

// The file that the path finally names, through any symbolic links: the path itself when it is
// no link. A link that leads nowhere (or round in a loop) gives an empty path and the error.
std::filesystem::path finalTarget(const std::filesystem::path& path, std::error_code& error);

// Replaces the file with text so that a kill at any moment leaves either the old file or the
// new one, whole: a temporary file in the same folder, flushed to the disk, then put in the old
// one's place in one step (on Linux fsync, rename and fsync of the folder; on Windows
// FlushFileBuffers and MoveFileExW, writing through). A symbolic link stays: the file it finally points to is replaced, in that file's
// folder, and a link that points nowhere is not written at all. The new file keeps the old
// one's permission bits (on Windows, its read-only mark). Makes the folder first when it is missing, and removes the temporary
// files that writers killed before their rename left. An empty error code once the new file is
// in its place, even when the folder's sync after the rename fails: only a failure before it
// fails the write; fileBusy when another program holds the file for longer than a moment.
// Never throws.
std::error_code writeSafely(const std::filesystem::path& path, const std::string& text);

// Renames a damaged file to NAME.bad-<date> beside it, never over an earlier bad copy, and
// returns the new path; an empty path, with the error set, when it could not.
std::filesystem::path moveAside(const std::filesystem::path& path, std::error_code& error);

} // namespace mog
