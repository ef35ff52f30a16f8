/*
 * Cuts the text of a settings file into lines and a line into name, value and comment, keeping the
 * blanks and line ends that a rewritten line needs. takeApart cuts at the first "#" before it
 * looks for a "=", so neither a name nor a value can hold a "#".
 */
#include "settings/SettingLine.hpp"

#include <algorithm>

namespace mog {

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

SettingLine takeApart(const std::string& line)
{
    SettingLine parts;
    const std::size_t hash = line.find('#');
    const std::string beforeHash = line.substr(0, hash);
    const std::string content = trimmed(beforeHash);
    if (hash != std::string::npos) {
        parts.comment = trimmed(line.substr(hash));
        // For "sound = on  # loud" the two blanks after "on" are kept; a line with nothing but a
        // comment keeps all the blanks before it.
        const std::size_t blanks = beforeHash.find_last_not_of(" \t");
        parts.blanksBeforeComment = beforeHash.substr(blanks == std::string::npos ? 0 : blanks + 1);
    }
    parts.blank = content.empty();
    // The first "=" divides: "a = b = c" gives the value "b = c".
    const std::size_t equals = content.find('=');
    if (equals == std::string::npos)
        return parts;
    parts.name = trimmed(content.substr(0, equals));
    parts.value = trimmed(content.substr(equals + 1));
    parts.isSetting = true;
    return parts;
}

std::string lineEndOf(const std::string& text)
{
    const std::size_t end = text.find('\n');
    return end != std::string::npos && end > 0 && text[end - 1] == '\r' ? "\r\n" : "\n";
}

std::vector<std::string> endedLinesOf(const std::string& text, const std::string& lineEnd)
{
    std::vector<std::string> lines = linesOf(text);
    for (std::size_t index = 0; index < lines.size(); ++index)
        lines[index] += index + 1 < lines.size() || text.back() == '\n' || text.back() == '\r' ? "\n" : lineEnd;
    return lines;
}

std::string endOf(const std::string& line)
{
    // The line is taken to end in "\n" already; only the character before that is looked at.
    return line.size() > 1 && line[line.size() - 2] == '\r' ? "\r\n" : "\n";
}

bool startsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

std::string withoutByteOrderMark(const std::string& text)
{
    return startsWith(text, byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

} // namespace mog
