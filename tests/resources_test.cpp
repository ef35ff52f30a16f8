// The images and tunes in res/: every file the game loads is there, has the
// layout the game relies on, and the generator in tools/artgen remakes the
// same pictures and sounds.
#include "ScratchFolder.hpp"
#include "audio/SoundEffects.hpp"
#include "shell/ResourceManifest.hpp"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/Music.hpp>
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path res = fs::path(GUTTERBITE_SOURCE_DIR) / "res";

sf::Image loadImage(const std::string& name)
{
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile((res / name).string())) << name;
    return image;
}

// Opaque pixels in the rectangle (x, y, w, h).
int inkIn(const sf::Image& image, int x, int y, int w, int h)
{
    int count = 0;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (image.getPixel(static_cast<unsigned>(px), static_cast<unsigned>(py)).a != 0)
                ++count;
    return count;
}

// First row of the rectangle that has an opaque pixel, or y + h if none.
int topInk(const sf::Image& image, int x, int y, int w, int h)
{
    for (int py = y; py < y + h; ++py)
        if (inkIn(image, x, py, w, 1) > 0)
            return py;
    return y + h;
}

// ---- Sizes -----------------------------------------------------------------

struct SizeCase {
    const char* file;
    unsigned minWidth, maxWidth;
    unsigned minHeight, maxHeight;
};

// Exact where the game cuts the image into cells; ranges where it reads the
// size at run time.
const SizeCase sizes[] = {
    {"font.png", 640, 640, 7, 7},
    {"emblem.png", 1, 167, 152, 400},
    {"decor_arriere.png", 340, 4000, 92, 92},
    {"decor_millieu.png", 340, 4000, 92, 92},
    {"decor_avant.png", 340, 4000, 92, 92},
    {"voiture.png", 30, 50, 10, 16},
    {"personnages.png", 150, 150, 27, 27},
    {"monstre.png", 30, 30, 15, 15},
    {"monstre_arriere.png", 128, 128, 43, 43},
    {"monstre_avant.png", 88, 88, 31, 31},
    {"monstre_arriere_cache.png", 26, 26, 1, 10},
    {"monstre_avant_cache.png", 26, 26, 1, 10},
    {"menu_monster.png", 40, 60, 10, 92},
    {"lifebar.png", 32, 32, 32, 32},
    {"icon.png", 64, 64, 64, 64},
};

class ImageSize : public ::testing::TestWithParam<SizeCase> { };

TEST_P(ImageSize, LoadsWithTheSizeTheGameExpects)
{
    const SizeCase& c = GetParam();
    const sf::Vector2u size = loadImage(c.file).getSize();
    EXPECT_GE(size.x, c.minWidth);
    EXPECT_LE(size.x, c.maxWidth);
    EXPECT_GE(size.y, c.minHeight);
    EXPECT_LE(size.y, c.maxHeight);
}

// Names the cases of a table by their file, "voiture_png" for "voiture.png".
struct ByFile {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        std::string name = info.param.file;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    }
};

INSTANTIATE_TEST_SUITE_P(Resources, ImageSize, ::testing::ValuesIn(sizes), ByFile());

// ---- Font ------------------------------------------------------------------

class Font : public ::testing::Test {
protected:
    sf::Image font = loadImage("font.png");

    int inkOfCell(int code) const { return inkIn(font, 5 * code, 0, 5, 7); }
    bool covered(int code, int x, int y) const
    {
        return font.getPixel(static_cast<unsigned>(5 * code + x), static_cast<unsigned>(y)).a != 0;
    }
};

TEST_F(Font, GlyphsAreWhiteOnTransparent)
{
    for (unsigned y = 0; y < 7; ++y)
        for (unsigned x = 0; x < 640; ++x) {
            const sf::Color c = font.getPixel(x, y);
            ASSERT_TRUE(c == sf::Color::White || c.a == 0) << "pixel " << x << "," << y;
        }
}

