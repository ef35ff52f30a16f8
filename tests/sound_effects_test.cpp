// The sound effects: each starts in the step (or at the key) of its event, effects close
// together all ring out, a file that does not load leaves only its effect silent, and M
// mutes everything with a short sign that leaves the picture as it was once it is gone.

#include "IngameFixture.hpp"
#include "RecordingModule.hpp"
#include "Replay.hpp"
#include "ScreenFixture.hpp"
#include "audio/SoundEffects.hpp"
#include "screens/GameOver.hpp"
#include "screens/Menu.hpp"

#include <SFML/Audio/Listener.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <vector>

namespace {

using namespace mog;
using mog::test::ScreenTest;

// A short tone of its own for every effect, so that a test needs no files and can tell
// by a voice's buffer which effect it plays.
void giveEveryEffectATone(SoundEffects& sounds)
{
    // The factor i + 1 gives each effect its own pitch, about 351 Hz for the first and twice that
    // for the second. 4410 samples at 44100 a second in one channel last a tenth of a second.
    for (std::size_t i = 0; i < sounds.buffers.size(); ++i) {
        std::vector<sf::Int16> samples(4410);
        for (std::size_t s = 0; s < samples.size(); ++s)
            samples[s] = static_cast<sf::Int16>(4000 * std::sin(0.05 * static_cast<double>((i + 1) * s)));
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(sounds.buffers[i].loadFromSamples(samples.data(), samples.size(), 1, 44100));
    }
}

// The effects started since the last look, in the order they started.
class EffectsHeard {
public:
    // Starts looking at the voice that will be used next, so effects played before this point are
    // not reported. The tones are needed because an effect with an empty buffer takes no voice and
    // would go unheard.
    explicit EffectsHeard(SoundEffects& sounds)
        : sounds(sounds),
          seen(sounds.nextVoice)
    {
        giveEveryEffectATone(sounds);
    }

    // Walks round the ring of voices from the last look up to nextVoice. Were there 8 voices, seen
    // at 7 and nextVoice at 1 would give voices 7 and 0. Fewer than voiceCount effects may start
    // between two looks, since a full turn brings nextVoice back to seen and looks like silence.
    // Taking also forgets, so tests call it once to drop what their preparation caused.
    std::vector<Effect> take()
    {
        std::vector<Effect> started;
        for (; seen != sounds.nextVoice; seen = (seen + 1) % SoundEffects::voiceCount)
            started.push_back(effectOf(sounds.voices[seen]));
        return started;
    }

private:
    // Not owned: the SoundEffects must outlive this object.
    SoundEffects& sounds;
    // Index of the first voice not yet reported.
    std::size_t seen;

