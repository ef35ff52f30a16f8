/*
 * Runs the player's files through real files in scratch folders: where the data and config folders
 * are, how a file is read, replaced or moved aside, and what the player is told when that fails.
 * The early tests take the folder and file functions one by one; the later ones go through
 * PlayerFile, whose update reads the file, hands the text to a merge callback and writes what
 * comes back. Messages are checked by capturing stderr around the calls and counting line ends,
 * one to a message. Environment variables, the umask and stderr belong to the whole process, so
 * these tests can't share one with others running at the same time.
 */
#include "EnvironmentVariable.hpp"
#include "FileText.hpp"
#include "FolderNames.hpp"
#include "ReadOnlyFolder.hpp"
#include "ScratchFolder.hpp"
#include "SyncFault.hpp"
#include "os/PlayerFolders.hpp"
#include "os/SafeFile.hpp"
#include "save/PlayerFile.hpp"
#include "settings/SettingsFile.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mog::test::badCopies;
using mog::test::contentsOf;
using mog::test::EnvironmentVariable;
using mog::test::namesIn;
using mog::test::put;
using mog::test::ReadOnlyFolder;
using mog::test::ScratchFolder;

// XDG_DATA_HOME's value (nothing: unset), and the folder expected under HOME=<scratch>/home.
struct XdgCase {
    // Becomes the end of the generated test's name, so it has to be unique, not empty, and free of
    // spaces and punctuation.
    const char* name;
    // May hold the marker "<scratch>", since the scratch folder exists only once the test runs,
    // long after the cases are built.
    std::optional<std::string> value;
    std::string expected;
};

class XdgFolderTest : public ::testing::TestWithParam<XdgCase> { };

// Both variables get the same value, so one expectation serves both folders; only the defaults
// differ. With the scratch folder at /tmp/s, "Absolute" sets /tmp/s/xdg and expects
// /tmp/s/xdg/gutterbite twice, while "Relative" is ignored and gives
// /tmp/s/home/.local/share/gutterbite and /tmp/s/home/.config/gutterbite.
TEST_P(XdgFolderTest, FollowsTheBaseDirectoryRules)
{
    ScratchFolder scratch;
    const std::string root = scratch.root.string();
    EnvironmentVariable home("HOME", root + "/home");
    // Puts the real folder in place of the marker, whose length is the 9 below; text without the
    // marker, the empty one included, comes back as it was.
    auto replace = [&root](std::string text) {
        const auto at = text.find("<scratch>");
        return at == std::string::npos ? text : text.replace(at, 9, root);
    };
    // Unset has to stay unset here: turned into an empty string, the "Unset" case would only
    // repeat "Empty".
    const std::optional<std::string> value =
        GetParam().value ? std::optional(replace(*GetParam().value)) : std::nullopt;
    EnvironmentVariable data("XDG_DATA_HOME", value);
    EnvironmentVariable config("XDG_CONFIG_HOME", value);
    const std::string expected = replace(GetParam().expected);

    EXPECT_EQ(mog::dataFolder(), fs::path(expected.empty() ? root + "/home/.local/share/gutterbite" : expected));
    EXPECT_EQ(mog::configFolder(), fs::path(expected.empty() ? root + "/home/.config/gutterbite" : expected));
}

