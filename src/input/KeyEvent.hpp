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

// A press or release of a key the library knows (it reports the others as Unknown).
inline bool isKnownKeyEvent(const sf::Event& event)
{
    return (event.type == sf::Event::KeyPressed || event.type == sf::Event::KeyReleased) && event.key.code >= 0 &&
        event.key.code < sf::Keyboard::KeyCount;
}

} // namespace mog
