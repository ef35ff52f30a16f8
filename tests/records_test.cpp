/*
 * Tests how the results of runs are ranked, written to the records file, read back and rescued
 * when that file is damaged, busy, locked or can't be written. The first tests drive mog::Records
 * directly in a scratch folder; the later ones play the whole game through Replay and look at the
 * same records in replay.app. A run goes through startRun(), then reachLevel() and countEaten(),
 * then endRun(), which ranks and saves it. A save that can't be made stays owed in saveOwed and is
 * tried again on later steps and by finishSaving() at quit.
 */
#include "FileText.hpp"
#include "HeldFile.hpp"
#include "ReadOnlyFolder.hpp"
#include "Replay.hpp"
#include "ScratchFolder.hpp"
#include "ScriptedPlayer.hpp"
#include "game/Ingame.hpp"
#include "os/FileLock.hpp"
#include "save/Records.hpp"
#include "screens/GameOver.hpp"
#include "screens/Menu.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mog::RunResult;
using mog::test::badCopies;
using mog::test::contentsOf;
using mog::test::messagesIn;
using mog::test::put;
using mog::test::ReadOnlyFolder;
using mog::test::Replay;
using mog::test::ScratchFolder;
using mog::test::ScriptedPlayer;

// Compares runs by the line the file would hold for them, so one comparison covers level, eaten,
// date and player, and a failure prints readable text.
std::vector<std::string> linesOf(const std::vector<RunResult>& runs)
{
    std::vector<std::string> lines;
    for (const RunResult& run : runs)
        lines.push_back(mog::runLine(run));
    return lines;
}

const std::string header = mog::recordsHeader + "\n";
// Both samples are in the older form, with no seconds and no player. Each is named after its
// level, so third ranks above second.
const std::string third = "level 3 eaten 27 on 2026-12-01 20:15";
const std::string second = "level 2 eaten 14 on 2026-12-02 08:05";

// A file over the size the game reads, whose bound falls in its last run, between its start
// and its cut.
std::string cutAtTheBound(const std::string& start, const std::string& cut)
{
    const std::string sound = header + third + "\n";
    // The sizes add up so that the first maxPlayerFileBytes bytes end exactly with start, and cut
    // begins on the first byte beyond. With a start of 51 characters the filler is the bound less
    // the sound part less 52, the one more being the line end after the filler.
    const std::string filler(mog::maxPlayerFileBytes - sound.size() - start.size() - 1, '#');
    return sound + filler + "\n" + start + cut + "\n";
}

TEST(RunRanking, AHigherLevelFirstThenMoreEaten)
{
    struct Case {
        RunResult a, b;
        bool aBetter, bBetter;
    };
    // The third case differs only in its dates and expects false both ways round: betterRun()
    // doesn't look at dates, so the order of equal runs has to come from where they are inserted.
    const std::vector<Case> cases = {
        {{3, 0, "", ""}, {2, 99, "", ""}, true, false},
        {{2, 10, "", ""}, {2, 9, "", ""}, true, false},
        {{2, 10, "later", ""}, {2, 10, "earlier", ""}, false, false},
    };
    // Each pair is tried both ways, since a comparison that called equal runs better would upset
    // the ranking.
    for (const Case& c : cases) {
        EXPECT_EQ(mog::betterRun(c.a, c.b), c.aBetter) << mog::runLine(c.a) << " against " << mog::runLine(c.b);
        EXPECT_EQ(mog::betterRun(c.b, c.a), c.bBetter) << mog::runLine(c.b) << " against " << mog::runLine(c.a);
    }
}

// Records kept in a scratch folder of their own.
class RecordsTest : public ::testing::Test {
protected:
    ScratchFolder folder{"gutterbite-records"};
    mog::Records records;

    // Only the path is set and nothing is loaded, so each test starts with no runs and no file.
    void SetUp() override { records.file.path = folder.root / "records"; }

    // Plays one whole run without the game. The date is set after startRun(), which creates the
    // run and dates it by the clock, and before endRun(), which files it.
    void play(std::int32_t level, std::int32_t eaten, const std::string& date = "2026-12-16 10:00")
    {
        records.startRun();
        records.run->date = date;
        records.reachLevel(level);
        for (std::int32_t i = 0; i < eaten; ++i)
            records.countEaten();
        records.endRun();
    }
};

TEST_F(RecordsTest, KeepsTheTenBestRankedWithTheOlderOfEqualRunsFirst)
{
    play(2, 5, "2026-12-01 10:00");
    EXPECT_TRUE(records.endedIsBest);
    play(2, 5, "2026-12-02 10:00");
    EXPECT_FALSE(records.endedIsBest) << "an equal run is no new best";
    play(4, 0);
    EXPECT_TRUE(records.endedIsBest);
    // These ten bring the runs to thirteen. The ten kept are the three above and level 1 with 9
    // down to 3 eaten; the runs with 0, 1 and 2 eaten are pushed out.
    for (int i = 0; i < 10; ++i)
        play(1, i);
    ASSERT_EQ(records.best.size(), mog::keptRuns);
    std::vector<std::pair<int, int>> ranked;
    for (const RunResult& run : records.best)
        ranked.emplace_back(run.level, run.eaten);
    const std::vector<std::pair<int, int>> expected = {
        {4, 0}, {2, 5}, {2, 5}, {1, 9}, {1, 8}, {1, 7}, {1, 6}, {1, 5}, {1, 4}, {1, 3}};
    EXPECT_EQ(ranked, expected);
    EXPECT_EQ(records.best[1].date, "2026-12-01 10:00") << "the older of two equal runs ranks first";
    EXPECT_EQ(contentsOf(records.file.path), mog::recordsText(records.best));

    // Read back, the file gives the same ranking.
    mog::Records again;
    // A second Records shares only the path with the first, so what it holds can have come from
    // nowhere but the file.
    again.file.path = records.file.path;
    again.load();
    EXPECT_EQ(linesOf(again.best), linesOf(records.best));
}

