// The monster: purple, yellow-eyed, all teeth. It is always seen from the
// front, so one set of pictures serves whichever way it walks.
#include "art.hpp"
#include "grid.hpp"
#include "palette.hpp"

namespace mog::art {

namespace {

// ---- Heads ---------------------------------------------------------------
// An open head is three parts stacked: the skull down to the upper teeth, a
// number of mouth rows (more rows = jaws wider), and the lower jaw. Closing
// the jaws step by step is just using fewer mouth rows.

struct Jaws {
    Grid skull;
    std::string mouth;  // one row of open mouth, repeated
    std::string tongue; // replaces the middle mouth row when there are two or more
    Grid chin;
};

const Jaws bigJaws = {
    {
        "........pppppppppppppppp........",
        "......ppPPPPPPPPPPPPPPPPpp......",
        "....ppPPppppppppppppppppPPpp....",
        "...pPPpyyyyypppppppyyyyyppPPp...",
        "..pPppyYYwkkyppppppykkwYYyppPp..",
        "..pPppyYYkkkyppppppykkkYYypppp..",
        "..ppppyyyyyyppppppppyyyyyypppu..",
        "..upppppppppppppppppppppppppuu..",
        ".uppkkkkkkkkkkkkkkkkkkkkkkkkppu.",
        ".upkwwkwwkwwkwwkwwkwwkwwkwwkwpu.",
        ".upkwkeewkeewkeewkeewkeewkewkpu.",
    },
    ".upkeeeeeeeeeeeeeeeeeeeeeeeekpu.",
    ".upkeeeeeeerrRRrrrrreeeeeeeekpu.",
    {
        ".upkkeewkeewkeewkeewkeewkeekkpu.",
        ".uppkwwkwwkwwkwwkwwkwwkwwkwwkpu.",
        "..uppkkkkkkkkkkkkkkkkkkkkkkppu..",
        "..uupppppppppppppppppppppppuuu..",
        "...uuupppppppppppppppppppuuu....",
        ".....uuuuuuuuuuuuuuuuuuuuu......",
    },
};

const Grid bigGrin = {
    "........pppppppppppppppp........",
    "......ppPPPPPPPPPPPPPPPPpp......",
    "....ppPPppppppppppppppppPPpp....",
    "...pPPpyyyyypppppppyyyyyppPPp...",
    "..pPppyYYwkkyppppppykkwYYyppPp..",
    "..pPppyYYkkkyppppppykkkYYypppp..",
    "..ppppyyyyyyppppppppyyyyyypppu..",
    "..upppppppppppppppppppppppppuu..",
    "..uppkkkkkkkkkkkkkkkkkkkkkkppu..",
    "..uupkwkwwkwkwwkwkwwkwkwwkwkpu..",
    "...uupkkkkkkkkkkkkkkkkkkkkkpuu..",
    "....uuupppppppppppppppppppuu....",
    "......uuuuuuuuuuuuuuuuuuuu......",
};

const Jaws smallJaws = {
    {
        "......pppppppppp......",
        "....ppPPPPPPPPPPpp....",
        "...pPPpppppppppppPp...",
        "..pPpyyyppppppyyyppp..",
        "..ppyYkkyppppykkYypp..",
        "..pppyyyppppppyyyppu..",
        ".uppkkkkkkkkkkkkkkppu.",
        ".upkwkwwkwwkwwkwwkwpu.",
    },
    ".upkeeeeeeeeeeeeeekpu.",
    ".upkeeeerrRrrreeeekpu.",
    {
        ".upkwwkwwkwwkwwkwwkpu.",
        ".uppkkkkkkkkkkkkkkppu.",
        "..uupppppppppppppuu...",
        "....uuuuuuuuuuuuuu....",
    },
};

const Grid smallGrin = {
    "......pppppppppp......",
    "....ppPPPPPPPPPPpp....",
    "...pPPpppppppppppPp...",
    "..pPpyyyppppppyyyppp..",
    "..ppyYkkyppppykkYypp..",
    "..pppyyyppppppyyyppu..",
    "..upppppppppppppppuu..",
    "..uppkkkkkkkkkkkkppu..",
    "..uupkwkwkwkwkwkwkpu..",
    "...uupppppppppppppu...",
    ".....uuuuuuuuuuuuu....",
};

Grid openHead(const Jaws& jaws, int mouthRows)
{
    Grid head = jaws.skull;
    for (int i = 0; i < mouthRows; ++i)
        head.push_back(i == mouthRows / 2 && mouthRows >= 2 ? jaws.tongue : jaws.mouth);
    head.insert(head.end(), jaws.chin.begin(), jaws.chin.end());
    return head;
}

// ---- Bodies --------------------------------------------------------------

// The neck that rises out of a hole, scaled belly stripes down the middle.
void drawNeck(sf::Image& img, int left, int width, int top, int bottom)
{
    for (int y = top; y < bottom; ++y) {
        fillRect(img, left, y, width, 1, colourOf('p'));
        plot(img, left, y, colourOf('u'));
        plot(img, left + width - 1, y, colourOf('u'));
        const int belly = (y % 3 == 0) ? 2 : 3;
        fillRect(img, left + belly, y, width - 2 * belly, 1, colourOf(y % 3 == 0 ? 'u' : 'P'));
    }
}

// Claws hooked over the rim of the hole, left and right of the neck.
void drawRimClaws(sf::Image& img, int centre, int reach, int row)
{
    const Grid left = {
        ".uuu",
        "wuuu",
        "w.w.",
    };
    drawGrid(img, left, centre - reach - 4, row);
    drawGridMirrored(img, left, centre + reach, row);
}

void fillEllipse(sf::Image& img, int cx, int cy, int rx, int ry, char key)
{
    for (int y = -ry; y <= ry; ++y)
        for (int x = -rx; x <= rx; ++x)
            if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry)
                plot(img, cx + x, cy + y, colourOf(key));
}

// One bite cell: the neck from the head down to the cell's bottom (the hole),
// then the head with its top at headTop.
void drawBiteCell(sf::Image& img, int left, int cellWidth, int cellHeight, const Grid& head, int headTop, int neckWidth,
                  bool claws)
{
    const int centre = left + cellWidth / 2;
    const int headRows = static_cast<int>(head.size());
    drawNeck(img, centre - neckWidth / 2, neckWidth, headTop + headRows - 2, cellHeight);
    if (claws)
        drawRimClaws(img, centre, neckWidth / 2 + 1, cellHeight - 3);
    drawGrid(img, head, left + (cellWidth - static_cast<int>(head[0].size())) / 2, headTop);
}

} // namespace

