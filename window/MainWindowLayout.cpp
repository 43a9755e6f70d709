/*
 * Holds the main window's design as one constant table and turns it into pixel geometry.
 * placements() hands out the rows in twips, designedRect() looks a row up by name and converts it
 * through the two pixels() overloads, and clientSize() puts the window's own size through the same
 * division. Nothing here changes at run time, so the calls may come in any order. A row's position
 * counts from its parent, so lblTense(0), at left 615 in a strip that starts at 150, lines up with
 * lstTense(0) at 765.
 */
#include "MainWindowLayout.h"

#include <array>

namespace mrk {

namespace {

// clang-format off
constexpr std::array<ControlPlacement, 48> Placements{{
    // name               strip  left   top  width height tab
    // The input row.
    {u"lblTense(14)",       -1,   150,  240,  1200,  195,   0},
    {u"txtIn",              -1,  1425,  195,  3435,  285,   1},
    {u"cmdConjugate",       -1,  5010,  150,  1215,  375,   2},
    // Row 0: strip, captions, pronouns, tense lists.
    {u"picContainer(0)",    -1,   150,  720, 10215,  285,   3},
    {u"lblTense(0)",         0,   615,   30,   990,  195,   4},
    {u"lblTense(1)",         0,  3015,   30,  1275,  195,   5},
    {u"lblTense(2)",         0,  5415,   30,  1215,  195,   6},
    {u"lblTense(3)",         0,  7815,   30,  2115,  195,   7},
    {u"lstSubject(0)",      -1,   150, 1005,   615, 1200,   8},
    {u"lstTense(0)",        -1,   765, 1005,  2400, 1200,   9},
    {u"lstTense(1)",        -1,  3165, 1005,  2400, 1200,  10},
    {u"lstTense(2)",        -1,  5565, 1005,  2400, 1200,  11},
    {u"lstTense(3)",        -1,  7965, 1005,  2400, 1200,  12},
    // Row 1.
    {u"picContainer(1)",    -1,   150, 2205, 10215,  285,  13},
    {u"lblTense(4)",         1,   615,   30,   870,  195,  14},
    {u"lblTense(5)",         1,  3015,   30,  1710,  195,  15},
    {u"lblTense(6)",         1,  5415,   30,  1425,  195,  16},
    {u"lblTense(7)",         1,  7815,   30,  1425,  195,  17},
    {u"lstSubject(1)",      -1,   150, 2490,   615, 1200,  18},
    {u"lstTense(4)",        -1,   765, 2490,  2400, 1200,  19},
    {u"lstTense(5)",        -1,  3165, 2490,  2400, 1200,  20},
    {u"lstTense(6)",        -1,  5565, 2490,  2400, 1200,  21},
    {u"lstTense(7)",        -1,  7965, 2490,  2400, 1200,  22},
    // Row 2.
    {u"picContainer(2)",    -1,   150, 3900, 10215,  285,  23},
    {u"lblTense(8)",         2,   615,   30,  1290,  195,  24},
    {u"lblTense(9)",         2,  3015,   30,  1710,  195,  25},
    {u"lblTense(10)",        2,  5415,   30,  1710,  195,  26},
    {u"lblTense(11)",        2,  7815,   30,  1275,  195,  27},
    {u"lstSubject(2)",      -1,   150, 4185,   615, 1200,  28},
    {u"lstTense(8)",        -1,   765, 4185,  2400, 1200,  29},
    {u"lstTense(9)",        -1,  3165, 4185,  2400, 1200,  30},
    {u"lstTense(10)",       -1,  5565, 4185,  2400, 1200,  31},
    {u"lstTense(11)",       -1,  7965, 4185,  2400, 1200,  32},
    // Row 3: only two tenses, and the strip only as wide as their lists.
    {u"picContainer(3)",    -1,   150, 5565,  5415,  285,  33},
    {u"lblTense(12)",        3,   615,   30,  1170,  195,  34},
    {u"lblTense(13)",        3,  3015,   30,  1605,  195,  35},
    {u"cmdSave",            -1,  8850, 5565,  1515,  375,  36},
    {u"lstSubject(3)",      -1,   150, 5850,   615, 1200,  37},
    {u"lstTense(12)",       -1,   765, 5850,  2400, 1200,  38},
    {u"cmdReload",          -1,  8850, 5970,  1515,  375,  39},
    // The footer, left to right.
    {u"lblTense(15)",       -1,   150, 7275,  1410,  195,  40},
    {u"lblNote(0)",         -1,  1560, 7275,   930,  195,  41},
    {u"lblTense(16)",       -1,  2490, 7275,   150,  195,  42},
    {u"lblNote(1)",         -1,  2640, 7275,   315,  195,  43},
    {u"lblTense(17)",       -1,  2955, 7275,   150,  195,  44},
    {u"lblNote(2)",         -1,  3105, 7275,  1350,  195,  45},
    {u"lstTense(13)",       -1,  3165, 5850,  2400, 1200,  46},
    {u"lblStatus",          -1,  5625, 6855,   600,  195,  47},
}};
// clang-format on

} // namespace

// The span only points into the constant table, which lives as long as the program, so a caller
// may keep it.
std::span<const ControlPlacement> MainWindowLayout::placements()
{
    return Placements;
}

// Integer division drops a remainder. The table holds only multiples of 15, so nothing is lost:
// 2400 gives 160, but 2410 would give 160 too.
int MainWindowLayout::pixels(int twips)
{
    return twips / TwipsPerPixel;
}

// Position and size are converted separately, so neighbours meet only while the values are
// multiples of 15: lstTense(0) ends at 51 + 160 = 211, where lstTense(1) starts (3165 / 15).
QRect MainWindowLayout::pixels(const ControlPlacement &p)
{
    return QRect(pixels(p.left), pixels(p.top), pixels(p.width), pixels(p.height));
}

// The name must match exactly, index included. The rectangle is relative to the control's parent:
// lblTense(0) gives 41, 2, 66 by 13 inside picContainer(0), which itself stands at 10, 48.
QRect MainWindowLayout::designedRect(QStringView name)
{
    for (const ControlPlacement &p : placements()) {
        if (name == p.name)
            return pixels(p);
    }
    // Each row of the table has a positive size, so isEmpty() on the result tells an unknown name
    // from a control. cmdForms ends here too, as it is not in the table.
    return QRect();
}

// 10530 by 7620 twips gives 702 by 508 pixels.
QSize MainWindowLayout::clientSize()
{
    return QSize(pixels(ClientWidthTwips), pixels(ClientHeightTwips));
}

} // namespace mrk
