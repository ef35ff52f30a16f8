#include "settings/SettingsInForce.hpp"

#include "os/Printable.hpp"

namespace mog {

SettingsInForce::SettingsInForce(SettingsFile& file)
    : file(file)
{
}

const Settings& SettingsInForce::current() const
{
    return file.inForce;
}

void SettingsInForce::change(const Settings& changed, const std::vector<std::string>& names)
{
    const bool windowChanges = changed.fullscreen != file.inForce.fullscreen;
    file.inForce = changed;
    apply();
    if (windowChanges)
        rebuildWindow();
    file.changed(names);
}

std::size_t SettingsInForce::unusedLines() const
{
    return file.unusedLines;
}

void SettingsInForce::set(bool Settings::*setting, bool on, const std::string& name)
{
    file.inForce.*setting = on;
    file.changed({name});
}

void SettingsInForce::saveAgain()
{
    const bool windowMode = file.inForce.fullscreen;
    if (!file.saveAgain())
        return;
    // A settings file another program held at the start, read at last: its settings are in
    // force, all but the window's mode, which stays as the game opened it.
    file.inForce.fullscreen = windowMode;
    apply();
}

std::string SettingsInForce::unsaved() const
{
    // A damaged file not yet put right loses nothing: it stays as it was.
    if (!file.saveOwed || file.unsaved.empty())
        return "";
    std::string names;
    for (const std::string& name : file.unsaved)
        names += (names.empty() ? "" : ", ") + name;
    return "the settings in " + printablePath(file.file.path) + " (" + names + ")";
}

} // namespace mog