// Runs of other hearts neither count against a run nor push it out of the ten kept.
TEST_F(RecordsTest, RanksAndKeepsTheRunsOfEachNumberOfHeartsApart)
{
    // Leaves the eaten count at 0, so within one number of hearts the level alone decides the
    // rank.
    const auto playWith = [&](std::int32_t hearts, std::int32_t level) {
        records.startRun(hearts);
        records.reachLevel(level);
        records.endRun();
    };
    playWith(3, 2);
    // One more than the ten kept, so the runs of 9 hearts overflow their own ranking. If all runs
    // shared one list, these level 5 runs would push out the level 2 run of 3 hearts.
    for (int i = 0; i < 11; ++i)
        playWith(9, 5);
    playWith(5, 1);
    EXPECT_TRUE(records.endedIsBest) << "the first run of 5 hearts";
    playWith(3, 1);
    EXPECT_FALSE(records.endedIsBest);
    EXPECT_EQ(records.bestWith(3).front().level, 2);
    // Beats the earlier level 1 run of 5 hearts, while the level 5 runs of 9 hearts stand above it
    // in the file.
    playWith(5, 3);
    EXPECT_TRUE(records.endedIsBest) << "better than every run of 5 hearts, if not of 9";
    EXPECT_EQ(records.bestWith(9).size(), mog::keptRuns);
    EXPECT_EQ(records.bestWith(3).size(), 2u);
    EXPECT_EQ(records.bestWith(5).size(), 2u);

    mog::Records again;
    again.file.path = records.file.path;
    again.load();
    EXPECT_EQ(linesOf(again.best), linesOf(records.best));
}

TEST_F(RecordsTest, ARunUnderWayIsSavedWhenALevelIsCompletedAndOnlyThen)
{
    // An ended run first, so that a file exists for the run under way to be compared against.
    play(1, 3);
    records.startRun();
    records.countEaten();
    records.reachLevel(2);
    // Read after the catch and the new level. Had either of them saved, the text would already
    // hold "level 2 eaten 1" and levelCompleted() would change nothing, which the comparison below
    // would catch.
    const std::string before = contentsOf(records.file.path);
    records.levelCompleted();
    const std::string after = contentsOf(records.file.path);
    EXPECT_NE(after, before);
    EXPECT_NE(after.find("level 2 eaten 1 on "), std::string::npos) << after;
    EXPECT_EQ(records.best.size(), 1u) << "the run under way is not among the ended ones";
}

TEST_F(RecordsTest, CallsOutsideARunRecordNothing)
{
    // Leaves ended set from a real run, so the last endRun() has to clear it and not merely leave
    // it alone.
    play(3, 1);
    records.countEaten();
    records.reachLevel(5);
    records.levelCompleted();
    records.endRun();
    EXPECT_FALSE(records.ended) << "a game that was no run shows no result";
    ASSERT_EQ(records.best.size(), 1u);
    EXPECT_EQ(records.best[0].level, 3);
    EXPECT_EQ(records.best[0].eaten, 1);
}

TEST_F(RecordsTest, DatesEachRunWhenItStartsAsTheFileWritesDates)
{
    records.startRun();
    records.endRun();
    const std::string& date = records.best[0].date;
    // A date with seconds, such as "2026-12-16 09:40:12", takes 19 characters. Reading the text
    // back then shows that the parser accepts the form startRun() writes.
    ASSERT_EQ(date.size(), 19u) << date;
    EXPECT_EQ(mog::parseRecords(mog::recordsText(records.best)).problem, "") << date;
}

// A damaged records file: its text, the runs it still holds, and a word of the message.
struct DamagedRecordsCase {
    const char* name;
    std::string text;
    // In ranked order, not in the order of the text: Binary holds second before third and expects
    // third first.
    std::vector<std::string> kept;
    std::string told;
};

// GoogleTest finds this function by the argument's type and prints the case's name with it;
// without it a failure would show the struct as raw bytes.
void PrintTo(const DamagedRecordsCase& damaged, std::ostream* out)
{
    *out << damaged.name;
}

class DamagedRecords : public ::testing::TestWithParam<DamagedRecordsCase> { };

