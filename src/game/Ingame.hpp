#pragma once

#include "shell/Module.hpp"

namespace mog {

// Placeholder screen until its own work lands: a black canvas.
class Ingame : public Module {
public:
    bool init(Application& application) override;
    void enter() override;
    bool handleEvent(const sf::Event& event) override;
    bool update(std::int64_t stepMicroseconds) override;
    void draw(sf::RenderTarget& target) override;
};

} // namespace mog
