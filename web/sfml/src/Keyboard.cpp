#include "PageEvents.hpp"

#include <SFML/Window/Keyboard.hpp>

namespace sf {

// The keys the page saw go down and not yet up, while it has the keyboard.
bool Keyboard::isKeyPressed(Key key)
{
    return priv::keyIsDown(key);
}

void Keyboard::setVirtualKeyboardVisible(bool) { }

} // namespace sf