TEST_P(DamagedRecords, TheGameStartsKeepsTheSoundRunsAndSetsTheOriginalAside)
{
    const DamagedRecordsCase& damaged = GetParam();
    Replay replay;
    const fs::path path = replay.app.records.file.path;
    // Has to be in place before replay.start(), during which the records are loaded.
    put(path, damaged.text);

    ::testing::internal::CaptureStderr();
    const bool started = replay.start() && replay.runUntil(60);
    const std::vector<std::string> told = messagesIn(::testing::internal::GetCapturedStderr());
    // Checked only after the capture has ended. An ASSERT leaves the test at once, and would leave
    // stderr captured for the tests that follow.
    ASSERT_TRUE(started);
    EXPECT_EQ(replay.app.currentModule, mog::IntroModule);

    // However many lines are bad, the player gets a single message, and it names both the damage
    // and the copy that was set aside.
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
    EXPECT_NE(told[0].find(damaged.told), std::string::npos) << told[0];
    const std::vector<fs::path> copies = badCopies(path.parent_path(), "records");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(told[0].find(copies[0].string()), std::string::npos) << told[0];
    EXPECT_EQ(contentsOf(copies[0]), damaged.text) << "the original, whole";

    EXPECT_EQ(linesOf(replay.app.records.best), damaged.kept);
    // The header is the current one even where the text had another version's or none, so the next
    // start finds a sound file.
    std::string rewritten = header;
    for (const std::string& line : damaged.kept)
        rewritten += line + "\n";
    EXPECT_EQ(contentsOf(path), rewritten) << "the sound runs are written back at once";
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedRecords,
    ::testing::Values(
        DamagedRecordsCase{"Empty", "", {}, "it is empty"},
        DamagedRecordsCase{
            "Truncated", header + third + "\n" + second + "\nlevel 1 eaten 3 on 2026-1", {third, second}, "line 4"},
        DamagedRecordsCase{"Binary",
                           header + second + "\n" + std::string("\x7f\x45\x4c\x46\x02\x01\x00\xff\n\x00\x00\n", 12) +
                               third + "\n",
                           {third, second},
                           "line 3 is not a run"},
        DamagedRecordsCase{"OtherVersion", "gutterbite records 4\n" + second + "\n", {second}, "another version"},
        DamagedRecordsCase{"NoHeader", third + "\n", {third}, "first line"},
        DamagedRecordsCase{
            "OutOfRange",
            header + "level 12 eaten 3 on 2026-12-01 20:15\n" + second +
                "\nlevel 0 eaten 3 on 2026-12-01 20:15\nlevel 2 eaten 100000 on 2026-12-01 20:15\n" +
                "level 2 eaten 99999999999999999999 on 2026-12-01 20:15\nlevel 2 eaten 3 on 2026-13-01 20:15\n",
            {second},
            "line 2 holds a number out of range (5 bad lines in all)"},
        DamagedRecordsCase{
            "Huge", header + third + "\n" + std::string(200 * 1024, 'x') + "\n", {third}, "larger than 64 KiB"},
        DamagedRecordsCase{"CutBeforeItsHearts",
                           cutAtTheBound("level 5 eaten 40 on 2026-12-15 21:03:12 by 5f0c2a9e", " hearts 5"),
                           {third},
                           "larger than 64 KiB"},
        DamagedRecordsCase{"CutInItsLetters",
                           cutAtTheBound("level 5 eaten 40 on 2026-12-15 21:03:12 by 5f0c", "2a9e"),
                           {third},
                           "larger than 64 KiB"}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines that look like runs but are none: the game sets the file aside, its runs kept.
TEST(RecordsFormat, RefusesLinesThatAreNoRun)
{
    // Each line strays from the written form in one place. A lenient number reader such as strtol
    // would take "03", "+3" and "05"; the others go over a limit, such as hour 24, second 60 or 4
    // hearts, or have a word missing, added or out of order. The last ends in a control byte,
    // which must not pass for a blank.
    for (const std::string line : {"level 03 eaten 27 on 2026-12-01 20:15",
                                   "level +3 eaten 27 on 2026-12-01 20:15",
                                   "level 3 eaten -27 on 2026-12-01 20:15",
                                   "level 3 eaten 27 on 2026-12-01",
                                   "level 3 eaten 27 on 2026-12-01 24:00",
                                   "level 3 eaten 27 on 2026-12-00 20:15",
                                   "level 3 eaten 27 on 2026-12-01 20:15 extra",
                                   "level 3 eaten 27 on 2026-12-01 20:15:60 by 5f0c2a9e",
                                   "level 3 eaten 27 on 2026-12-01 20:15:07 by",
                                   "level 3 eaten 27 on 2026-12-01 20:15:07 by 5F0C2A9E",
                                   "level 3 eaten 27 on 2026-12-01 20:15:07 by 5f0c2a9e x",
                                   "level 3 eaten 27 on 2026-12-01 20:15:07 hearts 5 by 5f0c2a9e",
                                   "level 3 eaten 27 on 2026-12-01 20:15:07 by 5f0c2a9e hearts",
                                   "level 3 eaten 27 on 2026-12-01 20:15:07 by 5f0c2a9e hearts 05",
                                   "level 3 eaten 27 on 2026-12-01 20:15:07 by 5f0c2a9e hearts 4",
                                   "level 3 eaten 27 on 2026-12-01 20:15:07 by 5f0c2a9e hearts 5 x",
                                   "level 3 eaten 27 on 2026-12-01 20:15:07 by 5f0c2a9e lives 5",
                                   "level 3 eaten 27 on 2026-12-01 20:15:07 by 5f0c2a9e\x01"}) {
        const mog::ParsedRecords parsed = mog::parseRecords(header + line + "\n");
        EXPECT_TRUE(parsed.runs.empty()) << '"' << line << '"';
        // An empty list alone isn't enough: the problem is what gets the file set aside, and
        // without it the next save would drop the player's line unseen.
        EXPECT_NE(parsed.problem, "") << '"' << line << '"';
    }
    // The largest values still accepted: level 11, 99999 eaten and the last minute of a day.
    const mog::ParsedRecords sound = mog::parseRecords(header + "level 11 eaten 99999 on 2026-02-28 23:59\n");
    EXPECT_EQ(sound.problem, "");
    ASSERT_EQ(sound.runs.size(), 1u);
}

// What a player's editor leaves in a file the game wrote is no damage: blanks between the
// words and at the ends of the lines, blank lines, CRLF, a byte-order mark, "hearts 3".
TEST(RecordsFormat, ReadsRunsAsAPlayersEditorLeavesThem)
{
    const std::string run = "level 3 eaten 27 on 2026-12-01 20:15:07 by 5f0c2a9e";
    // Each text has to come back as the plain line above. "hearts 3" is accepted when read but not
    // written again, as three is what a line without hearts means. The last text has no line end
    // after its run, which by itself is no sign of a cut.
    for (const std::string& text : {header + run + " \n",
                                    header + "  " + run + "\n",
                                    header + "level 3  eaten\t27 on 2026-12-01   20:15:07 by  5f0c2a9e\n",
                                    header + run + " hearts 3\n",
                                    header + "\n" + run + "\n\n \t\n",
                                    "\n  \n" + header + run + "\n",
                                    mog::recordsHeader + "  \r\n\r\n" + run + " \r\n",
                                    "\xEF\xBB\xBF" + header + run + "\n",
                                    "\xEF\xBB\xBF" + mog::recordsHeader + "\r\n" + run}) {
        const mog::ParsedRecords parsed = mog::parseRecords(text);
        EXPECT_EQ(parsed.problem, "") << '"' << text << '"';
        EXPECT_EQ(linesOf(parsed.runs), std::vector<std::string>{run}) << '"' << text << '"';
    }
}

// A run of 5 or 9 hearts says so at the end of its line, and only then is the file of the
// version that knows hearts: a file of 3-heart runs is written as older games wrote it.
TEST(RecordsFormat, NotesTheHeartsOfARunThatDidNotStartWithThree)
{
    const std::string three = "level 3 eaten 27 on 2026-12-16 09:40:12 by 5f0c2a9e";
    const std::string five = "level 2 eaten 12 on 2026-12-16 09:50:40 by 91d4e07b hearts 5";
    const std::string nine = "level 4 eaten 31 on 2026-12-17 07:02:11 by 5f0c2a9e hearts 9";
    struct Case {
        std::string text;
        std::vector<std::int32_t> hearts;
    };
    // One run of other than 3 hearts is enough to change the header of the whole file, while the
    // 3-heart run beside it still gets no "hearts" word.
    for (const Case& c :
         {Case{header + three + "\n", {3}},
          Case{mog::heartsRecordsHeader + "\n" + nine + "\n" + three + "\n" + five + "\n", {9, 3, 5}}}) {
        const mog::ParsedRecords parsed = mog::parseRecords(c.text);
        EXPECT_EQ(parsed.problem, "") << c.text;
        std::vector<std::int32_t> hearts;
        for (const RunResult& run : parsed.runs)
            hearts.push_back(run.hearts);
        EXPECT_EQ(hearts, c.hearts) << c.text;
        // Writing the parsed runs must give the same text again, which also checks that
        // recordsText() picks the header by the runs it is given.
        EXPECT_EQ(mog::recordsText(parsed.runs), c.text);
    }
    // Runs of the earlier versions started with 3 hearts.
    const mog::ParsedRecords first = mog::parseRecords(mog::firstRecordsHeader + "\n" + third + "\n");
    ASSERT_EQ(first.runs.size(), 1u);
    EXPECT_EQ(first.runs[0].hearts, 3);
}

TEST(RecordsFile, MissingOrHoldingOnlyTheHeaderIsNoDamage)
{
    // The empty optional stands for no file at all, which isn't the same as a file of no bytes:
    // that one counts as damage, as the Empty case above shows.
    for (const std::optional<std::string>& text : {std::optional<std::string>(), std::optional<std::string>(header)}) {
        // A new folder for each pass, so that a copy or file from the first can't be taken for one
        // of the second.
        ScratchFolder folder;
        mog::Records records;
        records.file.path = folder.root / "records";
        if (text)
            put(records.file.path, *text);
        ::testing::internal::CaptureStderr();
        records.load();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(records.best.empty());
        EXPECT_TRUE(badCopies(folder.root, "records").empty());
    }
}

TEST_F(RecordsTest, DamagedAgainWhileTheGameRunsIsKeptAsideEachTimeBeforeASave)
{
    // The junk differs in each text, so the copies can be told apart and a copy overwritten by a
    // later one would be missed.
    const std::vector<std::string> damaged = {
        header + third + "\njunk one\n", header + second + "\njunk two\n", header + second + "\njunk three\n"};
    put(records.file.path, damaged[0]);
    ::testing::internal::CaptureStderr();
    records.load();
    // load() has dealt with the first text; the other two are put in behind the game's back. The
    // save at the end of play() therefore has to read the file again and set it aside before
    // writing over it.
    for (std::size_t time = 1; time < damaged.size(); ++time) {
        put(records.file.path, damaged[time]);
        play(1, 0);
    }
    const std::vector<std::string> told = messagesIn(::testing::internal::GetCapturedStderr());

    EXPECT_EQ(told.size(), damaged.size()) << ::testing::PrintToString(told);
    std::vector<std::string> kept;
    for (const fs::path& copy : badCopies(folder.root, "records"))
        kept.push_back(contentsOf(copy));
    // Sorted on both sides, as the order in which the folder lists the copies says nothing about
    // when they were made.
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected = damaged;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected) << "every damaged text, whole";
    EXPECT_EQ(contentsOf(records.file.path), mog::recordsText(records.best));
    // Only the first text held third, and the later ones replaced it. The ranking follows the file
    // as the save found it, not what was in memory, so the level 2 run now leads.
    EXPECT_EQ(linesOf(records.best)[0], second);
}

// Two Records on one path stand for two games running at once. Each save has to take in what the
// other wrote since the last read.
TEST_F(RecordsTest, EqualRunsOfTwoGamesInTheSameMinuteStayTwo)
{
    mog::Records other;
    other.file.path = records.file.path;
    records.load();
    other.load();
    records.startRun();
    other.startRun();
    // Saved under way at a completed level, it looks just like the other game's run.
    records.levelCompleted();
    other.endRun();
    // Must replace the line this game saved while its run was under way and leave the other game's
    // look-alike alone. Adding a line would give four runs, and matching by result alone could
    // overwrite the other's.
    records.endRun();
    other.startRun();
    other.endRun();
    const mog::ParsedRecords parsed = mog::parseRecords(contentsOf(records.file.path));
    EXPECT_EQ(parsed.problem, "");
    // One run of this game and two of the other. Level and eaten are 1 and 0 in all three, so they
    // can't tell the runs apart.
    ASSERT_EQ(parsed.runs.size(), 3u) << contentsOf(records.file.path);
    for (const RunResult& run : parsed.runs)
        EXPECT_EQ(std::make_pair(run.level, run.eaten), std::make_pair(1, 0));
    EXPECT_NE(parsed.runs[0].player, parsed.runs[1].player);
}

// Files of the first version, files with the line ends of another system, and files an
// editor saved with a byte-order mark are no damage: their runs are read, and a save keeps
// their lines, their line ends and their mark as they were.
TEST_F(RecordsTest, ReadsFirstVersionFilesAndOtherLineEndsAndKeepsThem)
{
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        std::string text;
        // The mark and the line end that the save is expected to keep, passed to recordsText()
        // below to build the whole expected file.
        mog::RecordsLayout layout;
        std::size_t runs;
    };
    for (const Case& c : {Case{mog::firstRecordsHeader + "\n" + third + "\n", {"", "\n"}, 1},
                          Case{mog::recordsHeader + "\r\n" + third + "\r\n" + second + "\r\n", {"", "\r\n"}, 2},
                          Case{mog::firstRecordsHeader + "\r\n" + second + "\r\n", {"", "\r\n"}, 1},
                          Case{mark + header + third + "\n", {mark, "\n"}, 1},
                          Case{mark + mog::recordsHeader + "\r\n" + second + "\r\n", {mark, "\r\n"}, 1}}) {
        // A new Records for every text, as runs left from the case before would spoil the count.
        mog::Records game;
        game.file.path = records.file.path;
        put(game.file.path, c.text);
        ::testing::internal::CaptureStderr();
        game.load();
        game.startRun();
        game.endRun();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.text;
        EXPECT_TRUE(badCopies(folder.root, "records").empty()) << c.text;
        const std::string saved = contentsOf(game.file.path);
        EXPECT_EQ(saved, mog::recordsText(game.best, c.layout));
        // rfind() from position 0 can only match at the very start, so this is a test of how the
        // text begins. A first-version file gets the current header when saved, while its mark and
        // line ends stay.
        EXPECT_EQ(saved.rfind(c.layout.byteOrderMark + mog::recordsHeader, 0), 0u) << saved;
        EXPECT_NE(saved.find(mog::runLine(game.best[0]) + c.layout.lineEnd), std::string::npos) << saved;
        // The runs of the text plus the one just played: the first case goes from 1 to 2.
        EXPECT_EQ(game.best.size(), c.runs + 1) << c.text;
    }
}

