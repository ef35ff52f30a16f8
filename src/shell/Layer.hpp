#pragma once

#include "input/KeyOwner.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Window/Event.hpp>

namespace mog {

// A screen that opens over the current one, for what the game's four screens do not have (the
// options). The top layer alone takes the player's keys and the steps, and draws the picture;
// everything below it stands still until it closes.
class Layer {
public:
    // False once the layer has closed itself: the loop then takes it off.
    bool open = false;
    // The keys that go down while the layer is on top are its own (HeldKeys).
    KeyOwner keyOwner;

    // The player's own key or button, before any binding, while the layer is on top; true when
    // the layer took it.
    virtual bool capture(const sf::Event& event) = 0;
    // A key of the actions, as the screens get them.
    virtual void handleEvent(const sf::Event& event) = 0;
    // One fixed step while the layer is on top.
    virtual void step() = 0;
    virtual void draw(sf::RenderTarget& target) = 0;

protected:
    ~Layer() = default;
};

} // namespace mog