// Two walking cells of 15 x 15; the feet swap.
sf::Image makeMonsterWalk()
{
    const Grid body = {
        "...............",
        ".....ppppp.....",
        "...ppPPPPPpp...",
        "..pPPpppppPPp..",
        ".ppyyppppyyppp.",
        ".ppykppppykppu.",
        ".ppppppppppppu.",
        ".pkwkwkwkwkwpu.",
        ".ppkkkkkkkkppu.",
        ".upppppppppppu.",
        "..upppppppppu..",
        "...uppppppuu...",
    };
    const Grid feet[2] = {
        {"...up....up....", "..wuu....uu....", "..........w...."},
        {"....up....pu...", "....uu....uuw..", "....w.........."},
    };
    sf::Image img = blankImage(30, 15);
    for (int f = 0; f < 2; ++f) {
        drawGrid(img, feet[f], 15 * f, 12);
        drawGrid(img, body, 15 * f, 0);
    }
    return img;
}

// Four cells of 32 x 43: peeking, risen, jaws parting, jaws wide.
sf::Image makeMonsterBackBite()
{
    sf::Image img = blankImage(128, 43);
    drawBiteCell(img, 0, 32, 43, bigGrin, 32, 16, false);
    drawBiteCell(img, 32, 32, 43, bigGrin, 20, 16, true);
    drawBiteCell(img, 64, 32, 43, openHead(bigJaws, 2), 7, 16, true);
    drawBiteCell(img, 96, 32, 43, openHead(bigJaws, 6), 0, 16, true);
    return img;
}

// Four cells of 22 x 31, the same rise seen nearer the front.
sf::Image makeMonsterFrontBite()
{
    sf::Image img = blankImage(88, 31);
    drawBiteCell(img, 0, 22, 31, smallGrin, 22, 10, false);
    drawBiteCell(img, 22, 22, 31, smallGrin, 13, 10, true);
    drawBiteCell(img, 44, 22, 31, openHead(smallJaws, 1), 5, 10, true);
    drawBiteCell(img, 66, 22, 31, openHead(smallJaws, 4), 0, 10, true);
    return img;
}

// Eyes glowing in the back gutter's drain slot, claws on its lower lip.
sf::Image makeMonsterBackLurk()
{
    const Grid lurk = {
        "..........................",
        "........yY......Yy........",
        "........uu......uu........",
        "......w.w.w....w.w.w......",
        "......u.u.u....u.u.u......",
    };
    sf::Image img = blankImage(holeWidth, 5);
    drawGrid(img, lurk, 0, 0);
    return img;
}

// The top of the head peeking out of a front pit, hands on the rim.
sf::Image makeMonsterFrontLurk()
{
    const Grid lurk = {
        "..ww..................ww..",
        ".wuuw................wuuw.",
        "..uu..................uu..",
        "........pppppppppp........",
        "......ppPPPPPPPPPPpp......",
        ".....pPPppppppppppPPp.....",
        ".....ppyyyppppppyyypp.....",
        ".....pyYkkyppppykkYyp.....",
        ".....uppyyppppppyyppu.....",
        "......uuuuuuuuuuuuuu......",
    };
    sf::Image img = blankImage(holeWidth, frontHoleHeight);
    drawGrid(img, lurk, 0, 0);
    return img;
}

// The whole monster standing, for the title menu: round body, stubby arms
// and feet, the big grinning head on top.
sf::Image makeMenuMonster()
{
    constexpr int width = 48, height = 44;
    sf::Image img = blankImage(width, height);
    fillEllipse(img, 24, 28, 17, 13, 'u');
    fillEllipse(img, 23, 27, 16, 12, 'p');
    fillEllipse(img, 23, 31, 9, 8, 'P');
    for (int y = 26; y < 39; y += 3)
        fillRect(img, 16, y, 15, 1, colourOf('p'));
    const Grid arm = {
        "....uuu",
        "...uppu",
        "..uppu.",
        ".uppu..",
        ".upu...",
        "uppu...",
        "upu....",
        "wuw....",
        "w.w....",
    };
    drawGrid(img, arm, 3, 19);
    drawGridMirrored(img, arm, width - 10, 19);
    const Grid foot = {
        ".uuuuu.",
        "uppppuu",
        "w.w.w..",
    };
    drawGrid(img, foot, 10, height - 3);
    drawGridMirrored(img, foot, width - 18, height - 3);
    drawGrid(img, bigGrin, 8, 4);
    return img;
}

} // namespace mog::art
