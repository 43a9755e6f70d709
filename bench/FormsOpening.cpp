// More Forms to the Forms window's first paint, and the yardstick for it: a plain
// QTableView of the same 90 cells (the same model, Qt's own delegate, a window of the same
// size). Both start from a shown and painted main window, so that what the first window
// of any program pays (the font database, the connection to the display) is left out.
// Under callgrind with --toggle-collect='*openAndPaint*' only the opening is counted.
//
//     forms_opening [--plain] [--long N]
//
// --long N: kardan's spelling N characters long, as in a spelling.txt with a long field.
#include "FormsTableModel.h"
#include "FormsWindow.h"
#include "MoreForms.h"
#include "RecordingMessageBoxes.h"
#include "SpellingTable.h"
#include "VerbList.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the event loop until the window has painted once, with the paint sent to the
// display.
class PaintWait : public QObject
{
public:
    explicit PaintWait(QWidget *window)
    {
        window->installEventFilter(this);
    }
    void wait()
    {
        if (!m_painted)
            m_loop.exec();
        QGuiApplication::sync();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QMetaObject::invokeMethod(&m_loop, &QEventLoop::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop m_loop;
    bool m_painted = false;
};

// The measured part: noinline, so that callgrind finds it by its name.
[[gnu::noinline]] QSize openAndPaint(mrk::MoreForms *moreForms, QWidget *plain)
{
    QWidget *window = plain;
    if (moreForms) {
        moreForms->open();
        window = moreForms->window();
    } else {
        plain->show();
    }
    PaintWait(window).wait();
    return window->size();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The test mode's own settings, never the user's; emptied, so that the window opens at
    // its fitted size as it does the first time.
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
    bool plain = false;
    int longSpelling = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--plain") == 0)
            plain = true;
        else if (std::strcmp(argv[i], "--long") == 0 && i + 1 < argc)
            longSpelling = std::atoi(argv[++i]);
    }

    // The main window stands in: a window of its size with a line of text, so that the font
    // database is loaded before the measuring starts, as it is in the program.
    QWidget owner;
    owner.setFixedSize(702, 508);
    new QLabel(u"Verb in infinitive:"_s, &owner);
    owner.show();
    PaintWait(&owner).wait();

    const mrk::VerbList list = mrk::readVerbList("kardan,kon\r\n");
    QByteArray spellingFile = "verb\tkardan\t";
    // A spelling of the infinitive, its past stem ending in "د" and the infinitive in "ن".
    spellingFile += longSpelling > 2
                        ? QByteArray((longSpelling - 2) / 2, ' ').replace(" ", "کر") + "دن"
                        : QByteArray("کردن");
    spellingFile += "\tکن\n";
    const mrk::SpellingTable spellings = mrk::readSpellingTable(spellingFile);

    mrk::RecordingMessageBoxes boxes;
    mrk::MoreForms moreForms(boxes, &owner);
    moreForms.conjugated(u"kardan"_s, list, spellings);
    QSize size;
    if (plain) {
        // The same model and window size as the Forms window, with Qt's own delegate.
        auto *window = new QWidget(&owner, Qt::Window);
        auto *model = new mrk::FormsTableModel(window);
        moreForms.open(); // only for its forms and its size, then gone
        model->setForms(moreForms.window()->forms());
        window->resize(moreForms.window()->size());
        moreForms.window()->close();
        auto *table = new QTableView(window);
        table->setModel(model);
        (new QVBoxLayout(window))->addWidget(table);
        size = openAndPaint(nullptr, window);
    } else {
        size = openAndPaint(&moreForms, nullptr);
    }
    // The window's size and its longest form, to see that the long spelling was used.
    qsizetype longest = 0;
    const mrk::FormTable &forms = moreForms.window()->forms();
    for (int row = 0; row < mrk::FormKey::RowCount; ++row) {
        for (int person = 0; person < mrk::PersonCount; ++person)
            longest = std::max(
                longest,
                forms.cell(mrk::FormKey(row, person, {mrk::Polarity::Affirmative})).persian.size());
    }
    std::printf("%dx%d, longest form %lld letters\n", size.width(), size.height(),
                static_cast<long long>(longest));
    return 0;
}