// A records file that is a link into another folder: the file it leads to is set aside and
// written anew in its own folder, beside its lock, and the link stays.
TEST_F(RecordsTest, ADamagedFileBehindALinkIsSetAsideInItsOwnFolderAndTheLinkStays)
{
    const fs::path elsewhere = folder.root / "elsewhere";
    fs::create_directory(elsewhere);
    put(elsewhere / "kept", header + third + "\njunk\n");
    fs::create_directory(folder.root / "game");
    records.file.path = folder.root / "game" / "records";
    std::error_code linking;
    // A relative target is resolved from the folder the link is in, here "game", so
    // "../elsewhere/kept" leads to the file written above.
    fs::create_symlink("../elsewhere/kept", records.file.path, linking);
    if (linking)
        GTEST_SKIP() << "this system makes no links here (" << linking.message() << ")";

    ::testing::internal::CaptureStderr();
    records.load();
    ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(fs::is_symlink(records.file.path));
    EXPECT_EQ(contentsOf(elsewhere / "kept"), header + third + "\n");
    ASSERT_EQ(badCopies(elsewhere, "kept").size(), 1u);
    EXPECT_EQ(contentsOf(badCopies(elsewhere, "kept")[0]), header + third + "\njunk\n");
    // The lock is named after the file the link leads to, so games that reach the file by
    // different links still meet at one lock.
    EXPECT_TRUE(fs::exists(elsewhere / ".kept.lock"));
    // Only the link itself is left in the folder: no copy, no lock and no temporary file beside
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.root / "game"), fs::directory_iterator()), 1);
}

