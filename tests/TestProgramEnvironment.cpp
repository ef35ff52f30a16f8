// What the test program sets up once, in this order:
// - its own home: HOME, XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_CACHE_HOME point into a scratch
//   folder for as long as it runs, so that no test reads or writes the developer's records,
//   settings or caches (the graphics driver keeps a shader cache there), and the games it
//   starts as child processes inherit the same folders;
// - one graphics context that lives as long as the program. Without it every texture and
//   canvas opens a display connection of its own that is not given back, and after a few dozen
//   tests in one program the display refuses new ones.
// The home comes first: the context starts the driver's threads, and the environment is not
// to be changed while other threads may read it.

#include "ScratchFolder.hpp"

#include <SFML/Window/Context.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class TestProgramEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        home = std::make_unique<mog::test::ScratchFolder>("gutterbite-home");
        setenv("HOME", (home->root / "home").c_str(), 1);
        setenv("XDG_DATA_HOME", (home->root / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home->root / "config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home->root / "cache").c_str(), 1);
        context = std::make_unique<sf::Context>();
    }

    void TearDown() override
    {
        context.reset();
        home.reset();
    }

private:
    std::unique_ptr<mog::test::ScratchFolder> home;
    std::unique_ptr<sf::Context> context;
};

const ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new TestProgramEnvironment);

} // namespace
