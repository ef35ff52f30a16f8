#include "settings/SettingsFile.hpp"

#include "os/PlayerFolders.hpp"
#include "os/Printable.hpp"
#include "save/TextLines.hpp"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <vector>

namespace mog {

namespace {
// Empty when there is no config folder.
std::filesystem::path settingsPath()
{
    const std::filesystem::path folder = configFolder();
    return folder.empty() ? folder : folder / "settings";
}

// Text has no control characters but tabs and line ends: a file with any other, NUL above
// all, was not written by a person.
bool isControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') || byte == 0x7f;
}

bool isText(const std::string& text)
{
    return std::none_of(text.begin(), text.end(), isControl);
}

// The lines of a damaged file worth keeping: whole lines of text that read without a
// complaint, comments and blank lines among them. They are read together, as the file would
// be, so that two bindings that swap keys stay.
std::string soundLines(const std::string& text, bool lastLineCut)
{
    std::vector<std::string> lines = linesOf(text, lastLineCut);
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](const std::string& line) { return !isText(line); }),
                lines.end());
    std::string candidates;
    for (const std::string& line : lines)
        candidates += line + "\n";
    std::vector<SettingsComplaint> complaints;
    readSettings(candidates, complaints);
    std::string kept;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const bool refused = std::any_of(complaints.begin(), complaints.end(), [&](const SettingsComplaint& complaint) {
            return complaint.line == index + 1;
        });
        if (!refused)
            kept += lines[index] + "\n";
    }
    return kept;
}

// The settings whose values differ in the two.
std::vector<std::string> differences(const Settings& a, const Settings& b)
{
    std::vector<std::string> names;
    for (const std::string& name : settingNames()) {
        if (settingValue(a, name) != settingValue(b, name))
            names.push_back(name);
    }
    return names;
}
} // namespace

SettingsFile::SettingsFile()
    : file("settings", settingsPath())
{
}

Settings SettingsFile::load()
{
    loaded = true;
    const std::optional<std::string> read = file.read();
    readOwed = file.busy;
    if (!read && file.readProblem.empty())
        return inForce;
    const bool damaged = !file.readProblem.empty() || !isText(read.value_or(""));
    text = damaged ? soundLines(read.value_or(""), file.lastReadCut) : *read;
    std::vector<SettingsComplaint> complaints;
    take(readCounting(complaints));
    for (const SettingsComplaint& complaint : complaints)
        std::cerr << "gutterbite: " << printablePath(file.path) << ":" << complaint.line << ": "
                  << printable(complaint.reason) << '\n';
    // A damaged file is set aside under the lock, after reading it again (another game may
    // have mended it meanwhile), and its sound lines are written back.
    if (damaged)
        save();
    return inForce;
}

void SettingsFile::change(const Settings& settings, const std::vector<std::string>& names)
{
    inForce = settings;
    changed(names);
}

void SettingsFile::changed(const std::vector<std::string>& names)
{
    if (std::find(names.begin(), names.end(), fullscreenSetting) != names.end())
        fullscreenInFile = inForce.fullscreen;
    for (const std::string& name : names) {
        if (std::find(unsaved.begin(), unsaved.end(), name) == unsaved.end())
            unsaved.push_back(name);
    }
    save();
}

bool SettingsFile::saveAgain()
{
    const bool wasOwed = readOwed;
    if (saveOwed)
        save();
    else if (readOwed)
        load();
    return wasOwed && !readOwed;
}

void SettingsFile::take(const Settings& read)
{
    inForce = read;
    fullscreenInFile = read.fullscreen;
}

void SettingsFile::save()
{
    if (!loaded)
        return;
    std::string written;
    const SaveOutcome outcome = file.update([&](const std::optional<std::string>& now) {
        text = now.value_or("");
        written = merged(now);
        return written;
    });
    saveOwed = outcome == SaveOutcome::Busy;
    if (outcome == SaveOutcome::Saved) {
        text = written;
        unsaved.clear();
    }
    // A line the game refused may just have been rewritten with a good value.
    std::vector<SettingsComplaint> complaints;
    const Settings saved = readCounting(complaints);
    // The file's own settings, busy at the load, are read at last.
    if (readOwed && outcome == SaveOutcome::Saved) {
        take(saved);
        readOwed = false;
    }
}

std::string SettingsFile::merged(const std::optional<std::string>& now)
{
    // A file too large was moved aside already, and this is its start.
    const bool cut = file.lastReadCut;
    std::string kept = now.value_or("");
    bool setAside = cut;
    if (now && !cut && !isText(*now)) {
        file.setAside("it is not text");
        setAside = true;
    }
    const Settings settings = toWrite();
    std::vector<std::string> names = unsaved;
    std::vector<SettingsComplaint> complaints;
    if (setAside || !now) {
        // The file was moved aside whole, or is gone: the new one holds the settings in force.
        kept = now ? soundLines(*now, cut) : "";
        for (const std::string& name : differences(readSettings(kept, complaints), settings)) {
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
    }
    std::string written = writeSettings(kept, settings, names);
    if (written.size() > maxPlayerFileBytes) {
        // Written, the file would be too large to read: the player's text is kept whole
        // aside, and the new file holds what it read as.
        if (!setAside)
            file.setAside("with the game's changes it would be larger than " +
                          std::to_string(maxPlayerFileBytes / 1024) + " KiB");
        written = settingsText(readSettings(written, complaints));
    }
    return written;
}

Settings SettingsFile::toWrite() const
{
    Settings settings = inForce;
    settings.fullscreen = fullscreenInFile;
    return settings;
}

Settings SettingsFile::readCounting(std::vector<SettingsComplaint>& complaints)
{
    const Settings settings = readSettings(text, complaints);
    std::vector<std::size_t> lines;
    for (const SettingsComplaint& complaint : complaints)
        lines.push_back(complaint.line);
    // A line can be refused for more than one reason.
    unusedLines = static_cast<std::size_t>(std::distance(lines.begin(), std::unique(lines.begin(), lines.end())));
    return settings;
}

} // namespace mog
