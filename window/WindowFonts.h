#pragma once

#include <QFont>
#include <QString>

namespace mrk {

// The window's faces: "Tahoma" 8.25 pt, regular and underlined, and a bold for the tense
// captions and the pronouns.
//
// Linux rarely has Tahoma in fontconfig's folders; Debian's fonts-wine ships Wine's Tahoma,
// metric-compatible with the Windows one, outside them, and its regular face is registered
// with the application. Its bold file is not: its outlines are of regular weight (the bold
// look lives in embedded bitmaps, which smooth rendering does not use). The bold is a real
// bold sans whose widths were measured to match the captions' designed widths.
// Without Tahoma, a sans stands in at the largest size at which the prompt still fits
// before the input box.
class WindowFonts
{
public:
    static constexpr double PointSize = 8.25;

    // The fonts of this system, chosen on first use.
    static const WindowFonts &standard();

    // The fonts chosen as if no Tahoma were installed, as on a system without fonts-wine.
    static WindowFonts withoutTahoma();

    QFont regular() const
    {
        return m_regular;
    }
    QFont bold() const
    {
        return m_bold;
    }
    QFont underlined() const;

private:
    WindowFonts(QFont regular, QFont bold);
    static WindowFonts choose(bool mayUseTahoma);

    QFont m_regular;
    QFont m_bold;
};

} // namespace mrk
