#pragma once

#include <QRect>

#include <span>

namespace mrk {

// Where one control of the window stands, in twips (1/1440 inch), as designed.
struct ControlPlacement
{
    const char16_t *name; // the control's objectName, with its index for arrays
    int strip;            // -1: on the window; 0 to 3: inside picContainer(strip)
    int left;
    int top;
    int width;
    int height;
    int tab;              // the control's place in the tab order
};

// The window's one table of positions and sizes. Everything is in twips and converted
// at 15 twips a pixel (96 dots per inch).
class MainWindowLayout
{
public:
    static constexpr int TwipsPerPixel = 15;
    static constexpr int ClientWidthTwips = 10530;
    static constexpr int ClientHeightTwips = 7620;

    static std::span<const ControlPlacement> placements();

    static int pixels(int twips);
    static QRect pixels(const ControlPlacement &placement);
    static QSize clientSize();
};

} // namespace mrk
