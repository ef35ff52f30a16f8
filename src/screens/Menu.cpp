#include "screens/Menu.hpp"

namespace mog {

bool Menu::init(Application& application)
{
    app = &application;
    enter();
    return true;
}

void Menu::enter() {}

bool Menu::handleEvent(const sf::Event&) { return false; }

bool Menu::update(std::int64_t) { return false; }

void Menu::draw(sf::RenderTarget& target) { target.clear(sf::Color::Black); }

} // namespace mog
