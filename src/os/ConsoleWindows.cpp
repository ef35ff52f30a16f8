#include "os/Console.hpp"

#include "os/PlayerFolders.hpp"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <streambuf>

namespace mog {

namespace {
const char* const messagesFileName = "messages.txt";

bool hasStream(DWORD which)
{
    return GetFileType(GetStdHandle(which)) != FILE_TYPE_UNKNOWN;
}

// A program built for the desktop starts with no standard output: when it was started from a
// console, it writes there; when its output was sent to a file or a pipe, it keeps that.
void takeParentsConsole()
{
    const bool hasOutput = hasStream(STD_OUTPUT_HANDLE);
    const bool hasErrors = hasStream(STD_ERROR_HANDLE);
    if ((hasOutput && hasErrors) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!hasOutput)
        std::freopen("CONOUT$", "w", stdout);
    if (!hasErrors)
        std::freopen("CONOUT$", "w", stderr);
}
} // namespace

// Passes everything written on to the console and to the messages file. Outside the anonymous
// namespace, since Console::Copy, which the header names, holds one.
class CopyingBuffer : public std::streambuf {
public:
    CopyingBuffer(std::streambuf* consoleBuffer, const std::filesystem::path& file)
        : console(consoleBuffer),
          messages(file, std::ios::binary | std::ios::trunc)
    {
    }

protected:
    int overflow(int character) override
    {
        if (character == traits_type::eof())
            return traits_type::not_eof(character);
        const char byte = static_cast<char>(character);
        xsputn(&byte, 1);
        return character;
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        console->sputn(text, count);
        messages.write(text, count);
        messages.flush();
        return count;
    }

    int sync() override
    {
        console->pubsync();
        return 0;
    }

private:
    std::streambuf* console;
    std::ofstream messages;
};

struct Console::Copy {
    std::streambuf* consoleBuffer;
    CopyingBuffer copying;

    explicit Copy(const std::filesystem::path& file)
        : consoleBuffer(std::cerr.rdbuf()),
          copying(consoleBuffer, file)
    {
        std::cerr.rdbuf(&copying);
    }
    ~Copy() { std::cerr.rdbuf(consoleBuffer); }
};

Console::Console(bool copyMessages)
{
    takeParentsConsole();
    const std::filesystem::path folder = configFolder();
    if (!copyMessages || folder.empty())
        return;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    copy = std::make_unique<Copy>(folder / messagesFileName);
}

Console::~Console() = default;

} // namespace mog
