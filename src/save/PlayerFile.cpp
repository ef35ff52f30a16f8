#include "save/PlayerFile.hpp"

#include <iostream>
#include <utility>

namespace mog {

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
        failure = error.message();
    else
        return true;
    if (!writeFailureTold)
        std::cerr << "gutterbite: can't save the " << name << (path.empty() ? "" : " in " + path.string()) << ": "
                  << failure << "; playing on without saving\n";
    writeFailureTold = true;
    return false;
}

} // namespace mog
