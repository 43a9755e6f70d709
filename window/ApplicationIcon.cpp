#include "ApplicationIcon.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QIcon ApplicationIcon::icon()
{
    // The PNGs are drawn from icons/morvelka.svg; Qt needs no SVG support to show them.
    // Read once: the application and the window both ask for it at start-up.
    static const QIcon icon = [] {
        QIcon built;
        built.addFile(u":/icons/morvelka-16.png"_s, QSize(16, 16));
        built.addFile(u":/icons/morvelka-48.png"_s, QSize(48, 48));
        return built;
    }();
    return icon;
}

} // namespace mrk
