#pragma once

#include "FormTable.h"

#include <QWidget>

class QAction;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace mrk {

class FileDialogs;
class FormsTableModel;
class MessageBoxes;

// The learner's table of one verb in a window of its own: every tense and the imperative
// for every person, affirmative or negative, in Latin, in Persian or in both, to read, to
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
    const FormTable &forms() const;

    // A note about the data files the forms come from, on a line of its own under the
    // table (lblDataNote); hidden when empty.
    void setDataNote(const QString &note);

    // The commands of the context menu and their keys: what they put on the clipboard.
    void copySelection();
    void copyRow();
    void copyColumn();
    void copyAll();

    // Export…: asks where, then writes the whole verb as CSV or HTML, after asking before
    // it replaces a file.
    void exportForms();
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
    void scriptChosen();
    void registerChosen();
    void showSpellingNote();
    // The line under the table: how the current cell differs from the main window's.
    void showDifferenceNote();
    void keepEverythingWhole();
    void putOnClipboard(const QString &text);
    int currentRow() const;
    int currentPerson() const;

    MessageBoxes &m_messageBoxes;
    FileDialogs &m_fileDialogs;

    FormsTableModel *m_model = nullptr;
    QTableView *m_table = nullptr;
    QRadioButton *m_affirmative = nullptr;
    QRadioButton *m_negative = nullptr;
    QRadioButton *m_latin = nullptr;
    QRadioButton *m_persian = nullptr;
    QRadioButton *m_both = nullptr;
    QRadioButton *m_written = nullptr;
    QRadioButton *m_spoken = nullptr;
    QPushButton *m_exportButton = nullptr;
    QPushButton *m_deckButton = nullptr;
    QLabel *m_spellingNote = nullptr;
    QLabel *m_differenceNote = nullptr;
    QLabel *m_status = nullptr;
    int m_tableWidth = 0;  // the window's width that shows the whole table, at the last look
    bool m_placed = false; // a size and place came from the settings or from the user
};

} // namespace mrk
