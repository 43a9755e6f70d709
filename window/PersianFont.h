#pragma once

#include <QFont>
#include <QString>

namespace mrk {

// The face the Persian forms are drawn in: one made for the Persian alphabet, a size
// larger than the Latin text beside it, since its letters are smaller on the same size.
// Debian's fonts-noto-core ships Noto Sans Arabic; without it, another Persian face.
class PersianFont
{
public:
    // The first installed family of the preferred ones; empty when none is installed and
    // the font system's fallback has to find the letters.
    static QString family();

    // The Persian face for Persian text beside Latin text in the given font.
    static QFont beside(const QFont &latin);
};

} // namespace mrk
