#include "PersianFont.h"

#include <QFontDatabase>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// In order of preference.
const QStringList &preferredFamilies()
{
    // Noto Sans Arabic is drawn for screens: at the sizes of a table its dots and joins
    // stay clear where the book face Noto Naskh Arabic grows faint.
    static const QStringList families{u"Noto Sans Arabic"_s,  u"Vazirmatn"_s, u"Vazir"_s,
                                      u"Noto Naskh Arabic"_s, u"Nazli"_s,     u"DejaVu Sans"_s};
    return families;
}

constexpr double SizeFactor = 1.2;

} // namespace

QString PersianFont::family()
{
    static const QString found = [] {
        const QStringList installed = QFontDatabase::families(QFontDatabase::Arabic);
        for (const QString &family : preferredFamilies()) {
            if (installed.contains(family, Qt::CaseInsensitive))
                return family;
        }
        return QString();
    }();
    return found;
}

QFont PersianFont::beside(const QFont &latin)
{
    QFont font = latin;
    if (const QString name = family(); !name.isEmpty())
        font.setFamilies({name});
    if (latin.pointSizeF() > 0)
        font.setPointSizeF(latin.pointSizeF() * SizeFactor);
    else
        font.setPixelSize(int(latin.pixelSize() * SizeFactor));
    return font;
}

} // namespace mrk