TEST_F(Font, SpaceIsBlankAndEveryOtherPrintableHasInk)
{
    EXPECT_EQ(inkOfCell(32), 0);
    for (int code = 33; code <= 126; ++code)
        EXPECT_GT(inkOfCell(code), 0) << "character " << static_cast<char>(code);
}

TEST_F(Font, UpperAndLowerCaseDiffer)
{
    for (int code = 'A'; code <= 'Z'; ++code) {
        bool differs = false;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x)
                differs |= covered(code, x, y) != covered(code + 32, x, y);
        EXPECT_TRUE(differs) << static_cast<char>(code);
    }
}

// The fade wipes through cells 31, 30, ... 23: each must darken the last
// one without uncovering any of its pixels, and 23 covers the whole cell.
TEST_F(Font, FadeCellsDarkenStepByStepTo23)
{
    EXPECT_GT(inkOfCell(31), 0);
    EXPECT_EQ(inkOfCell(23), 35);
    for (int code = 30; code >= 23; --code) {
        EXPECT_GT(inkOfCell(code), inkOfCell(code + 1)) << "cell " << code;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x)
                if (covered(code + 1, x, y)) {
                    EXPECT_TRUE(covered(code, x, y)) << "cell " << code << " uncovers " << x << "," << y;
                }
    }
}

// ---- Street ----------------------------------------------------------------

class Street : public ::testing::Test {
protected:
    sf::Image far = loadImage("decor_arriere.png");
    sf::Image middle = loadImage("decor_millieu.png");
    sf::Image near = loadImage("decor_avant.png");
};

TEST_F(Street, LayersShareOneSizeLongEnoughForTheLastHole)
{
    EXPECT_EQ(middle.getSize(), far.getSize());
    EXPECT_EQ(near.getSize(), far.getSize());
    EXPECT_GE(far.getSize().x, 328u); // the last back-row hole ends at x 328
}

TEST_F(Street, FarLayerIsOpaque)
{
    const sf::Vector2u size = far.getSize();
    EXPECT_EQ(inkIn(far, 0, 0, static_cast<int>(size.x), static_cast<int>(size.y)), static_cast<int>(size.x * size.y));
}

// The middle layer is drawn over the back-pavement walkers (rows 16 to 42) and
// the near layer over the cars (rows 43 to 74): there they must let everything show.
TEST_F(Street, UpperLayersLeaveWalkersAndCarsVisible)
{
    const int width = static_cast<int>(far.getSize().x);
    EXPECT_EQ(inkIn(middle, 0, 16, width, 27), 0);
    EXPECT_EQ(inkIn(near, 0, 16, width, 59), 0);
    EXPECT_GT(inkIn(middle, 0, 43, width, 40), 0) << "the middle layer holds the road";
    EXPECT_GT(inkIn(near, 0, 82, width, 10), 0) << "the near layer holds the front pavement";
}

double meanBrightness(const sf::Image& image, int x, int y, int w, int h)
{
    double sum = 0;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            const sf::Color c = image.getPixel(static_cast<unsigned>(px), static_cast<unsigned>(py));
            sum += (c.r + c.g + c.b) / 3.0;
        }
    return sum / (w * h);
}

// The monster lurks and rises where the game's holes are; the picture must
// show an opening right there, darker than the street around it.
TEST_F(Street, HolesAreDarkOpeningsAtTheGamesHoleRectangles)
{
    for (int i = 0; i < 5; ++i) {
        const int left = 6 + 74 * i;
        EXPECT_LT(meanBrightness(far, left + 1, 53, 24, 3), 30) << "back hole " << i;
        EXPECT_GT(meanBrightness(far, left + 34, 53, 24, 3), 30) << "gutter beside back hole " << i;
    }
    for (int i = 0; i < 4; ++i) {
        const int left = 43 + 74 * i;
        EXPECT_LT(meanBrightness(near, left + 2, 84, 22, 7), 30) << "front hole " << i;
        EXPECT_GT(meanBrightness(near, left + 30, 84, 22, 7), 30) << "pavement beside front hole " << i;
    }
}