    // Compares addresses, not samples: a voice points at the buffer it plays, and the buffers
    // stand in the order of Effect.
    Effect effectOf(const sf::Sound& voice) const
    {
        for (std::size_t i = 0; i < sounds.buffers.size(); ++i) {
            if (voice.getBuffer() == &sounds.buffers[i])
                return static_cast<Effect>(i);
        }
        // Marks the test as failed without stopping it; the value returned after it merely
        // satisfies the return type.
        ADD_FAILURE() << "a voice plays no effect's buffer";
        return Effect::MenuMove;
    }
};

using Heard = std::vector<Effect>;

// Voices are handed out in turn. After voiceCount effects the next one goes back to voice 0, which
// has been ringing longest, and leaves voice 1 alone.
TEST(SoundEffects, EffectsCloseTogetherEachGetAVoiceUntilTheOldestIsTakenAgain)
{
    SoundEffects sounds;
    giveEveryEffectATone(sounds);
    for (std::size_t i = 0; i < SoundEffects::voiceCount; ++i)
        sounds.play(static_cast<Effect>(i));
    // The tones are short, so the status is checked directly after they start.
    for (std::size_t i = 0; i < SoundEffects::voiceCount; ++i) {
        EXPECT_EQ(sounds.voices[i].getStatus(), sf::Sound::Playing) << "voice " << i;
        EXPECT_EQ(sounds.voices[i].getBuffer(), &sounds.buffers[i]) << "voice " << i;
    }
    sounds.play(Effect::GameOver);
    EXPECT_EQ(sounds.voices[0].getBuffer(), &sounds.buffers[static_cast<std::size_t>(Effect::GameOver)]);
    EXPECT_EQ(sounds.voices[1].getBuffer(), &sounds.buffers[1]) << "the next oldest rings on";
}

// Sets up three situations before loading: bite has a real tone, eat has a file that is not a
// sound, and the rest have no file. The failures must stay separate, so bite still loads and
// plays.
TEST(SoundEffects, AFileThatDoesNotLoadLeavesOnlyItsEffectSilent)
{
    test::ScratchResources res;
    std::filesystem::create_directory(res.path("sfx"));
    res.writeTone("sfx/bite.ogg", 0.1f, 440.f);
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // load() reads it.
    std::ofstream(res.path("sfx/eat.ogg")) << "not a sound\n";
    // Must exist before load(), or SFML's messages about the files would be missed.
    test::ErrorCapture errors;
    SoundEffects sounds;
    sounds.load();

    EXPECT_GT(sounds.buffers[static_cast<std::size_t>(Effect::Bite)].getSampleCount(), 0u);
    // Eat stands for a file that cannot be read as sound, MenuMove for one that is not there.
    for (Effect silent : {Effect::Eat, Effect::MenuMove}) {
        EXPECT_EQ(sounds.buffers[static_cast<std::size_t>(silent)].getSampleCount(), 0u);
        EXPECT_NE(errors.str().find(effectPaths[static_cast<std::size_t>(silent)]), std::string::npos)
            << "SFML names the file; it said: " << errors.str();
    }
    sounds.play(Effect::Eat);
    EXPECT_EQ(sounds.nextVoice, 0u) << "a silent effect takes no voice";
    // Gets voice 0 because the silent effect before it did not move nextVoice on.
    sounds.play(Effect::Bite);
    EXPECT_EQ(sounds.voices[0].getStatus(), sf::Sound::Playing);
}

class IngameSoundTest : public test::IngameTest {
protected:
    // Built with the fixture, before SetUp runs, so what the set-up plays is collected too. That
    // is why the tests below take() once before the part they check.
    EffectsHeard heard{app.sounds};
};

TEST_F(IngameSoundTest, ABiteSoundsAtTheKeyAndOnlyWhenItStarts)
{
    startRunning();
    update(); // into the start hole
    heard.take();
    // No update follows before the look, so the sound must come from the key event itself and not
    // from the next step.
    press(sf::Keyboard::Space);
    EXPECT_EQ(heard.take(), Heard{Effect::Bite});
    press(sf::Keyboard::Space);
    // One step more, to show that the second press is not merely kept for later.
    update();
    EXPECT_EQ(heard.take(), Heard{}) << "Space during a bite starts nothing";
}

// Back hole 2 catches between x 161.8 and 172.2; the meal is in the bite's 16th step.
TEST_F(IngameSoundTest, AMealSoundsInItsStepAndTellsWantedFromUnwanted)
{
    struct Case {
        int level;
        std::int32_t kind;
        Effect meal;
    };
    // Kind 1 is wanted on level 0 and unwanted on level 2, so the sound has to depend on the level
    // as well as on the kind.
    const Case cases[] = {{0, 1, Effect::Eat}, {2, 0, Effect::Eat}, {2, 1, Effect::Wrong}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", kind " + std::to_string(c.kind));
        // Starts afresh for each case, so that health and eaten passers-by do not carry over.
        game->enter();
        startRunning(c.level);
        update();
        game->passersBy.clear();
        // With a speed of 0 the passer-by stays at 167, inside the catching range, until the bite
        // reaches it.
        addPasserBy(167, backSidewalk, 0.0, c.kind);
        press(sf::Keyboard::Space);
        // Runs 15 of the bite's steps. The take() that follows drops the bite's own sound, so the
        // next update is the 16th step and its sound stands alone.
        update(15);
        heard.take();
        const std::int32_t healthBefore = game->health;
        update();
        // The list may be empty or may hold a newcomer, so the check is that nobody stands first
        // at 167 any more.
        ASSERT_TRUE(game->passersBy.empty() || game->passersBy.front().x != 167) << "eaten in this step";
        EXPECT_EQ(heard.take(), Heard{c.meal});
        // An unwanted meal costs one health, a wanted one none.
        EXPECT_EQ(game->health, c.meal == Effect::Wrong ? healthBefore - 1 : healthBefore);
    }
}

