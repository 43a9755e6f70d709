#include "WindowFonts.h"

#include "MainWindowLayout.h"
#include "TenseCatalogue.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The sizes a stand-in face is tried at, largest first.
constexpr double FallbackSizes[] = {WindowFonts::PointSize, 8.0, 7.5, 7.0};

// Sans faces that come with most Linux desktops: Liberation Sans (fonts-liberation2),
// metric-compatible with Arial, and DejaVu Sans (fonts-dejavu-core), Verdana's build.
const QStringList &standInFamilies()
{
    static const QStringList families{u"Liberation Sans"_s, u"DejaVu Sans"_s};
    return families;
}

bool isInstalled(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QFont sized(const QString &family, double points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

int designedWidth(QStringView name)
{
    for (const ControlPlacement &p : MainWindowLayout::placements()) {
        if (name == p.name)
            return MainWindowLayout::pixels(p.width);
    }
    return 0;
}

int designedHeight(QStringView name)
{
    for (const ControlPlacement &p : MainWindowLayout::placements()) {
        if (name == p.name)
            return MainWindowLayout::pixels(p.height);
    }
    return 0;
}

// The prompt "Verb in infinitive:" must end before the input box, in its designed width,
// and one line must fit the labels' designed height.
bool fitsThePrompt(const QFont &font)
{
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(u"Verb in infinitive:"_s) <= designedWidth(u"lblTense(14)")
           && metrics.height() <= designedHeight(u"lblTense(14)");
}

// Every tense caption within 3 % (and at least 2 pixels) of its designed width.
bool fitsTheCaptions(const QFont &font)
{
    const QFontMetrics metrics(font);
    for (const Tense &tense : TenseCatalogue::tenses()) {
        const int designed = designedWidth(u"lblTense(%1)"_s.arg(tense.index));
        const int slack = std::max(2, designed * 3 / 100);
        if (std::abs(metrics.horizontalAdvance(tense.caption) - designed) > slack)
            return false;
    }
    return metrics.height() <= designedHeight(u"lblTense(0)");
}

template <typename Fits>
std::optional<QFont> firstThatFits(bool bold, Fits fits)
{
    for (const QString &family : standInFamilies()) {
        if (!isInstalled(family))
            continue;
        for (double points : FallbackSizes) {
            const QFont font = sized(family, points, bold);
            if (fits(font))
                return font;
        }
    }
    return std::nullopt;
}

// True once Wine's regular Tahoma is known to the application.
bool registerWineTahoma()
{
    static const bool registered = [] {
        const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                    u"wine/fonts/tahoma.ttf"_s);
        return !path.isEmpty() && QFontDatabase::addApplicationFont(path) != -1;
    }();
    return registered && isInstalled(u"Tahoma"_s);
}

} // namespace

WindowFonts::WindowFonts(QFont regular, QFont bold)
    : m_regular(std::move(regular))
    , m_bold(std::move(bold))
{}

const WindowFonts &WindowFonts::standard()
{
    static const WindowFonts fonts = choose(true);
    return fonts;
}

WindowFonts WindowFonts::withoutTahoma()
{
    return choose(false);
}

WindowFonts WindowFonts::choose(bool mayUseTahoma)
{
    const QString tahoma = u"Tahoma"_s;
    if (mayUseTahoma && isInstalled(tahoma)) {
        // Installed where fontconfig finds it, with whatever bold face came with it.
        return WindowFonts(sized(tahoma, PointSize), sized(tahoma, PointSize, true));
    }

    QFont regular;
    if (mayUseTahoma && registerWineTahoma())
        regular = sized(tahoma, PointSize);
    else if (std::optional<QFont> standIn = firstThatFits(false, fitsThePrompt))
        regular = *standIn;
    else
        regular = sized(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), PointSize);

    // Without a bold face of the right widths, Qt emboldens the regular face's outlines.
    QFont bold = firstThatFits(true, fitsTheCaptions).value_or(regular);
    bold.setBold(true);
    return WindowFonts(regular, bold);
}

QFont WindowFonts::underlined() const
{
    QFont font = m_regular;
    font.setUnderline(true);
    return font;
}

} // namespace mrk
