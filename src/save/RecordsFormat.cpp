#include "save/RecordsFormat.hpp"

#include "save/TextLines.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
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

bool isHeartChoice(std::int64_t hearts)
{
    return std::find(heartChoices.begin(), heartChoices.end(), hearts) != heartChoices.end();
}

// The words of a line, whatever blanks (spaces, tabs, a carriage return) stand around them.
std::vector<std::string> wordsOf(const std::string& line)
{
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// The word after `name` when words[next] is that name, and next moved past both; nothing,
// and next as it was, when it is not. A name with no word after it gives an empty one.
std::optional<std::string> valueNamed(const std::vector<std::string>& words, std::size_t& next, const std::string& name)
{
    if (next >= words.size() || words[next] != name)
        return std::nullopt;
    next += 2;
    return next <= words.size() ? words[next - 1] : std::string();
}

// "level 3 eaten 27 on 2026-12-16 09:40:12", then "by 5f0c2a9e" and "hearts 5" when there.
LineVerdict parseRun(const std::vector<std::string>& words, RunResult& run)
{
    if (words.size() < 7 || words[0] != "level" || words[2] != "eaten" || words[4] != "on")
        return LineVerdict::NotARun;
    const std::string& level = words[1];
    const std::string& eaten = words[3];
    const std::string date = words[5] + " " + words[6];
    std::size_t next = 7;
    const std::optional<std::string> player = valueNamed(words, next, "by");
    const std::optional<std::string> hearts = valueNamed(words, next, "hearts");
    if (next != words.size() || !isNumber(level) || !isNumber(eaten) || !isDate(date) ||
        (player && !isPlayer(*player)) || (hearts && !isNumber(*hearts)))
        return LineVerdict::NotARun;
    const std::int64_t levelNumber = numberOf(level);
    const std::int64_t eatenNumber = numberOf(eaten);
    const std::int64_t heartsNumber = hearts ? numberOf(*hearts) : classicHearts;
    if (levelNumber < 1 || levelNumber > levelCount || eatenNumber > maxEatenCounted || !isHeartChoice(heartsNumber))
        return LineVerdict::OutOfRange;
    run = {static_cast<std::int32_t>(levelNumber),
           static_cast<std::int32_t>(eatenNumber),
           date,
           player.value_or(""),
           static_cast<std::int32_t>(heartsNumber)};
    return LineVerdict::Sound;
}

std::string describe(LineVerdict verdict, std::size_t lineNumber)
{
    const std::string line = "line " + std::to_string(lineNumber);
    return verdict == LineVerdict::OutOfRange ? line + " holds a number out of range" : line + " is not a run";
}

// The problem with the first line, or nothing when it is a header this game reads.
std::string headerProblem(const std::vector<std::string>& words)
{
    std::string first;
    for (const std::string& word : words)
        first += (first.empty() ? "" : " ") + word;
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

ParsedRecords parseRecords(const std::string& text, bool lastLineCut)
{
    ParsedRecords parsed;
    if (text.rfind(byteOrderMark, 0) == 0)
        parsed.layout.byteOrderMark = byteOrderMark;
    const std::vector<std::string> lines = linesOf(text.substr(parsed.layout.byteOrderMark.size()), lastLineCut);
    // Blank lines before the header are as harmless as those after it.
    std::size_t first = 0;
    while (first < lines.size() && wordsOf(lines[first]).empty())
        ++first;
    if (first == lines.size()) {
        parsed.problem = "it is empty";
        return parsed;
    }
    if (!lines[0].empty() && lines[0].back() == '\r')
        parsed.layout.lineEnd = "\r\n";
    parsed.problem = headerProblem(wordsOf(lines[first]));
    std::size_t badLines = 0;
    std::string firstBadLine;
    // Without a header the first line may still be a run.
    for (std::size_t index = parsed.problem.empty() ? first + 1 : first; index < lines.size(); ++index) {
        const std::vector<std::string> words = wordsOf(lines[index]);
        if (words.empty())
            continue;
        RunResult run;
        const LineVerdict verdict = parseRun(words, run);
        if (verdict == LineVerdict::Sound) {
            parsed.runs.push_back(run);
        } else if (badLines++ == 0) {
            firstBadLine = describe(verdict, index + 1);
        }
    }
    if (parsed.problem.empty() && badLines > 0)
        parsed.problem = firstBadLine + (badLines > 1 ? " (" + std::to_string(badLines) + " bad lines in all)" : "");
    return parsed;
}

std::string recordsText(const std::vector<RunResult>& runs, const RecordsLayout& layout)
{
    const bool allClassic =
        std::all_of(runs.begin(), runs.end(), [](const RunResult& run) { return run.hearts == classicHearts; });
    std::string text = layout.byteOrderMark + (allClassic ? recordsHeader : heartsRecordsHeader) + layout.lineEnd;
    for (const RunResult& run : runs)
        text += runLine(run) + layout.lineEnd;
    return text;
}

} // namespace mog
