#include "os/SafeFile.hpp"
#include "os/SystemFiles.hpp"

#include <cerrno>
#include <emscripten.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

// The player's files live in the browser's memory, copied from IndexedDB before the game
// starts: each tab has its own copy, and only the page that holds the game's lock writes it
// back. So there is no other process to take turns with, and no disk to flush, but every file
// put in its place is written back to IndexedDB.
namespace mog {

namespace {
std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// Asks the page to write the files back to IndexedDB; it does so once its last write is done,
// and never from a tab that plays without saving.
void keepInBrowser()
{
    EM_ASM({
        if (Module['keepFiles'])
            Module['keepFiles']();
    });
}
} // namespace

BoundedText readBounded(const std::filesystem::path& path, std::size_t maxBytes)
{
    BoundedText result;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        result.found = status.type() != std::filesystem::file_type::not_found;
        result.error = error;
        return result;
    }
    result.found = true;
    if (!std::filesystem::is_regular_file(status)) {
        result.notAFile = true;
        result.error = std::make_error_code(std::filesystem::is_directory(status) ? std::errc::is_a_directory
                                                                                  : std::errc::invalid_argument);
        return result;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        result.error = lastError();
        return result;
    }
    result.text.resize(maxBytes);
    file.read(result.text.data(), static_cast<std::streamsize>(maxBytes));
    result.text.resize(static_cast<std::size_t>(file.gcount()));
    result.overBound = result.text.size() == maxBytes && file.peek() != std::char_traits<char>::eof();
    return result;
}

std::error_code writeNewFile(const std::filesystem::path& file, const std::string& text,
                             const std::filesystem::path& replacing)
{
    struct stat old { };
    const bool keepsMode = ::stat(replacing.c_str(), &old) == 0;
    std::ofstream written(file, std::ios::binary | std::ios::trunc);
    written << text;
    written.close();
    if (!written) {
        const std::error_code error = lastError() ? lastError() : std::make_error_code(std::errc::io_error);
        ::unlink(file.c_str());
        return error;
    }
    if (keepsMode)
        ::chmod(file.c_str(), old.st_mode & 07777);
    return {};
}

std::error_code replaceInOneStep(const std::filesystem::path& file, const std::filesystem::path& target)
{
    if (::rename(file.c_str(), target.c_str()) != 0)
        return lastError();
    keepInBrowser();
    return {};
}

unsigned long thisProcess()
{
    return static_cast<unsigned long>(::getpid());
}

// A tab's files are its own: a temporary file named by any other game is left over.
bool processIsGone(unsigned long id)
{
    return id != thisProcess();
}

std::intptr_t openLockFile(const std::filesystem::path& lockFile, std::error_code& error)
{
    std::ofstream lock(lockFile, std::ios::app);
    if (!lock) {
        error = lastError();
        return -1;
    }
    error.clear();
    return 1;
}

// The page takes the browser's lock for the whole visit; within the tab the game is alone.
std::error_code tryLock(std::intptr_t)
{
    return {};
}

void closeLockFile(std::intptr_t) { }

} // namespace mog
