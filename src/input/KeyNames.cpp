/*
 * Converts between key codes and the names written in settings, with one table whose index is the
 * key code. Reading a name searches that table and then the aliases, ignoring case; writing one
 * indexes the table directly, so an alias is read but comes back under its table name.
 */
#include "input/KeyNames.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace mog {

namespace {

// Every key, in the order of its code, from A (0) to Pause. The library names Return
// "Enter" too; both are read, and Return, the game's own name for it, is written.
constexpr std::array<const char*, sf::Keyboard::KeyCount> keyNames = {
    "A",       "B",        "C",        "D",         "E",       "F",         "G",        "H",       "I",
    "J",       "K",        "L",        "M",         "N",       "O",         "P",        "Q",       "R",
    "S",       "T",        "U",        "V",         "W",       "X",         "Y",        "Z",       "Num0",
    "Num1",    "Num2",     "Num3",     "Num4",      "Num5",    "Num6",      "Num7",     "Num8",    "Num9",
    "Escape",  "LControl", "LShift",   "LAlt",      "LSystem", "RControl",  "RShift",   "RAlt",    "RSystem",
    "Menu",    "LBracket", "RBracket", "Semicolon", "Comma",   "Period",    "Quote",    "Slash",   "Backslash",
    "Tilde",   "Equal",    "Hyphen",   "Space",     "Return",  "Backspace", "Tab",      "PageUp",  "PageDown",
    "End",     "Home",     "Insert",   "Delete",    "Add",     "Subtract",  "Multiply", "Divide",  "Left",
    "Right",   "Up",       "Down",     "Numpad0",   "Numpad1", "Numpad2",   "Numpad3",  "Numpad4", "Numpad5",
    "Numpad6", "Numpad7",  "Numpad8",  "Numpad9",   "F1",      "F2",        "F3",       "F4",      "F5",
    "F6",      "F7",       "F8",       "F9",        "F10",     "F11",       "F12",      "F13",     "F14",
    "F15",     "Pause"};

// A name missing or added in the middle would shift all those after it, and Pause, the last, would
// no longer match its code.
static_assert(std::string_view(keyNames[sf::Keyboard::Enter]) == "Return" &&
                  std::string_view(keyNames[sf::Keyboard::Left]) == "Left" &&
                  std::string_view(keyNames[sf::Keyboard::Pause]) == "Pause",
              "one name per key code, in the order of the codes");

struct Alias {
    const char* name;
    sf::Keyboard::Key key;
};
const Alias aliases[] = {{"Enter", sf::Keyboard::Enter}};

// The lengths must match too, so "Num" is not taken for "Num1". The casts are needed because
// tolower is undefined for negative char values other than EOF.
bool sameIgnoringCase(const std::string& a, const char* b)
{
    const std::string other = b;
    return std::equal(a.begin(), a.end(), other.begin(), other.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::optional<sf::Keyboard::Key> keyNamed(const std::string& name)
{
    // The position of the match is the code: "left" matches entry 71, which is Left. An empty name
    // matches no entry and ends as nullopt.
    for (std::size_t code = 0; code < keyNames.size(); ++code) {
        if (sameIgnoringCase(name, keyNames[code]))
            return static_cast<sf::Keyboard::Key>(code);
    }
    // Reached only when the table has no such name: "enter" gives the Enter key here, which
    // keyName then writes as "Return".
    for (const Alias& alias : aliases) {
        if (sameIgnoringCase(name, alias.name))
            return alias.key;
    }
    return std::nullopt;
}

std::string keyName(sf::Keyboard::Key key)
{
    // Unknown is -1, and the cast below would turn it into a huge index, so the range is checked
    // while the code is still signed.
    if (key < 0 || key >= sf::Keyboard::KeyCount)
        return {};
    return keyNames[static_cast<std::size_t>(key)];
}

} // namespace mog
