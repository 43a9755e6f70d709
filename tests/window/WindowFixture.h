#pragma once

#include "ConjugationGrid.h"
#include "MainWindow.h"
#include "RecordingDesktopShell.h"
#include "RecordingFileDialogs.h"
#include "RecordingMessageBoxes.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QLabel;
class QPushButton;
class QLineEdit;
class QTimer;

namespace mrk {

class ListBox;

// A real window, shown offscreen, on a verb list in a temporary program folder, with
// recording fakes for its message boxes, its save dialog and the desktop shell.
class WindowFixture
{
public:
    // The list every fixture starts with: two verbs with their present stems.
    static QByteArray standardVerbList();

    explicit WindowFixture(const QByteArray &verbList = standardVerbList());
    ~WindowFixture();

    // Constructs, loads and shows the window; false when the load ended the program.
    bool start();

    MainWindow &window()
    {
        return *m_window;
    }
    QString folder() const
    {
        return m_folder.path();
    }
    QString verbListPath() const;
    void writeVerbList(const QByteArray &bytes) const;

    QLineEdit *txtIn() const;
    QPushButton *button(const QString &name) const;
    ListBox *list(const QString &name) const;
    ListBox *tenseList(int index) const;
    QLabel *label(const QString &name) const;
    QTimer *timer1() const;
    QString status() const;

    // Types the text into the input box, key by key, and clicks a button with the mouse.
    void type(const QString &keys) const;
    void click(const QString &buttonName) const;

    // Types the keys into the emptied input box and clicks Conjugate; true when every
    // tense list then holds its six forms.
    bool conjugate(const QString &keys) const;

    // Delivers the status timer's event now, as its countdown ending would; false when no
    // countdown is running, and so no event would ever come.
    bool fireStatusTimer() const;

    // What the fourteen tense lists show, as a grid.
    ConjugationGrid shown() const;

    RecordingMessageBoxes boxes;
    RecordingDesktopShell shell;
    RecordingFileDialogs fileDialogs;            // cancels, unless told an answer
    WindowFonts fonts = WindowFonts::standard(); // the window's fonts, when set before start()
    QList<int> endRequests; // exit statuses the window asked the program to end with

private:
    QTemporaryDir m_folder;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace mrk
