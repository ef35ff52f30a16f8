/*
 * Answers gamepad queries from the state kept with the page's events, so a value changes only when
 * nextPageEvent() samples the pads on an empty queue. update() therefore has nothing to do.
 */
#include "PageEvents.hpp"

#include <SFML/Window/Joystick.hpp>

namespace sf {

// The gamepads as the window's events last found them.

bool Joystick::isConnected(unsigned int joystick)
{
    return priv::padConnected(joystick);
}

unsigned int Joystick::getButtonCount(unsigned int joystick)
{
    // The standard layout maps to buttons 0 to 10, hence 11.
    return isConnected(joystick) ? 11 : 0;
}

bool Joystick::hasAxis(unsigned int joystick, Axis)
{
    return isConnected(joystick);
}

bool Joystick::isButtonPressed(unsigned int joystick, unsigned int button)
{
    return priv::padButton(joystick, button);
}

float Joystick::getAxisPosition(unsigned int joystick, Axis axis)
{
    return priv::padAxis(joystick, axis);
}

Joystick::Identification Joystick::getIdentification(unsigned int joystick)
{
    Identification identification;
    if (isConnected(joystick))
        identification.name = "Gamepad";
    return identification;
}

void Joystick::update() { }

} // namespace sf