// ---- Sprites ---------------------------------------------------------------

TEST(Sprites, EveryPasserByKindHasTwoDifferentWalkingCells)
{
    const sf::Image sheet = loadImage("personnages.png");
    for (int kind = 0; kind < 5; ++kind) {
        EXPECT_GT(inkIn(sheet, 30 * kind, 0, 15, 27), 0) << "kind " << kind;
        bool differs = false;
        for (unsigned y = 0; y < 27; ++y)
            for (unsigned x = 0; x < 15; ++x)
                differs |= sheet.getPixel(30 * kind + x, y) != sheet.getPixel(30 * kind + 15 + x, y);
        EXPECT_TRUE(differs) << "kind " << kind << " does not walk";
    }
}

struct BiteCase {
    const char* file;
    int cellWidth;
    int cellHeight;
};

class BiteFrames : public ::testing::TestWithParam<BiteCase> { };

// Frames 0 to 3 go from barely out of the hole to fully risen: each reaches
// at least as high as the one before, and the last one highest of all.
TEST_P(BiteFrames, RiseFromTheHole)
{
    const BiteCase& c = GetParam();
    const sf::Image sheet = loadImage(c.file);
    int previousTop = c.cellHeight;
    for (int frame = 0; frame < 4; ++frame) {
        const int top = topInk(sheet, frame * c.cellWidth, 0, c.cellWidth, c.cellHeight);
        EXPECT_LT(top, c.cellHeight) << "frame " << frame << " is empty";
        EXPECT_LE(top, previousTop) << "frame " << frame;
        previousTop = top;
    }
    EXPECT_LT(topInk(sheet, 3 * c.cellWidth, 0, c.cellWidth, c.cellHeight),
              topInk(sheet, 0, 0, c.cellWidth, c.cellHeight));
}

INSTANTIATE_TEST_SUITE_P(Monster, BiteFrames,
                         ::testing::Values(BiteCase{"monstre_arriere.png", 32, 43},
                                           BiteCase{"monstre_avant.png", 22, 31}),
                         ByFile());

TEST(Sprites, MonsterWalkCellsAndLurkPicturesHaveInk)
{
    const sf::Image walk = loadImage("monstre.png");
    EXPECT_GT(inkIn(walk, 0, 0, 15, 15), 0);
    EXPECT_GT(inkIn(walk, 15, 0, 15, 15), 0);
    for (const char* name :
         {"monstre_arriere_cache.png", "monstre_avant_cache.png", "menu_monster.png", "voiture.png"}) {
        const sf::Image image = loadImage(name);
        EXPECT_GT(inkIn(image, 0, 0, static_cast<int>(image.getSize().x), static_cast<int>(image.getSize().y)), 0)
            << name;
    }
}

// Row n of the bar is shown at health n: the more health, the more of the
// bar's full-heart colour, and none at all at 0.
TEST(Sprites, LifebarRowsShowMoreHealthDownward)
{
    const sf::Image bar = loadImage("lifebar.png");
    auto fullHeartPixels = [&](int row) {
        int count = 0;
        for (unsigned y = 8 * row; y < 8u * row + 8; ++y)
            for (unsigned x = 0; x < 32; ++x)
                if (bar.getPixel(x, y) == sf::Color(182, 31, 33))
                    ++count;
        return count;
    };
    EXPECT_EQ(fullHeartPixels(0), 0);
    for (int row = 1; row < 4; ++row)
        EXPECT_GT(fullHeartPixels(row), fullHeartPixels(row - 1)) << "row " << row;
}

