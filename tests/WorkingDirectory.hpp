#pragma once

#include <filesystem>

namespace mog::test {

// Makes a folder the working directory while it lives and goes back to the one before when
// it goes, also when a failed assertion leaves the test early.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& folder)
        : previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }

    ~WorkingDirectory() { std::filesystem::current_path(previous); }

    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path previous;
};

} // namespace mog::test
