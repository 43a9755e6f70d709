// Where the window opens: centred on the available screen, its top-left corner never off
// it. Run once at the screen's own scale and once with QT_SCALE_FACTOR=2, where the window
// is larger than the offscreen screen.
#include "WindowFixture.h"

#include "WindowPlacement.h"

#include <QScreen>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

class WindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void startPosition_data();
    void startPosition();
    void realWindowOpensOnTheScreen();
};

void WindowPlacementTest::startPosition_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("position");

    QTest::newRow("fits: centred")
        << QRect(0, 0, 1280, 1024) << QSize(710, 540) << QPoint(285, 242);
    QTest::newRow("panel at the top")
        << QRect(0, 32, 1280, 992) << QSize(710, 540) << QPoint(285, 258);
    QTest::newRow("second screen on the right")
        << QRect(1280, 0, 1920, 1080) << QSize(710, 540) << QPoint(1885, 270);
    // QT_SCALE_FACTOR=2 on 1280x1024: 640x512 for a window of 702x508 and its frame.
    QTest::newRow("wider than the screen")
        << QRect(0, 0, 640, 512) << QSize(710, 508) << QPoint(0, 2);
    QTest::newRow("larger both ways") << QRect(0, 0, 640, 480) << QSize(710, 540) << QPoint(0, 0);
    QTest::newRow("larger, panel on the left")
        << QRect(48, 0, 592, 480) << QSize(710, 540) << QPoint(48, 0);
}

void WindowPlacementTest::startPosition()
{
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QFETCH(QPoint, position);
    QCOMPARE(WindowPlacement::startPosition(available, frame), position);
}

void WindowPlacementTest::realWindowOpensOnTheScreen()
{
    WindowFixture f;
    QVERIFY(f.start());
    const QRect available = f.window().screen()->availableGeometry();
    const QRect frame = f.window().frameGeometry();
    qInfo("scale %s: available %dx%d at %d,%d; frame %dx%d at %d,%d",
          qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toUtf8().constData(), available.width(),
          available.height(), available.x(), available.y(), frame.width(), frame.height(),
          frame.x(), frame.y());
    QVERIFY(available.contains(frame.topLeft()));
    // Placed before it is shown, when the frame's margins are not known yet: centred by
    // the window's own size.
    QCOMPARE(frame.topLeft(), WindowPlacement::startPosition(available, f.window().size()));
}

} // namespace mrk

QTEST_MAIN(mrk::WindowPlacementTest)
#include "WindowPlacementTest.moc"
