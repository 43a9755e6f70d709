/*
 * Measures WCAG contrast from linearised, weighted colour channels and uses it to choose between
 * blue and the palette's link colour.
 */
#include "LinkColour.h"

#include <algorithm>
#include <cmath>

namespace mrk {

namespace {

double channel(double value)
{
    // Undoes the sRGB curve, because the weights in luminance apply to linear light.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF())
           + 0.0722 * channel(rgb.blueF());
}

} // namespace

double LinkColour::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Larger over smaller, so argument order does not matter; black on white gives 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor LinkColour::forPalette(const QPalette &palette)
{
    const QColor blue(0, 0, 255);
    const QColor background = palette.color(QPalette::Window);
    if (contrast(blue, background) >= Readable)
        return blue;
    const QColor link = palette.color(QPalette::Link);
    // Even the stronger may stay below Readable; a tie keeps blue.
    return contrast(link, background) > contrast(blue, background) ? link : blue;
}

} // namespace mrk
