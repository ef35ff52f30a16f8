#include "os/SafeFile.hpp"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace mog {

namespace {
// Another program may hold the old file open for a moment (a virus scanner, an editor
// reading it): the replace is tried this often, this far apart, before it counts as failed.
constexpr int replaceTries = 10;
constexpr std::chrono::milliseconds replaceRetryEvery(10);

// Files opened here let other games read, write and replace them meanwhile, as on Linux.
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Another program holds the file open and shares it with no one doing what this program asks.
bool isHeldElsewhere(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

std::error_code errorOf(DWORD error)
{
    return isHeldElsewhere(error) ? fileBusy : std::error_code(static_cast<int>(error), std::system_category());
}

std::error_code lastError()
{
    return errorOf(GetLastError());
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

// The start of the temporary files' names: ".NAME.tmp-", then the writer's process id.
std::wstring temporaryPrefix(const std::filesystem::path& path)
{
    return L"." + path.filename().wstring() + L".tmp-";
}

// A name of its own in the folder, so that two games writing at once never share one.
std::filesystem::path temporaryPath(const std::filesystem::path& path)
{
    return path.parent_path() / (temporaryPrefix(path) + std::to_wstring(GetCurrentProcessId()));
}

bool processIsGone(DWORD id)
{
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (process == nullptr)
        return GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD exitCode = 0;
    const bool exited = GetExitCodeProcess(process, &exitCode) && exitCode != STILL_ACTIVE;
    CloseHandle(process);
    return exited;
}

// A game killed while writing leaves its temporary file behind: the next write removes those
// of writers that are gone. A folder that can't be listed to the end is left as it is.
void removeLeftTemporaries(const std::filesystem::path& path)
{
    const std::wstring prefix = temporaryPrefix(path);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(path.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::wstring name = entry->path().filename().wstring();
        if (name.rfind(prefix, 0) != 0)
            continue;
        const std::wstring id = name.substr(prefix.size());
        if (id.empty() || id.size() > 9 || id.find_first_not_of(L"0123456789") != std::wstring::npos)
            continue;
        if (processIsGone(static_cast<DWORD>(std::stoul(id))))
            DeleteFileW(entry->path().c_str());
    }
}

// Whether the file is there and read-only: the new file is made read-only too, as the old
// one's permission bits are kept on Linux.
bool isReadOnly(const std::filesystem::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// Writes, flushes to the disk and closes the file at temporary; removes it again when anything
// fails.
std::error_code writeNewFile(const std::filesystem::path& temporary, const std::string& text)
{
    Handle file(
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.handle == INVALID_HANDLE_VALUE)
        return lastError();
    if (!writeAll(file.handle, text) || !FlushFileBuffers(file.handle) || !file.close()) {
        const std::error_code error = lastError();
        DeleteFileW(temporary.c_str());
        return error;
    }
    return {};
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

bool isPassing(DWORD error)
{
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
}

// Puts the new file in the old one's place in one step; the write-through asks the system to
// have the new name on the disk before it returns.
std::error_code replace(const std::filesystem::path& temporary, const std::filesystem::path& target)
{
    const bool readOnly = isReadOnly(target);
    if (readOnly) {
        SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_READONLY);
        SetFileAttributesW(target.c_str(), GetFileAttributesW(target.c_str()) & ~FILE_ATTRIBUTE_READONLY);
    }
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return {};
        const DWORD failure = GetLastError();
        if (attempt == replaceTries || !isPassing(failure)) {
            if (readOnly)
                SetFileAttributesW(target.c_str(), GetFileAttributesW(target.c_str()) | FILE_ATTRIBUTE_READONLY);
            SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(temporary.c_str());
            return failure == ERROR_ACCESS_DENIED && isHeldAgainstReplacing(target) ? fileBusy : errorOf(failure);
        }
        std::this_thread::sleep_for(replaceRetryEvery);
    }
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

std::error_code writeSafely(const std::filesystem::path& path, const std::string& text)
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return error;
    const std::filesystem::path target = finalTarget(path, error);
    if (error)
        return error;
    const std::filesystem::path temporary = temporaryPath(target);
    error = writeNewFile(temporary, text);
    if (error)
        return error;
    error = replace(temporary, target);
    if (error)
        return error;
    removeLeftTemporaries(target);
    return {};
}

} // namespace mog
