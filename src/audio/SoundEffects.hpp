#pragma once

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <array>
#include <cstddef>
#include <string>

namespace mog {

// The game's sound effects, by index into effectPaths.
enum class Effect : std::size_t {
    MenuMove,
    MenuChoose,
    Bite,
    Flee,
    Eat,
    Wrong,
    Hit,
    Horn,
    LevelComplete,
    GameOver,
};

inline const std::array<std::string, 10> effectPaths = {"./res/sfx/menu_move.ogg",
                                                        "./res/sfx/menu_choose.ogg",
                                                        "./res/sfx/bite.ogg",
                                                        "./res/sfx/flee.ogg",
                                                        "./res/sfx/eat.ogg",
                                                        "./res/sfx/wrong.ogg",
                                                        "./res/sfx/hit.ogg",
                                                        "./res/sfx/horn.ogg",
                                                        "./res/sfx/level_complete.ogg",
                                                        "./res/sfx/game_over.ogg"};

// Every effect loaded once, played through a few voices taken in turn, so that effects close
// together ring out side by side instead of cutting each other off.
class SoundEffects {
public:
    static constexpr std::size_t voiceCount = 8;

    std::array<sf::SoundBuffer, effectPaths.size()> buffers;
    std::array<sf::Sound, voiceCount> voices; // after the buffers, so they stop before the buffers go
    std::size_t nextVoice = 0;

    // A file that does not load leaves its effect silent; SFML says why on its error stream.
    void load();
    void play(Effect effect);
};

} // namespace mog
