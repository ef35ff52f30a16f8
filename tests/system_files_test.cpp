// The player's files on each system's own terms: a reader holding the file open, a read-only
// file, names with letters beyond ASCII, and on Windows the folder and the messages file.
#include "FileText.hpp"
#include "FolderNames.hpp"
#include "ScratchFolder.hpp"
#include "os/Console.hpp"
#include "os/FileLock.hpp"
#include "os/PlayerFolders.hpp"
#include "os/SafeFile.hpp"
#include "save/PlayerFile.hpp"

#ifdef _WIN32
#include "EnvironmentVariable.hpp"
#include "settings/Settings.hpp"
#include "shell/CommandLine.hpp"

#include <windows.h>
#endif

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mog::test::contentsOf;
using mog::test::namesIn;
using mog::test::put;
using mog::test::ScratchFolder;

// Most programs, the standard library's streams among them, open a file on Windows so that it
// cannot be replaced while they hold it. A reader that lets go within a moment (a virus
// scanner, an editor reading the file) holds a save up only that moment.
TEST(SystemFiles, AFileAReaderHoldsOpenForAMomentIsReplacedOnceItLetsGo)
{
    ScratchFolder scratch;
    const fs::path path = scratch.root / "records";
    put(path, "old\n");
    auto reader = std::make_unique<std::ifstream>(path, std::ios::binary);
    std::thread lettingGo([&reader] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        reader.reset();
    });
    const std::error_code error = mog::writeSafely(path, "new\n");
    lettingGo.join();
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(contentsOf(path), "new\n");
    EXPECT_EQ(namesIn(scratch.root), std::vector<std::string>{"records"});
}

// A reader that never lets go: Linux replaces the file under it, and the reader goes on with
// the old text; Windows can't, and the save fails whole, leaving the old file and no
// temporary one.
TEST(SystemFiles, AFileAReaderNeverLetsGoOfIsReplacedOrLeftWhole)
{
    ScratchFolder scratch;
    const fs::path path = scratch.root / "records";
    put(path, "old\n");
    std::ifstream reader(path, std::ios::binary);
    const std::error_code error = mog::writeSafely(path, "new\n");
#ifdef _WIN32
    EXPECT_TRUE(error);
    EXPECT_EQ(contentsOf(path), "old\n");
#else
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(contentsOf(path), "new\n");
    std::string line;
    EXPECT_TRUE(std::getline(reader, line));
    EXPECT_EQ(line, "old");
#endif
    EXPECT_EQ(namesIn(scratch.root), std::vector<std::string>{"records"});
}

// A file the player made read-only is still the game's to save, and stays read-only.
TEST(SystemFiles, AReadOnlyFileIsReplacedAndStaysReadOnly)
{
    ScratchFolder scratch;
    const fs::path path = scratch.root / "settings";
    put(path, "old\n");
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(path, readOnly);
    const std::error_code error = mog::writeSafely(path, "new\n");
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(contentsOf(path), "new\n");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none);
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
}