// The whole game from "Start", with a records file of its own.
class RunTest : public ::testing::Test {
protected:
    Replay replay;

    // A fatal failure in SetUp() keeps GoogleTest from running the test body, so no test works
    // with a game that didn't start. Files the game should find have to be written before this
    // runs.
    void SetUp() override { ASSERT_TRUE(replay.start()); }

    // The three casts aren't checked at run time, so each module index must go with its own class.
    mog::Ingame& game() { return static_cast<mog::Ingame&>(*replay.app.modules[mog::IngameModule]); }
    mog::GameOver& gameOver() { return static_cast<mog::GameOver&>(*replay.app.modules[mog::GameOverModule]); }
    mog::Menu& menu() { return static_cast<mog::Menu&>(*replay.app.modules[mog::MenuModule]); }

    // Return on the splash, then "Start" once the menu takes keys, through both fades.
    void start()
    {
        // An ASSERT in a helper returns from the helper alone; the test that called start() goes
        // on and reports its own failures as well.
        ASSERT_TRUE(replay.passUntil([&] { return replay.app.currentModule == mog::IntroModule; }));
        replay.runUntil(replay.steps + 30);
        replay.tap(sf::Keyboard::Return);
        ASSERT_TRUE(replay.passUntil([&] { return replay.app.currentModule == mog::MenuModule && menu().stage == 6; }));
        replay.runUntil(replay.steps + 30);
        replay.tap(sf::Keyboard::Return);
        // Waits for fadeIn to reach 0 and not just for the module to change, so that the keys of
        // the test come when the level is under way. The 100 bounds the wait.
        ASSERT_TRUE(
            replay.passUntil([&] { return replay.app.currentModule == mog::IngameModule && game().fadeIn == 0; }, 100));
    }

