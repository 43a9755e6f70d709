// The icon the program shows is the shipped PNGs' pixels, size by size, though it is made
// without reading them.
#include "ApplicationIcon.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

class ApplicationIconTest : public QObject
{
    Q_OBJECT

private slots:
    void eachSizeIsItsPng_data();
    void eachSizeIsItsPng();
};

void ApplicationIconTest::eachSizeIsItsPng_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("48") << 48;
}

void ApplicationIconTest::eachSizeIsItsPng()
{
    QFETCH(int, size);
    const QImage png(QStringLiteral(MORVELKA_ICON_DIR) + u"/morvelka-%1.png"_s.arg(size));
    QVERIFY(!png.isNull());
    const QIcon icon = ApplicationIcon::icon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage shown = icon.pixmap(QSize(size, size)).toImage();
    QCOMPARE(shown.size(), QSize(size, size));
    // The same pixels as a pixmap of the PNG, which holds them as the platform does.
    // The same pixels as a pixmap of the PNG, which holds them as the platform does; the
    // colour space a PNG may name is no pixel.
    const QImage expected = QPixmap::fromImage(png).toImage();
    QCOMPARE(shown.format(), expected.format());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            QCOMPARE(shown.pixel(x, y), expected.pixel(x, y));
    }
}

} // namespace mrk

QTEST_MAIN(mrk::ApplicationIconTest)
#include "ApplicationIconTest.moc"
