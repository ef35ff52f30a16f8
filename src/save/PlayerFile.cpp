#include "save/PlayerFile.hpp"

#include "save/FileLock.hpp"

#include <iostream>
#include <utility>

namespace mog {

namespace {
// What keeps the file from being written, in the player's words.
std::string whyNotWritten(const std::filesystem::path& path, std::error_code error)
{
    std::error_code ignored;
    if (error == std::errc::no_such_file_or_directory && std::filesystem::is_symlink(path, ignored))
        return "it is a link to " + std::filesystem::read_symlink(path, ignored).string() +
            ", which leads to no file, and the link is left as it is";
    return error.message();
}
} // namespace

PlayerFile::PlayerFile(std::string fileName, std::filesystem::path filePath)
    : name(std::move(fileName)),
      path(std::move(filePath))
{
}

std::optional<std::string> PlayerFile::read()
{
    if (path.empty())
        return std::nullopt;
    BoundedText contents = readBounded(path, maxPlayerFileBytes);
    if (!contents.found)
        return std::nullopt;
    if (contents.error) {
        setAside("it could not be read (" + contents.error.message() + ")");
        return std::nullopt;
    }
    if (contents.overBound)
        setAside("it is larger than " + std::to_string(maxPlayerFileBytes / 1024) + " KiB");
    return std::move(contents.text);
}

void PlayerFile::setAside(const std::string& problem)
{
    if (damaged)
        return;
    damaged = true;
    std::error_code error;
    const std::filesystem::path aside = moveAside(path, error);
    std::cerr << "gutterbite: the " << name << " file " << path.string() << " is damaged: " << problem << "; ";
    if (error) {
        keepOriginal = true;
        std::cerr << "it could not be moved aside (" << error.message() << ") and is left as it was\n";
    } else {
        std::cerr << "the original is now " << aside.string() << '\n';
    }
}

bool PlayerFile::write(const std::string& text)
{
    std::string failure;
    if (path.empty())
        failure = "there is no folder to keep it in (HOME is not set)";
    else if (keepOriginal)
        failure = "the damaged file there is kept";
    else if (const std::error_code error = writeSafely(path, text))
        failure = whyNotWritten(path, error);
    else
        return true;
    if (!writeFailureTold)
        std::cerr << "gutterbite: can't save the " << name << (path.empty() ? "" : " in " + path.string()) << ": "
                  << failure << "; playing on without saving\n";
    writeFailureTold = true;
    return false;
}

bool PlayerFile::update(const std::function<std::string(const std::optional<std::string>&)>& merge)
{
    if (path.empty())
        return write(merge(std::nullopt));
    // The lock file needs the folder; a folder that can't be made fails the write, told there.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const FileLock lock(lockPath(), lockPatience);
    if (lock.busy && !lockFailureTold) {
        std::cerr << "gutterbite: another game has been saving the " << name << " in " << path.string()
                  << " for more than a second; saving without waiting for it\n";
        lockFailureTold = true;
    }
    return write(merge(read()));
}

std::filesystem::path PlayerFile::lockPath() const
{
    return path.parent_path() / ("." + path.filename().string() + ".lock");
}

} // namespace mog