    // The scripted player hunts until it has eaten that many.
    void eat(int count)
    {
        // The count is the total that eatenCount has to reach, not a number of further catches.
        // The limit of 5000 steps ends a hunt that gets nowhere, and the exact comparison then
        // says so.
        ScriptedPlayer player(game());
        for (int i = 0; i < 5000 && game().eatenCount < count && replay.running; ++i)
            replay.pass(player.act());
        ASSERT_EQ(game().eatenCount, count) << "too few catches after " << replay.steps << " steps";
        // Lets go of whatever the player was holding, so that no key stays down while the test
        // goes on with its own.
        replay.pass(player.releaseAll());
    }

    std::string savedText() { return contentsOf(replay.app.records.file.path); }
    // Has to be the name the save itself uses, the file's name between a dot and ".lock"; a lock
    // on another path would hold nothing up.
    fs::path lockPath() { return replay.app.records.file.path.parent_path() / ".records.lock"; }
};

// A records file another program holds, from the start or only when a run ends, is busy: its
// runs are neither lost nor moved aside, no run is called a new best over runs that could not
// be read, and this game's run waits in memory, named at quit, until the file is free.
TEST(HeldRecords, KeepTheirRunsAndTakeTheGamesOnceLetGo)
{
    // In the first pass the game never gets to read the file before its run ends; in the second it
    // knows the level 3 run from the start.
    for (const bool heldAtStart : {true, false}) {
        SCOPED_TRACE(heldAtStart ? "held from the start" : "held when the run ends");
        Replay replay;
        mog::Records& records = replay.app.records;
        const fs::path path = records.file.path;
        put(path, header + third + "\n");
        mog::test::HeldFile otherProgram(records.file);
        if (!heldAtStart)
            otherProgram.letGo();
        // Shortens the wait of finishSaving() below, which is bound to run out while the file is
        // held.
        replay.app.playerFiles.patience = std::chrono::milliseconds(50);
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(replay.start());
        // Makes the file busy for reading again in the second pass, where it was let go for the
        // start. It stays so until letGo() below.
        otherProgram.busyReads = -1;
        records.startRun();
        records.reachLevel(2);
        records.endRun();
        EXPECT_TRUE(replay.pass());
        replay.app.playerFiles.finishSaving();
        const std::vector<std::string> told = messagesIn(::testing::internal::GetCapturedStderr());

        // Matters most in the first pass: with the level 3 run unread, the level 2 run is the best
        // in memory, yet it can't be called so.
        EXPECT_FALSE(records.endedIsBest);
        EXPECT_TRUE(records.saveOwed);
        EXPECT_EQ(contentsOf(path), header + third + "\n");
        EXPECT_TRUE(badCopies(path.parent_path(), "records").empty());
        // Held from the start, the file gives one message more than when it is held only as the
        // run ends. In both passes the last message is the one from finishSaving(), about what
        // isn't saved.
        ASSERT_EQ(told.size(), heldAtStart ? 2u : 1u) << ::testing::PrintToString(told);
        EXPECT_NE(told.back().find("the records in " + path.string()), std::string::npos) << told.back();

        otherProgram.letGo();
        // One ordinary step is enough to make the owed save, and it merges: the level 3 run of the
        // file comes first and the waiting level 2 run second.
        replay.pass();
        EXPECT_FALSE(records.saveOwed);
        ASSERT_EQ(records.best.size(), 2u);
        EXPECT_EQ(records.best[0].level, 3);
        EXPECT_EQ(contentsOf(path), mog::recordsText(records.best));
    }
}

