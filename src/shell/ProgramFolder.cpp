#include "shell/ProgramFolder.hpp"

#if defined(_WIN32)
#include <direct.h>
#include <windows.h>
#elif defined(__APPLE__)
#include <mach-o/dyld.h>
#include <unistd.h>
#else
#include <unistd.h>
#endif

#include <climits>
#include <vector>

namespace mog {

namespace {

std::string folderOf(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

std::string executablePath()
{
#if defined(_WIN32)
    std::vector<char> buffer(MAX_PATH);
    const DWORD length = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    return std::string(buffer.data(), length);
#elif defined(__APPLE__)
    std::uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::vector<char> buffer(size + 1);
    return _NSGetExecutablePath(buffer.data(), &size) == 0 ? std::string(buffer.data()) : std::string();
#else
    std::vector<char> buffer(PATH_MAX);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return length > 0 ? std::string(buffer.data(), static_cast<std::size_t>(length)) : std::string();
#endif
}

int changeDirectory(const std::string& folder)
{
#if defined(_WIN32)
    return _chdir(folder.c_str());
#else
    return chdir(folder.c_str());
#endif
}

} // namespace

std::string programFolder(const std::string& startPath)
{
    // The start path may be a symbolic link, or a bare name found through PATH: the running
    // executable's own path is the one that sits beside res/.
    const std::string folder = folderOf(executablePath());
    return folder.empty() ? folderOf(startPath) : folder;
}

bool enterProgramFolder(const std::string& startPath)
{
    const std::string folder = programFolder(startPath);
    // No folder at all: stay where we are and hope ./res is here.
    return folder.empty() || changeDirectory(folder) != -1;
}

} // namespace mog
