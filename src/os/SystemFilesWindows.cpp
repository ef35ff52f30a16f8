#include "os/SafeFile.hpp"
#include "os/SystemFiles.hpp"

#include <windows.h>

#include <algorithm>
#include <string>

namespace mog {

namespace {
// Files opened here let other games read, write and replace them meanwhile, as on Linux.
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Another program holds the file open and shares it with no one doing what this program asks.
bool isHeldElsewhere(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// The system's own error, as the lock's callers are told it.
std::error_code systemError(DWORD error)
{
    return {static_cast<int>(error), std::system_category()};
}

std::error_code errorOf(DWORD error)
{
    return isHeldElsewhere(error) ? fileBusy : systemError(error);
}

std::error_code lastError()
{
    return errorOf(GetLastError());
}

HANDLE handleOf(std::intptr_t lockFile)
{
    return reinterpret_cast<HANDLE>(lockFile);
}

// A file handle closed when it goes.
class Handle {
public:
    HANDLE handle;

    explicit Handle(HANDLE opened)
        : handle(opened)
    {
    }
    ~Handle()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    // Closes it now, as a write's last check: false, with the last error set, when that fails.
    bool close()
    {
        const HANDLE closing = handle;
        handle = INVALID_HANDLE_VALUE;
        return CloseHandle(closing) != 0;
    }
};

// Reads until maxBytes are in or the file ends; false, with the last error set, on a read error.
bool readUpTo(HANDLE file, std::string& text, std::size_t maxBytes)
{
    char buffer[4096];
    while (text.size() < maxBytes) {
        const DWORD wanted = static_cast<DWORD>(std::min(sizeof buffer, maxBytes - text.size()));
        DWORD got = 0;
        if (!ReadFile(file, buffer, wanted, &got, nullptr))
            return false;
        if (got == 0)
            return true;
        text.append(buffer, got);
    }
    return true;
}

// True when one more byte can be read: the file is over the bound.
bool moreToRead(HANDLE file)
{
    char extra;
    DWORD got = 0;
    return ReadFile(file, &extra, 1, &got, nullptr) && got > 0;
}

bool writeAll(HANDLE file, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(text.size() - written, 1 << 20));
        DWORD put = 0;
        if (!WriteFile(file, text.data() + written, wanted, &put, nullptr))
            return false;
        written += put;
    }
    return true;
}

// Whether the file is there and read-only: the new file is made read-only too, as the old
// one's permission bits are kept on Linux.
bool isReadOnly(const std::filesystem::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// Windows refuses to replace a file that another program holds without sharing its deletion
// with "access denied", as it refuses a file the player may not change: opening the file for
// deleting tells the two apart.
bool isHeldAgainstReplacing(const std::filesystem::path& target)
{
    const HANDLE file = CreateFileW(target.c_str(), DELETE, shareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return isHeldElsewhere(GetLastError());
    CloseHandle(file);
    return false;
}

} // namespace

BoundedText readBounded(const std::filesystem::path& path, std::size_t maxBytes)
{
    BoundedText result;
    Handle file(
        CreateFileW(path.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.handle == INVALID_HANDLE_VALUE) {
        const DWORD failure = GetLastError();
        result.found = failure != ERROR_FILE_NOT_FOUND && failure != ERROR_PATH_NOT_FOUND;
        std::error_code ignored;
        result.notAFile = result.found && std::filesystem::is_directory(path, ignored);
        if (result.found)
            result.error = result.notAFile ? std::make_error_code(std::errc::is_a_directory) : errorOf(failure);
        return result;
    }
    result.found = true;
    // A pipe or a device put in the file's place is refused, not waited on.
    if (GetFileType(file.handle) != FILE_TYPE_DISK) {
        result.notAFile = true;
        result.error = std::make_error_code(std::errc::invalid_argument);
        return result;
    }
    if (!readUpTo(file.handle, result.text, maxBytes)) {
        result.error = lastError();
        return result;
    }
    result.overBound = result.text.size() == maxBytes && moreToRead(file.handle);
    return result;
}

// The read-only mark is handed on as the file replaces the old one: a new file made read-only
// before could not be removed when the replace fails.
std::error_code writeNewFile(const std::filesystem::path& file, const std::string& text,
                             const std::filesystem::path& /*replacing*/)
{
    Handle written(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (written.handle == INVALID_HANDLE_VALUE)
        return lastError();
    if (!writeAll(written.handle, text) || !FlushFileBuffers(written.handle) || !written.close()) {
        const std::error_code error = lastError();
        DeleteFileW(file.c_str());
        return error;
    }
    return {};
}

// The write-through asks the system to have the new name on the disk before it returns. A
// read-only old file is made writable for the move, and read-only again when the move fails.
std::error_code replaceInOneStep(const std::filesystem::path& file, const std::filesystem::path& target)
{
    const bool readOnly = isReadOnly(target);
    if (readOnly) {
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
        SetFileAttributesW(target.c_str(), GetFileAttributesW(target.c_str()) & ~FILE_ATTRIBUTE_READONLY);
    }
    if (MoveFileExW(file.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    const DWORD failure = GetLastError();
    if (readOnly) {
        SetFileAttributesW(target.c_str(), GetFileAttributesW(target.c_str()) | FILE_ATTRIBUTE_READONLY);
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    return failure == ERROR_ACCESS_DENIED && isHeldAgainstReplacing(target) ? fileBusy : errorOf(failure);
}

unsigned long thisProcess()
{
    return GetCurrentProcessId();
}

bool processIsGone(unsigned long id)
{
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    if (process == nullptr)
        return GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD exitCode = 0;
    const bool exited = GetExitCodeProcess(process, &exitCode) && exitCode != STILL_ACTIVE;
    CloseHandle(process);
    return exited;
}

// Other games may open, read and even replace the lock file while it is open here; only the
// lock on its first byte keeps them out. A lock file made read-only can still be locked
// through a handle that only reads.
std::intptr_t openLockFile(const std::filesystem::path& lockFile, std::error_code& error)
{
    HANDLE file = CreateFileW(
        lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, shareAll, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
        file = CreateFileW(
            lockFile.c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            SetLastError(ERROR_ACCESS_DENIED);
    }
    if (file == INVALID_HANDLE_VALUE)
        error = systemError(GetLastError());
    return reinterpret_cast<std::intptr_t>(file);
}

std::error_code tryLock(std::intptr_t lockFile)
{
    OVERLAPPED firstByte{};
    if (LockFileEx(handleOf(lockFile), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &firstByte))
        return {};
    const DWORD failure = GetLastError();
    return failure == ERROR_LOCK_VIOLATION ? fileBusy : systemError(failure);
}

void closeLockFile(std::intptr_t lockFile)
{
    CloseHandle(handleOf(lockFile));
}

} // namespace mog
