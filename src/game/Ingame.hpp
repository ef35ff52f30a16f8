#pragma once

#include "game/DemoPlayer.hpp"
#include "game/FloatingText.hpp"
#include "game/PauseMenu.hpp"
#include "game/StreetActor.hpp"
#include "game/Tables.hpp"
#include "game/Tutorial.hpp"
#include "settings/Settings.hpp"
#include "shell/Module.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <array>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace mog {

// Steps from the congratulation to the next level; the last fadeSteps of them fade out.
constexpr std::int32_t levelDoneSteps = 209;
// A demo plays for at most this many steps (a minute), and a completed level shows its
// congratulation for this many steps before the demo ends.
constexpr std::int32_t demoLength = 1800;
constexpr std::int32_t demoCelebrationSteps = 60;
// The health bar's place on the canvas when it is not shaking.
inline const sf::Vector2f lifebarPosition(5, 5);

// The street where the game is played: the monster under it, the traffic on it, the
// messages over it, one level of levelTable at a time.
class Ingame : public Module {
public:
    std::array<sf::Texture, textureCount> textures;
    sf::Sprite backSprite;
    sf::Sprite middleSprite;
    sf::Sprite frontSprite;
    std::list<StreetActor> cars;
    std::list<StreetActor> passersBy;
    sf::Sprite monsterBackSprite;
    sf::Sprite monsterFrontSprite;
    sf::Sprite monsterSprite;
    sf::Sprite backLurkSprite;
    sf::Sprite frontLurkSprite;
    bool atHole = false;
    std::int32_t holeIndex = 0;
    std::int32_t monsterX = 0;
    std::int32_t monsterY = 0;
    std::int32_t walkCounter = 0;
    std::int32_t scrollX = 0;
    bool keyUp = false;
    bool keyDown = false;
    bool keyLeft = false;
    bool keyRight = false;
    std::int32_t biteTimer = 0;
    sf::Sprite lifebarSprite;
    // The health bar's empty hearts, every pixel of them white: the shape of their outline.
    sf::Texture emptyHeartShape;
    // The hearts this run started with, from the settings at its start (3 in a demo): every
    // level starts with them all.
    std::int32_t hearts = Settings::classicHearts;
    std::int32_t health = 0;
    std::int32_t hurtTimer = 0;
    std::list<FloatingText> floatingTexts;
    sf::Sprite glyphSprite;
    bool leaving = false;
    std::int32_t nextModule = 0;
    std::int32_t fadeStep = 0;
    std::int32_t fadeIn = 0;
    std::int32_t levelDoneTimer = 0;
    std::int32_t levelIndex = 0;
    std::int32_t eatenCount = 0;
    // P stops the game where it stands, and so does losing the focus: the pause opens over it.
    // P plays on, and so does the pause's menu.
    PauseMenu pauseMenu{*this};
    bool pauseKeyHeld = false;
    // Return takes a pause item only when pressed afresh, never by the repeats of a Return held
    // on from play, where it calls a car on every repeat.
    bool returnKeyHeld = false;
    // The Return that chose "Play on" was that choice and no more: held on, it calls no car.
    bool returnPlayedOn = false;
    // The title theme that plays on under the game; it pauses with the game.
    sf::Music* theme = nullptr;
    // The game plays itself for the idle title menu: the player's own input only ends it,
    // and so does a lost focus. Such a run is no game of the player's.
    bool demo = false;
    std::int32_t demoSteps = 0;
    DemoPlayer demoPlayer;
    // Watches the game and draws its hints and the demo's captions; the game never reads it.
    Tutorial tutorial;

    // The game's steps ask which keys are held: a tap between two of them is held for one.
    Ingame() { keyOwner.holdsTaps = true; }
    // Sprites point into this object's own textures.
    Ingame(const Ingame&) = delete;
    Ingame& operator=(const Ingame&) = delete;
    ~Ingame() override = default;

    bool init(Application& application) override;
    void enter() override;
    bool handleEvent(const sf::Event& event) override;
    bool update(std::int64_t stepMicroseconds) override;
    void draw(sf::RenderTarget& target) override;

    void spawnCar();
    void callCar();
    void spawnPasserBy();
    void addFloatingText(const std::string& text, int x, int y, int lifetime, bool flashing, bool worldAnchored);
    void advanceLevel();
    void setPaused(bool pause);
    void startGameOver();
    void returnToMenu();
    // Makes the game just entered a demo of the level.
    void startDemo(std::int32_t demoLevel);

    // The phases of one step, in the order update runs them.
    void playDemoStep();
    void postObjective();
    // Whether the level's objective is still to come or still typed on the canvas.
    bool objectiveUp() const;
    static bool isObjective(const FloatingText& message);
    void moveTraffic();
    void runMonsterPhase();
    void steerMonster();
    // True when the monster ended up in a hole rather than in the street band.
    bool placeInHoleOrBand();
    void bite();
    void eat(const StreetActor& passerBy);
    void postMilestone();
    // Posts a flashing remark above the monster, centred on it.
    void postRemark(const std::string& text, int leftOfCentre = 0);
    void runHurtPhase();
    void takeDamage();
    void followMonster();
    void ageFloatingTexts();
    void forgetSpentMessages();
    void spawnAtRandom();
    void checkLevelCompletion();
    void advanceFadeOut();

    // The street's length in backdrop pixels: the width of the far layer.
    std::int32_t streetLength() const;
    const LevelSpec& level() const;

private:
    // The pause passes play's keys on to the game and writes with the game's letters.
    friend class PauseMenu;

    void handleInput(const sf::Event& event);
    void leaveRun();
    bool endsDemo(const sf::Event& event) const;
    bool demoOver() const;
    bool loadTextures();
    void setUpSprites();
    void movePassersBy();
    void moveCars();
    void drawMonsterBelow(sf::RenderTarget& target);
    void drawBackBite(sf::RenderTarget& target);
    void drawFrontLurk(sf::RenderTarget& target);
    void drawFrontBite(sf::RenderTarget& target);
    void drawCoveredMonster(sf::RenderTarget& target);
    void drawWalkingMonsterUnderNearLayer(sf::RenderTarget& target);
    void drawLurkingEyes(sf::RenderTarget& target);
    void drawPassersBy(sf::RenderTarget& target, std::int32_t lane, float y);
    void drawCars(sf::RenderTarget& target);
    void drawHealthBar(sf::RenderTarget& target);
    void drawEmptyHeartOutlines(sf::RenderTarget& target, sf::Vector2f barPosition);
    void drawFloatingText(sf::RenderTarget& target, const FloatingText& message);
    // How much lower than its place a message is drawn.
    int shownDrop(const FloatingText& message) const;
    void drawEatenCounter(sf::RenderTarget& target);
    bool showsHelps() const;
    void drawHint(sf::RenderTarget& target);
    // The hole the hole hint names, in the row of holes just drawn.
    void drawHoleMark(sf::RenderTarget& target, bool backRow);
    void drawPointer(sf::RenderTarget& target);
    void drawBiteMarks(sf::RenderTarget& target);
    void drawArrow(sf::RenderTarget& target, int middle, int top, bool down, sf::Color colour);
    void drawProgress(sf::RenderTarget& target);
    void drawProgressBacking(sf::RenderTarget& target, int left, int right);
    void drawWantedKind(sf::RenderTarget& target, int x);
    void drawStreetText(sf::RenderTarget& target, const std::string& text, int x, int y);
    void drawFades(sf::RenderTarget& target);
    void drawDemoSign(sf::RenderTarget& target);
    void drawBoxedDemoSign(sf::RenderTarget& target);
};

} // namespace mog