// The splash stands at (167 - width) / 2 on the canvas: with a width of the wrong parity it
// sits on half pixels, where the drawing drops or doubles columns of it.
TEST(Sprites, SplashPictureStandsOnWholeCanvasPixels)
{
    const unsigned width = loadImage("emblem.png").getSize().x;
    EXPECT_EQ((167 - width) % 2, 0u) << "width " << width;
}

// ---- Music -----------------------------------------------------------------

std::vector<sf::Int16> decodeFile(const fs::path& path, unsigned& rate, unsigned& channels)
{
    sf::InputSoundFile file;
    EXPECT_TRUE(file.openFromFile(path.string())) << path;
    rate = file.getSampleRate();
    channels = file.getChannelCount();
    std::vector<sf::Int16> samples(static_cast<std::size_t>(file.getSampleCount()));
    samples.resize(static_cast<std::size_t>(file.read(samples.data(), samples.size())));
    return samples;
}

std::vector<sf::Int16> decode(const std::string& name, unsigned& rate)
{
    unsigned channels = 0;
    std::vector<sf::Int16> samples = decodeFile(res / name, rate, channels);
    EXPECT_EQ(channels, 1u);
    return samples;
}

struct TuneCase {
    const char* file;
    float minSeconds;
    float maxSeconds;
};

class Tune : public ::testing::TestWithParam<TuneCase> { };

TEST_P(Tune, OpensHasItsLengthAndStaysBelowMinusOneDecibel)
{
    const TuneCase& c = GetParam();
    sf::Music music;
    ASSERT_TRUE(music.openFromFile((res / c.file).string()));
    EXPECT_GE(music.getDuration().asSeconds(), c.minSeconds);
    EXPECT_LE(music.getDuration().asSeconds(), c.maxSeconds);

    unsigned rate = 0;
    const std::vector<sf::Int16> samples = decode(c.file, rate);
    ASSERT_FALSE(samples.empty());
    int peak = 0;
    for (sf::Int16 s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    const double peakDb = 20.0 * std::log10(peak / 32768.0);
    EXPECT_LE(peakDb, -1.0);
    EXPECT_GT(peakDb, -12.0) << "too quiet to be heard over the game";
}

INSTANTIATE_TEST_SUITE_P(Music, Tune,
                         ::testing::Values(TuneCase{"theme.ogg", 30.f, 60.f}, TuneCase{"jingle.ogg", 2.f, 3.f}),
                         ByFile());

// The menu loops the theme: where its end meets its start the wave must go on
// as smoothly as it moves on either side of the seam, or the loop clicks.
TEST(Music, ThemeEndJoinsItsStartWithoutAJump)
{
    unsigned rate = 0;
    const std::vector<sf::Int16> s = decode("theme.ogg", rate);
    ASSERT_GT(s.size(), static_cast<std::size_t>(rate));
    const int join = std::abs(s.back() - s.front());
    int nearbyStep = 0;
    for (std::size_t i = 1; i < 32; ++i) {
        nearbyStep = std::max(nearbyStep, std::abs(s[i] - s[i - 1]));
        nearbyStep = std::max(nearbyStep, std::abs(s[s.size() - i] - s[s.size() - i - 1]));
    }
    EXPECT_LE(join, 2 * nearbyStep + 64) << "last " << s.back() << ", first " << s.front();
    // No silent gap either: the music is still playing on both sides of the seam.
    auto loudness = [&](std::size_t from) {
        int peak = 0;
        for (std::size_t i = from; i < from + rate / 10; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(s[i])));
        return peak;
    };
    EXPECT_GT(loudness(0), 1000);
    EXPECT_GT(loudness(s.size() - rate / 10), 1000);
}

// Effects are short, so that they answer the moment they belong to, and peak like the
// tunes. Their level against the theme is measured with sox (see the README).
class EffectFile : public ::testing::TestWithParam<std::string> { };