TEST_F(IngameSoundTest, PassersByTurningSoundOnceAStep)
{
    startRunning();
    update();
    game->passersBy.clear();
    // One from either side, both heading for the hole, so that both have a reason to turn in the
    // same step.
    addPasserBy(60, backSidewalk, 1.0);
    addPasserBy(300, backSidewalk, -1.0);
    press(sf::Keyboard::Space);
    heard.take();
    // Runs the bite's step directly, without moving the passers-by or letting new ones in between.
    game->bite();
    EXPECT_EQ(heard.take(), Heard{Effect::Flee}) << "two turn, one sound";
    game->bite();
    EXPECT_EQ(heard.take(), Heard{}) << "already running away";
}

TEST_F(IngameSoundTest, ACarHitSounds)
{
    startRunning(1);
    placeMonster(100, 75);
    // Removes the level's own traffic, so a hit can come from the placed car alone.
    game->cars.clear();
    addCar(100 - 20, nearLane, 0.0);
    heard.take();
    // Calls just this phase, so neither the car nor the monster moves. The first call takes a
    // heart and the second finds the monster immune, with the car still in the same place.
    game->runHurtPhase();
    EXPECT_EQ(game->health, 2);
    EXPECT_EQ(heard.take(), Heard{Effect::Hit});
    game->runHurtPhase();
    EXPECT_EQ(heard.take(), Heard{}) << "no hit while immune";
}

TEST_F(IngameSoundTest, ReturnHonksOnlyWhereItCallsACar)
{
    // Return does nothing on level 0 but calls a car on level 1, and the horn must follow the
    // call, not the key.
    for (int level : {0, 1}) {
        game->enter();
        startRunning(level);
        heard.take();
        press(sf::Keyboard::Return);
        EXPECT_EQ(heard.take(), level == 0 ? Heard{} : Heard{Effect::Horn}) << "level " << level;
    }
}

TEST_F(IngameSoundTest, TheCongratulationStepFanfaresOnce)
{
    startRunning();
    // Reaches the target without playing. The count stays there for the second check, so it is not
    // the count that keeps the fanfare from sounding again.
    game->eatenCount = levelTable[0].eatTarget;
    heard.take();
    game->checkLevelCompletion();
    EXPECT_EQ(heard.take(), Heard{Effect::LevelComplete});
    game->checkLevelCompletion();
    EXPECT_EQ(heard.take(), Heard{});
}

class MenuSoundTest : public test::ScreenTest {
protected:
    // Owned by the application's module list; this is just a typed way to reach it.
    Menu* menu = nullptr;
    EffectsHeard heard{app.sounds};

    void SetUp() override
    {
        ScreenTest::SetUp();
        menu = &install<Menu>(MenuModule);
        ASSERT_TRUE(menu->init(app));
        app.currentModule = MenuModule;
        // The menu's items come in step by step, and the keys are tried once they are there.
        step(97); // every item on screen
    }

    void TearDown() override { menu->themeMusic.stop(); }
};

// The cases build on each other in one menu, so their order matters. The highlight starts on the
// first item, where Up does nothing; two Downs reach the last one, where a third does nothing; Up
// moves back, and Left has no effect. The list does not wrap round.
TEST_F(MenuSoundTest, TheHighlightSoundsOnlyWhenItMovesAndReturnWhenItChooses)
{
    struct Case {
        sf::Keyboard::Key key;
        Heard sound;
    };
    const Case cases[] = {
        {sf::Keyboard::Up, {}},
        {sf::Keyboard::Down, {Effect::MenuMove}},
        {sf::Keyboard::Down, {Effect::MenuMove}},
        {sf::Keyboard::Down, {}},
        {sf::Keyboard::Up, {Effect::MenuMove}},
        {sf::Keyboard::Left, {}},
        {sf::Keyboard::Return, {Effect::MenuChoose}},
    };
    heard.take();
    for (const Case& c : cases) {
        press(c.key);
        EXPECT_EQ(heard.take(), c.sound) << "key " << c.key << ", item " << menu->selectedItem;
    }
}

TEST_F(ScreenTest, GameOverLamentsInItsFirstStepOnly)
{
    EffectsHeard heard(app.sounds);
    GameOver& over = install<GameOver>(GameOverModule);
    ASSERT_TRUE(over.init(app));
    app.currentModule = GameOverModule;
    // Entering alone must stay quiet; the sound belongs to the first step after it.
    over.enter();
    EXPECT_EQ(heard.take(), Heard{}) << "entered while the game still fades out";
    step();
    EXPECT_EQ(heard.take(), Heard{Effect::GameOver});
    // Long enough to show that the lament is not repeated while the screen stays up.
    step(300);
    EXPECT_EQ(heard.take(), Heard{});
}

