#include "os/ProgramFolder.hpp"

#include <climits>
#include <unistd.h>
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
    std::vector<char> buffer(PATH_MAX);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return length > 0 ? std::string(buffer.data(), static_cast<std::size_t>(length)) : std::string();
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
    return folder.empty() || chdir(folder.c_str()) != -1;
}

} // namespace mog
