// The golden pictures, the replays and the demo rest on the C library's rand() drawing glibc's
// sequence: the browser build brings its own rand() for that, and here both are held to it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

std::vector<int> firstDraws(unsigned seed, std::size_t count)
{
    std::srand(seed);
    std::vector<int> draws;
    for (std::size_t i = 0; i < count; ++i)
        draws.push_back(std::rand());
    return draws;
}

} // namespace

TEST(RandomSequence, EachSeedDrawsGlibcsNumbers)
{
    struct Case {
        unsigned seed;
        std::vector<int> draws;
    };
    // Seed 0 is seed 1, as in glibc.
    const Case cases[] = {
        {0, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}},
        {1, {1804289383, 846930886, 1681692777, 1714636915, 1957747793}},
        {12345, {383100999, 858300821, 357768173, 455528251, 133005921}},
        {4294967295u, {254925627, 1205188300, 366127624, 1401405153, 76053476}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstDraws(c.seed, c.draws.size()), c.draws) << "seed " << c.seed;
}

TEST(RandomSequence, TheThousandthDrawIsGlibcs)
{
    EXPECT_EQ(firstDraws(1, 1000).back(), 1143565421);
}
