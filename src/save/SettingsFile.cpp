#include "save/SettingsFile.hpp"

#include "save/XdgFolders.hpp"

#include <algorithm>
#include <iostream>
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

// The lines of a damaged file worth keeping: whole lines of text that read without a
// complaint, comments and blank lines among them.
std::string soundLines(const std::string& text, bool lastLineCut)
{
    std::string kept;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos && lastLineCut)
            break;
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::vector<SettingsComplaint> complaints;
        readSettings(line, complaints);
        if (complaints.empty() && std::none_of(line.begin(), line.end(), isControl))
            kept += line + "\n";
        start = end == std::string::npos ? text.size() : end + 1;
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
    // read() already moved a file too large aside; its last line may be cut short.
    const bool tooLarge = file.damaged;
    if (tooLarge || std::any_of(read->begin(), read->end(), isControl)) {
        file.setAside("it is not text");
        text = soundLines(*read, tooLarge);
        if (!text.empty())
            file.write(text);
    } else {
        text = *read;
    }
    std::vector<SettingsComplaint> complaints;
    const Settings settings = readSettings(text, complaints);
    for (const SettingsComplaint& complaint : complaints)
        std::cerr << "gutterbite: " << file.path.string() << ":" << complaint.line << ": " << complaint.reason << '\n';
    return settings;
}

void SettingsFile::change(const std::string& name, const std::string& value)
{
    if (!loaded)
        return;
    text = rewriteSettings(text, name, value);
    file.write(text);
}

} // namespace mog
