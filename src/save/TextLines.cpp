/*
 * Splits text at each "\n" in one forward pass; "a\n\nb" gives "a", "" and "b".
 */
#include "save/TextLines.hpp"

namespace mog {

std::vector<std::string> linesOf(const std::string& text, bool lastLineCut)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos && lastLineCut)
            break;
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // npos + 1 would wrap to 0 and start over, so an unended last line jumps to the end.
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

} // namespace mog
