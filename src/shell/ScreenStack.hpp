#pragma once

#include "input/KeyOwner.hpp"
#include "shell/Layer.hpp"
#include "shell/Module.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Window/Event.hpp>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace mog {

// The screens one over another: the current one of the game's four screens, and the layers
// open over it (the pause, the options), bottom first. The top one alone takes the keys and
// the steps, and draws the picture; everything under it stands still until it closes. The four
// screens hand over among themselves as ever, through the Application's currentModule.
class ScreenStack {
public:
    std::vector<Layer*> layers;

    ScreenStack(std::array<std::unique_ptr<Module>, 4>& modules, const std::int32_t& currentModule);

    // The layer on top, once those that closed themselves are off; none over the screen.
    Layer* topLayer();
    // The owner of the keys that go down now: the top layer, or else the current screen.
    const KeyOwner& keyOwner();
    // A layer over the screen holds the picture still: the loop only keeps the window's picture
    // alive, and draws nothing new at random.
    bool standsStill();
    // Whether the keys go to a menu now (a layer, or the title menu), where the arrow keys,
    // Return and Escape keep their own actions.
    bool onAMenu();
    void open(Layer& layer);
    // One key for the top; false once the game is to end.
    bool handleEvent(const sf::Event& event);
    void draw(sf::RenderTarget& canvas);

private:
    std::array<std::unique_ptr<Module>, 4>& modules;
    const std::int32_t& currentModule;
};

} // namespace mog
