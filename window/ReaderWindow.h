#pragma once

#include "FormAnalysis.h"
#include "ReadVerb.h"
#include "ReaderGrammar.h"

#include <QList>
#include <QWidget>

#include <memory>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

namespace mrk {

class FileDialogs;
class FormIndex;
class TextReader;

// Read a Text (frmReader): a learner pastes a Persian text into txtText, or opens a text
// file (cmdOpen), and Read (cmdReadText, Ctrl+Return) shows it in txtReading with every
// verb form the reader finds underlined, right to left. Hovering over a verb shows its
// readings and gloss; clicking it, or Enter on it after Tab has reached it, shows its
// verb in the Forms window with its cell selected (analysisChosen). lstVerbs lists the
// same verbs one a row, each read with its best reading, for the arrow keys and a screen
// reader; Enter or a double click there does the same.
class ReaderWindow : public QWidget
{
    Q_OBJECT

public:
    ReaderWindow(FileDialogs &fileDialogs, FormIndex &index, ReaderGrammar grammar,
                 QWidget *parent = nullptr);
    ~ReaderWindow() override;

    // Reads the text as if pasted and Read pressed.
    void setText(const QString &text);
    void read();
    // Asks for a text file and reads it.
    void openFile();
    // The verbs of the text last read, by line: lstVerbs' rows in order.
    struct Found
    {
        qsizetype line = 0;
        ReadVerb verb;
    };
    const QList<Found> &verbs() const
    {
        return m_verbs;
    }
    // Shows the verb at lstVerbs' row in the Forms window.
    void chooseVerb(int row);

signals:
    // A verb chosen: its best reading's cell, for the Forms window to show.
    void analysisChosen(const mrk::FormAnalysis &analysis);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString tooltipOf(const ReadVerb &verb) const;
    // lstVerbs follows the verb the keyboard reached in txtReading.
    void followReachedVerb();

    FileDialogs &m_fileDialogs;
    std::unique_ptr<TextReader> m_reader;
    QPlainTextEdit *m_text = nullptr;
    QTextBrowser *m_reading = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_readButton = nullptr;
    QList<Found> m_verbs;
};

} // namespace mrk
