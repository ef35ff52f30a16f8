#pragma once

#include <string>

namespace sf {

// Text such as a window's title: kept as the bytes given, UTF-8 in this game.
class String {
public:
    String() = default;
    String(const char* text)
        : text(text ? text : "")
    {
    }
    String(const std::string& text)
        : text(text)
    {
    }

    operator std::string() const { return text; }
    std::string toAnsiString() const { return text; }
    std::string toUtf8() const { return text; }
    bool isEmpty() const { return text.empty(); }
    std::size_t getSize() const { return text.size(); }

private:
    std::string text;
};

inline bool operator==(const String& left, const String& right)
{
    return left.toAnsiString() == right.toAnsiString();
}

inline bool operator!=(const String& left, const String& right)
{
    return !(left == right);
}

} // namespace sf
