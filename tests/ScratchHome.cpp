// The test program's own home: HOME, XDG_DATA_HOME and XDG_CONFIG_HOME point into a scratch
// folder for as long as it runs, so that no test reads or writes the developer's records or
// settings, and the games it starts as child processes inherit the same folders.

#include "ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class ScratchHome : public ::testing::Environment {
public:
    void SetUp() override
    {
        folder = std::make_unique<mog::test::ScratchFolder>("gutterbite-home");
        setenv("HOME", (folder->root / "home").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder->root / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder->root / "config").c_str(), 1);
    }
    void TearDown() override { folder.reset(); }

private:
    std::unique_ptr<mog::test::ScratchFolder> folder;
};

const ::testing::Environment* const scratchHome = ::testing::AddGlobalTestEnvironment(new ScratchHome);

} // namespace
