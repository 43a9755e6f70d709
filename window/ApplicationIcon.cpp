#include "ApplicationIcon.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QIcon ApplicationIcon::icon()
{
    // The PNGs are drawn from icons/morvelka.svg; Qt needs no SVG support to show them.
    QIcon icon;
    icon.addFile(u":/icons/morvelka-16.png"_s, QSize(16, 16));
    icon.addFile(u":/icons/morvelka-48.png"_s, QSize(48, 48));
    return icon;
}

} // namespace mrk