// An empty expectation stands for the default under HOME.
INSTANTIATE_TEST_SUITE_P(Variables, XdgFolderTest,
                         ::testing::Values(XdgCase{"Unset", std::nullopt, ""}, XdgCase{"Empty", "", ""},
                                           XdgCase{"Relative", "some/where", ""},
                                           XdgCase{"Absolute", "<scratch>/xdg", "<scratch>/xdg/gutterbite"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An unset and an empty HOME count alike: no default can be built from either, and the answer is
// an empty path. An absolute XDG variable needs no HOME at all.
TEST(XdgFolder, WithoutHomeThereIsNoFolderUnlessTheVariableNamesOne)
{
    for (const std::optional<std::string>& home : {std::optional<std::string>(), std::optional<std::string>("")}) {
        EnvironmentVariable noHome("HOME", home);
        // Unset by hand, because the environment the tests run in may have its own value, which
        // would give a folder.
        EnvironmentVariable unset("XDG_DATA_HOME", std::nullopt);
        EXPECT_TRUE(mog::dataFolder().empty());
        EnvironmentVariable absolute("XDG_CONFIG_HOME", "/somewhere/config");
        EXPECT_EQ(mog::configFolder(), fs::path("/somewhere/config/gutterbite"));
    }
}

// The first write has to make both missing folders; the second has to replace the text and also
// clear away the temporary file an earlier writer left.
TEST(WriteSafely, MakesTheFolderAndReplacesTheFileLeavingNothingElse)
{
    ScratchFolder scratch;
    const fs::path path = scratch.root / "a" / "b" / "records";
    // The result is an error code, false when all went well, so ASSERT_FALSE asks for success here
    // and EXPECT_TRUE, further down, for a failure.
    ASSERT_FALSE(mog::writeSafely(path, "first\n"));
    EXPECT_EQ(contentsOf(path), "first\n");
    // A writer killed before its rename left this; no process has such a number.
    put(path.parent_path() / ".records.tmp-999999999", "half a rec");
    ASSERT_FALSE(mog::writeSafely(path, "second\n"));
    EXPECT_EQ(contentsOf(path), "second\n");
    EXPECT_EQ(namesIn(path.parent_path()), std::vector<std::string>{"records"});
}

// The new text goes into a temporary file beside the old one and is then renamed, so it is the
// folder's permission that counts, even where the file itself could be written.
TEST(WriteSafely, InAReadOnlyFolderFailsAndLeavesTheOldFileWhole)
{
    ScratchFolder scratch;
    const fs::path path = scratch.root / "records";
    put(path, "old\n");
    ReadOnlyFolder readOnly(scratch.root);
    // Permission bits don't hold everyone back, root for one; the write would then succeed and the
    // checks below would mean nothing.
    if (!readOnly.works)
        GTEST_SKIP() << "this file system can't make a folder read-only";
    EXPECT_TRUE(mog::writeSafely(path, "new\n"));
    EXPECT_EQ(contentsOf(path), "old\n");
    // The failed attempt may not leave its temporary file either.
    EXPECT_EQ(namesIn(scratch.root), std::vector<std::string>{"records"});
}

TEST(WriteSafely, FailsWhereAFileStandsInTheFolderPlace)
{
    ScratchFolder scratch;
    put(scratch.root / "data", "not a folder");
    EXPECT_TRUE(mog::writeSafely(scratch.root / "data" / "gutterbite" / "records", "x\n"));
}

TEST(WriteSafely, KeepsTheOldFilesPermissionBitsAndGivesANewOneTheUsualOnes)
{
    ScratchFolder scratch;
    const fs::path path = scratch.root / "settings";
    // Fixes what "the usual" bits are: a new file's 0666 less the mask 022 gives 0644, whatever
    // mask the tests were started with. The old mask is kept to be put back at the end.
    const mode_t umask = ::umask(022);
    ASSERT_FALSE(mog::writeSafely(path, "new\n"));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0644));
    // 0600 shows that a private file isn't opened to others by a save. 0666 shows that the bits
    // are set outright: left to the mask, the replacement would come out as 0644.
    for (const fs::perms kept : {fs::perms(0600), fs::perms(0640), fs::perms(0666)}) {
        fs::permissions(path, kept);
        ASSERT_FALSE(mog::writeSafely(path, "again\n"));
        EXPECT_EQ(fs::status(path).permissions(), kept);
    }
    ::umask(umask);
}

// A settings file that is a link into another folder, as dotfile managers keep it: the link
// stays and the file it points to gets the change, written in its own folder.
TEST(WriteSafely, WritesThroughLinksToTheFileTheyPointTo)
{
    ScratchFolder scratch;
    const fs::path repository = scratch.root / "dotfiles";
    const fs::path game = scratch.root / "config" / "gutterbite";
    fs::create_directories(repository);
    fs::create_directories(game);
    put(repository / "settings", "sound = on\n");
    // Two links in a row, one of each kind. The relative one counts from the folder it lies in, so
    // from dotfiles it leads up and back to dotfiles/settings; the one in the game's folder is
    // absolute and leads to this link.
    fs::create_symlink("../dotfiles/settings", repository / "link");
    fs::create_symlink(repository / "link", game / "settings");

    mog::SettingsFile settings;
    settings.file.path = game / "settings";
    mog::Settings quiet = settings.load();
    quiet.sound = false;
    // Names the one setting that changed, after a load that gave the rest their values from the
    // file.
    settings.change(quiet, {mog::soundSetting});

    EXPECT_TRUE(fs::is_symlink(game / "settings"));
    EXPECT_TRUE(fs::is_symlink(repository / "link"));
    EXPECT_EQ(contentsOf(repository / "settings"), "sound = off\n");
    // The lock is beside the file itself, so that two links to it take turns.
    EXPECT_EQ(namesIn(repository), (std::vector<std::string>{".settings.lock", "link", "settings"}));
    // Neither a lock nor a temporary file may turn up beside the link.
    EXPECT_EQ(namesIn(game), (std::vector<std::string>{"settings"}));
}

// Reading, updating and writing all meet the same dead link, yet together they tell of it in one
// line. Writing through it would put a file where the player has none, so the save fails instead.
TEST(PlayerFile, LeavesALinkThatPointsNowhereAndTellsOnce)
{
    ScratchFolder scratch;
    const fs::path path = scratch.root / "settings";
    fs::create_symlink(scratch.root / "gone" / "settings", path);
    mog::PlayerFile file("settings", path);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(file.read());
    EXPECT_EQ(file.update([](const std::optional<std::string>&) { return "sound = off\n"; }), mog::SaveOutcome::Failed);
    EXPECT_FALSE(file.write("sound = on\n"));
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_NE(told.find("which leads to no file"), std::string::npos) << told;
    EXPECT_EQ(fs::read_symlink(path), scratch.root / "gone" / "settings");
    // A missing folder is otherwise made on the way to a file; behind a dead link it must not be.
    EXPECT_FALSE(fs::exists(scratch.root / "gone"));
}

// The bound itself still fits: with 4, "abcd" is whole and not over, while "abcde" gives its first
// four bytes and is marked as over. A missing file is only not found.
TEST(ReadBounded, ReadsAtMostTheBound)
{
    ScratchFolder scratch;
    const fs::path path = scratch.root / "file";
    EXPECT_FALSE(mog::readBounded(path, 4).found);

    put(path, "abcd");
    mog::BoundedText exact = mog::readBounded(path, 4);
    EXPECT_TRUE(exact.found);
    EXPECT_EQ(exact.text, "abcd");
    EXPECT_FALSE(exact.overBound);
    EXPECT_FALSE(exact.error);

    put(path, "abcde");
    mog::BoundedText over = mog::readBounded(path, 4);
    EXPECT_EQ(over.text, "abcd");
    EXPECT_TRUE(over.overBound);
}

// Opening a fifo to read normally waits until someone opens it to write, and nobody does here, so
// a reader that waits would hang this test rather than fail it. Both are found but carry an error,
// which tells them apart from a missing file.
TEST(ReadBounded, RefusesWhatIsNotAPlainFileWithoutWaiting)
{
    ScratchFolder scratch;
    fs::create_directory(scratch.root / "folder");
    ASSERT_EQ(mkfifo((scratch.root / "fifo").c_str(), 0600), 0);
    for (const char* name : {"folder", "fifo"}) {
        const mog::BoundedText read = mog::readBounded(scratch.root / name, 100);
        EXPECT_TRUE(read.found) << name;
        EXPECT_TRUE(read.error) << name;
    }
}

// The two moves follow each other at once, so a name made from the time alone could come out the
// same twice and cost the first copy.
TEST(MoveAside, NeverOverwritesAnEarlierBadCopy)
{
    ScratchFolder scratch;
    const fs::path path = scratch.root / "records";
    std::vector<fs::path> moved;
    for (const char* text : {"one", "two"}) {
        put(path, text);
        std::error_code error;
        moved.push_back(mog::moveAside(path, error));
        ASSERT_FALSE(error);
        EXPECT_EQ(moved.back().parent_path(), scratch.root);
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the name begins with the prefix.
        EXPECT_EQ(moved.back().filename().string().rfind("records.bad-", 0), 0u) << moved.back();
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(contentsOf(moved[0]), "one");
    EXPECT_EQ(contentsOf(moved[1]), "two");
}

// A plain file stands where a folder is needed, so both writes fail for the same reason; the
// second failure is silent.
TEST(PlayerFile, TellsOnceThatItCantWrite)
{
    ScratchFolder scratch;
    put(scratch.root / "data", "not a folder");
    mog::PlayerFile file("records", scratch.root / "data" / "gutterbite" / "records");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(file.write("a\n"));
    EXPECT_FALSE(file.write("b\n"));
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_NE(told.find("can't save the records"), std::string::npos) << told;
    // The player has to learn which place is at fault, not just that saving failed.
    EXPECT_NE(told.find((scratch.root / "data").string()), std::string::npos) << told;
}

// Only a failure before the rename fails a save: once the new file is in its place, a folder
// that will not sync leaves the file written and the player saving.
TEST(PlayerFile, ASaveFailsOnlyBeforeItsRename)
{
    struct Case {
        const char* name;
        // Which kind of sync is made to fail: that of the new file, which comes before the rename,
        // or that of its folder, which comes after.
        mog::test::FailingSync failing;
        mog::SaveOutcome outcome;
        // What the file holds after the save: still the old text if the rename was never reached.
        std::string kept;
        std::size_t told;
    };
    for (const Case& c :
         {Case{"FileSyncFails", mog::test::FailingSync::Files, mog::SaveOutcome::Failed, "old\n", 1},
          Case{"FolderSyncFails", mog::test::FailingSync::Folders, mog::SaveOutcome::Saved, "new\n", 0}}) {
        SCOPED_TRACE(c.name);
        ScratchFolder scratch;
        mog::PlayerFile file("records", scratch.root / "records");
        put(file.path, "old\n");
        ::testing::internal::CaptureStderr();
        // The fault lives only inside this lambda, called on the spot, so that it ends with the
        // update and can't touch the checks that follow.
        const mog::SaveOutcome outcome = [&] {
            const mog::test::SyncFault fault(c.failing);
            return file.update([](const std::optional<std::string>&) { return "new\n"; });
        }();
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(contentsOf(file.path), c.kept);
        EXPECT_EQ(static_cast<std::size_t>(std::count(told.begin(), told.end(), '\n')), c.told) << told;
        // The flag that silences later messages may be set only if one was really given; a folder
        // that doesn't sync must not use it up.
        EXPECT_EQ(file.writeFailureTold, c.told > 0);
    }
}

TEST(PlayerFile, WithoutAFolderReadsNothingAndTellsOnceWhatIsWrongWithHome)
{
    // The last HOME holds an escape character, which would clear a terminal if printed raw. The
    // message has to spell it out as the four characters \x1b, hence the doubled backslash in the
    // expected text.
    const std::pair<std::optional<std::string>, std::string> homes[] = {
        {std::nullopt, "(HOME is not set)"},
        {"", "(HOME is empty)"},
        {"games/\x1b[2Jme", "(HOME is relative (\"games/\\x1b[2Jme\"))"},
    };
    for (const auto& [home, why] : homes) {
        EnvironmentVariable variable("HOME", home);
        // The empty path is what the folder functions give when there is no usable HOME; the
        // message then explains HOME instead of naming a file.
        mog::PlayerFile file("records", {});
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(file.read());
        EXPECT_FALSE(file.write("a\n"));
        EXPECT_FALSE(file.write("b\n"));
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
        EXPECT_NE(told.find(why), std::string::npos) << told;
    }
}

// The one line gives both the reason and the new name, so the player can find the copy. With the
// old name free again, the next write goes through.
TEST(PlayerFile, SetsADamagedFileAsideInOneLine)
{
    ScratchFolder scratch;
    const fs::path path = scratch.root / "records";
    put(path, "junk");
    mog::PlayerFile file("records", path);
    ::testing::internal::CaptureStderr();
    file.setAside("line 1 is junk");
    const std::string told = ::testing::internal::GetCapturedStderr();
    // Stops the test here if the count is wrong, as the next line takes the first name without
    // looking.
    ASSERT_EQ(namesIn(scratch.root).size(), 1u);
    const std::string aside = namesIn(scratch.root)[0];
    EXPECT_EQ(aside.rfind("records.bad-", 0), 0u);
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_NE(told.find("line 1 is junk"), std::string::npos) << told;
    EXPECT_NE(told.find((scratch.root / aside).string()), std::string::npos) << told;
    EXPECT_TRUE(file.write("good\n"));
}

// Reading moves nothing; the save, under the lock, moves aside what can't be read or is too
// large, and its merge gets nothing or the file's start.
struct UnsoundFileCase {
    const char* name;
    // Puts the unsound thing at the path. It is called once a round, each time with nothing there.
    std::function<void(const fs::path&)> make;
    const char* told;
    // How much text the merge gets: nothing if none could be read, else the size of the start that
    // was. The test also takes from it whether the read should count as cut.
    std::optional<std::size_t> mergedBytes;
};

// GoogleTest finds this by the type's namespace and uses it to show the parameter; without it, it
// would print the struct's raw bytes.
void PrintTo(const UnsoundFileCase& unsound, std::ostream* out)
{
    *out << unsound.name;
}

class UnsoundFile : public ::testing::TestWithParam<UnsoundFileCase> { };

// Goes round twice with the same PlayerFile. In the first round there are 0 bad copies after the
// read and 1 after the save, in the second 1 and then 2. Unlike a failed write, which is told
// once, each find is told anew, but in a single line although both the read and the save came upon
// it.
TEST_P(UnsoundFile, IsMovedAsideBySaveEachTimeItIsFound)
{
    ScratchFolder scratch;
    const fs::path path = scratch.root / "records";
    mog::PlayerFile file("records", path);
    for (std::size_t time = 1; time <= 2; ++time) {
        GetParam().make(path);
        ::testing::internal::CaptureStderr();
        file.read();
        EXPECT_EQ(badCopies(scratch.root, "records").size(), time - 1) << "reading moves nothing";
        std::optional<std::size_t> merged;
        bool cut = false;
        // Notes what the merge is given, and looks at lastReadCut while the merge runs, since that
        // is when a merge must know whether it has the whole text.
        const mog::SaveOutcome outcome = file.update([&](const std::optional<std::string>& text) {
            merged = text ? std::optional(text->size()) : std::nullopt;
            cut = file.lastReadCut;
            return "good\n";
        });
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(outcome, mog::SaveOutcome::Saved);
        EXPECT_EQ(merged, GetParam().mergedBytes);
        EXPECT_EQ(cut, GetParam().mergedBytes.has_value());
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
        EXPECT_NE(told.find(GetParam().told), std::string::npos) << told;
        EXPECT_EQ(contentsOf(path), "good\n");
        EXPECT_EQ(badCopies(scratch.root, "records").size(), time) << "each is kept aside";
        // Takes away the good file just saved; otherwise the second round's create_directory would
        // throw on finding a file there.
        fs::remove(path);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, UnsoundFile,
                         ::testing::Values(UnsoundFileCase{"AFolder",
                                                           [](const fs::path& path) { fs::create_directory(path); },
                                                           "could not be read",
                                                           std::nullopt},
                                           UnsoundFileCase{"OverTheBound",
                                                           [](const fs::path& path) {
                                                               // One byte over is the smallest file that is too
                                                               // large; the merge then gets exactly the bound.
                                                               put(path, std::string(mog::maxPlayerFileBytes + 1, 'x'));
                                                           },
                                                           "larger than",
                                                           mog::maxPlayerFileBytes}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file whose text the system kept from the game is never taken for damaged: nothing is moved
// aside or written over it. Held by another program, it is busy: the save is to be tried again,
// quietly. Refused for good (no permission), the save fails, told once.
struct WithheldCase {
    const char* name;
    // Given as the outcome of each read, in place of the text; empty lets the real read stand.
    std::error_code readError;
    // Returned in place of writing, so that nothing reaches the disk; empty lets the real write
    // happen.
    std::error_code writeError;
    mog::SaveOutcome outcome;
    // Part of the one message expected over both saves; an empty text means there must be none.
    const char* told;
};

void PrintTo(const WithheldCase& withheld, std::ostream* out)
{
    *out << withheld.name;
}

class WithheldFile : public ::testing::TestWithParam<WithheldCase> { };

TEST_P(WithheldFile, IsNeitherMovedAsideNorWrittenOver)
{
    ScratchFolder scratch;
    const fs::path path = scratch.root / "records";
    put(path, "mine\n");
    mog::PlayerFile file("records", path);
    // Stands in for a system that withholds the text: the file is really read and still counts as
    // found, but its text is dropped and the case's error put in.
    file.readFile = [&](const fs::path& at, std::size_t maxBytes) {
        mog::BoundedText read = mog::readBounded(at, maxBytes);
        if (GetParam().readError) {
            read.text.clear();
            read.error = GetParam().readError;
        }
        return read;
    };
    file.writeFile = [&](const fs::path& at, const std::string& text) {
        return GetParam().writeError ? GetParam().writeError : mog::writeSafely(at, text);
    };
    ::testing::internal::CaptureStderr();
    // Saves twice, to show that a refusal is told only the first time and that a busy file stays
    // quiet both times.
    for (int save = 0; save < 2; ++save)
        EXPECT_EQ(file.update([](const std::optional<std::string>&) { return "new\n"; }), GetParam().outcome);
    const std::vector<std::string> told = mog::test::messagesIn(::testing::internal::GetCapturedStderr());

    EXPECT_EQ(contentsOf(path), "mine\n");
    EXPECT_TRUE(badCopies(scratch.root, "records").empty());
    // The flag speaks of the read alone. "HeldWhenRead" sets it; "HeldWhenReplaced" also ends as
    // Busy, but its read went well, so the flag stays off, as it does for "ReadRefused".
    EXPECT_EQ(file.busy, GetParam().outcome == mog::SaveOutcome::Busy && GetParam().readError);
    if (*GetParam().told == '\0') {
        EXPECT_TRUE(told.empty()) << ::testing::PrintToString(told);
    } else {
        ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
        EXPECT_NE(told[0].find(GetParam().told), std::string::npos) << told[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Files, WithheldFile,
                         ::testing::Values(WithheldCase{"HeldWhenRead", mog::fileBusy, {}, mog::SaveOutcome::Busy, ""},
                                           WithheldCase{
                                               "HeldWhenReplaced", {}, mog::fileBusy, mog::SaveOutcome::Busy, ""},
                                           WithheldCase{"ReadRefused",
                                                        std::make_error_code(std::errc::permission_denied),
                                                        {},
                                                        mog::SaveOutcome::Failed,
                                                        "could not be read"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once setting aside has failed, the object has to remember it: a later write is refused even
// though the disk would now take it, because it would destroy the only copy of what the player
// had.
TEST(PlayerFile, NeverWritesOverADamagedFileItCouldNotMoveAside)
{
    ScratchFolder scratch;
    const fs::path folder = scratch.root / "gutterbite";
    fs::create_directory(folder);
    put(folder / "records", "junk");
    mog::PlayerFile file("records", folder / "records");
    {
        // Read-only just for this block, so that the move fails but the write after it can't fail
        // for the same reason.
        ReadOnlyFolder readOnly(folder);
        if (!readOnly.works)
            GTEST_SKIP() << "this file system can't make a folder read-only";
        ::testing::internal::CaptureStderr();
        file.setAside("line 1 is junk");
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find("left as it was"), std::string::npos) << told;
    }
    // The folder can be written again, but the damaged file is still the only copy.
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(file.write("good\n"));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(contentsOf(folder / "records"), "junk");
}

} // namespace
