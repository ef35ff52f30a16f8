#include "screens/GameOver.hpp"

namespace mog {

bool GameOver::init(Application& application)
{
    app = &application;
    enter();
    return true;
}

void GameOver::enter() {}

bool GameOver::handleEvent(const sf::Event&) { return false; }

bool GameOver::update(std::int64_t) { return false; }

void GameOver::draw(sf::RenderTarget& target) { target.clear(sf::Color::Black); }

} // namespace mog
