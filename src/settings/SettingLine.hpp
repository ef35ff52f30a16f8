#pragma once

// A text's lines (linesOf) and the byte-order mark come from the player's files' room.
#include "save/TextLines.hpp"

#include <string>
#include <vector>

namespace mog {

// A line of a settings file taken apart: the setting's name and value, and its comment from the
// "#" on with the blanks before it. Reading and writing the file both take its lines apart
// this way, so that a line the game rewrites keeps the player's comment and line end.
struct SettingLine {
    std::string name;
    std::string value;
    std::string comment;
    std::string blanksBeforeComment;
    // False for a blank line, a comment alone, or a line with no "=".
    bool isSetting = false;
    bool blank = false;
};

SettingLine takeApart(const std::string& line);
// The text without its blanks at either end.
std::string trimmed(const std::string& text);
// The line end the text uses: its first one, or "\n" for a text without one.
std::string lineEndOf(const std::string& text);
// The text's lines, each with its own line end; a last line without one gains `lineEnd`.
std::vector<std::string> endedLinesOf(const std::string& text, const std::string& lineEnd);
// The line end a line carries, if any.
std::string endOf(const std::string& line);
bool startsWith(const std::string& text, const std::string& start);
// The text after the byte-order mark some editors put first.
std::string withoutByteOrderMark(const std::string& text);

} // namespace mog
