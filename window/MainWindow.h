#pragma once

#include "ConjugationGrid.h"
#include "GrammarTable.h"
#include "PageFile.h"
#include "SpellingTable.h"
#include "VerbList.h"
#include "WindowFonts.h"

#include <QKeySequence>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QPushButton;
class QTimer;

namespace mrk {

class Conjugation;
class DesktopShell;
class FileDialogs;
class LinkLabel;
class ListBox;
class MessageBoxes;
class MoreForms;
class StatusLabel;
class TransliterationLineEdit;

// The main window. It owns the verb list and the conjugation shown in its fourteen tense
// lists, and runs one handler at a time for its buttons, links and status timer. Its
// controls keep their historical object names (txtIn, lstTense(0), lblNote(1), Timer1...),
// which tests, scripts and assistive tools look them up by.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int StatusDisplayMs = 1500;
    static constexpr int LinkCount = 3;

    // The keys that open the footer links, by link: the contact link, Help, Transliteration
    // Key. None types a letter or edits text in the input box.
    static QKeySequence linkShortcut(int index);

    // verbListPath: the verb list to read; programFolder: where saved pages go.
    MainWindow(MessageBoxes &messageBoxes, DesktopShell &shell, QString verbListPath,
               QString programFolder, const WindowFonts &fonts = WindowFonts::standard(),
               QWidget *parent = nullptr);
    ~MainWindow() override;

    // The save dialog Save Conjugation offers when the program's folder cannot take the
    // page; by default the platform's own.
    void setFileDialogs(FileDialogs &fileDialogs);

    // How the program ends after a fatal verb list failure; by default the event loop
    // is left with the given exit status.
    void setEndProgram(std::function<void(int)> endProgram);

    // The Load event: reads the verb list and prepares the controls. False when the
    // program has to end; the window must then not be shown.
    bool load();

    // Shows a completion message for 1500 ms.
    void showStatus(const QString &message);

    // Why the input box's text cannot be conjugated or saved; nothing when it can.
    std::optional<QString> inputRejection() const;

    // Reads the verb list anew, and the Persian spellings beside it. False when the
    // program has been told to end.
    bool loadVerbList();

    // The Persian spellings of spelling.txt in the verb list's folder, read with the list:
    // for the Persian forms of the verb list's verbs. Empty when the file is missing, so
    // that every spelling is guessed.
    const SpellingTable &spellings() const
    {
        return m_spellings;
    }

    // The More Forms command, with the Forms window it opens.
    MoreForms &moreForms()
    {
        return *m_moreForms;
    }

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createControls();
    void applyColours();
    void applyLayout();
    void placeFooter();
    void setTabOrder();
    void setStatusCaption(const QString &caption);
    // The lists' forms; each row's hint names the modern written form where it differs.
    void showGrid(const ConjugationGrid &grid, const Conjugation &conjugation);
    static QString writtenHint(const Conjugation &conjugation, int tense, int person,
                               const QString &shown);
    ConjugationGrid shownGrid() const;

    // The commands of the four buttons and the footer links.
    void conjugate();
    void save();
    // Asks where else the page is to go and writes it there; not Saved when the user
    // cancels or the write fails, which has then been reported.
    PageFile::Result saveElsewhere(const QString &fileName, const QByteArray &page);
    void reloadVerbList();
    void keepVerbList(const QString &reason);
    void loadSpellings();
    void openNote(int index);
    void openForms();

    // The status timer's event: the completion message has had its time.
    void clearStatus();

    MessageBoxes &m_messageBoxes;
    DesktopShell &m_shell;
    QString m_verbListPath;
    QString m_programFolder;
    // The text the lists' forms were conjugated from, which names the saved page: the
    // input box may have been changed since without Conjugate.
    QString m_conjugatedText;
    WindowFonts m_fonts;
    std::function<void(int)> m_endProgram;
    std::unique_ptr<FileDialogs> m_platformDialogs;
    FileDialogs *m_fileDialogs;

    VerbList m_verbList;
    bool m_verbListLoaded = false;
    SpellingTable m_spellings;
    GrammarTable m_grammar;     // grammar.txt beside the verb list, for the Forms window
    QString m_spellingProblems; // as told after the last load, empty for none

    TransliterationLineEdit *m_input = nullptr;
    QPushButton *m_conjugateButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_reloadButton = nullptr;
    QPushButton *m_formsButton = nullptr;
    MoreForms *m_moreForms = nullptr;
    std::array<ListBox *, TenseCount> m_tenseLists{};
    std::array<ListBox *, 4> m_pronounLists{};
    std::array<QWidget *, 4> m_captionStrips{};
    std::array<QLabel *, TenseCount> m_tenseCaptions{};
    QLabel *m_prompt = nullptr;
    QLabel *m_credit = nullptr;
    std::array<QLabel *, 2> m_separators{};
    std::array<LinkLabel *, LinkCount> m_links{};
    StatusLabel *m_status = nullptr;
    QTimer *m_statusTimer = nullptr;
    QAction *m_copyAll = nullptr;
};

} // namespace mrk
