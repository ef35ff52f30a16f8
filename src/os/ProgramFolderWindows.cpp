#include "os/ProgramFolder.hpp"

#include <windows.h>

#include <filesystem>
#include <vector>

namespace mog {

namespace {

// The running executable's folder, as the system names it: wide, so that a folder such as
// "C:\Users\Zoë\Games" is found whatever the system's code page.
std::filesystem::path executableFolder()
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size())
            return std::filesystem::path(std::wstring(buffer.data(), length)).parent_path();
        buffer.resize(buffer.size() * 2);
    }
}

std::filesystem::path startFolder(const std::string& startPath)
{
    return std::filesystem::u8path(startPath).parent_path();
}

// The executable's folder, or where the system cannot say, the folder it was started by.
std::filesystem::path folderToEnter(const std::string& startPath)
{
    const std::filesystem::path folder = executableFolder();
    return folder.empty() ? startFolder(startPath) : folder;
}

} // namespace

std::string programFolder(const std::string& startPath)
{
    const std::filesystem::path folder = folderToEnter(startPath);
    return folder.empty() ? std::string() : (folder / "").u8string();
}

bool enterProgramFolder(const std::string& startPath)
{
    const std::filesystem::path folder = folderToEnter(startPath);
    // No folder at all: stay where we are and hope .\res is here.
    return folder.empty() || SetCurrentDirectoryW(folder.c_str()) != 0;
}

} // namespace mog
