#pragma once

#include <SFML/Config.hpp>

namespace sf {

// Only the names the window's events carry: the game plays without the mouse.
class Mouse {
public:
    enum Button { Left, Right, Middle, XButton1, XButton2, ButtonCount };
    enum Wheel { VerticalWheel, HorizontalWheel };
};

} // namespace sf
