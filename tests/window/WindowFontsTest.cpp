// The window's faces: bold that looks bold, captions as wide as designed, and a stand-in
// for Tahoma that keeps the prompt clear of the input box.
#include "WindowFixture.h"

#include "ListBox.h"
#include "MainWindowLayout.h"
#include "TenseCatalogue.h"
#include "WindowFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// How much ink a text leaves per pixel of its width: strokes twice as thick leave about
// twice as much.
double inkPerPixel(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 4, metrics.height() + 4,
                 QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(2, 2 + metrics.ascent(), text);
    painter.end();
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - line[x];
    }
    return ink / 255 / metrics.horizontalAdvance(text);
}

} // namespace

class WindowFontsTest : public QObject
{
    Q_OBJECT

private slots:
    void boldLooksBold_data();
    void boldLooksBold();
    void captionsKeepTheirDesignedWidths();
    void withoutTahomaThePromptEndsBeforeTheInputBox();
    void dialogsKeepTheDesktopsFont();
};

void WindowFontsTest::boldLooksBold_data()
{
    QTest::addColumn<bool>("tahoma");
    QTest::newRow("this system's fonts") << true;
    QTest::newRow("without Tahoma") << false;
}

void WindowFontsTest::boldLooksBold()
{
    QFETCH(bool, tahoma);
    const WindowFonts fonts = tahoma ? WindowFonts::standard() : WindowFonts::withoutTahoma();
    QVERIFY(QFontInfo(fonts.bold()).bold());
    // Wine's Tahoma bold file passes the line above and still draws regular strokes.
    const QString caption = TenseCatalogue::tense(3).caption;
    const double ratio = inkPerPixel(fonts.bold(), caption) / inkPerPixel(fonts.regular(), caption);
    QVERIFY2(ratio > 1.25, qPrintable(u"%1 bold against %2: %3 times the ink"_s
                                          .arg(QFontInfo(fonts.bold()).family(),
                                               QFontInfo(fonts.regular()).family())
                                          .arg(ratio)));
}

void WindowFontsTest::captionsKeepTheirDesignedWidths()
{
    const QFontMetrics metrics(WindowFonts::standard().bold());
    for (const Tense &tense : TenseCatalogue::tenses()) {
        const int designed =
            MainWindowLayout::designedRect(u"lblTense(%1)"_s.arg(tense.index)).width();
        const int width = metrics.horizontalAdvance(tense.caption);
        // Within 5 %, at least 3 pixels: the captions stand where the design has them.
        QVERIFY2(std::abs(width - designed) <= std::max(3, designed / 20),
                 qPrintable(
                     u"%1: %2 pixels, designed %3"_s.arg(tense.caption).arg(width).arg(designed)));
    }
}

void WindowFontsTest::withoutTahomaThePromptEndsBeforeTheInputBox()
{
    WindowFixture f;
    f.fonts = WindowFonts::withoutTahoma();
    QVERIFY(f.start());
    qInfo("stand-in: %s %.2f pt, bold %s %.2f pt",
          qPrintable(QFontInfo(f.fonts.regular()).family()), f.fonts.regular().pointSizeF(),
          qPrintable(QFontInfo(f.fonts.bold()).family()), f.fonts.bold().pointSizeF());

    const QLabel *prompt = f.label(u"lblTense(14)"_s);
    const QFontMetrics metrics(prompt->font());
    const int colonEnd = prompt->x() + metrics.horizontalAdvance(prompt->text());
    QVERIFY2(colonEnd <= f.txtIn()->x(),
             qPrintable(u"the colon ends at %1, the box starts at %2"_s.arg(colonEnd).arg(
                 f.txtIn()->x())));
    QVERIFY(prompt->height() <= MainWindowLayout::pixels(195));

    // The lists still show their six rows whole.
    QVERIFY(f.conjugate(u"dust d12tan"_s));
    for (const QString &name : {u"lstTense(0)"_s, u"lstSubject(0)"_s}) {
        const ListBox *list = f.list(name);
        QVERIFY2(list->contentsRect().contains(list->rowRect(5)), qPrintable(name));
    }
}

// Message boxes, menus and the Forms window are set in the desktop's font; only the main
// window's own controls take the window's faces.
void WindowFontsTest::dialogsKeepTheDesktopsFont()
{
    const QFont desktop = QApplication::font();
    QVERIFY(QFontInfo(desktop).family() != QFontInfo(WindowFonts::standard().regular()).family()
            || desktop.pointSizeF() != WindowFonts::standard().regular().pointSizeF());
    WindowFixture f;
    QVERIFY(f.start());
    QCOMPARE(QApplication::font(), desktop);
    QCOMPARE(f.txtIn()->font(), WindowFonts::standard().regular());

    // A change of desktop theme brings its font to the application, as Qt does for any
    // application that never sets one.
    QApplication::setFont(WindowFonts::standard().bold());
    QEvent themeChange(QEvent::ThemeChange);
    QApplication::sendEvent(&f.window(), &themeChange);
    QCOMPARE(QApplication::font(), QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    QCOMPARE(f.txtIn()->font(), WindowFonts::standard().regular());
    QApplication::setFont(desktop);
}

} // namespace mrk

QTEST_MAIN(mrk::WindowFontsTest)
#include "WindowFontsTest.moc"
