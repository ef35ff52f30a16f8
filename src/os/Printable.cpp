/*
 * Escapes text for messages in one pass from left to right: a whole multi-byte UTF-8 sequence is
 * copied untouched, and any other byte is copied or escaped alone. Paths go through the same
 * escaping one name at a time, so that their separators stay as they are.
 */
#include "os/Printable.hpp"

#include <cstddef>

namespace mog {

namespace {
std::string hexEscape(unsigned char byte)
{
    const char* digits = "0123456789abcdef";
    // The high four bits, then the low four: byte 0x1b gives \x1b.
    return std::string("\\x") + digits[byte >> 4] + digits[byte & 0xf];
}

// How many bytes the UTF-8 sequence starting with this byte has; 0 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    // 0xc0 and 0xc1 could only start overlong forms, so they count as starting none.
    if (lead >= 0xc2 && lead <= 0xdf)
        return 2;
    if (lead >= 0xe0 && lead <= 0xef)
        return 3;
    if (lead >= 0xf0 && lead <= 0xf4)
        return 4;
    return 0;
}

// Whether text[at] starts a whole UTF-8 sequence of `length` bytes that is no C1 control
// character (U+0080 to U+009F, which some terminals obey as well).
bool wholeSequence(const std::string& text, std::size_t at, std::size_t length)
{
    if (length == 0 || at + length > text.size())
        return false;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xc0) != 0x80)
            return false;
    }
    // U+0085 is c2 85, so it is refused; U+00A0, c2 a0, passes.
    return !(length == 2 && static_cast<unsigned char>(text[at]) == 0xc2 &&
             static_cast<unsigned char>(text[at + 1]) < 0xa0);
}
} // namespace

std::string printable(const std::string& text)
{
    std::string shown;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = sequenceLength(byte);
        if (byte >= 0x80 && wholeSequence(text, at, length)) {
            shown += text.substr(at, length);
            at += length;
            continue;
        }
        if (byte == '\n')
            shown += "\\n";
        else if (byte == '\t')
            shown += "\\t";
        else if (byte == '\r')
            shown += "\\r";
        else if (byte == '\\')
            shown += "\\\\";
        else if (byte < 0x20 || byte >= 0x7f)
            shown += hexEscape(byte);
        else
            shown += static_cast<char>(byte);
        // Only one byte is passed, so after a broken sequence the next byte is tried as a start of
        // its own.
        ++at;
    }
    return shown;
}

std::string printablePath(const std::filesystem::path& path)
{
    const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    const std::string whole = path.u8string();
    std::string text;
    for (std::size_t start = 0;;) {
        const std::size_t end = whole.find(separator, start);
        // After the last separator end is npos, and substr cuts the huge count down to what is
        // left.
        text += printable(whole.substr(start, end - start));
        if (end == std::string::npos)
            return text;
        text += separator;
        start = end + 1;
    }
}

} // namespace mog
