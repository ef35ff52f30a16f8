// What the test program sets up once, in this order:
// - its own home: HOME, XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME and Windows' APPDATA
//   point into a scratch folder for as long as it runs, so that no test reads or writes the
//   developer's records, settings or caches (the graphics driver keeps a shader cache there),
//   and the games it starts as child processes inherit the same folders;
// - one graphics context that lives as long as the program. Without it every texture and
//   canvas opens a display connection of its own that is not given back, and after a few dozen
//   tests in one program the display refuses new ones.
// The home comes first: the context starts the driver's threads, and the environment is not
// to be changed while other threads may read it.

#include "EnvironmentVariable.hpp"
#include "ScratchFolder.hpp"

#include <SFML/Window/Context.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// Each variable of the home, and its folder in the scratch home.
const std::pair<const char*, const char*> homeFolders[] = {{"HOME", "home"},
                                                           {"XDG_DATA_HOME", "data"},
                                                           {"XDG_CONFIG_HOME", "config"},
                                                           {"XDG_CACHE_HOME", "cache"},
                                                           {"APPDATA", "appdata"}};

class TestProgramEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        home = std::make_unique<mog::test::ScratchFolder>("gutterbite-home");
        for (const auto& [variable, folder] : homeFolders)
            mog::test::setEnvironment(variable, (home->root / folder).u8string());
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
