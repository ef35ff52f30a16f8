#pragma once

#include <SFML/Window/Event.hpp>

#include <cstddef>
#include <functional>
#include <vector>

namespace mog {

// The window's events of one pass of the loop, taken one at a time. A gain of focus handled
// late looks at the keys' events that came after it: at a gain, every event waiting behind it
// is read at once, and the router finds them in its `waiting` while the gain is handled.
class EventReadAhead {
public:
    EventReadAhead(const std::function<bool(sf::Event&)>& nextEvent, std::vector<sf::Event>& waiting);

    // The next event into `event`; false once none is left.
    bool next(sf::Event& event);

private:
    const std::function<bool(sf::Event&)>& nextEvent;
    std::vector<sf::Event>& waiting;
    std::vector<sf::Event> events;
    std::size_t taken = 0;
};

} // namespace mog
