/*
 * Runs a real window for tests on a verb list file in a temporary folder. The constructor writes
 * that file, start() builds, loads and shows the window, and the control helpers find widgets by
 * object name to drive or read them. Those helpers need start() first, since the window pointer is
 * null until then.
 */
#include "WindowFixture.h"

#include "ListBox.h"
#include "PersonTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

// The escapes end where t and r follow, as neither is a hex digit; a letter from a to f there
// would be read into the escape.
QByteArray WindowFixture::standardVerbList()
{
    // Windows-1252: dâštan is d 0xE2 0x9A t a n.
    return QByteArray("raftan,row\r\nd\xe2\x9atan,d\xe2r\r\n");
}

WindowFixture::WindowFixture(const QByteArray &verbList)
{
    writeVerbList(verbList);
}

// Members go in reverse order of declaration, so the window is destroyed before its folder and the
// fakes it was given.
WindowFixture::~WindowFixture() = default;

bool WindowFixture::start()
{
    m_window = std::make_unique<MainWindow>(boxes, shell, verbListPath(), folder(), fonts);
    // Set before load(), so that an exit status requested during loading is already recorded.
    m_window->setEndProgram([this](int status) { endRequests.append(status); });
    m_window->setFileDialogs(fileDialogs);
    if (!m_window->load())
        return false;
    m_window->show();
    m_window->activateWindow();
    return QTest::qWaitForWindowActive(m_window.get());
}

QString WindowFixture::verbListPath() const
{
    return QDir(folder()).filePath(u"verblist.csv"_s);
}

void WindowFixture::writeVerbList(const QByteArray &bytes) const
{
    QFile file(verbListPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("WindowFixture: cannot write the verb list");
}

QLineEdit *WindowFixture::txtIn() const
{
    return m_window->findChild<QLineEdit *>(u"txtIn"_s);
}

QPushButton *WindowFixture::button(const QString &name) const
{
    return m_window->findChild<QPushButton *>(name);
}

ListBox *WindowFixture::list(const QString &name) const
{
    return m_window->findChild<ListBox *>(name);
}

ListBox *WindowFixture::tenseList(int index) const
{
    return list(u"lstTense(%1)"_s.arg(index));
}

QLabel *WindowFixture::label(const QString &name) const
{
    return m_window->findChild<QLabel *>(name);
}

QTimer *WindowFixture::timer1() const
{
    return m_window->findChild<QTimer *>(u"Timer1"_s);
}

QString WindowFixture::status() const
{
    return label(u"lblStatus"_s)->text();
}

void WindowFixture::type(const QString &keys) const
{
    QTest::keyClicks(txtIn(), keys);
}

void WindowFixture::click(const QString &buttonName) const
{
    QTest::mouseClick(button(buttonName), Qt::LeftButton);
}

bool WindowFixture::conjugate(const QString &keys) const
{
    // Typing adds to what the box holds, so the previous text must go first.
    txtIn()->clear();
    type(keys);
    click(u"cmdConjugate"_s);
    for (int column = 0; column < TenseCount; ++column) {
        if (tenseList(column)->rowCount() != PersonCount)
            return false;
    }
    return true;
}

bool WindowFixture::fireStatusTimer() const
{
    QTimer *timer = timer1();
    if (!timer->isActive())
        return false;
    // The event the event loop would send when the interval is up.
    QTimerEvent event(timer->timerId());
    // The event is handled before sendEvent returns, so callers can check the result at once;
    // QTimer ignores events with another timer's id.
    QCoreApplication::sendEvent(timer, &event);
    return true;
}

ConjugationGrid WindowFixture::shown() const
{
    ConjugationGrid grid;
    for (int column = 0; column < TenseCount; ++column) {
        const ListBox *l = tenseList(column);
        for (int row = 0; row < l->rowCount(); ++row)
            grid.append(column, l->rowText(row));
    }
    return grid;
}

} // namespace mrk