TEST_P(EffectFile, IsShortMonoAndStaysBelowMinusOneDecibel)
{
    unsigned rate = 0;
    const std::vector<sf::Int16> samples = decode(mog::resourceName(GetParam()), rate);
    ASSERT_GT(rate, 0u);
    const double seconds = static_cast<double>(samples.size()) / rate;
    EXPECT_GE(seconds, 0.03);
    EXPECT_LE(seconds, 2.5);
    int peak = 0;
    for (sf::Int16 s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    const double peakDb = 20.0 * std::log10(peak / 32768.0);
    EXPECT_LE(peakDb, -1.0);
    EXPECT_GT(peakDb, -3.0) << "an effect should not be quieter than the theme's peak";
}

INSTANTIATE_TEST_SUITE_P(Sfx, EffectFile, ::testing::ValuesIn(mog::effectPaths),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return fs::path(info.param).stem().string();
                         });

// ---- Reproducible --------------------------------------------------------

// Paths below dir, such as "sfx/bite.ogg".
std::set<std::string> filesIn(const fs::path& dir)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".png" || ext == ".ogg")
            names.insert(fs::relative(entry.path(), dir).string());
    }
    return names;
}

// The same size and the same colour in every pixel.
void expectSamePixels(const fs::path& made, const fs::path& committed)
{
    sf::Image a, b;
    ASSERT_TRUE(a.loadFromFile(made.string()));
    ASSERT_TRUE(b.loadFromFile(committed.string()));
    ASSERT_EQ(a.getSize(), b.getSize());
    const std::size_t bytes = 4u * a.getSize().x * a.getSize().y;
    EXPECT_TRUE(std::equal(a.getPixelsPtr(), a.getPixelsPtr() + bytes, b.getPixelsPtr())) << "the pixels differ";
}

// Root mean square of samples [from, to) of a, less those of b if given.
double rms(const std::vector<sf::Int16>& a, std::size_t from, std::size_t to, const std::vector<sf::Int16>* b = nullptr)
{
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double v = static_cast<double>(a[i]) - (b != nullptr ? (*b)[i] : 0);
        sum += v * v;
    }
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

// The same length and format, and the same sound. Another build of the Vorbis encoder may
// round the tune a little differently, so every tenth of a second of the decoded samples may
// stray by a share of the tune's own loudness (a whole second encoding of the tune strays by
// a quarter at most); a changed note or instrument strays by far more where it plays.
void expectSameSound(const fs::path& made, const fs::path& committed)
{
    unsigned rateA = 0, rateB = 0, channelsA = 0, channelsB = 0;
    const std::vector<sf::Int16> a = decodeFile(made, rateA, channelsA);
    const std::vector<sf::Int16> b = decodeFile(committed, rateB, channelsB);
    EXPECT_EQ(rateA, rateB);
    EXPECT_EQ(channelsA, channelsB);
    ASSERT_EQ(a.size(), b.size());
    const double loudness = rms(b, 0, b.size());
    const std::size_t block = std::max(1u, rateB * channelsB / 10);
    for (std::size_t from = 0; from < a.size(); from += block) {
        const std::size_t to = std::min(a.size(), from + block);
        ASSERT_LE(rms(a, from, to, &b), 0.4 * loudness) << "the decoded samples differ from sample " << from;
    }
}

TEST(Generator, RemakesEveryCommittedPictureAndSound)
{
    const mog::test::ScratchFolder out("gutterbite-artgen");
    const std::string command = std::string("\"") + GUTTERBITE_ARTGEN + "\" \"" + out.root.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::set<std::string> made = filesIn(out.root);
    EXPECT_EQ(made, filesIn(res));
    EXPECT_EQ(made, mog::resourceManifest());
    for (const std::string& name : made) {
        SCOPED_TRACE(name);
        if (fs::path(name).extension() == ".png")
            expectSamePixels(out.root / name, res / name);
        else
            expectSameSound(out.root / name, res / name);
    }
}

} // namespace
