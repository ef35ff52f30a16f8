#include "screens/Intro.hpp"

namespace mog {

bool Intro::init(Application& application)
{
    app = &application;
    enter();
    return true;
}

void Intro::enter() {}

bool Intro::handleEvent(const sf::Event&) { return false; }

bool Intro::update(std::int64_t) { return false; }

void Intro::draw(sf::RenderTarget& target) { target.clear(sf::Color::Black); }

} // namespace mog
