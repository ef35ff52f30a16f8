#include "os/PlayerFolders.hpp"

#include "os/Printable.hpp"

#include <cstdlib>

namespace mog {

namespace {
const char* const gameFolderName = "gutterbite";

// The variable's value when it names an absolute path; empty otherwise.
std::filesystem::path absoluteFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] != '/')
        return {};
    return value;
}

// The game's own folder under a base folder of the XDG rules: $VARIABLE/gutterbite when the
// variable holds an absolute path, else $HOME/underHome/gutterbite.
std::filesystem::path xdgGameFolder(const char* variable, const char* underHome)
{
    std::filesystem::path base = absoluteFromEnvironment(variable);
    if (base.empty()) {
        const std::filesystem::path home = absoluteFromEnvironment("HOME");
        if (home.empty())
            return {};
        base = home / underHome;
    }
    return base / gameFolderName;
}
} // namespace

std::string folderProblem()
{
    const char* home = std::getenv("HOME");
    if (home == nullptr)
        return "HOME is not set";
    if (home[0] == '\0')
        return "HOME is empty";
    return "HOME is relative (\"" + printable(home) + "\")";
}

std::filesystem::path dataFolder()
{
    return xdgGameFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path configFolder()
{
    return xdgGameFolder("XDG_CONFIG_HOME", ".config");
}

} // namespace mog
