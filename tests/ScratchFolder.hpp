#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace mog::test {

// A new empty folder of its own under the system's temporary folder, removed with all it
// holds when this goes, so that tests running side by side never share one.
class ScratchFolder {
public:
    std::filesystem::path root;

    explicit ScratchFolder(const std::string& prefix = "gutterbite")
    {
        // The name's letters come from the system, never from rand(): the tests count the
        // game's draws.
        std::random_device system;
        std::error_code error;
        for (int attempt = 0; attempt < maxAttempts; ++attempt) {
            root = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(system()));
            if (std::filesystem::create_directory(root, error))
                return;
            if (error)
                break;
        }
        throw std::filesystem::filesystem_error("cannot make a scratch folder", root, error);
    }

    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    static constexpr int maxAttempts = 100;
};

} // namespace mog::test
