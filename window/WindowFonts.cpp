#include "WindowFonts.h"

#include <QFontDatabase>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

QString findFamily()
{
    const QString tahoma = u"Tahoma"_s;
    if (QFontDatabase::families().contains(tahoma, Qt::CaseInsensitive))
        return tahoma;

    bool registered = false;
    for (const QString &file : {u"wine/fonts/tahoma.ttf"_s, u"wine/fonts/tahomabd.ttf"_s}) {
        const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, file);
        if (!path.isEmpty() && QFontDatabase::addApplicationFont(path) != -1)
            registered = true;
    }
    if (registered && QFontDatabase::families().contains(tahoma, Qt::CaseInsensitive))
        return tahoma;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace

QString WindowFonts::family()
{
    static const QString found = findFamily();
    return found;
}

QFont WindowFonts::regular()
{
    QFont font(family());
    font.setPointSizeF(PointSize);
    return font;
}

QFont WindowFonts::bold()
{
    QFont font = regular();
    font.setBold(true);
    return font;
}

QFont WindowFonts::underlined()
{
    QFont font = regular();
    font.setUnderline(true);
    return font;
}

} // namespace mrk
