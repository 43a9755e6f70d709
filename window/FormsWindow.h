#pragma once

#include "FileDialogs.h"
#include "FindReading.h"
#include "FormAnalysis.h"
#include "FormTable.h"
#include "FormsSelection.h"

#include <QPointer>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QThreadPool;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTableView;
class QToolButton;

namespace mrk {

class AudioOutput;
class FileDialogs;
class FormIndex;
class FormsTableModel;
class MessageBoxes;
class PracticeWindow;
class ReaderWindow;
class SpeechSynthesizer;

// The learner's table of one verb in a window of its own: every tense and the imperative
// for every person, affirmative or negative, active or passive, in Latin, in Persian or in both, to read, to
// copy into a spreadsheet, to export as CSV or as a web page, and to add to a flashcard
// deck. It does not block the main window; Esc closes it. Its controls are one bar above
// the table: Find, the switches (each choice a checkable button of its own with its
// mnemonic), Listen, the Export menu and Practice. It remembers its place, within a run
// and from one run to the next, is never made too small for its bar, and takes the size
// of its table each time a verb or a switch changes it, within the screen, smaller as
// well as larger.
class FormsWindow : public QWidget
{
    Q_OBJECT

public:
    // Where the window keeps its place (and the size it last had) in the program's
    // settings.
    static constexpr const char16_t *GeometryKey = u"FormsWindow/geometry";
    static constexpr const char16_t *ExportFolderKey = u"FormsWindow/exportFolder";

    FormsWindow(MessageBoxes &messageBoxes, FileDialogs &fileDialogs, QWidget *parent = nullptr);
    ~FormsWindow() override;

    // Shows the forms of another verb; the switches stay as they are.
    void setForms(FormTable forms);
    // Puts the keyboard in the Find box.
    void focusFind();
    const FormTable &forms() const;

    // Find: the index the Find box (txtFind) searches; Enter lists every reading of the
    // text in lstFound, once each with the registers that share it, or what it may have
    // been meant as, then the verbs an English text is the meaning of ("to open": bâz
    // kardan); choosing a reading shows its verb in its register, voice and polarity with
    // its cell selected, a meaning its verb. The window's title names the verb shown and
    // its gloss. Without an index the box finds nothing.
    void setFormIndex(FormIndex *index);
    void find(const QString &text);
    // Shows the analysis's verb, its table chosen in the switches and its cell selected.
    void showAnalysis(const FormAnalysis &analysis);
    // Read a Text… (cmdRead): the Read window (frmReader) over the same index, whose
    // verbs, chosen, are shown here. Nothing without an index.
    void openReader();

    // The line that says the verb is not in the verb list (lblVerbNote), with a link that
    // shows the verb Find takes it for, when there is one; hidden when empty. The next
    // verb shown takes it away.
    void setVerbNote(const QString &note, const QString &suggestion);

    // A note about the data files the forms come from, on a line of its own under the
    // table (lblDataNote); hidden when empty.
    void setDataNote(const QString &note);

    // The commands of the context menu and their keys: what they put on the clipboard.
    void copySelection();
    void copyRow();
    void copyColumn();
    void copyAll();

    // What says the forms and where they are played. Without both, or when either cannot
    // (no voice data, no audio device), Listen is disabled and its tooltip says why.
    void setSpeech(SpeechSynthesizer *synthesizer, AudioOutput *output);
    // Listen (cmdListen, mnuListen, Ctrl+L): says the current cell. The sound is made away
    // from the window and played when ready; a second Listen stops the first.
    void listen();
    bool canListen() const;

    // Export…: asks which forms (the tenses, polarities, voices and registers) and where,
    // then writes them as CSV or HTML, after asking before it replaces a file; answered
    // no, the question leads back to the file dialog. The question says how many records
    // a deck it would replace holds.
    void exportForms();
    // Export with Audio…: asks which forms and a folder's name, then writes into it the
    // CSV with a column naming each form's sound file, and a WAV file a record.
    void exportWithAudio();
    // Add to a Deck…: asks for a CSV that Morvelka wrote (with or without sounds), then
    // which forms, and adds the records it does not hold yet, in its columns; a deck with
    // sounds gets the new records' sound files beside it.
    void addToDeck();

