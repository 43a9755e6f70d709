#include "WindowFonts.h"

#include "FaceSizeSearch.h"
#include "MainWindowLayout.h"
#include "TenseCatalogue.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The sizes a stand-in face is tried at, largest first.
constexpr double FallbackSizes[] = {WindowFonts::PointSize, 8.0, 7.5, 7.0};

// A face that may stand in, and the size to try it at first where its widths are known.
struct StandIn
{
    QString family;
    std::optional<double> start;
};

// Sans faces that come with most Linux desktops: Liberation Sans (fonts-liberation2),
// metric-compatible with Arial, and DejaVu Sans (fonts-dejavu-core), built on Bitstream
// Vera with Verdana's proportions. Liberation Sans stands in best for the regular face.
// Tahoma is a narrow Verdana: DejaVu Sans Bold at 7.5 pt keeps the bold captions' widths.
const std::array<StandIn, 2> &regularStandIns()
{
    static const std::array<StandIn, 2> faces{
        {{u"Liberation Sans"_s, std::nullopt}, {u"DejaVu Sans"_s, std::nullopt}}};
    return faces;
}

const std::array<StandIn, 2> &boldStandIns()
{
    static const std::array<StandIn, 2> faces{
        {{u"DejaVu Sans"_s, 7.5}, {u"Liberation Sans"_s, std::nullopt}}};
    return faces;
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

using Verdict = FaceSizeSearch::Verdict;

// The prompt "Verb in infinitive:" must end before the input box, in its designed width,
// and one line must fit the labels' designed height. Any size small enough will do, so the
// largest is wanted and no size is predicted.
FaceSizeSearch::Measurement measureThePrompt(const QFont &font)
{
    const QFontMetrics metrics(font);
    const bool fits = metrics.horizontalAdvance(u"Verb in infinitive:"_s)
                          <= MainWindowLayout::designedRect(u"lblTense(14)").width()
                      && metrics.height()
                             <= MainWindowLayout::designedRect(u"lblTense(14)").height();
    return {fits ? Verdict::Fits : Verdict::TooWide, std::nullopt};
}

// Every tense caption within 3 % (and at least 2 pixels) of its designed width, and one
// line within the captions' height.
FaceSizeSearch::Measurement measureTheCaptions(const QFont &font)
{
    const QFontMetrics metrics(font);
    bool tooWide = metrics.height() > MainWindowLayout::designedRect(u"lblTense(0)").height();
    bool tooNarrow = false;
    int designedTotal = 0;
    int measuredTotal = 0;
    for (const Tense &tense : TenseCatalogue::tenses()) {
        const int designed =
            MainWindowLayout::designedRect(u"lblTense(%1)"_s.arg(tense.index)).width();
        const int width = metrics.horizontalAdvance(tense.caption);
        const int slack = std::max(2, designed * 3 / 100);
        tooWide = tooWide || width > designed + slack;
        tooNarrow = tooNarrow || width < designed - slack;
        designedTotal += designed;
        measuredTotal += width;
    }
    // One caption too narrow rules out every smaller size, even where another is too wide.
    const Verdict verdict = tooNarrow ? Verdict::TooNarrow
                            : tooWide ? Verdict::TooWide
                                      : Verdict::Fits;
    std::optional<double> predicted;
    if (measuredTotal > 0)
        predicted = font.pointSizeF() * designedTotal / measuredTotal;
    return {verdict, predicted};
}

// The first installed face, in the order given, with a size that fits.
std::optional<QFont> firstThatFits(const std::array<StandIn, 2> &faces, bool bold,
                                   FaceSizeSearch::Measurement (*measure)(const QFont &))
{
    for (const StandIn &face : faces) {
        if (!isInstalled(face.family))
            continue;
        const std::optional<double> points = FaceSizeSearch::find(
            FallbackSizes, [&](double size) { return measure(sized(face.family, size, bold)); },
            face.start);
        if (points)
            return sized(face.family, *points, bold);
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
    else if (std::optional<QFont> standIn = firstThatFits(regularStandIns(), false,
                                                          measureThePrompt))
        regular = *standIn;
    else
        regular = sized(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), PointSize);

    // Without a bold face of the right widths, Qt emboldens the regular face's outlines.
    QFont bold = firstThatFits(boldStandIns(), true, measureTheCaptions).value_or(regular);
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
