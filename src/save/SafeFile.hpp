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
};

// Reads at most maxBytes of the file, never more, whatever its size or kind: a FIFO or a
// device is not waited on but refused.
BoundedText readBounded(const std::filesystem::path& path, std::size_t maxBytes);

// Replaces the file with text so that a kill at any moment leaves either the old file or the
// new one, whole: a temporary file in the same folder, fsync, rename over the old one, fsync
// the folder. Makes the folder first when it is missing, and removes the temporary files that
// writers killed before their rename left. An empty error code once written.
std::error_code writeSafely(const std::filesystem::path& path, const std::string& text);

// Renames a damaged file to NAME.bad-<date> beside it, never over an earlier bad copy, and
// returns the new path; an empty path, with the error set, when it could not.
std::filesystem::path moveAside(const std::filesystem::path& path, std::error_code& error);

} // namespace mog
