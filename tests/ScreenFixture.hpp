#pragma once

#include "KeyEvent.hpp"
#include "RecordingModule.hpp"
#include "ScratchFolder.hpp"
#include "TestFont.hpp"
#include "WorkingDirectory.hpp"
#include "shell/Application.hpp"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Err.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace mog::test {

// A throw-away folder with a res/ of generated pictures and tones. While it lives it is
// the working directory, so the screens find it through their "./res/..." paths.
class ScratchResources {
public:
    ScratchResources() { std::filesystem::create_directory(folder.root / "res"); }

    std::string path(const std::string& name) const { return (folder.root / "res" / name).string(); }

    void writePicture(const std::string& name, unsigned width, unsigned height, sf::Color colour) const
    {
        sf::Image image;
        image.create(width, height, colour);
        ASSERT_TRUE(image.saveToFile(path(name)));
    }

    void writeFont() const { ASSERT_TRUE(makeTestFont().copyToImage().saveToFile(path("font.png"))); }

    // A plain sine tone, mono, 44.1 kHz.
    void writeTone(const std::string& name, float seconds, float hertz) const
    {
        std::vector<sf::Int16> samples(static_cast<std::size_t>(44100 * seconds));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<sf::Int16>(8000 * std::sin(6.2831853 * hertz * static_cast<double>(i) / 44100));
        sf::SoundBuffer buffer;
        ASSERT_TRUE(buffer.loadFromSamples(samples.data(), samples.size(), 1, 44100));
        ASSERT_TRUE(buffer.saveToFile(path(name)));
    }

    void remove(const std::string& name) const { std::filesystem::remove(path(name)); }

private:
    ScratchFolder folder{"gutterbite-screens"};
    WorkingDirectory inFolder{folder.root};
};

// Collects what SFML writes to its error stream while it lives.
class ErrorCapture {
public:
    ErrorCapture()
        : saved(sf::err().rdbuf(text.rdbuf()))
    {
    }
    ~ErrorCapture() { sf::err().rdbuf(saved); }
    std::string str() const { return text.str(); }

private:
    std::ostringstream text;
    std::streambuf* saved;
};

// Colours of the generated pictures.
const sf::Color splashColour(200, 30, 30);
const sf::Color streetColour(20, 40, 80);
const sf::Color monsterColour(40, 200, 60);
constexpr unsigned monsterWidth = 30;
constexpr unsigned monsterHeight = 40;

// The Application with its 167 by 92 canvas but no window, every slot holding a recording
// screen until a test installs a real one, and a scratch res/ the screens load from.
class ScreenTest : public ::testing::Test {
protected:
    ScratchResources res;
    std::vector<std::string> log;
    Application app;

    void SetUp() override
    {
        ASSERT_TRUE(app.canvas.create(canvasPixelsWide, canvasPixelsHigh));
        for (int i = 0; i < 4; ++i)
            app.modules[i] = std::make_unique<RecordingModule>(i, log);
        writeResources(200);
    }

    void writeResources(unsigned splashHeight) const
    {
        res.writeFont();
        res.writePicture("emblem.png", canvasPixelsWide, splashHeight, splashColour);
        res.writePicture("decor_arriere.png", 300, canvasPixelsHigh, streetColour);
        res.writePicture("menu_monster.png", monsterWidth, monsterHeight, monsterColour);
        res.writeTone("jingle.ogg", 2.f, 660.f);
        res.writeTone("theme.ogg", 3.f, 440.f);
    }

    template <class Screen>
    Screen& install(int index)
    {
        auto screen = std::make_unique<Screen>();
        Screen& installed = *screen;
        app.modules[index] = std::move(screen);
        return installed;
    }

    // One fixed step of whichever screen is current, as the main loop runs it.
    void step(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            app.modules[app.currentModule]->update(33333);
    }

    void press(sf::Keyboard::Key key)
    {
        app.modules[app.currentModule]->handleEvent(keyEvent(sf::Event::KeyPressed, key));
    }
    void release(sf::Keyboard::Key key)
    {
        app.modules[app.currentModule]->handleEvent(keyEvent(sf::Event::KeyReleased, key));
    }

    sf::Image picture()
    {
        app.modules[app.currentModule]->draw(app.canvas);
        app.canvas.display();
        return app.canvas.getTexture().copyToImage();
    }
};

// Whether the test font's fade cell for this level blackens canvas pixel (x, y). Cells sit
// on a 5 by 7 grid but are drawn at the sprite's scale, so at scale 2 they overlap.
inline bool fadeCovers(int x, int y, int level, int scale)
{
    const int coveredPixels = std::min(35, 4 * level);
    for (int top = 0; top <= y; top += 7) {
        for (int left = 0; left <= x; left += 5) {
            const int cellX = (x - left) / scale;
            const int cellY = (y - top) / scale;
            if (cellX < 5 && cellY < 7 && cellY * 5 + cellX < coveredPixels)
                return true;
        }
    }
    return false;
}

// Every pixel of the rows [top, bottom) is black where the fade covers it and `behind`
// elsewhere.
inline void expectFadeOver(const sf::Image& image, int level, int scale, sf::Color behind, int top = 0, int bottom = 92)
{
    int wrong = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < 167; ++x) {
            const sf::Color expected = fadeCovers(x, y, level, scale) ? sf::Color::Black : behind;
            const sf::Color actual = image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            if (actual != expected && wrong++ < 5)
                ADD_FAILURE() << "level " << level << " at (" << x << ", " << y << ")";
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels off the fade pattern at level " << level;
}

} // namespace mog::test
