#include "MainWindow.h"

#include "ApplicationIcon.h"
#include "CommandButton.h"
#include "Conjugation.h"
#include "ConjugationText.h"
#include "DesktopShell.h"
#include "GrammarFile.h"
#include "LexiconFile.h"
#include "HtmlPage.h"
#include "InputCheck.h"
#include "LinkColour.h"
#include "LinkLabel.h"
#include "ListBox.h"
#include "MainWindowLayout.h"
#include "MessageBoxes.h"
#include "MoreForms.h"
#include "PageFile.h"
#include "PersonTables.h"
#include "ProductTexts.h"
#include "QtFileDialogs.h"
#include "SpellingFile.h"
#include "StatusLabel.h"
#include "TenseCatalogue.h"
#include "TransliterationLineEdit.h"
#include "VerbListFile.h"
#include "WindowAccessibility.h"
#include "WindowFonts.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

QString indexed(QStringView name, int index)
{
    return name + u'(' + QString::number(index) + u')';
}

// A label that sizes itself to its caption, on a transparent background.
QLabel *makeCaption(QWidget *parent, const QString &name, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

MainWindow::MainWindow(MessageBoxes &messageBoxes, DesktopShell &shell, QString verbListPath,
                       QString programFolder, const WindowFonts &fonts, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_messageBoxes(messageBoxes)
    , m_shell(shell)
    , m_verbListPath(std::move(verbListPath))
    , m_programFolder(std::move(programFolder))
    , m_fonts(fonts)
    , m_endProgram([](int status) { QCoreApplication::exit(status); })
    , m_platformDialogs(std::make_unique<QtFileDialogs>())
    , m_fileDialogs(m_platformDialogs.get())
{
    WindowAccessibility::install();
    setObjectName(u"Form1"_s);
    setWindowTitle(QString::fromUtf16(ProductTexts::WindowCaption));
    setWindowIcon(ApplicationIcon::icon());
    setFixedSize(MainWindowLayout::clientSize());
    // The window font, for the buttons and the status line: the design's sizes fit a
    // Windows window font of 8 points, which the platform's default on Linux outgrows.
    setFont(m_fonts.regular());

    // The shell may learn of a failure after openNote() has returned.
    m_shell.setFailureHandler([this](const QString &target, const QString &reason) {
        m_messageBoxes.critical(QString::fromUtf16(ProductTexts::ApplicationTitle),
                                u"\"%1\" could not be opened: %2."_s.arg(target, reason));
    });

    createControls();
    applyColours();
    applyLayout();
    placeFooter();
    setTabOrder();
    m_input->setFocus();

    // move() places the frame, title bar included, where the frame is known at all.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(WindowPlacement::startPosition(screen->availableGeometry(), frameGeometry().size()));
}

MainWindow::~MainWindow()
{
    m_shell.setFailureHandler({});
}

QKeySequence MainWindow::linkShortcut(int index)
{
    switch (index) {
    case 0: return QKeySequence(Qt::CTRL | Qt::Key_M); // M for mail; Ctrl+K deletes to the end
    case 1: return QKeySequence(Qt::Key_F1);
    case 2: return QKeySequence(Qt::SHIFT | Qt::Key_F1);
    default: return QKeySequence();
    }
}

void MainWindow::setFileDialogs(FileDialogs &fileDialogs)
{
    m_fileDialogs = &fileDialogs;
}

void MainWindow::setEndProgram(std::function<void(int)> endProgram)
{
    m_endProgram = std::move(endProgram);
}

void MainWindow::createControls()
{
    const QFont regular = m_fonts.regular();
    const QFont bold = m_fonts.bold();
    const QFont underlined = m_fonts.underlined();

    const QString prompt = u"Verb in infinitive:"_s;
    m_prompt = makeCaption(this, indexed(u"lblTense", 14), prompt, regular);

    // A line edit lays its text out once in the application's font before it takes its
    // own, and loading that face alone (with the faces it falls back on) costs a tenth of
    // the start-up. With the window's font as the application's for that moment, no face
    // is loaded that the window does not show; event() keeps following the desktop's font.
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(regular);
    m_input = new TransliterationLineEdit(u"Text1"_s, this);
    QApplication::setFont(applicationFont);
    m_input->setObjectName(u"txtIn"_s);
    m_input->setFont(regular);
    m_input->setMaxLength(std::numeric_limits<int>::max()); // no limit of its own
    m_input->setAccessibleName(prompt);
    m_prompt->setBuddy(m_input);

    // None is a default button: Enter in the input box and Esc start no command, while
    // Enter on a focused button presses it.
    const auto makeButton = [this](const QString &name, const QString &text) {
        auto *button = new CommandButton(text, this);
        button->setObjectName(name);
        return button;
    };
    m_conjugateButton = makeButton(u"cmdConjugate"_s, u"Conjugate"_s);
    m_saveButton = makeButton(u"cmdSave"_s, u"Save Conjugation"_s);
    m_reloadButton = makeButton(u"cmdReload"_s, u"Reload Verblist"_s);
    m_formsButton = makeButton(QString::fromUtf16(MainWindowLayout::FormsButton.name),
                               u"More Forms"_s);
    m_formsButton->setGeometry(MainWindowLayout::pixels(MainWindowLayout::FormsButton));
    m_moreForms = new MoreForms(m_messageBoxes, this);

    for (int r = 0; r < static_cast<int>(m_captionStrips.size()); ++r) {
        auto *strip = new QWidget(this);
        strip->setObjectName(indexed(u"picContainer", r));
        strip->setFocusPolicy(Qt::NoFocus);
        m_captionStrips[static_cast<std::size_t>(r)] = strip;

        auto *subjects = new ListBox(indexed(u"lstSubject", r), bold, this);
        // Bold lines are taller than regular ones in some faces: each pronoun stands on the
        // line of its form.
        subjects->setRowHeightFont(regular);
        // The pronouns, each after one space, fixed for good; read and copied without it.
        subjects->setAccessibleName(u"Persons"_s);
        QList<ListBox::Row> rows;
        for (const QString &pronoun : PersonTables::standard().pronouns)
            rows.append({u' ' + pronoun, pronoun, pronoun});
        subjects->setRows(rows);
        m_pronounLists[static_cast<std::size_t>(r)] = subjects;
    }

    for (const Tense &tense : TenseCatalogue::tenses()) {
        const auto i = static_cast<std::size_t>(tense.index);
        QWidget *strip = m_captionStrips[static_cast<std::size_t>(tense.captionRow - 1)];
        m_tenseCaptions[i] = makeCaption(strip, indexed(u"lblTense", tense.index), tense.caption,
                                         bold);
        m_tenseLists[i] = new ListBox(indexed(u"lstTense", tense.index), regular, this);
        m_tenseLists[i]->setAccessibleName(tense.caption);
        m_tenseLists[i]->addCopyTenseAction();
        m_tenseCaptions[i]->setBuddy(m_tenseLists[i]); // the caption labels its list
    }

    m_credit = makeCaption(this, indexed(u"lblTense", 15),
                           QString::fromUtf16(ProductTexts::CreditText), regular);
    const QStringList linkTexts{QString::fromUtf16(ProductTexts::AuthorName), u"Help"_s,
                                u"Transliteration Key"_s};
    for (int n = 0; n < LinkCount; ++n) {
        auto *link = new LinkLabel(linkTexts.at(n), this);
        link->setObjectName(indexed(u"lblNote", n));
        link->setFont(underlined);
        link->setAttribute(Qt::WA_TranslucentBackground);
        link->setCursor(Qt::PointingHandCursor);
        connect(link, &LinkLabel::clicked, this, [this, n] { openNote(n); });
        // Labels take no focus, so each link has a key of its own instead.
        auto *shortcut = new QShortcut(linkShortcut(n), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, n] { openNote(n); });
        link->setAccessibleDescription(u"Shortcut: "_s
                                       + linkShortcut(n).toString(QKeySequence::NativeText));
        m_links[static_cast<std::size_t>(n)] = link;
    }
    for (std::size_t s = 0; s < m_separators.size(); ++s) {
        m_separators[s] = makeCaption(this, indexed(u"lblTense", 16 + int(s)), u" | "_s, regular);
        WindowAccessibility::hide(m_separators[s]); // read aloud, it would only say "bar"
    }

    // The whole conjugation, from the context menu of any list.
    m_copyAll = new QAction(u"Copy All"_s, this);
    m_copyAll->setEnabled(false);
    connect(m_copyAll, &QAction::triggered, this, [this] {
        QGuiApplication::clipboard()->setText(
            ConjugationText::table(shownGrid(), PersonTables::standard().pronouns));
    });
    for (ListBox *list : m_pronounLists)
        list->addAction(m_copyAll);
    for (ListBox *list : m_tenseLists)
        list->addAction(m_copyAll);

    m_status = new StatusLabel(u"lblStatus"_s, this);
    m_status->setObjectName(u"lblStatus"_s);
    m_status->setAutoFillBackground(true);

    // Runs only while a message is shown: started by showStatus, stopped by its own event.
    m_statusTimer = new QTimer(this);
    m_statusTimer->setObjectName(u"Timer1"_s);
    // A coarse timer may fire 5 % early or late; the message is to stay 1500 ms.
    m_statusTimer->setTimerType(Qt::PreciseTimer);
    connect(m_statusTimer, &QTimer::timeout, this, &MainWindow::clearStatus);

    connect(m_conjugateButton, &QPushButton::clicked, this, &MainWindow::conjugate);
    connect(m_saveButton, &QPushButton::clicked, this, &MainWindow::save);
    connect(m_reloadButton, &QPushButton::clicked, this, &MainWindow::reloadVerbList);
    connect(m_formsButton, &QPushButton::clicked, this, &MainWindow::openForms);
}

void MainWindow::applyColours()
{
    // Taken from the window's palette each time it changes, as with a switch of theme.
    const QPalette window = palette();
    for (ListBox *subjects : m_pronounLists) {
        // The pronouns in button colours.
        QPalette colours = subjects->palette();
        colours.setColor(QPalette::Base, window.color(QPalette::Button));
        colours.setColor(QPalette::Text, window.color(QPalette::ButtonText));
        subjects->setPalette(colours);
    }
    for (LinkLabel *link : m_links) {
        QPalette colours = link->palette();
        colours.setColor(QPalette::WindowText, LinkColour::forPalette(window));
        link->setPalette(colours);
    }
    for (QLabel *separator : m_separators) {
        QPalette colours = separator->palette();
        colours.setColor(QPalette::WindowText, window.color(QPalette::Shadow));
        separator->setPalette(colours);
    }
}

bool MainWindow::event(QEvent *event)
{
    // Qt follows the desktop's font only in applications that never set one, and the input
    // box was made with the application's font set for a moment: follow it here instead.
    if (event->type() == QEvent::ThemeChange)
        QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    return QWidget::event(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColours();
}

void MainWindow::applyLayout()
{
    for (const ControlPlacement &p : MainWindowLayout::placements()) {
        QWidget *parent = p.strip < 0 ? this : m_captionStrips[static_cast<std::size_t>(p.strip)];
        auto *control = parent->findChild<QWidget *>(QString::fromUtf16(p.name),
                                                     Qt::FindDirectChildrenOnly);
        Q_ASSERT(control);
        control->setGeometry(MainWindowLayout::pixels(p));
        if (auto *label = qobject_cast<QLabel *>(control))
            label->adjustSize(); // labels size themselves to their captions
    }
}

void MainWindow::placeFooter()
{
    // The footer's labels stand one after another, however wide their captions turn out;
    // the credit text is followed by a space before the author's name.
    const std::array<QLabel *, 6> footer{m_credit,   m_links[0],      m_separators[0],
                                         m_links[1], m_separators[1], m_links[2]};
    int left = footer.front()->x();
    for (QLabel *label : footer) {
        label->move(left, label->y());
        left += label->width();
        if (label == m_credit)
            left += label->fontMetrics().horizontalAdvance(u' ');
    }
}

void MainWindow::setTabOrder()
{
    std::vector<const ControlPlacement *> order;
    for (const ControlPlacement &p : MainWindowLayout::placements())
        order.push_back(&p);
    std::sort(order.begin(), order.end(),
              [](const ControlPlacement *a, const ControlPlacement *b) { return a->tab < b->tab; });

    // Reading order: the input box and the buttons as they stand from the top, More Forms
    // after Conjugate, whose forms it shows; then the lists, in the design's order.
    std::vector<QWidget *> controls;
    for (const ControlPlacement *p : order) {
        auto *control = findChild<QWidget *>(QString::fromUtf16(p->name));
        if (!control || control->focusPolicy() == Qt::NoFocus)
            continue; // labels and caption strips never take the focus
        controls.push_back(control);
    }
    std::stable_partition(controls.begin(), controls.end(),
                          [](QWidget *control) { return !qobject_cast<ListBox *>(control); });
    const auto conjugate = std::find(controls.begin(), controls.end(), m_conjugateButton);
    controls.insert(conjugate == controls.end() ? controls.end() : conjugate + 1, m_formsButton);
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

QString MainWindow::writtenHint(const Conjugation &conjugation, int tense, int person,
                                const QString &shown)
{
    // Where modern written Persian writes the form otherwise (dust dâram for the window's
    // dust midâram), the row says so and where to find it.
    if (!conjugation.hasRegister(Register::Written) || person < 0 || person >= PersonCount)
        return QString();
    const FormKey written(tense, person, {Polarity::Affirmative, Voice::Active, Register::Written});
    if (conjugation.status(written) != FormStatus::Formed)
        return QString();
    const QString modern = conjugation.text(written);
    if (modern.isEmpty() || modern == shown)
        return QString();
    return u"Modern written Persian writes %1. More Forms shows the modern forms."_s.arg(modern);
}

bool MainWindow::load()
{
    if (!loadVerbList())
        return false;
    // The countdown of "Reloading finished!" goes on and ends on the empty line.
    setStatusCaption(QString());
    m_input->setText(QString());
    m_links[0]->setToolTip(QString::fromUtf16(ProductTexts::ContactTooltip));
    return true;
}

void MainWindow::showStatus(const QString &message)
{
    setStatusCaption(message);
    // start() restarts a running countdown: every message stays its full 1500 ms.
    m_statusTimer->start(StatusDisplayMs);
}

void MainWindow::clearStatus()
{
    setStatusCaption(QString());
    m_statusTimer->stop();
}

void MainWindow::setStatusCaption(const QString &caption)
{
    // A message's description ("Saved as ...") goes with the message; what the data
    // files' problems are stays until the next load.
    if (caption.isEmpty() && m_status->accessibleDescription() != m_spellingProblems)
        m_status->setAccessibleDescription(m_spellingProblems);
    m_status->showCaption(caption);
}

std::optional<QString> MainWindow::inputRejection() const
{
    return InputCheck::rejection(m_input->text());
}

bool MainWindow::loadVerbList()
{
    // Read in place: the old list's index goes before the new one is built, so a large
    // list is never held twice. A failed read leaves the list as it was. What the path
    // holds is decided from the one file opened, so that a file replaced while Reload
    // runs gives one of these outcomes, never a mix of two.
    const VerbListFile::Result result = VerbListFile::reload(m_verbListPath, m_verbList);
    switch (result.status) {
    case VerbListFile::Status::NotOrdinary:
        // At start-up only an ordinary file counts as the verb list, as it always has; on
        // Reload a folder or a pipe in its place is a list that cannot be read.
        if (m_verbListLoaded) {
            keepVerbList(result.reason);
            return true;
        }
        [[fallthrough]];
    case VerbListFile::Status::Missing:
        m_messageBoxes.critical(u"Verblist not found"_s,
                                u"Verblist not found. Program will now terminate."_s);
        m_endProgram(1);
        return false;
    case VerbListFile::Status::Unreadable:
        if (!m_verbListLoaded) {
            m_messageBoxes.critical(
                u"Verblist not readable"_s,
                u"Verblist could not be read (%1). Program will now terminate."_s.arg(
                    result.reason));
            m_endProgram(1);
            return false;
        }
        keepVerbList(result.reason);
        return true;
    case VerbListFile::Status::Loaded: break;
    }
    loadSpellings();
    setStatusCaption(u"Reloading... "_s);
    m_verbListLoaded = true;
    showStatus(u"Reloading finished!"_s);
    return true;
}

void MainWindow::keepVerbList(const QString &reason)
{
    // Nothing is lost: the list read before stays in use.
    m_messageBoxes.critical(
        u"Verblist not readable"_s,
        u"Verblist could not be read (%1). The verb list read before is kept."_s.arg(reason));
}

void MainWindow::loadSpellings()
{
    // The spellings are optional and never stop the program or wait for the user: a
    // missing file leaves none, and one that cannot be read keeps those read before.
    // What went wrong with it is told without a message box: in the Forms window's note
    // line and in the status line's description, until the next load.
    const QDir folder = QFileInfo(m_verbListPath).dir();
    SpellingFile::Result spellings = SpellingFile::load(
        folder.filePath(QString::fromUtf16(SpellingFile::FileName)));
    QStringList told{SpellingFile::problems(spellings)};
    if (spellings.status == SpellingFile::Status::Loaded
        || spellings.status == SpellingFile::Status::Missing)
        m_spellings = std::move(spellings.table);
    // The grammar of the word beside them, for the Forms window's written register: as
    // optional as the spellings, and told of in the same line.
    GrammarFile::Result grammar = GrammarFile::load(
        folder.filePath(QString::fromUtf16(GrammarFile::FileName)));
    told.append(GrammarFile::problems(grammar));
    if (grammar.status == GrammarFile::Status::Loaded
        || grammar.status == GrammarFile::Status::Missing)
        m_grammar = std::move(grammar.table);
    told.removeAll(QString());
    const QString problems = told.join(u' ');
    // A description the status line holds for another reason ("Saved as ...") stays when
    // there is nothing to tell; one about the file read before is taken back.
    if (!problems.isEmpty() || m_status->accessibleDescription() == m_spellingProblems)
        m_status->setAccessibleDescription(problems);
    m_spellingProblems = problems;
    m_moreForms->setDataNote(problems);
    // The lexicon beside them is the Forms window's and Find's alone, read when they
    // first need it.
    m_moreForms->setLexiconFile(folder.filePath(QString::fromUtf16(LexiconFile::FileName)));
    m_moreForms->verbListLoaded(m_verbList, m_spellings, m_grammar);
}

void MainWindow::showGrid(const ConjugationGrid &grid, const Conjugation &conjugation)
{
    const PersonTable &pronouns = PersonTables::standard().pronouns;
    for (int column = 0; column < TenseCount; ++column) {
        QList<ListBox::Row> rows;
        const QStringList &forms = grid.column(column);
        for (qsizetype row = 0; row < forms.size(); ++row) {
            const QString &pronoun = pronouns.at(static_cast<std::size_t>(row % PersonCount));
            rows.append({forms.at(row), forms.at(row), pronoun + u": " + forms.at(row),
                         writtenHint(conjugation, column, int(row), forms.at(row))});
        }
        m_tenseLists[static_cast<std::size_t>(column)]->setRows(rows);
    }
    m_copyAll->setEnabled(!grid.isEmpty());
}

ConjugationGrid MainWindow::shownGrid() const
{
    ConjugationGrid grid;
    for (int column = 0; column < TenseCount; ++column) {
        const ListBox *list = m_tenseLists[static_cast<std::size_t>(column)];
        for (int row = 0; row < list->rowCount(); ++row)
            grid.append(column, list->rowText(row));
    }
    return grid;
}

void MainWindow::conjugate()
{
    m_input->setFocus(); // whatever the check finds, the focus is back in the input box
    if (const std::optional<QString> rejection = inputRejection()) {
        m_messageBoxes.critical(u"Error"_s, *rejection + m_moreForms->findHint(m_input->text()));
        return;
    }
    setStatusCaption(u"Conjugating... "_s);
    for (ListBox *list : m_tenseLists)
        list->clearRows();
    ConjugationGrid grid;
    m_conjugatedText = m_input->text();
    // The window's forms as they always were, and modern written Persian's beside them
    // for the forms' hints.
    Conjugation(m_conjugatedText, m_verbList).fill(grid);
    const Conjugation written(m_conjugatedText, m_verbList, nullptr, &m_grammar,
                              {Register::Written});
    showGrid(grid, written);
    m_moreForms->conjugated(m_input->text(), m_verbList, m_spellings, m_grammar);
    showStatus(u"Conjugating finished! "_s);
}

void MainWindow::save()
{
    m_input->setFocus();
    if (const std::optional<QString> rejection = inputRejection()) {
        m_messageBoxes.critical(u"Error"_s, *rejection + m_moreForms->findHint(m_input->text()));
        return;
    }
    const QString title = QString::fromUtf16(ProductTexts::ApplicationTitle);
    if (m_tenseLists[0]->rowCount() == 0) {
        m_messageBoxes.critical(
            title, u"Please first hit Conjugate button to have your verb conjugated."_s);
        return;
    }
    const QString text = m_conjugatedText;
    if (const std::optional<QString> refused = PageFile::refusal(text)) {
        m_messageBoxes.critical(title, *refused);
        return;
    }

    const QString captionBefore = m_status->text();
    setStatusCaption(u"Saving... "_s);
    const QByteArray page = HtmlPage::build(text, shownGrid(), PersonTables::standard().pronouns);
    PageFile::Result result = PageFile::save(m_programFolder, text, page);
    if (result.status == PageFile::Status::WriteFailed) {
        // The program's folder may be one its user cannot write, as where it is installed
        // for every user: the same page can still go to a folder of the user's choosing.
        m_messageBoxes.critical(title, result.message
                                           + u"\n\nChoose another folder to save the page in."_s);
        result = saveElsewhere(PageFile::fileNameFor(text), page);
    } else if (result.status != PageFile::Status::Saved) {
        m_messageBoxes.critical(title, result.message);
    }
    if (result.status != PageFile::Status::Saved) {
        setStatusCaption(captionBefore);
        return;
    }
    // The caption stays as it always was; assistive tools also learn where the page went.
    m_status->setAccessibleDescription(u"Saved as "_s + QDir::toNativeSeparators(result.path));
    showStatus(u"Saving finished!"_s);
}

PageFile::Result MainWindow::saveElsewhere(const QString &fileName, const QByteArray &page)
{
    const QString title = QString::fromUtf16(ProductTexts::ApplicationTitle);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const std::optional<FileDialogs::Choice> choice = m_fileDialogs->saveFile(
        this, u"Save Conjugation"_s, QDir(folder).filePath(fileName), {u"Web page (*.htm)"_s});
    if (!choice) {
        PageFile::Result cancelled;
        cancelled.status = PageFile::Status::WriteFailed;
        return cancelled;
    }
    const PageFile::Result result = PageFile::saveAs(choice->path, page);
    if (result.status != PageFile::Status::Saved)
        m_messageBoxes.critical(title, result.message);
    return result;
}

void MainWindow::reloadVerbList()
{
    loadVerbList();
}

void MainWindow::openForms()
{
    m_moreForms->open();
}

void MainWindow::openNote(int index)
{
    switch (index) {
    case 0:
        m_shell.openUrl(QUrl(u"mailto:"_s + QString::fromUtf16(ProductTexts::ContactAddress)));
        break;
    case 1: m_shell.openDocument(u"help/help.htm"_s); break;
    case 2: m_shell.openDocument(u"help/transliteration key.htm"_s); break;
    default: break;
    }
}

} // namespace mrk
