#include "ApplicationIcon.h"

#include "ApplicationIconPixels.h"

#include <QImage>
#include <QPixmap>

namespace mrk {

QIcon ApplicationIcon::icon()
{
    // The PNGs are drawn from icons/morvelka.svg; their pixels are built into the program
    // (icon_pixels), so that no image reader, and none of the image format plugins it
    // would load, is needed. Made once: the application and the window both ask for it.
    static const QIcon icon = [] {
        QIcon built;
        for (const ApplicationIconPixels::Image &image : ApplicationIconPixels::Images) {
            const QImage pixels(reinterpret_cast<const uchar *>(image.pixels), image.size,
                                image.size, QImage::Format_ARGB32);
            built.addPixmap(QPixmap::fromImage(pixels));
        }
        return built;
    }();
    return icon;
}

} // namespace mrk