TEST_F(RunTest, EscapeEndsTheRunAndRecordsItsResult)
{
    start();
    eat(2);
    replay.tap(sf::Keyboard::Escape);
    // The run is cleared when it ends, so later calls for it would find none and record nothing.
    EXPECT_FALSE(replay.app.records.run);
    ASSERT_EQ(replay.app.records.best.size(), 1u);
    EXPECT_EQ(replay.app.records.best[0].level, 1);
    EXPECT_EQ(replay.app.records.best[0].eaten, 2);
    EXPECT_EQ(savedText(), mog::recordsText(replay.app.records.best));
}

TEST_F(RunTest, AClosedWindowEndsTheRunAndRecordsItsResult)
{
    start();
    eat(1);
    // pass() returns false once the game is to end, and by then the run must already be filed and
    // saved.
    EXPECT_FALSE(replay.pass({mog::test::windowEvent(sf::Event::Closed)}));
    ASSERT_EQ(replay.app.records.best.size(), 1u);
    EXPECT_EQ(replay.app.records.best[0].eaten, 1);
    EXPECT_EQ(savedText(), mog::recordsText(replay.app.records.best));
}

// SIGTERM or Ctrl+C in the terminal ends the game as closing its window does.
TEST_F(RunTest, AnEndAskedFromOutsideEndsTheRunAndRecordsItsResult)
{
    start();
    eat(1);
    // Takes the place of the question the game asks on each step, so no real signal has to be sent
    // to the test program.
    replay.app.endAsked = [] {
        return true;
    };
    EXPECT_FALSE(replay.pass({}));
    ASSERT_EQ(replay.app.records.best.size(), 1u);
    EXPECT_EQ(replay.app.records.best[0].eaten, 1);
    EXPECT_EQ(savedText(), mog::recordsText(replay.app.records.best));
}

TEST_F(RunTest, ACompletedLevelIsSavedAndTheNextOneCountsAsReached)
{
    start();
    eat(1);
    // The rest of the level's catches, as if made.
    game().eatenCount = game().level().eatTarget;
    // A single step notices that the target is reached and starts levelDoneTimer, and the save is
    // made in that same step.
    replay.pass();
    ASSERT_EQ(game().levelDoneTimer, 1);
    // The file says 1 and not the level's target, because eatenCount was set by hand and the
    // records count catches one by one through countEaten().
    EXPECT_NE(savedText().find("level 1 eaten 1 on "), std::string::npos) << savedText();
    ASSERT_TRUE(replay.passUntil([&] { return game().levelIndex == 1 && game().fadeIn == 0; }, 300));
    replay.tap(sf::Keyboard::Escape);
    ASSERT_EQ(replay.app.records.best.size(), 1u);
    // The run ends before anything is eaten in the second level; having reached it is enough for
    // the result to say level 2.
    EXPECT_EQ(replay.app.records.best[0].level, 2);
    EXPECT_EQ(replay.app.records.best[0].eaten, 1) << "only the catches made count";
}

TEST_F(RunTest, InAReadOnlyFolderTheGamePlaysOnAndStillRanksAndShowsTheRuns)
{
    const fs::path folder = replay.app.records.file.path.parent_path();
    put(replay.app.records.file.path, header + third + "\n");
    // SetUp() has already started the game, with no file there, so the one just written has to be
    // loaded by hand.
    replay.app.records.load();
    // Made after the file is written and read, as the game must meet the refusal only when it
    // saves.
    ReadOnlyFolder readOnly(folder);
    if (!readOnly.works)
        GTEST_SKIP() << "this file system can't make a folder read-only";

    ::testing::internal::CaptureStderr();
    start();
    eat(1);
    game().startGameOver();
    ASSERT_TRUE(replay.passUntil([&] { return replay.app.currentModule == mog::GameOverModule; }, 100));
    EXPECT_EQ(gameOver().resultLine, "Level 1, 1 eaten");
    EXPECT_EQ(gameOver().bestLine, "Best: level 3, 27 eaten");
    // A second run of the same session, better than the file's best.
    replay.app.records.startRun();
    replay.app.records.reachLevel(4);
    replay.app.records.endRun();
    const std::vector<std::string> told = messagesIn(::testing::internal::GetCapturedStderr());

    // Two runs ended and neither could be saved, but the player is told once and not after each
    // run.
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
    EXPECT_NE(told[0].find("can't save the records"), std::string::npos) << told[0];
    // In a read-only folder the lock file can't be created either. The message must give the
    // folder's refusal and not "no such file", which would send the player looking for the wrong
    // cause.
    EXPECT_EQ(told[0].find(std::strerror(ENOENT)), std::string::npos) << "the lock file's refusal: " << told[0];
    EXPECT_TRUE(replay.app.records.endedIsBest);
    EXPECT_EQ(linesOf(replay.app.records.best).size(), 3u);
    EXPECT_EQ(savedText(), header + third + "\n") << "the file stays as it was";
}

