// The 5 x 7 bitmap font: one row of 128 cells, the cell of code c at x = 5c.
// Printable ASCII lives in cells 33..126 (32 stays blank); cells 23..31 hold
// the nine fade patterns that every change of screen wipes with.
#include "art.hpp"
#include "grid.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace mog::art {

namespace {

constexpr int glyphWidth = 5;
constexpr int glyphHeight = 7;
constexpr int cellCount = 128;

// One glyph per line: the character, then its seven rows of five pixels
// ('#' = ink). Lower case sits on rows 2..6; g, p, q and y squeeze their
// bodies into rows 2..4 so that their tails fit in the cell.
const char* const glyphs = R"(
! ..#.. ..#.. ..#.. ..#.. ..#.. ..... ..#..
" .#.#. .#.#. ..... ..... ..... ..... .....
# .#.#. .#.#. ##### .#.#. ##### .#.#. .#.#.
$ ..#.. .#### #.#.. .###. ..#.# ####. ..#..
% ##..# ##..# ...#. ..#.. .#... #..## #..##
& .##.. #..#. #.#.. .#... #.#.# #..#. .##.#
' ..#.. ..#.. ..... ..... ..... ..... .....
( ...#. ..#.. .#... .#... .#... ..#.. ...#.
) .#... ..#.. ...#. ...#. ...#. ..#.. .#...
* ..... ..#.. #.#.# .###. #.#.# ..#.. .....
+ ..... ..#.. ..#.. ##### ..#.. ..#.. .....
, ..... ..... ..... ..... .##.. ..#.. .#...
- ..... ..... ..... ##### ..... ..... .....
. ..... ..... ..... ..... ..... .##.. .##..
/ ....# ....# ...#. ..#.. .#... #.... #....
0 .###. #...# #..## #.#.# ##..# #...# .###.
1 ..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###.
2 .###. #...# ....# ...#. ..#.. .#... #####
3 ##### ...#. ..#.. ...#. ....# #...# .###.
4 ...#. ..##. .#.#. #..#. ##### ...#. ...#.
5 ##### #.... ####. ....# ....# #...# .###.
6 ..##. .#... #.... ####. #...# #...# .###.
7 ##### ....# ...#. ..#.. .#... .#... .#...
8 .###. #...# #...# .###. #...# #...# .###.
9 .###. #...# #...# .#### ....# ...#. .##..
: ..... .##.. .##.. ..... .##.. .##.. .....
; ..... .##.. .##.. ..... .##.. ..#.. .#...
< ...#. ..#.. .#... #.... .#... ..#.. ...#.
= ..... ..... ##### ..... ##### ..... .....
> .#... ..#.. ...#. ....# ...#. ..#.. .#...
? .###. #...# ....# ...#. ..#.. ..... ..#..
@ .###. #...# ....# .##.# #.#.# #.#.# .###.
A .###. #...# #...# ##### #...# #...# #...#
B ####. #...# #...# ####. #...# #...# ####.
C .###. #...# #.... #.... #.... #...# .###.
D ###.. #..#. #...# #...# #...# #..#. ###..
E ##### #.... #.... ####. #.... #.... #####
F ##### #.... #.... ####. #.... #.... #....
G .###. #...# #.... #.### #...# #...# .####
H #...# #...# #...# ##### #...# #...# #...#
I .###. ..#.. ..#.. ..#.. ..#.. ..#.. .###.
J ..### ...#. ...#. ...#. ...#. #..#. .##..
K #...# #..#. #.#.. ##... #.#.. #..#. #...#
L #.... #.... #.... #.... #.... #.... #####
M #...# ##.## #.#.# #.#.# #...# #...# #...#
N #...# #...# ##..# #.#.# #..## #...# #...#
O .###. #...# #...# #...# #...# #...# .###.
P ####. #...# #...# ####. #.... #.... #....
Q .###. #...# #...# #...# #.#.# #..#. .##.#
R ####. #...# #...# ####. #.#.. #..#. #...#
S .#### #.... #.... .###. ....# ....# ####.
T ##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#..
U #...# #...# #...# #...# #...# #...# .###.
V #...# #...# #...# #...# #...# .#.#. ..#..
W #...# #...# #...# #.#.# #.#.# #.#.# .#.#.
X #...# #...# .#.#. ..#.. .#.#. #...# #...#
Y #...# #...# .#.#. ..#.. ..#.. ..#.. ..#..
Z ##### ....# ...#. ..#.. .#... #.... #####
[ .###. .#... .#... .#... .#... .#... .###.
\ #.... #.... .#... ..#.. ...#. ....# ....#
] .###. ...#. ...#. ...#. ...#. ...#. .###.
^ ..#.. .#.#. #...# ..... ..... ..... .....
_ ..... ..... ..... ..... ..... ..... #####
` .#... ..#.. ..... ..... ..... ..... .....
a ..... ..... .###. ....# .#### #...# .####
b #.... #.... #.##. ##..# #...# #...# ####.
c ..... ..... .###. #.... #.... #...# .###.
d ....# ....# .##.# #..## #...# #...# .####
e ..... ..... .###. #...# ##### #.... .###.
f ..##. .#..# .#... ###.. .#... .#... .#...
g ..... ..... .#### #...# .#### ....# .###.
h #.... #.... #.##. ##..# #...# #...# #...#
i ..#.. ..... .##.. ..#.. ..#.. ..#.. .###.
j ...#. ..... ..##. ...#. ...#. #..#. .##..
k #.... #.... #..#. #.#.. ##... #.#.. #..#.
l .##.. ..#.. ..#.. ..#.. ..#.. ..#.. .###.
m ..... ..... ##.#. #.#.# #.#.# #...# #...#
n ..... ..... #.##. ##..# #...# #...# #...#
o ..... ..... .###. #...# #...# #...# .###.
p ..... ..... ####. #...# ####. #.... #....
q ..... ..... .#### #...# .#### ....# ....#
r ..... ..... #.##. ##..# #.... #.... #....
s ..... ..... .###. #.... .###. ....# ####.
t .#... .#... ###.. .#... .#... .#... ..##.
u ..... ..... #...# #...# #...# #..## .##.#
v ..... ..... #...# #...# #...# .#.#. ..#..
w ..... ..... #...# #...# #.#.# #.#.# .#.#.
x ..... ..... #...# .#.#. ..#.. .#.#. #...#
y ..... ..... #...# #...# .#### ....# .###.
z ..... ..... ##### ...#. ..#.. .#... #####
{ ...## ..#.. ..#.. .#... ..#.. ..#.. ...##
| ..#.. ..#.. ..#.. ..#.. ..#.. ..#.. ..#..
} ##... ..#.. ..#.. ...#. ..#.. ..#.. ##...
~ ..... ..... .#... #.#.# ...#. ..... .....
)";

[[noreturn]] void badGlyph(const std::string& line)
{
    std::fprintf(stderr, "artgen: bad glyph line: %s\n", line.c_str());
    std::exit(1);
}

void drawGlyphLine(sf::Image& font, const std::string& line)
{
    const unsigned char code = static_cast<unsigned char>(line[0]);
    std::istringstream rows(line.substr(1));
    std::string row;
    int y = 0;
    while (rows >> row) {
        if (row.size() != glyphWidth || y >= glyphHeight)
            badGlyph(line);
        for (int x = 0; x < glyphWidth; ++x)
            if (row[static_cast<std::size_t>(x)] == '#')
                font.setPixel(static_cast<unsigned>(code * glyphWidth + x), static_cast<unsigned>(y), sf::Color::White);
        ++y;
    }
    if (y != glyphHeight)
        badGlyph(line);
}

void drawGlyphs(sf::Image& font)
{
    std::istringstream lines(glyphs);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty())
            drawGlyphLine(font, line);
}

// Squared distance between two pixels of a cell, measured around the cell's
// edges: the fade tiles the canvas with the cell, so a pixel on the right
// edge sits next to one on the left edge of the neighbouring cell.
int wrappedDistance(int ax, int ay, int bx, int by)
{
    const int dx = std::min(std::abs(ax - bx), glyphWidth - std::abs(ax - bx));
    const int dy = std::min(std::abs(ay - by), glyphHeight - std::abs(ay - by));
    return dx * dx + dy * dy;
}

// Orders the 35 pixels of a cell so that every prefix is spread as evenly as
// possible (each next pixel is the one farthest from all chosen so far; ties
// go to the first in reading order). Taking the first n pixels for each fade
// level gives an ordered dither: every level covers the pixels of the lighter one.
std::vector<int> ditherOrder()
{
    std::vector<int> order{0};
    std::vector<bool> taken(glyphWidth * glyphHeight, false);
    taken[0] = true;
    while (order.size() < taken.size()) {
        int best = -1, bestDistance = -1;
        for (int p = 0; p < glyphWidth * glyphHeight; ++p) {
            if (taken[static_cast<std::size_t>(p)])
                continue;
            int nearest = 1 << 30;
            for (int q : order)
                nearest =
                    std::min(nearest, wrappedDistance(p % glyphWidth, p / glyphWidth, q % glyphWidth, q / glyphWidth));
            if (nearest > bestDistance) {
                bestDistance = nearest;
                best = p;
            }
        }
        taken[static_cast<std::size_t>(best)] = true;
        order.push_back(best);
    }
    return order;
}

// Cells 31 (lightest) down to 23 (every pixel): level n = 32 - code covers
// about n ninths of the cell.
void drawFades(sf::Image& font)
{
    const std::vector<int> order = ditherOrder();
    const int pixels = glyphWidth * glyphHeight;
    for (int level = 1; level <= 9; ++level) {
        const int code = 32 - level;
        const int covered = (pixels * level + 8) / 9; // rounded up: 4, 8, ..., 35
        for (int i = 0; i < covered; ++i) {
            const int p = order[static_cast<std::size_t>(i)];
            font.setPixel(static_cast<unsigned>(code * glyphWidth + p % glyphWidth),
                          static_cast<unsigned>(p / glyphWidth),
                          sf::Color::White);
        }
    }
}

} // namespace

sf::Image makeFont()
{
    sf::Image font = blankImage(glyphWidth * cellCount, glyphHeight);
    drawGlyphs(font);
    drawFades(font);
    return font;
}

} // namespace mog::art
