#pragma once

#include "ConjugationGrid.h"
#include "VerbList.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace mrk {

class DesktopShell;
class LinkLabel;
class MessageBoxes;
class TransliterationLineEdit;

// The main window. It owns the verb list and the conjugation shown in its fourteen tense
// lists, and runs one handler at a time for its buttons, links and status timer.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    static constexpr int StatusDisplayMs = 1500;
    static constexpr int NoteCount = 3;

    // verbListPath: the verb list to read; programFolder: where saved pages go.
    Form1(MessageBoxes &messageBoxes, DesktopShell &shell, QString verbListPath,
          QString programFolder, QWidget *parent = nullptr);
    ~Form1() override;

    // How the program ends after a fatal verb list failure; by default the event loop
    // is left with the given exit status.
    void setEndProgram(std::function<void(int)> endProgram);

    // The Load event: reads the verb list and prepares the controls. False when the
    // program has to end; the window must then not be shown.
    bool load();

    // Shows a completion message for 1500 ms.
    void ShowStatus(const QString &message);

    // The input check in front of Conjugate and Save; true when the text was rejected.
    bool CheckInput();

    // Reads the verb list anew. False when the program has been told to end.
    bool LoadVerbList();

private:
    void createControls();
    void applyLayout();
    void placeFooter();
    void setTabOrder();
    void setStatusCaption(const QString &caption);
    void showGrid(const ConjugationGrid &grid);
    ConjugationGrid shownGrid() const;

    void cmdConjugate_Click();
    void cmdSave_Click();
    void cmdReload_Click();
    void lblNote_Click(int index);
    void Timer1_Timer();

    MessageBoxes &m_messageBoxes;
    DesktopShell &m_shell;
    QString m_verbListPath;
    QString m_programFolder;
    std::function<void(int)> m_endProgram;

    VerbList m_verbList;
    bool m_verbListLoaded = false;

    TransliterationLineEdit *m_txtIn = nullptr;
    QPushButton *m_cmdConjugate = nullptr;
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmdReload = nullptr;
    std::array<QListWidget *, TenseCount> m_lstTense{};
    std::array<QListWidget *, 4> m_lstSubject{};
    std::array<QWidget *, 4> m_picContainer{};
    std::array<QLabel *, 18> m_lblTense{};
    std::array<LinkLabel *, NoteCount> m_lblNote{};
    QLabel *m_lblStatus = nullptr;
    QTimer *m_timer1 = nullptr;
};

} // namespace mrk
