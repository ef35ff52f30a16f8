#include "save/RecordsFormat.hpp"

#include "game/Tables.hpp"

#include <charconv>
#include <cstddef>
#include <sstream>

namespace mog {

namespace {
constexpr auto levelsCount = static_cast<std::int32_t>(levelTable.size());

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

// "YYYY-MM-DD HH:MM" with a month, a day, an hour and a minute that can be.
bool isDate(const std::string& date)
{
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

std::int64_t numberOf(const std::string& text)
{
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

LineVerdict parseRun(const std::string& line, RunResult& run)
{
    std::istringstream words(line);
    std::string levelWord, level, eatenWord, eaten, onWord, day, time;
    words >> levelWord >> level >> eatenWord >> eaten >> onWord >> day >> time;
    const std::string date = day + " " + time;
    // Written back, a sound line is the very same line: no stray spaces or words.
    if (levelWord != "level" || eatenWord != "eaten" || onWord != "on" || !isNumber(level) || !isNumber(eaten) ||
        !isDate(date) || "level " + level + " eaten " + eaten + " on " + date != line)
        return LineVerdict::NotARun;
    const std::int64_t levelNumber = numberOf(level);
    const std::int64_t eatenNumber = numberOf(eaten);
    if (levelNumber < 1 || levelNumber > levelsCount || eatenNumber > maxEatenCounted)
        return LineVerdict::OutOfRange;
    run = {static_cast<std::int32_t>(levelNumber), static_cast<std::int32_t>(eatenNumber), date};
    return LineVerdict::Sound;
}

std::string describe(LineVerdict verdict, std::size_t lineNumber)
{
    const std::string line = "line " + std::to_string(lineNumber);
    return verdict == LineVerdict::OutOfRange ? line + " holds a number out of range" : line + " is not a run";
}

// The problem with the first line, or nothing when it is this version's header.
std::string headerProblem(const std::string& first)
{
    if (first == recordsHeader)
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
    return "level " + std::to_string(run.level) + " eaten " + std::to_string(run.eaten) + " on " + run.date;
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
    parsed.problem = headerProblem(line);
    std::size_t badLines = 0;
    std::string firstBadLine;
    // Without a header the first line may still be a run.
    std::size_t lineNumber = parsed.problem.empty() ? 1 : 0;
    if (!parsed.problem.empty())
        lines.seekg(0);
    while (std::getline(lines, line)) {
        ++lineNumber;
        RunResult run;
        const LineVerdict verdict = parseRun(line, run);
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

std::string recordsText(const std::vector<RunResult>& runs)
{
    std::string text = recordsHeader + "\n";
    for (const RunResult& run : runs)
        text += runLine(run) + "\n";
    return text;
}

} // namespace mog
