#pragma once

#include <SFML/Window/Event.hpp>

namespace mog {

// A key press or release with no modifier, as the window would send it.
inline sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key key)
{
    sf::Event event;
    event.type = type;
    event.key = {key, false, false, false, false};
    return event;
}

} // namespace mog
