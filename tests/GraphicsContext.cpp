// One graphics context that lives as long as the test program. Without it every texture
// and canvas opens a display connection of its own that is not given back, and after a few
// dozen tests in one program the display refuses new ones.

#include <SFML/Window/Context.hpp>
#include <gtest/gtest.h>

#include <memory>

namespace {

class GraphicsContext : public ::testing::Environment {
public:
    void SetUp() override { context = std::make_unique<sf::Context>(); }
    void TearDown() override { context.reset(); }

private:
    std::unique_ptr<sf::Context> context;
};

const ::testing::Environment* const graphicsContext = ::testing::AddGlobalTestEnvironment(new GraphicsContext);

} // namespace
