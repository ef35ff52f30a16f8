// The passers-by, the car and the health bar.
#include "art.hpp"
#include "grid.hpp"

#include <map>

namespace mog::art {

namespace {

// Passers-by are 15 x 27, facing right, their middle on column 7. The head and
// body of each kind is its own grid; the legs come from one of two walking
// styles, where 'L' is what covers the legs, 'S' bare skin and 'F' the shoes.
constexpr int cellWidth = 15;
// Every grid row below has to be this wide. The cells stand edge to edge in the sheet with no gap,
// and the longest shoe already reaches column 14, so a wider row would run into the neighbouring
// cell.
constexpr int cellHeight = 27;
// The legs start at this row: 17 rows of head and body plus 10 rows of legs make up the 27 of
// cellHeight. Change one of the three and the others have to follow.
constexpr int upperRows = 17;

// Grid 0 is the open stride, grid 1 the legs closed. None of 'L', 'S' and 'F' is in the palette,
// so each one used here needs an entry in the legColours of every kind that wears this style;
// colourOf would end the program on one left as it is.
const Grid trouserSteps[2] = {
    {
        ".....LLLLLL....",
        ".....LLLLLL....",
        ".....LLL.LLL...",
        "....LLL...LL...",
        "....LL....LLL..",
        "....LL.....LL..",
        "...LL......LL..",
        "...LL......LL..",
        "..FFF......FFF.",
        "..FFFF.....FFFF",
    },
    {
        ".....LLLLLL....",
        ".....LLLLLL....",
        "......LLLL.....",
        "......LLLL.....",
        "......LLL......",
        "......LLL......",
        "......LLL......",
        "......LLL......",
        "......FFF......",
        "......FFFFF....",
    },
};

// The hem is ten columns wide in the stride and eight with the legs closed, so the skirt swings
// with the step.
const Grid skirtSteps[2] = {
    {
        "....LLLLLLLL...",
        "...LLLLLLLLLL..",
        "...LLLLLLLLLL..",
        ".....SS...SS...",
        ".....SS....SS..",
        "....SS.....SS..",
        "....SS......SS.",
        "...SS.......SS.",
        "...FFF......FFF",
        "...F.........F.",
    },
    {
        "....LLLLLLLL...",
        "....LLLLLLLL...",
        "....LLLLLLLL...",
        "......SSS......",
        "......SSS......",
        "......SSS......",
        "......SS.......",
        "......SS.......",
        "......FFF......",
        "......FFFF.....",
    },
};

struct Kind {
    Grid upper;        // rows 0..16
    // Points at a shared array and doesn't own it. The pointer carries no length, so the step used
    // as its index must be 0 or 1.
    const Grid* steps; // two leg grids, rows 17..26
    std::map<char, char> legColours;
};

const Kind greenShirtGuy = {
    {
        "...............",
        "......nnnn.....",
        ".....nnnnnnn...",
        ".....nnOOOOO...",
        ".....nOOOOkO...",
        ".....nOOOOOOO..",
        "......OOOOOO...",
        "......OOOOO....",
        ".......OOO.....",
        ".....ggggggg...",
        "....ggggggggg..",
        "....gggffgggg..",
        "....gggffggg...",
        "....gggffggg...",
        "....gggffggg...",
        "....gggOOggg...",
        ".....ggOOggg...",
    },
    trouserSteps,
    {{'L', 'v'}, {'F', '8'}, {'S', 'O'}},
};

// The last row of the body is already skirt, in the same 'v' that 'L' becomes below. To change the
// skirt's colour, change both, or a stripe shows at the waist.
const Kind tealShirtWoman = {
    {
        "......yyyy.....",
        ".....yYYYYy....",
        "....yYYYYYYy...",
        "....yYYOOOOO...",
        "....yYOOOOkO...",
        "....yYOOOOOOO..",
        "....yYYOOOOO...",
        "....yYYYOOr....",
        "....yYY.OO.....",
        "....yYtttttt...",
        ".....tttttttt..",
        ".....tttTTttt..",
        "......ttTTtt...",
        "......ttTTtt...",
        ".....tttTTttt..",
        ".....tttOOttt..",
        "....vvvvvvvv...",
    },
    skirtSteps,
    {{'L', 'v'}, {'F', 'r'}, {'S', 'O'}},
};

const Kind blackWearDude = {
    {
        "...............",
        "......kkkk.....",
        ".....kk99kkk...",
        ".....kkkOOOO...",
        ".....kOkkkkkk..",
        ".....kOOOOOOO..",
        "......OOOOOO...",
        "......OOOOO....",
        ".......OOO.....",
        ".....k7OyOk7...",
        "....kk7OOOk7k..",
        "....kk7kyk77k..",
        "....kkk77kk7k..",
        "....kkk77kk7k..",
        "....kkk77kkkk..",
        "....kkkOOkkkk..",
        ".....kkOOkkk...",
    },
    trouserSteps,
    {{'L', 'k'}, {'F', 'w'}, {'S', 'O'}},
};

const Kind hotPinkGirl = {
    {
        "......nn.......",
        ".....nnnnm.....",
        "....nnnnnnn....",
        "....nnnOOOOO...",
        "....nnOOOOkO...",
        "....nnOOOOOOO..",
        ".....nOOOOOO...",
        ".....nnOOOm....",
        "......n.OO.....",
        "......mmmmmm...",
        ".....mmmmmmmm..",
        ".....mmmMMmmm..",
        "......mmMMmm...",
        "......mmMMmm...",
        ".....mmmMMmmm..",
        ".....mmmOOmmm..",
        "....mmmmmmmm...",
    },
    skirtSteps,
    {{'L', 'm'}, {'F', 'm'}, {'S', 'O'}},
};

// Hat, collar up, and nothing at all where the face should be.
const Kind noFaceGuy = {
    {
        "......kkkk.....",
        "......kkkk.....",
        "......kkkk.....",
        "....kkkkkkkk...",
        "......9999.....",
        "......99999....",
        "......99999....",
        "......9999.....",
        ".....8899......",
        "....888888.....",
        "....8888888....",
        "....88877888...",
        "....88877888...",
        "....88877888...",
        "....88877888...",
        "....888998888..",
        "....88888888...",
    },
    trouserSteps,
    {{'L', '4'}, {'F', 'k'}, {'S', '9'}},
};

// The order here is the order in the sheet: entry k fills cells 2k and 2k + 1. The count of five
// is repeated in makePeople, in its loop and in the sheet's ten cells.
const Kind* const kinds[5] = {&greenShirtGuy, &tealShirtWoman, &blackWearDude, &hotPinkGirl, &noFaceGuy};

// Works on a copy, because two or more kinds share each pair of leg grids. With the teal shirt's
// colours the row "...FFF......FFF" becomes "...rrr......rrr".
Grid recolour(const Grid& grid, const std::map<char, char>& colours)
{
    Grid out = grid;
    for (std::string& row : out)
        for (char& key : row) {
            const auto it = colours.find(key);
            // A character without an entry stays as it is, which keeps the '.' around the legs
            // transparent.
            if (it != colours.end())
                key = it->second;
        }
    return out;
}

// Legs first, so that a coat or skirt drawn with the body hangs over them.
void drawKind(sf::Image& sheet, const Kind& kind, int left, int step)
{
    drawGrid(sheet, recolour(kind.steps[step], kind.legColours), left, upperRows);
    // The body ends at row 16, right above the legs. A grid with more than 17 rows would reach
    // into them.
    drawGrid(sheet, kind.upper, left, 0);
}

} // namespace

sf::Image makePeople()
{
    sf::Image sheet = blankImage(10 * cellWidth, cellHeight);
    // Both steps of a kind lie side by side: kind 3 at step 1 is cell 7, with its left edge at 7 *
    // 15 = 105.
    for (int k = 0; k < 5; ++k)
        for (int step = 0; step < 2; ++step)
            drawKind(sheet, *kinds[k], (2 * k + step) * cellWidth, step);
    return sheet;
}

// A taxi, facing right, lit head lamp at the front.
sf::Image makeCar()
{
    const Grid body = {
        "................kkkkkk..................",
        "................kYYYYk..................",
        "...........kkkkkkkkkkkkkkkkk............",
        "..........kyyyyyyyyyyyyyyyyyk...........",
        ".........kykCCBBBkyBBBBBBBBBBk..........",
        "........kykCBBBBBkyBBBBBBBBBBBk.........",
        ".......kykCBBBBBBkyBBBBBBBBBBBBk........",
        "..kkkkkyykkkkkkkkkykkkkkkkkkkkkkkkkkk...",
        ".kyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyykk.",
        ".kryyyyyyyyyyyyyyyykykwkwkwkwkyyyyyyyYYk",
        ".kryykkkkkkkyyyyyyykywkwkwkwkkkkkkkkyYwk",
        ".kxxkk.....kkxxxxxxkxxxxxxxkk.....kkxxxk",
        ".kxxk.......kxxxxxxxxxxxxxxk.......kxxk.",
        "..kkk.......kkkkkkkkkkkkkkkk.......kkk..",
    };
    const Grid wheel = {
        "..kkk..",
        ".kk8kk.",
        "kk898kk",
        ".kk8kk.",
        "..kkk..",
    };
    sf::Image image = blankImage(40, 16);
    drawGrid(image, body, 0, 0);
    // The wheels fill the seven-column gaps in the body's lower rows, at columns 5 to 11 and 28 to
    // 34. From row 11 their five rows end on row 15, the last of the image and two below the body.
    drawGrid(image, wheel, 5, 11);
    drawGrid(image, wheel, 28, 11);
    return image;
}

// Three hearts; row n of the bar has the first n of them full.
sf::Image makeLifebar()
{
    const Grid full = {
        ".kkk.kkk.",
        "kRRrkrrrk",
        "kRrrrrrrk",
        "krrrrrrek",
        ".krrrrek.",
        "..krrek..",
        "...kek...",
    };
    // Same black outline as the full heart, so a lost heart changes colour without seeming to
    // move.
    const Grid empty = {
        ".kkk.kkk.",
        "k777k777k",
        "k7dddd77k",
        "k7ddddd7k",
        ".k7ddd7k.",
        "..k7d7k..",
        "...k7k...",
    };
    sf::Image bar = blankImage(32, 32);
    // Four rows for health 0 to 3, each 8 pixels high: a 7-pixel heart and a blank line. At health
    // 2 the row starts at y = 16, with hearts 0 and 1 full at x = 1 and 11 and an empty one at x =
    // 21.
    for (int health = 0; health < 4; ++health)
        for (int heart = 0; heart < 3; ++heart)
            drawGrid(bar, heart < health ? full : empty, 1 + 10 * heart, 8 * health);
    return bar;
}

} // namespace mog::art