// ---- Mute ------------------------------------------------------------------

class MuteTest : public ::testing::Test {
protected:
    // The listener's volume is shared by the whole process, so a test that ends muted would
    // otherwise silence those after it.
    void TearDown() override { sf::Listener::setGlobalVolume(100.f); }

    // What the window shows of the canvas, one window pixel from the middle of each block:
    // the sign lies over the canvas, not in it.
    static sf::Image shownCanvas(Application& app)
    {
        app.paintWindow();
        sf::Texture capture;
        capture.create(app.window.getSize().x, app.window.getSize().y);
        capture.update(app.window);
        const sf::Image window = capture.copyToImage();
        sf::Image shown;
        shown.create(app.canvasWidth(), app.canvasHeight());
        // Whole window pixels for each canvas pixel; the fractions are cut off.
        const auto scaleX = static_cast<unsigned>(app.pixelScaleX);
        const auto scaleY = static_cast<unsigned>(app.pixelScaleY);
        // The canvas is centred in the window, here across and below down, where it sits two
        // window pixels higher. With a scale of 3 and left at 20, canvas x 10 is read at 20 + 30 +
        // 1 = 51, the middle of its block.
        const unsigned left = (app.window.getSize().x - scaleX * app.canvasWidth()) / 2;
        const unsigned top = (app.window.getSize().y - scaleY * app.canvasHeight()) / 2 - 2;
        for (unsigned y = 0; y < app.canvasHeight(); ++y) {
            for (unsigned x = 0; x < app.canvasWidth(); ++x)
                shown.setPixel(x, y, window.getPixel(left + scaleX * x + scaleX / 2, top + scaleY * y + scaleY / 2));
        }
        return shown;
    }

    // The shown canvas after each step of the splash, with M tapped at the given steps.
    static std::vector<sf::Image> splashPictures(int steps, std::vector<int> mAt, bool classic)
    {
        // An earlier run may have ended muted, so each run begins with the sound on.
        sf::Listener::setGlobalVolume(100.f);
        test::Replay replay;
        // Written before start(), so that the run begins with the chosen look.
        std::ofstream(replay.app.settingsFile.file.path) << "classic = " << onOff(classic) << "\n";
        // A function that returns a value cannot use gtest's ASSERT macros, hence EXPECT.
        EXPECT_TRUE(replay.start());
        std::vector<sf::Image> pictures;
        for (int i = 0; i < steps; ++i) {
            // Press and release arrive in the same pass, so picture i already shows what the key
            // at step i did.
            const bool tapM = std::find(mAt.begin(), mAt.end(), i) != mAt.end();
            replay.pass(tapM ? std::vector<sf::Event>{test::keyEvent(sf::Event::KeyPressed, sf::Keyboard::M),
                                                      test::keyEvent(sf::Event::KeyReleased, sf::Keyboard::M)}
                             : std::vector<sf::Event>{});
            pictures.push_back(shownCanvas(replay.app));
        }
        return pictures;
    }
};

// The differing pixels all lie in the sign's corner: x 154 to 164, y 2 to 10.
int pixelsOutsideTheSign(const sf::Image& a, const sf::Image& b, int& inside)
{
    // Both images must have the same size, as the loops follow the first one. The count inside is
    // reset here, so callers need not clear it.
    int outside = 0;
    inside = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y) {
        for (unsigned x = 0; x < a.getSize().x; ++x) {
            if (a.getPixel(x, y) == b.getPixel(x, y))
                continue;
            (x >= 154 && x <= 164 && y >= 2 && y <= 10 ? inside : outside)++;
        }
    }
    return outside;
}