TEST_F(RunTest, WhileAnotherGameHoldsTheLockTheRunWaitsAndIsSavedOnALaterStep)
{
    start();
    eat(1);
    {
        // With a patience of 0 the lock is taken at once or not at all. The test relies on two
        // FileLocks within one process shutting each other out as those of two programs would.
        const mog::FileLock otherGame(lockPath(), std::chrono::milliseconds(0));
        ASSERT_TRUE(otherGame.held);
        replay.tap(sf::Keyboard::Escape);
        replay.pass();
        // The key ended the run and one more step has gone by; neither may write without the lock,
        // and the save stays owed.
        EXPECT_TRUE(replay.app.records.saveOwed);
        EXPECT_EQ(savedText(), "") << "nothing is written without the lock";
        ASSERT_EQ(replay.app.records.best.size(), 1u) << "the menu and the game over show it all the same";
    }
    // The other game's lock was released at the end of the block above, so this step is the first
    // that can save.
    replay.pass();
    EXPECT_FALSE(replay.app.records.saveOwed);
    EXPECT_EQ(savedText(), mog::recordsText(replay.app.records.best));
}

TEST_F(RunTest, QuittingWaitsForAnotherGamesLockAWhileThenSaysInOneLineWhatIsNotSaved)
{
    start();
    eat(1);
    // An optional, so that the thread further down can let the lock go with reset() while this
    // scope is still running.
    std::optional<mog::FileLock> otherGame(std::in_place, lockPath(), std::chrono::milliseconds(0));
    ASSERT_TRUE(otherGame->held);
    EXPECT_FALSE(replay.pass({mog::test::windowEvent(sf::Event::Closed)}));
    replay.app.playerFiles.patience = std::chrono::milliseconds(300);
    ::testing::internal::CaptureStderr();
    // From here on the name hides the fixture's start(), which has done its work above.
    auto start = std::chrono::steady_clock::now();
    replay.app.playerFiles.finishSaving();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::vector<std::string> told = messagesIn(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
    EXPECT_NE(told[0].find("the records in " + replay.app.records.file.path.string()), std::string::npos) << told[0];
    // The whole patience of 0.3 seconds must be used before giving up. The upper bound leaves room
    // for a slow machine but not for a wait without end.
    EXPECT_GE(seconds, 0.3);
    EXPECT_LT(seconds, 1.0);
    EXPECT_EQ(savedText(), "");

    // The other game lets go while this one waits.
    replay.app.playerFiles.patience = mog::quitSavePatience;
    // The lock is released about 100 ms into the second finishSaving(), which must notice it and
    // save the run still owed from the first try.
    std::thread otherGameEnds([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        otherGame.reset();
    });
    ::testing::internal::CaptureStderr();
    start = std::chrono::steady_clock::now();
    replay.app.playerFiles.finishSaving();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The thread uses otherGame by reference, so it has to be finished before the test returns and
    // that variable is gone.
    otherGameEnds.join();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_LT(seconds, 1.0);
    EXPECT_EQ(savedText(), mog::recordsText(replay.app.records.best));
}

TEST_F(RunTest, TheGameOverShowsTheRunAndTheBest)
{
    start();
    game().startGameOver();
    // Read without another step, since startGameOver() ends the run and fills in the lines of the
    // game over screen at once.
    EXPECT_EQ(gameOver().resultLine, "Level 1, 0 eaten");
    EXPECT_EQ(gameOver().bestLine, "New best!");
}

// A run of 5 hearts, with a better run of 3 hearts in the file: its best is the best of 5.
class FiveHeartRunTest : public RunTest {
protected:
    // Both files are written before RunTest::SetUp(), which starts the game and so reads them;
    // afterwards neither the hearts nor the earlier runs would be known.
    void SetUp() override
    {
        put(replay.app.records.file.path,
            header + "level 5 eaten 40 on 2026-12-15 21:03:12 by 5f0c2a9e\n" +
                "level 2 eaten 12 on 2026-12-16 09:50:40 by 91d4e07b hearts 5\n");
        put(replay.app.settingsFile.file.path, "hearts = 5\n");
        RunTest::SetUp();
    }
};

TEST_F(FiveHeartRunTest, TheGameOverComparesItOnlyWithRunsOfFiveHearts)
{
    start();
    EXPECT_EQ(game().health, 5);
    game().startGameOver();
    EXPECT_EQ(gameOver().bestLine, "Best with 5 hearts:");
    // The new run, level 1 with 0 eaten, loses to level 2 with 12, the one earlier run of 5
    // hearts. The level 5 run of 3 hearts would be shown here if hearts were ignored.
    EXPECT_EQ(gameOver().bestRunLine, "level 2, 12 eaten");
    // The line before the new run must end in " hearts 5", which places it right after the better
    // run of 5 hearts.
    EXPECT_NE(savedText().find(" hearts 5\nlevel 1 eaten 0 on "), std::string::npos) << savedText();
}

} // namespace