    // Practice (cmdPractice, Alt+R), the last button of the bar: hidden until what it
    // opens is given here; an empty function hides it again. The program gives it
    // openPractice().
    void setPractice(std::function<void()> open);
    // A drill of the verb shown, in a window of its own ("Morvelka — Practice").
    void openPractice();
    // Read a Text… (cmdRead), beside Practice: hidden until what it opens is given here.
    // The program gives it openReader().
    void setReader(std::function<void()> open);

    // Why a table's Passive switch is off ("dust dâštan is conjugated as dâštan 'to have'
    // is, which has no passive."); empty when the register shown has a passive.
    static QString passiveReason(const FormTable &forms);

protected:
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void restoreGeometryFromSettings();
    QSize fittedSize() const;
    // The name of the file written for a choice of the save dialog.
    using PathOf = std::function<QString(const FileDialogs::Choice &)>;
    std::optional<FileDialogs::Choice> askWhereToWrite(const QString &caption,
                                                       const QString &suggested,
                                                       const QStringList &filters,
                                                       const PathOf &written);
    std::optional<FormsSelection> chooseForms(const QString &caption);
    // What the question before replacing a file says of it when it is a deck.
    static QString deckNote(const QString &path);
    static constexpr qint64 MaxDeckBytes = qint64(64) << 20;
    QString exportFolder() const;
    void rememberExportFolder(const QString &file) const;
    void saveGeometryToSettings() const;
    void polarityChosen();
    void voiceChosen();
    void scriptChosen();
    // The passive note under the table: that the passive shown is a guess.
    void showPassiveNote();
    void showPassiveState();
    void showStatus(const QString &text);
    void fitToContent();
    void showLegend();
    void showFindFont();
    void fitFoundList();
    void speechReady(int number, const QByteArray &samples, int sampleRate);
    void showListenState();
    void registerChosen();
    void showSpellingNote();
    // The line under the table: how the current cell differs from the main window's.
    void showDifferenceNote();
    void keepEverythingWhole();
    void putOnClipboard(const QString &text);
    int currentRow() const;
    void foundChosen(QListWidgetItem *item);
    void chooseTable(const TableKey &table);
    int currentPerson() const;

    MessageBoxes &m_messageBoxes;
    FileDialogs &m_fileDialogs;

    FormsTableModel *m_model = nullptr;
    QTableView *m_table = nullptr;
    QToolButton *m_affirmative = nullptr;
    QToolButton *m_negative = nullptr;
    QToolButton *m_active = nullptr;
    QToolButton *m_passive = nullptr;
    QToolButton *m_latin = nullptr;
    QToolButton *m_persian = nullptr;
    QToolButton *m_both = nullptr;
    QToolButton *m_written = nullptr;
    QToolButton *m_spoken = nullptr;
    QList<QToolButton *> m_options; // every switch's choices, in the bar's order
    QToolButton *m_exportButton = nullptr;
    QAction *m_exportAction = nullptr;
    QAction *m_deckAction = nullptr;
    QAction *m_audioExportAction = nullptr;
    QToolButton *m_listenButton = nullptr;
    QToolButton *m_practiceButton = nullptr;
    std::function<void()> m_practice;
    QPointer<PracticeWindow> m_practiceWindow;
    std::optional<FormsSelection> m_selection; // the forms chosen at the last export
    QToolButton *m_readButton = nullptr;
    std::function<void()> m_readerOpener;
    ReaderWindow *m_reader = nullptr;
    QAction *m_listenAction = nullptr;
    QToolButton *m_ipa = nullptr;
    SpeechSynthesizer *m_synthesizer = nullptr;
    AudioOutput *m_audio = nullptr;
    QThreadPool *m_speaking = nullptr; // one sound made at a time, away from the window
    int m_listenNumber = 0;            // the last Listen's: an earlier sound is dropped
    QLabel *m_spellingNote = nullptr;
    QLabel *m_passiveNote = nullptr;
    QLabel *m_differenceNote = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_legend = nullptr;
    QLabel *m_verbNote = nullptr;
    QLabel *m_empty = nullptr; // before any verb: what to do
    QLineEdit *m_find = nullptr;
    QListWidget *m_found = nullptr;
    FormIndex *m_index = nullptr;
    QList<FindReading> m_readings; // by lstFound's rows
    // A line of lstFound that is a suggestion holds its text here.
    static constexpr int SuggestionRole = Qt::UserRole + 1;
    bool m_passiveChosen = false; // the user chose Passive, for the verbs that have one
    bool m_placed = false;        // a size and place came from the settings or from the user
};

} // namespace mrk
