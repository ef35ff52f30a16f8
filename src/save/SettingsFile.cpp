#include "save/SettingsFile.hpp"

#include "save/XdgFolders.hpp"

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
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos && lastLineCut)
            break;
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (isText(line))
            lines.push_back(line);
        start = end == std::string::npos ? text.size() : end + 1;
    }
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
} // namespace

SettingsFile::SettingsFile()
    : file("settings", settingsPath())
{
}

Settings SettingsFile::load()
{
    loaded = true;
    const std::optional<std::string> read = file.read();
    if (!read)
        return Settings();
    // The text of a file too large is only its start: its last line may be cut short.
    const bool cut = file.lastReadCut;
    if (cut || !isText(*read)) {
        text = setAsideKeepingSoundLines(*read, cut);
        if (!text.empty())
            file.update([&](const std::optional<std::string>&) { return text; });
    } else {
        text = *read;
    }
    std::vector<SettingsComplaint> complaints;
    const Settings settings = readCounting(complaints);
    for (const SettingsComplaint& complaint : complaints)
        std::cerr << "gutterbite: " << file.path.string() << ":" << complaint.line << ": " << complaint.reason << '\n';
    return settings;
}

void SettingsFile::change(const std::string& name, const std::string& value)
{
    change({{name, value}});
}

void SettingsFile::change(const std::vector<std::pair<std::string, std::string>>& values)
{
    if (!loaded)
        return;
    // The text the file holds now, changed by hand or by another game since it was read.
    file.update([&](const std::optional<std::string>& now) {
        const bool cut = file.lastReadCut;
        if (!now)
            text.clear();
        else if (cut || !isText(*now))
            text = setAsideKeepingSoundLines(*now, cut);
        else
            text = *now;
        for (const auto& [name, value] : values)
            text = rewriteSettings(text, name, value);
        return text;
    });
    // A line the game refused may just have been rewritten with a good value.
    std::vector<SettingsComplaint> complaints;
    readCounting(complaints);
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

std::string SettingsFile::setAsideKeepingSoundLines(const std::string& read, bool cut)
{
    // A file cut short is too large: the save moves it aside itself, under the lock.
    if (!cut)
        file.setAside("it is not text");
    return soundLines(read, cut);
}

} // namespace mog
