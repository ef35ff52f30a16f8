#include "save/RecordsFormat.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <sstream>

namespace mog {

namespace {
constexpr std::size_t maxPlayerLetters = 16;

enum class LineVerdict { Sound, NotARun, OutOfRange };

bool digitsAt(const std::string& text, std::size_t from, std::size_t count)
{
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

int numberAt(const std::string& text, std::size_t from, std::size_t count)
{
    return std::stoi(text.substr(from, count));
}

// "YYYY-MM-DD HH:MM", or with ":SS" after it, with a month, a day, an hour, a minute and a
// second that can be.
bool isDate(const std::string& date)
{
    if (date.size() == 19)
        return date[16] == ':' && digitsAt(date, 17, 2) && numberAt(date, 17, 2) < 60 && isDate(date.substr(0, 16));
    if (date.size() != 16 || date[4] != '-' || date[7] != '-' || date[10] != ' ' || date[13] != ':')
        return false;
    if (!digitsAt(date, 0, 4) || !digitsAt(date, 5, 2) || !digitsAt(date, 8, 2) || !digitsAt(date, 11, 2) ||
        !digitsAt(date, 14, 2))
        return false;
    const int month = numberAt(date, 5, 2);
    const int day = numberAt(date, 8, 2);
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && numberAt(date, 11, 2) < 24 &&
        numberAt(date, 14, 2) < 60;
}

// A whole number in plain digits, no leading zero, short enough for 64 bits.
bool isNumber(const std::string& text)
{
    return !text.empty() && text.size() <= 18 && digitsAt(text, 0, text.size()) && (text[0] != '0' || text.size() == 1);
}

// A game's few letters: lower-case letters and digits.
bool isPlayer(const std::string& text)
{
    return !text.empty() && text.size() <= maxPlayerLetters &&
        text.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz") == std::string::npos;
}

std::int64_t numberOf(const std::string& text)
{
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A run's hearts are written only when they are not 3: "hearts 3" would not be written back.
bool isHeartChoice(std::int64_t hearts)
{
    return hearts != classicHearts && std::find(heartChoices.begin(), heartChoices.end(), hearts) != heartChoices.end();
}

LineVerdict parseRun(const std::string& line, RunResult& run)
{
    std::istringstream words(line);
    std::string levelWord, level, eatenWord, eaten, onWord, day, time, byWord, player, heartsWord, hearts;
    words >> levelWord >> level >> eatenWord >> eaten >> onWord >> day >> time >> byWord >> player >> heartsWord >>
        hearts;
    const std::string date = day + " " + time;
    const bool byOk = byWord.empty() ? player.empty() : byWord == "by" && isPlayer(player);
    const std::string by = byWord.empty() ? "" : " by " + player;
    const bool heartsOk = heartsWord.empty() ? hearts.empty() : heartsWord == "hearts" && isNumber(hearts);
    const std::string heartsNoted = heartsWord.empty() ? "" : " hearts " + hearts;
    // Written back, a sound line is the very same line: no stray spaces or words.
    if (levelWord != "level" || eatenWord != "eaten" || onWord != "on" || !isNumber(level) || !isNumber(eaten) ||
        !isDate(date) || !byOk || !heartsOk ||
        "level " + level + " eaten " + eaten + " on " + date + by + heartsNoted != line)
        return LineVerdict::NotARun;
    const std::int64_t levelNumber = numberOf(level);
    const std::int64_t eatenNumber = numberOf(eaten);
    const std::int64_t heartsNumber = hearts.empty() ? classicHearts : numberOf(hearts);
    if (levelNumber < 1 || levelNumber > levelCount || eatenNumber > maxEatenCounted ||
        (!hearts.empty() && !isHeartChoice(heartsNumber)))
        return LineVerdict::OutOfRange;
    run = {static_cast<std::int32_t>(levelNumber),
           static_cast<std::int32_t>(eatenNumber),
           date,
           player,
           static_cast<std::int32_t>(heartsNumber)};
    return LineVerdict::Sound;
}

std::string describe(LineVerdict verdict, std::size_t lineNumber)
{
    const std::string line = "line " + std::to_string(lineNumber);
    return verdict == LineVerdict::OutOfRange ? line + " holds a number out of range" : line + " is not a run";
}

// A line as read from a file with the line ends of another system.
std::string withoutCarriageReturn(const std::string& line)
{
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

// The problem with the first line, or nothing when it is this version's header.
std::string headerProblem(const std::string& first)
{
    if (first == recordsHeader || first == firstRecordsHeader || first == heartsRecordsHeader)
        return {};
    if (first.rfind("gutterbite records ", 0) == 0)
        return "it is of another version (\"" + first.substr(0, 40) + "\")";
    return "its first line is not \"" + recordsHeader + "\"";
}
} // namespace

bool betterRun(const RunResult& a, const RunResult& b)
{
    return a.level != b.level ? a.level > b.level : a.eaten > b.eaten;
}

std::string runLine(const RunResult& run)
{
    return "level " + std::to_string(run.level) + " eaten " + std::to_string(run.eaten) + " on " + run.date +
        (run.player.empty() ? "" : " by " + run.player) +
        (run.hearts == classicHearts ? "" : " hearts " + std::to_string(run.hearts));
}

ParsedRecords parseRecords(const std::string& text)
{
    ParsedRecords parsed;
    if (text.empty()) {
        parsed.problem = "it is empty";
        return parsed;
    }
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    if (!line.empty() && line.back() == '\r')
        parsed.lineEnd = "\r\n";
    parsed.problem = headerProblem(withoutCarriageReturn(line));
    std::size_t badLines = 0;
    std::string firstBadLine;
    // Without a header the first line may still be a run.
    std::size_t lineNumber = parsed.problem.empty() ? 1 : 0;
    if (!parsed.problem.empty())
        lines.seekg(0);
    while (std::getline(lines, line)) {
        ++lineNumber;
        RunResult run;
        const LineVerdict verdict = parseRun(withoutCarriageReturn(line), run);
        if (verdict == LineVerdict::Sound) {
            parsed.runs.push_back(run);
        } else if (badLines++ == 0) {
            firstBadLine = describe(verdict, lineNumber);
        }
    }
    if (parsed.problem.empty() && badLines > 0)
        parsed.problem = firstBadLine + (badLines > 1 ? " (" + std::to_string(badLines) + " bad lines in all)" : "");
    return parsed;
}

std::string recordsText(const std::vector<RunResult>& runs, const std::string& lineEnd)
{
    const bool allClassic =
        std::all_of(runs.begin(), runs.end(), [](const RunResult& run) { return run.hearts == classicHearts; });
    std::string text = (allClassic ? recordsHeader : heartsRecordsHeader) + lineEnd;
    for (const RunResult& run : runs)
        text += runLine(run) + lineEnd;
    return text;
}

} // namespace mog
