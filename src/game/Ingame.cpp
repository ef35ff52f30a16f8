#include "game/Ingame.hpp"

namespace mog {

bool Ingame::init(Application& application)
{
    app = &application;
    enter();
    return true;
}

void Ingame::enter() {}

bool Ingame::handleEvent(const sf::Event&) { return false; }

bool Ingame::update(std::int64_t) { return false; }

void Ingame::draw(sf::RenderTarget& target) { target.clear(sf::Color::Black); }

} // namespace mog
