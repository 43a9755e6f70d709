#pragma once

#include "FormAnalysis.h"
#include "FormTable.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QThreadPool;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTableView;

namespace mrk {

class AudioOutput;
class FileDialogs;
class FormIndex;
class FormsTableModel;
class MessageBoxes;
class ReaderWindow;
class SpeechSynthesizer;

// The learner's table of one verb in a window of its own: every tense and the imperative
// for every person, affirmative or negative, active or passive, in Latin, in Persian or in both, to read, to
// copy into a spreadsheet, to export as CSV or as a web page, and to add to a flashcard
// deck. It does not block the main window; Esc closes it. It remembers its size and place,
// within a run and from one run to the next, is never made too small for its switches, and
// grows to a wider table (the negative, a longer verb) while the screen has room.
class FormsWindow : public QWidget
{
    Q_OBJECT

public:
    // Where the window keeps its size and place in the program's settings.
    static constexpr const char16_t *GeometryKey = u"FormsWindow/geometry";
    static constexpr const char16_t *ExportFolderKey = u"FormsWindow/exportFolder";

    FormsWindow(MessageBoxes &messageBoxes, FileDialogs &fileDialogs, QWidget *parent = nullptr);
    ~FormsWindow() override;

    // Shows the forms of another verb; the switches stay as they are.
    void setForms(FormTable forms);
    // Puts the keyboard in the Find box.
    void focusFind();
    const FormTable &forms() const;

    // Find: the index the Find box (txtFind) searches; Enter lists every analysis of the
    // text in lstFound, or what it may have been meant as, then the verbs an English text
    // is the meaning of ("to open": bâz kardan), and choosing an analysis shows its verb
    // with its cell selected, a meaning its verb. The window's title names the verb shown
    // and its gloss. Without an index the box finds nothing.
    void setFormIndex(FormIndex *index);
    void find(const QString &text);
    // Shows the analysis's verb, its table chosen in the switches and its cell selected.
    void showAnalysis(const FormAnalysis &analysis);
    // Read a Text… (cmdRead): the Read window (frmReader) over the same index, whose
    // verbs, chosen, are shown here. Nothing without an index.
    void openReader();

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

    // Export…: asks where, then writes the whole verb as CSV or HTML, after asking before
    // it replaces a file.
    void exportForms();
    // Export with Audio…: asks for a folder's name, then writes into it the CSV with a
    // column naming each form's sound file, and a WAV file a form.
    void exportWithAudio();
    // Add to a Deck…: asks for a CSV that Export… wrote, then adds the verb's records that
    // it does not hold yet.
    void addToDeck();

protected:
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void restoreGeometryFromSettings();
    void fitToTable();
    QSize fittedSize() const;
    void widenToTable();
    QString exportFolder() const;
    void rememberExportFolder(const QString &file) const;
    void saveGeometryToSettings() const;
    void polarityChosen();
    void voiceChosen();
    void scriptChosen();
    // The passive note under the table: that the passive shown is a guess.
    void showPassiveNote();
    // Why the verb has no passive, as the tooltip of Passive says it.
    static QString passiveReason(const FormTable &forms);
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
    QRadioButton *m_affirmative = nullptr;
    QRadioButton *m_negative = nullptr;
    QRadioButton *m_active = nullptr;
    QRadioButton *m_passive = nullptr;
    QRadioButton *m_latin = nullptr;
    QRadioButton *m_persian = nullptr;
    QRadioButton *m_both = nullptr;
    QRadioButton *m_written = nullptr;
    QRadioButton *m_spoken = nullptr;
    QPushButton *m_exportButton = nullptr;
    QPushButton *m_deckButton = nullptr;
    QPushButton *m_listenButton = nullptr;
    QPushButton *m_audioExportButton = nullptr;
    QPushButton *m_readButton = nullptr;
    ReaderWindow *m_reader = nullptr;
    QAction *m_listenAction = nullptr;
    QCheckBox *m_ipa = nullptr;
    SpeechSynthesizer *m_synthesizer = nullptr;
    AudioOutput *m_audio = nullptr;
    QThreadPool *m_speaking = nullptr; // one sound made at a time, away from the window
    int m_listenNumber = 0;            // the last Listen's: an earlier sound is dropped
    QLabel *m_spellingNote = nullptr;
    QLabel *m_passiveNote = nullptr;
    QLabel *m_differenceNote = nullptr;
    QLabel *m_status = nullptr;
    QLineEdit *m_find = nullptr;
    QListWidget *m_found = nullptr;
    FormIndex *m_index = nullptr;
    QList<FormAnalysis> m_analyses; // by lstFound's rows
    // A line of lstFound that is a suggestion holds its text here.
    static constexpr int SuggestionRole = Qt::UserRole + 1;
    int m_tableWidth = 0;         // the window's width that shows the whole table, at the last look
    bool m_passiveChosen = false; // the user chose Passive, for the verbs that have one
    bool m_placed = false;        // a size and place came from the settings or from the user
};

} // namespace mrk
