#pragma once

#include <QRect>
#include <QStringView>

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
    int tab; // the control's place in the tab order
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

    // The More Forms button, which came after the design: in the free space of the fourth
    // row, right of the Future Subjunctive list and left of Save Conjugation, level with
    // it and as large, clear of the status line. It is not in placements(), whose tab
    // numbers are the design's; the window puts it in the tab order after cmdReload.
    static constexpr ControlPlacement FormsButton{u"cmdForms", -1, 7215, 5565, 1515, 375, -1};

    static int pixels(int twips);
    static QRect pixels(const ControlPlacement &placement);
    // Where the named control of the table stands, in pixels; an empty rectangle for a
    // name the table does not have.
    static QRect designedRect(QStringView name);
    static QSize clientSize();
};

} // namespace mrk
