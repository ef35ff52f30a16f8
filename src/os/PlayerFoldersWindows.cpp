#include "os/PlayerFolders.hpp"

#include "os/Printable.hpp"

#include <cstdlib>

namespace mog {

namespace {
// %APPDATA%, the folder Windows gives each user's roaming files, when it names an absolute
// path; read wide, so that a user folder such as C:\Users\Zoë works.
std::filesystem::path appDataFolder()
{
    const wchar_t* value = _wgetenv(L"APPDATA");
    if (value == nullptr)
        return {};
    const std::filesystem::path folder(value);
    return folder.is_absolute() ? folder : std::filesystem::path();
}

std::filesystem::path gameFolder()
{
    const std::filesystem::path base = appDataFolder();
    return base.empty() ? base : base / L"Gutterbite";
}
} // namespace

std::filesystem::path dataFolder()
{
    return gameFolder();
}

std::filesystem::path configFolder()
{
    return gameFolder();
}

std::string folderProblem()
{
    const wchar_t* value = _wgetenv(L"APPDATA");
    if (value == nullptr)
        return "APPDATA is not set";
    if (value[0] == L'\0')
        return "APPDATA is empty";
    return "APPDATA is relative (\"" + printablePath(value) + "\")";
}

} // namespace mog
