// The yardstick for the game's memory and processor use: a bare program that only opens the
// game's window and canvas and shows the canvas 30 times a second.
// Usage: gutterbite_bare_window SECONDS [spin]
//   spin: wait for the next picture by polling the clock instead of sleeping.

#include <SFML/Graphics.hpp>

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const float seconds = argc > 1 ? std::strtof(argv[1], nullptr) : 10.f;
    const bool spin = argc > 2 && std::string(argv[2]) == "spin";
    sf::RenderWindow window(
        sf::VideoMode(1280, 768, 32), "Gutterbite", sf::Style::Default, sf::ContextSettings(0, 0, 0, 2, 0));
    sf::RenderTexture canvas;
    canvas.create(167, 92);
    const sf::Time frame = sf::microseconds(33333);
    sf::Clock running;
    sf::Clock sincePicture;
    while (window.isOpen() && running.getElapsedTime().asSeconds() < seconds) {
        sf::Event event;
        while (window.pollEvent(event)) {
            if (event.type == sf::Event::Closed)
                window.close();
        }
        canvas.clear(sf::Color::Black);
        canvas.display();
        sf::Sprite picture(canvas.getTexture());
        picture.setScale(7, 8);
        picture.setPosition(55, 14);
        window.clear();
        window.draw(picture);
        window.display();
        if (spin) {
            while (sincePicture.getElapsedTime() < frame) { }
        } else {
            sf::sleep(frame - sincePicture.getElapsedTime());
        }
        sincePicture.restart();
    }
    return 0;
}