// A user folder such as C:\Users\Zoë: every call on the player's files takes the name as it
// is, and the messages spell it in UTF-8.
TEST(SystemFiles, NamesWithLettersBeyondAsciiWork)
{
    ScratchFolder scratch;
    const fs::path folder = scratch.root / fs::u8path("Gutter bite Zo\xc3\xab");
    const fs::path path = folder / "records";
    ASSERT_FALSE(mog::writeSafely(path, "first\n"));
    ASSERT_FALSE(mog::writeSafely(path, "second\n"));
    const mog::BoundedText read = mog::readBounded(path, 100);
    EXPECT_TRUE(read.found);
    EXPECT_EQ(read.text, "second\n");

    const mog::FileLock first(folder / ".records.lock", std::chrono::milliseconds(0));
    const mog::FileLock second(folder / ".records.lock", std::chrono::milliseconds(0));
    EXPECT_TRUE(first.held);
    EXPECT_TRUE(second.busy);

    mog::PlayerFile file("records", path);
    testing::internal::CaptureStderr();
    file.setAside("it is damaged");
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("Gutter bite Zo\xc3\xab"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(mog::test::badCopies(folder, "records").size(), 1u);
}

#ifdef _WIN32
// Windows keeps both the records and the settings in %APPDATA%\Gutterbite, and without
// APPDATA the game keeps nothing and says why.
TEST(WindowsFolders, BothFilesLiveInTheRoamingAppDataFolder)
{
    ScratchFolder scratch;
    {
        mog::test::EnvironmentVariable appData("APPDATA", scratch.root.u8string());
        EXPECT_EQ(mog::dataFolder(), scratch.root / "Gutterbite");
        EXPECT_EQ(mog::configFolder(), scratch.root / "Gutterbite");
    }
    mog::test::EnvironmentVariable noAppData("APPDATA", std::nullopt);
    EXPECT_TRUE(mog::dataFolder().empty());
    EXPECT_EQ(mog::folderProblem(), "APPDATA is not set");
}

// Another program holding a player's file with a share mode of its own (an editor, a virus
// scanner): the game finds it busy, never damaged, and its save waits, the file whole where it
// was, until the program lets go.
TEST(WindowsHeldFile, IsBusyWhateverItsShareModeAndSavedOnceLetGo)
{
    for (const DWORD shareMode : {DWORD(0), DWORD(FILE_SHARE_READ), DWORD(FILE_SHARE_DELETE)}) {
        SCOPED_TRACE("share mode " + std::to_string(shareMode));
        ScratchFolder scratch;
        const fs::path path = scratch.root / "records";
        put(path, "mine\n");
        const HANDLE held =
            CreateFileW(path.c_str(), GENERIC_READ, shareMode, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        mog::PlayerFile file("records", path);
        const auto merge = [](const std::optional<std::string>&) {
            return std::string("new\n");
        };
        testing::internal::CaptureStderr();
        const mog::SaveOutcome whileHeld = file.update(merge);
        const std::string told = testing::internal::GetCapturedStderr();
        CloseHandle(held);

        EXPECT_EQ(whileHeld, mog::SaveOutcome::Busy);
        EXPECT_EQ(told, "");
        EXPECT_EQ(contentsOf(path), "mine\n");
        EXPECT_TRUE(mog::test::badCopies(scratch.root, "records").empty());
        EXPECT_EQ(file.update(merge), mog::SaveOutcome::Saved);
        EXPECT_EQ(contentsOf(path), "new\n");
    }
}

// A Windows player has no manual page and no XDG folders: --help and a new settings file point
// to README.txt and %APPDATA%.
TEST(WindowsGuide, TheHelpAndTheSettingsFileNameWindowsPlaces)
{
    const std::string help = mog::usage();
    EXPECT_NE(help.find("%APPDATA%\\Gutterbite\\settings"), std::string::npos) << help;
    EXPECT_NE(help.find("%APPDATA%\\Gutterbite\\records"), std::string::npos) << help;
    EXPECT_NE(help.find("README.txt"), std::string::npos) << help;
    const std::string written = mog::settingsText(mog::Settings());
    EXPECT_EQ(written.rfind("# Gutterbite's settings; README.txt", 0), 0u) << written;
    for (const char* linuxPlace : {"XDG", "~/", "gutterbite(6)"}) {
        EXPECT_EQ(help.find(linuxPlace), std::string::npos) << help;
        EXPECT_EQ(written.find(linuxPlace), std::string::npos) << written;
    }
}

// A player who started the game from the desktop finds each start's messages in
// messages.txt beside the settings.
TEST(WindowsConsole, EachStartsMessagesGoToMessagesTxtAsWell)
{
    ScratchFolder scratch;
    mog::test::EnvironmentVariable appData("APPDATA", scratch.root.u8string());
    const fs::path messages = scratch.root / "Gutterbite" / "messages.txt";
    testing::internal::CaptureStderr();
    {
        const mog::Console console(true);
        std::cerr << "gutterbite: the first start\n";
    }
    {
        const mog::Console console(true);
        std::cerr << "gutterbite: the second start\n";
    }
    // --help or --version: the last start's messages stay.
    {
        const mog::Console console(false);
        std::cerr << "gutterbite: a start that only prints\n";
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(contentsOf(messages), "gutterbite: the second start\n");
}
#endif

} // namespace
