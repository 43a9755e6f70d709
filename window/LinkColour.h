#pragma once

#include <QColor>
#include <QPalette>

namespace mrk {

// The colour of the footer links. Pure blue, as designed, where it is readable: on a light
// window background. On a dark one pure blue falls far below a readable contrast (1.8:1 on
// a dark grey), and the palette's own link colour takes its place.
class LinkColour
{
public:
    static QColor forPalette(const QPalette &palette);

    // The contrast ratio of two colours, from 1 (alike) to 21 (black on white).
    static double contrast(const QColor &a, const QColor &b);

    // Text of at least this contrast is readable (the WCAG level for small text).
    static constexpr double Readable = 4.5;
};

} // namespace mrk