// The classic look shows the sign over the canvas's top right corner.
TEST_F(MuteTest, MSilencesEverythingAndShowsItsSignForASecondOnly)
{
    // Two runs that differ in nothing but the M at step 10, so a differing pixel can come from
    // nothing else. 80 steps leave room for the sign to come and go.
    const std::vector<sf::Image> plain = splashPictures(80, {}, true);
    const std::vector<sf::Image> muted = splashPictures(80, {10}, true);
    // Each run sets the volume to 100 first, so the 0 was left by the second run.
    EXPECT_EQ(sf::Listener::getGlobalVolume(), 0.f);
    for (int i = 0; i < 80; ++i) {
        int inside = 0;
        EXPECT_EQ(pixelsOutsideTheSign(plain[i], muted[i], inside), 0) << "step " << i;
        // The sign lasts signSteps steps, and the key's own pass already runs the first.
        const bool signShown = i >= 10 && i < 10 + SoundSwitch::signSteps - 1;
        // Were signSteps 30, the sign would show in pictures 10 to 38 and be gone in 39.
        EXPECT_EQ(inside > 0, signShown) << "step " << i;
    }

    // M at step 10 mutes and at step 11 brings the sound back.
    const std::vector<sf::Image> again = splashPictures(12, {10, 11}, true);
    EXPECT_EQ(sf::Listener::getGlobalVolume(), 100.f) << "a second M brings the sound back";
    int inside = 0;
    // Both pictures have a sign at step 11, so a difference inside the corner means that the two
    // signs differ. The count outside is not needed here.
    pixelsOutsideTheSign(muted[11], again[11], inside);
    EXPECT_GT(inside, 0) << "the sign shows sound on, unlike the muted one";
}

// The new look shows the sign off the canvas, where it covers none of the canvas's text.
TEST_F(MuteTest, TheNewLooksSignLeavesTheCanvasAsItIs)
{
    const std::vector<sf::Image> plain = splashPictures(40, {}, false);
    // The first run shows the muted sign, the second changes to the sign for sound on a step
    // later. Neither may touch the canvas, so the classic corner has to be unchanged as well.
    for (const std::vector<int>& mAt : {std::vector<int>{10}, std::vector<int>{10, 11}}) {
        const std::vector<sf::Image> withSign = splashPictures(40, mAt, false);
        for (int i = 0; i < 40; ++i) {
            int inside = 0;
            EXPECT_EQ(pixelsOutsideTheSign(plain[i], withSign[i], inside), 0) << "step " << i;
            EXPECT_EQ(inside, 0) << "step " << i;
        }
    }
}

// In the new look, the sign while it shows, and muted, once it has gone, a small mark, stay in
// the target's bottom right corner, off the canvas where there is room beside or below it, as
// big as that room lets them be.
TEST(SignInTheCorner, StaysOffTheCanvas)
{
    struct Case {
        const char* name;
        sf::Vector2u target;
        sf::FloatRect canvas;
        bool muted;
        // Above 0 the sign shows, whether muted or not. At 0 the mark shows if muted, and nothing
        // otherwise.
        std::int32_t signTimer;
        bool shown;
        // False means that the overlap is not checked, as where the canvas leaves no room beside
        // it.
        bool offCanvas;
    };
    const sf::Vector2u gameWindow(1280, 768);
    // Ends at x 1224 and y 704, which leaves 56 pixels on the right and 64 below for the sign.
    const sf::FloatRect gameCanvas(55, 60, 1169, 644);
    const Case cases[] = {
        {"the game's own window", gameWindow, gameCanvas, true, 0, true, true},
        {"a canvas that fills its target", {334, 184}, {0, 0, 334, 184}, true, 0, true, false},
        {"sound on", gameWindow, gameCanvas, false, 0, false, false},
        {"the muted sign", gameWindow, gameCanvas, true, 10, true, true},
        {"the sign of sound on", gameWindow, gameCanvas, false, 10, true, true},
    };
    // Whatever differs from this colour counts as drawn, so the sign must not use it.
    const sf::Color background(1, 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sf::RenderTexture target;
        ASSERT_TRUE(target.create(c.target.x, c.target.y));
        target.clear(background);
        SoundSwitch sound;
        // Sets the state directly, without a key, so each combination can be drawn without running
        // steps.
        sound.muted = c.muted;
        sound.signTimer = c.signTimer;
        sound.drawInCorner(target, c.canvas, 7);
        // Finishes the drawing; the texture is to be read only after this.
        target.display();
        const sf::Image image = target.getTexture().copyToImage();
        // Starts inside out, with the top left at the far corner. If nothing is drawn it stays
        // that way, and the comparison after the loops reads it as not shown.
        sf::Vector2u topLeft = c.target, bottomRight(0, 0);
        int onCanvas = 0;
        for (unsigned y = 0; y < c.target.y; ++y) {
            for (unsigned x = 0; x < c.target.x; ++x) {
                if (image.getPixel(x, y) == background)
                    continue;
                topLeft = {std::min(topLeft.x, x), std::min(topLeft.y, y)};
                bottomRight = {std::max(bottomRight.x, x), std::max(bottomRight.y, y)};
                // Adds 1 for a drawn pixel on the canvas. The rectangle's right and bottom edges
                // do not belong to it, so x 1224 is already off the game's canvas.
                onCanvas += c.canvas.contains(static_cast<float>(x), static_cast<float>(y));
            }
        }
        ASSERT_EQ(topLeft.x <= bottomRight.x, c.shown);
        if (!c.shown)
            continue;
        // For the game's window the drawing must start right of 960 and below 576, and the next
        // two checks make it end past 1260 and 748.
        EXPECT_GT(topLeft.x, c.target.x * 3 / 4);
        EXPECT_GT(topLeft.y, c.target.y * 3 / 4);
        EXPECT_LT(c.target.x - bottomRight.x, 20u);
        EXPECT_LT(c.target.y - bottomRight.y, 20u);
        if (c.offCanvas) {
            EXPECT_EQ(onCanvas, 0);
        }
    }
}

