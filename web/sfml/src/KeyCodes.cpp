/*
 * Turns the browser's key names into SFML key codes and decides which keys the browser may still
 * act on. The page's key handler calls keyOfCode() first, ignores Unknown, and then lets
 * browserKeepsKey() settle whether the default action is prevented. Irregular names come from a
 * table; letters, digits, numpad digits and function keys are computed from their place in a run.
 */
#include "KeyCodes.hpp"

#include <cstring>
#include <string>
#include <tuple>

namespace sf {
namespace priv {

namespace {
struct Named {
    const char* code;
    Keyboard::Key key;
};

// KeyboardEvent.code names a key by its place on a US keyboard, as SFML's codes do.
const Named namedKeys[] = {
    {"Escape", Keyboard::Escape},
    {"ControlLeft", Keyboard::LControl},
    {"ShiftLeft", Keyboard::LShift},
    {"AltLeft", Keyboard::LAlt},
    {"MetaLeft", Keyboard::LSystem},
    {"OSLeft", Keyboard::LSystem},
    {"ControlRight", Keyboard::RControl},
    {"ShiftRight", Keyboard::RShift},
    {"AltRight", Keyboard::RAlt},
    {"MetaRight", Keyboard::RSystem},
    {"OSRight", Keyboard::RSystem},
    {"ContextMenu", Keyboard::Menu},
    {"BracketLeft", Keyboard::LBracket},
    {"BracketRight", Keyboard::RBracket},
    {"Semicolon", Keyboard::Semicolon},
    {"Comma", Keyboard::Comma},
    {"Period", Keyboard::Period},
    {"Quote", Keyboard::Quote},
    {"Slash", Keyboard::Slash},
    {"Backslash", Keyboard::Backslash},
    {"IntlBackslash", Keyboard::Backslash},
    {"Backquote", Keyboard::Tilde},
    {"Equal", Keyboard::Equal},
    {"Minus", Keyboard::Hyphen},
    {"Space", Keyboard::Space},
    {"Enter", Keyboard::Enter},
    {"NumpadEnter", Keyboard::Enter},
    {"Backspace", Keyboard::Backspace},
    {"Tab", Keyboard::Tab},
    {"PageUp", Keyboard::PageUp},
    {"PageDown", Keyboard::PageDown},
    {"End", Keyboard::End},
    {"Home", Keyboard::Home},
    {"Insert", Keyboard::Insert},
    {"Delete", Keyboard::Delete},
    {"NumpadAdd", Keyboard::Add},
    {"NumpadSubtract", Keyboard::Subtract},
    {"NumpadMultiply", Keyboard::Multiply},
    {"NumpadDivide", Keyboard::Divide},
    {"ArrowLeft", Keyboard::Left},
    {"ArrowRight", Keyboard::Right},
    {"ArrowUp", Keyboard::Up},
    {"ArrowDown", Keyboard::Down},
    {"Pause", Keyboard::Pause},
};

// "KeyA", "Digit0", "Numpad0", "F1": a prefix and a run of keys in order.
Keyboard::Key inRun(const std::string& code, const std::string& prefix, Keyboard::Key first, int count)
{
    // The name must be longer than the prefix, so rest is never empty and std::stoi below always
    // has a digit to read.
    if (code.size() <= prefix.size() || code.compare(0, prefix.size(), prefix) != 0)
        return Keyboard::Unknown;
    const std::string rest = code.substr(prefix.size());
    int index = -1;
    // Letters count from 'A': "KeyC" gives 2, and A + 2 is C.
    if (prefix == "Key" && rest.size() == 1)
        index = rest[0] - 'A';
    else if (rest.size() <= 2 && rest.find_first_not_of("0123456789") == std::string::npos)
        index = std::stoi(rest) - (first >= Keyboard::F1 && first <= Keyboard::F15 ? 1 : 0);
    // Also drops numbers outside the run: "F0" gives -1, and "F16" gives 15 where only 0 to 14 are
    // allowed.
    if (index < 0 || index >= count)
        return Keyboard::Unknown;
    // Relies on the run's keys being consecutive in Keyboard::Key. Function keys start at 1, so
    // "F5" has index 4 and gives F1 + 4.
    return static_cast<Keyboard::Key>(first + index);
}
} // namespace

Keyboard::Key keyOfCode(const char* code)
{
    // Exact names go first; "NumpadAdd" is found here, while "Numpad7" falls through to the runs.
    for (const Named& named : namedKeys) {
        if (std::strcmp(named.code, code) == 0)
            return named.key;
    }
    const std::string name(code);
    // Each entry is a prefix, the run's first key and its length, which must agree with the enum.
    for (const auto& [prefix, first, count] : {std::tuple<const char*, Keyboard::Key, int>{"Key", Keyboard::A, 26},
                                               {"Digit", Keyboard::Num0, 10},
                                               {"Numpad", Keyboard::Numpad0, 10},
                                               {"F", Keyboard::F1, 15}}) {
        const Keyboard::Key key = inRun(name, prefix, first, count);
        if (key != Keyboard::Unknown)
            return key;
    }
    return Keyboard::Unknown;
}

bool browserKeepsKey(Keyboard::Key key, bool withControlAltOrMeta)
{
    // The browser's own shortcuts (reload, the developer tools, Ctrl+W) stay the browser's; F11
    // is the game's fullscreen, and every other key the game may use must not scroll the page.
    if (withControlAltOrMeta)
        return true;
    // F5 is kept by the browser, while F11 and Space alone are not; Ctrl+F11 has already been kept
    // above.
    return key >= Keyboard::F1 && key <= Keyboard::F15 && key != Keyboard::F11;
}

} // namespace priv
} // namespace sf
