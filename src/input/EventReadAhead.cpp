/*
 * Queues events so that those behind a focus gain can be seen early and still come out in order.
 */
#include "input/EventReadAhead.hpp"

namespace mog {

// Both are held by reference and must outlive this object.
EventReadAhead::EventReadAhead(const std::function<bool(sf::Event&)>& nextEvent, std::vector<sf::Event>& waiting)
    : nextEvent(nextEvent),
      waiting(waiting)
{
}

bool EventReadAhead::next(sf::Event& event)
{
    // Only the gain just handled had the events behind it waiting.
    waiting.clear();
    if (taken == events.size()) {
        if (!nextEvent(event))
            return false;
        events.push_back(event);
    }
    event = events[taken++];
    if (event.type == sf::Event::GainedFocus) {
        sf::Event behind;
        while (nextEvent(behind))
            events.push_back(behind);
        // These are copies: taken stays put, so later calls still deliver each event.
        waiting.assign(events.begin() + static_cast<std::ptrdiff_t>(taken), events.end());
    }
    return true;
}

} // namespace mog