// The window shows the mark in the new look only: its red cross is in the window's corner.
TEST_F(MuteTest, TheMutedMarkStaysInTheNewLookOnly)
{
    for (const bool classic : {false, true}) {
        SCOPED_TRACE(classic ? "classic" : "new look");
        test::Replay replay;
        // The new look is the default, so an empty file is enough for it.
        std::ofstream(replay.app.settingsFile.file.path) << (classic ? "classic = on\n" : "");
        ASSERT_TRUE(replay.start());
        replay.tap(sf::Keyboard::M);
        // Runs past the sign's last step, so that only the lasting mark can be left.
        replay.runUntil(replay.steps + SoundSwitch::signSteps + 1);
        replay.app.paintWindow();
        sf::Texture capture;
        const sf::Vector2u size = replay.app.window.getSize();
        ASSERT_TRUE(capture.create(size.x, size.y));
        capture.update(replay.app.window);
        const sf::Image window = capture.copyToImage();
        int cross = 0;
        // Looks at the last quarter of the width and height, the corner where the mark belongs.
        for (unsigned y = size.y * 3 / 4; y < size.y; ++y) {
            for (unsigned x = size.x * 3 / 4; x < size.x; ++x)
                cross += window.getPixel(x, y) == sf::Color(182, 31, 33);
        }
        EXPECT_EQ(cross > 0, !classic);
    }
}

// Sends M and N through a whole pass with recording modules in place of the screens, so the log
// tells which events got through.
TEST_F(MuteTest, MNeverReachesTheScreens)
{
    // Declared before the application, so it outlives the modules that write to it.
    std::vector<std::string> log;
    Application app;
    for (int i = 0; i < 4; ++i)
        app.modules[i] = std::make_unique<test::RecordingModule>(i, log);
    // Makes the pass independent of whether the test's window really has the focus.
    app.windowHasFocus = [] {
        return true;
    };
    ASSERT_TRUE(app.initModules());
    ASSERT_TRUE(app.createWindow());
    // N is there to show that events do reach the screen; without it, a pass that delivered
    // nothing would look the same.
    std::vector<sf::Event> events = {test::keyEvent(sf::Event::KeyPressed, sf::Keyboard::M),
                                     test::keyEvent(sf::Event::KeyReleased, sf::Keyboard::M),
                                     test::keyEvent(sf::Event::KeyPressed, sf::Keyboard::N)};
    // Hands out the events one by one and then reports that none are left, which ends the pass's
    // reading of events.
    app.nextEvent = [&events](sf::Event& event) {
        if (events.empty())
            return false;
        event = events.front();
        events.erase(events.begin());
        return true;
    };
    // Reports exactly one step's time, so the pass does not depend on the clock.
    app.takeElapsedTime = [&app] {
        return app.frameStep;
    };
    EXPECT_TRUE(app.runPass());
    EXPECT_EQ(std::count(log.begin(), log.end(), "0:event"), 1) << "only N reaches the splash";
    // Shows that M was acted on and not simply dropped.
    EXPECT_TRUE(app.soundSwitch.muted);
}

} // namespace
