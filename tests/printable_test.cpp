/*
 * Runs printable() over a table of raw strings and expects control characters, backslashes and
 * bytes that form no whole UTF-8 sequence to come back as visible escapes, while whole UTF-8
 * letters pass through untouched.
 */
#include "os/Printable.hpp"

#include <gtest/gtest.h>

namespace mog {
namespace {

struct PrintableCase {
    const char* name;
    std::string raw;
    std::string shown;
};

class Printable : public testing::TestWithParam<PrintableCase> { };

TEST_P(Printable, ShowsControlBytesEscapedAndLettersAsTheyAre)
{
    EXPECT_EQ(printable(GetParam().raw), GetParam().shown);
}

// The string with a NUL passes its length, 4, since building it from the literal alone would stop
// at the NUL. C1Control splits its literal because a \x escape takes in every hex digit that
// follows, so 31 would join \x9b.
INSTANTIATE_TEST_SUITE_P(
    Messages, Printable,
    testing::Values(PrintableCase{"Plain", "/home/ann/.config/gutterbite", "/home/ann/.config/gutterbite"},
                    PrintableCase{"LineEnds", "a\r\nb\tc", "a\\r\\nb\\tc"},
                    PrintableCase{"ColourSequence", "\x1b[31mred", "\\x1b[31mred"},
                    PrintableCase{"Backslash", "C:\\games", "C:\\\\games"},
                    PrintableCase{"DeleteAndNul", std::string("a\x7f\0b", 4), "a\\x7f\\x00b"},
                    PrintableCase{"Utf8Letters", "caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},
                    PrintableCase{"C1Control",
                                  "a\xc2\x9b"
                                  "31m",
                                  "a\\xc2\\x9b31m"},
                    PrintableCase{"CutSequence", "caf\xc3", "caf\\xc3"},
                    PrintableCase{"Latin1Byte", "caf\xe9!", "caf\\xe9!"}),
    [](const testing::TestParamInfo<PrintableCase>& info) { return info.param.name; });

} // namespace
} // namespace mog
