#include "FormsWindow.h"

#include "AudioOutput.h"
#include "ExportFile.h"
#include "ExportFolder.h"
#include "FileDialogs.h"
#include "FindReading.h"
#include "FindText.h"
#include "FlashcardFolder.h"
#include "FormCellDelegate.h"
#include "FormIndex.h"
#include "FormsDeck.h"
#include "FormsExport.h"
#include "FormsTableModel.h"
#include "FormsTsv.h"
#include "MessageBoxes.h"
#include "PersianFont.h"
#include "PracticeWindow.h"
#include "ProductTexts.h"
#include "ReaderGrammar.h"
#include "ReaderWindow.h"
#include "SpeechSynthesizer.h"
#include "WindowAccessibility.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// A group of choices of one switch, its buttons side by side and touching.
QWidget *makeSegments(QWidget *parent, QBoxLayout *bar, const QString &name, const QString &text)
{
    auto *group = new QWidget(parent);
    group->setObjectName(name);
    group->setAccessibleName(text);
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    bar->addWidget(group);
    return group;
}

QToolButton *makeButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setAccessibleName(QString(text).remove(u'&'));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::StrongFocus);
    // Never narrower than its text: a window made small scrolls its table instead.
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return button;
}

// One choice of a switch: checkable, one of its group chosen at a time.
QToolButton *makeOption(QWidget *group, const QString &name, const QString &text)
{
    QToolButton *option = makeButton(group, name, text);
    option->setCheckable(true);
    option->setAutoExclusive(true);
    group->layout()->addWidget(option);
    return option;
}

QAction *makeAction(QWidget *owner, const QString &name, const QString &text,
                    const QKeySequence &keys)
{
    auto *action = new QAction(text, owner);
    action->setObjectName(name);
    action->setShortcut(keys);
    // The keys work wherever the focus is inside the table, and only there.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    owner->addAction(action);
    return action;
}

} // namespace

FormsWindow::FormsWindow(MessageBoxes &messageBoxes, FileDialogs &fileDialogs, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_messageBoxes(messageBoxes)
    , m_fileDialogs(fileDialogs)
{
    WindowAccessibility::install();
    setObjectName(u"frmForms"_s);
    setWindowTitle(QString::fromUtf16(ProductTexts::ApplicationTitle));
    createControls();
    restoreGeometryFromSettings();
}

FormsWindow::~FormsWindow()
{
    if (isVisible())
        saveGeometryToSettings();
    // A sound being made uses the synthesizer: it is finished first.
    m_speaking->waitForDone();
}

void FormsWindow::createControls()
{
    // One bar of segmented switches: each group a row of checkable buttons that touch,
    // one chosen at a time, as the desktop's own apps show such choices.
    auto *bar = new QHBoxLayout;
    bar->setSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) / 2 + 2);

    m_find = new QLineEdit(this);
    m_find->setObjectName(u"txtFind"_s);
    m_find->setAccessibleName(u"Find"_s);
    // Latin alone in the box: Persian text there would load a Persian font before the
    // window's first paint. Its example is in the tooltip.
    m_find->setPlaceholderText(u"Find a form"_s);
    m_find->setToolTip(u"Find a form: type or paste it in Latin or Persian script (nemiravam, "
                       u"نمی\u200cروم) and press Enter."_s);
    // Room for its hint and a short form; wider only to fill the bar.
    m_find->setMinimumWidth(m_find->fontMetrics().horizontalAdvance(m_find->placeholderText())
                            + m_find->fontMetrics().averageCharWidth() * 3);
    m_find->installEventFilter(this);
    bar->addWidget(m_find, 1);

    auto *polarity = makeSegments(this, bar, u"fraPolarity"_s, u"Polarity"_s);
    m_affirmative = makeOption(polarity, u"optAffirmative"_s, u"&Affirmative"_s);
    m_negative = makeOption(polarity, u"optNegative"_s, u"&Negative"_s);
    m_affirmative->setChecked(true);

    auto *script = makeSegments(this, bar, u"fraScript"_s, u"Script"_s);
    m_latin = makeOption(script, u"optLatin"_s, u"&Latin"_s);
    m_persian = makeOption(script, u"optPersian"_s, u"&Persian"_s);
    m_both = makeOption(script, u"optBoth"_s, u"&Both"_s);
    m_both->setChecked(true);

    // The passive is the written and spoken registers', for a verb that has one (see
    // showPassiveState).
    auto *voice = makeSegments(this, bar, u"fraVoice"_s, u"Voice"_s);
    m_active = makeOption(voice, u"optActive"_s, u"Ac&tive"_s);
    m_passive = makeOption(voice, u"optPassive"_s, u"Passi&ve"_s);
    m_active->setChecked(true);

    auto *registers = makeSegments(this, bar, u"fraRegister"_s, u"Register"_s);
    m_written = makeOption(registers, u"optWritten"_s, u"&Written"_s);
    m_spoken = makeOption(registers, u"optSpoken"_s, u"Sp&oken"_s);
    m_written->setChecked(true);

    m_ipa = makeButton(this, u"chkIpa"_s, u"&IPA"_s);
    m_ipa->setCheckable(true);
    m_ipa->setToolTip(u"Shows how each form is said, in IPA, with its stress"_s);
    bar->addWidget(m_ipa);
    bar->addSpacing(bar->spacing());

    m_listenButton = makeButton(this, u"cmdListen"_s, u"Li&sten"_s);
    bar->addWidget(m_listenButton);

    // Export…, Export with audio… and Add to a deck… in one menu button: a click
    // exports, the arrow (or Alt+Down) opens the menu; each entry keeps its own key.
    m_exportButton = makeButton(this, u"cmdExport"_s, u"&Export\u2026"_s);
    m_exportButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto *exportMenu = new QMenu(m_exportButton);
    exportMenu->setObjectName(u"mnuExportMenu"_s);
    m_exportAction = exportMenu->addAction(u"Export\u2026"_s);
    m_exportAction->setObjectName(u"mnuExport"_s);
    m_audioExportAction = exportMenu->addAction(u"Export with a&udio\u2026"_s);
    m_audioExportAction->setObjectName(u"cmdExportAudio"_s);
    m_deckAction = exportMenu->addAction(u"Add to a &deck\u2026"_s);
    m_deckAction->setObjectName(u"cmdAddToDeck"_s);
    for (QAction *action : {m_audioExportAction, m_deckAction}) {
        // Alt and the underlined letter from anywhere in the window, as before the menu.
        action->setShortcut(QKeySequence::mnemonic(action->text()));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    m_exportButton->setMenu(exportMenu);
    bar->addWidget(m_exportButton);

    // Practice's place: shown once setPractice gives it what to open.
    m_practiceButton = makeButton(this, u"cmdPractice"_s, u"P&ractice"_s);
    m_practiceButton->setToolTip(u"Drills the forms of this verb (Alt+R)"_s);
    m_practiceButton->hide();
    bar->addWidget(m_practiceButton);

    // Read a Text…: every verb of a pasted or opened Persian text, in a window of its own;
    // shown, as Practice is, once setReader gives it what to open.
    m_readButton = makeButton(this, u"cmdRead"_s, u"Read a Te&xt\u2026"_s);
    m_readButton->setToolTip(u"Paste or open a Persian text and see each of its verbs"_s);
    m_readButton->hide();
    connect(m_readButton, &QToolButton::clicked, this, [this] {
        if (m_readerOpener)
            m_readerOpener();
    });
    bar->addWidget(m_readButton);

    // The choice made shows at a glance, in the desktop's highlight, in a light theme
    // and a dark one alike.
    for (QToolButton *option : {m_affirmative, m_negative, m_latin, m_persian, m_both, m_active,
                                m_passive, m_written, m_spoken, m_ipa})
        option->setStyleSheet(u"QToolButton:checked { background-color: palette(highlight); "
                              u"color: palette(highlighted-text); border: 1px solid "
                              u"palette(highlight); border-radius: 2px; padding: 2px 4px; }"_s);

    m_speaking = new QThreadPool(this);
    m_speaking->setMaxThreadCount(1);

    m_model = new FormsTableModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(u"grdForms"_s);
    m_table->setAccessibleName(u"Forms"_s);
    m_table->setModel(m_model);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FormsWindow::showDifferenceNote);
    m_table->setItemDelegate(new FormCellDelegate(m_table));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideNone);
    m_table->setTabKeyNavigation(false); // Tab leaves the table for the next control
    // Rows and columns as large as their largest form: nothing is cut, the view scrolls.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionsClickable(true);
    // A window wider than its table, for its bar, has no empty strip beside it.
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setSectionsClickable(true);

    // Before any verb: what to do, in place of a table of dashes.
    m_empty = new QLabel(u"No verb yet. Type a verb in the main window and press Conjugate, "
                         u"or find a form here: type it in the Find box and press Enter."_s,
                         this);
    m_empty->setObjectName(u"lblEmpty"_s);
    m_empty->setWordWrap(true);
    m_empty->setTextFormat(Qt::PlainText);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setMinimumHeight(m_empty->fontMetrics().height() * 6);
    m_empty->hide();

    m_verbNote = new QLabel(this);
    m_verbNote->setObjectName(u"lblVerbNote"_s);
    m_verbNote->setWordWrap(true);
    m_verbNote->setTextFormat(Qt::RichText);
    m_verbNote->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_verbNote->setFocusPolicy(Qt::TabFocus);
    m_verbNote->hide();
    connect(m_verbNote, &QLabel::linkActivated, this, [this](const QString &verb) {
        if (m_index)
            setForms(m_index->forms(verb));
    });

    // What the dot in a cell means, whenever the table shows one.
    m_legend = new QLabel(this);
    m_legend->setObjectName(u"lblLegend"_s);
    m_legend->setTextFormat(Qt::PlainText);
    m_legend->setText(QString(FormCellDelegate::DifferenceMark)
                      + u"  A dot in a cell's corner: the main window shows that form otherwise. "
                        u"Choose the cell to read how."_s);
    m_legend->setAccessibleName(m_legend->text().mid(3));
    m_legend->setWordWrap(true);
    m_legend->hide();

    // What the current cell's form is to the main window's, or why it has none.
    m_differenceNote = new QLabel(this);
    m_differenceNote->setObjectName(u"lblDifference"_s);
    m_differenceNote->setWordWrap(true);
    m_differenceNote->setTextFormat(Qt::PlainText);
    m_differenceNote->hide();
    m_spellingNote = new QLabel(this);
    m_spellingNote->setObjectName(u"lblSpelling"_s);
    m_spellingNote->setWordWrap(true);
    m_spellingNote->setTextFormat(Qt::PlainText);
    m_spellingNote->hide();
    m_passiveNote = new QLabel(this);
    m_passiveNote->setObjectName(u"lblPassive"_s);
    m_passiveNote->setWordWrap(true);
    m_passiveNote->setTextFormat(Qt::PlainText);
    m_passiveNote->hide();
    m_status = new QLabel(this);
    m_status->setObjectName(u"lblExported"_s);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->hide();

    // The clear button's icon is loaded when it is first needed, not as the window opens.
    connect(m_find, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_find->isClearButtonEnabled())
            m_find->setClearButtonEnabled(true);
        showFindFont();
        // The list goes with the text it was found for.
        if (text.isEmpty()) {
            m_found->clear();
            m_readings.clear();
            fitFoundList();
        }
    });
    m_found = new QListWidget(this);
    m_found->setObjectName(u"lstFound"_s);
    m_found->setAccessibleName(u"Found"_s);
    m_found->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    m_found->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_found->hide();
    connect(m_find, &QLineEdit::returnPressed, this, [this] { find(m_find->text()); });
    connect(m_found, &QListWidget::itemActivated, this, &FormsWindow::foundChosen);
    connect(m_found, &QListWidget::itemClicked, this, &FormsWindow::foundChosen);

    auto *layout = new QVBoxLayout(this);
    // Tight margins: at twice the size the table's rows are what the screen is for.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin) / 2 + 1;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing) / 2 + 1);
    layout->addLayout(bar);
    layout->addWidget(m_found);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_empty, 1);
    layout->addWidget(m_verbNote);
    layout->addWidget(m_legend);
    layout->addWidget(m_differenceNote);
    layout->addWidget(m_spellingNote);
    layout->addWidget(m_passiveNote);
    layout->addWidget(m_status);

    // Tab follows the bar from left to right, a group of choices one stop at its chosen
    // choice, then the table.
    QWidget *previous = m_find;
    for (QWidget *next : std::initializer_list<QWidget *>{
             m_affirmative, m_negative, m_latin, m_persian, m_both, m_active, m_passive, m_written,
             m_spoken, m_ipa, m_listenButton, m_exportButton, m_practiceButton, m_readButton, m_table}) {
        setTabOrder(previous, next);
        previous = next;
    }
    m_table->setFocus();

    m_options = {m_affirmative, m_negative, m_latin,   m_persian, m_both,
                 m_active,      m_passive,  m_written, m_spoken};
    for (QToolButton *option : std::as_const(m_options)) {
        option->installEventFilter(this);
        connect(option, &QToolButton::toggled, this, [this] {
            for (QToolButton *each : std::as_const(m_options))
                each->setFocusPolicy(each->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        });
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }

    connect(m_affirmative, &QToolButton::toggled, this, &FormsWindow::polarityChosen);
    connect(m_active, &QToolButton::toggled, this, &FormsWindow::voiceChosen);
    connect(m_latin, &QToolButton::toggled, this, &FormsWindow::scriptChosen);
    connect(m_persian, &QToolButton::toggled, this, &FormsWindow::scriptChosen);
    connect(m_ipa, &QToolButton::toggled, this, [this](bool on) {
        m_model->setShowIpa(on);
        fitToContent();
    });
    connect(m_listenButton, &QToolButton::clicked, this, &FormsWindow::listen);
    connect(m_written, &QToolButton::toggled, this, &FormsWindow::registerChosen);
    connect(m_exportButton, &QToolButton::clicked, this, &FormsWindow::exportForms);
    connect(m_exportAction, &QAction::triggered, this, &FormsWindow::exportForms);
    connect(m_audioExportAction, &QAction::triggered, this, &FormsWindow::exportWithAudio);
    connect(m_deckAction, &QAction::triggered, this, &FormsWindow::addToDeck);
    connect(m_practiceButton, &QToolButton::clicked, this, [this] {
        if (m_practice)
            m_practice();
    });

    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(makeAction(m_table, u"mnuCopy"_s, u"Copy"_s, QKeySequence::Copy), &QAction::triggered,
            this, &FormsWindow::copySelection);
    connect(makeAction(m_table, u"mnuCopyRow"_s, u"Copy Row"_s, QKeySequence(u"Ctrl+Shift+R"_s)),
            &QAction::triggered, this, &FormsWindow::copyRow);
    connect(
        makeAction(m_table, u"mnuCopyColumn"_s, u"Copy Column"_s, QKeySequence(u"Ctrl+Shift+C"_s)),
        &QAction::triggered, this, &FormsWindow::copyColumn);
    connect(makeAction(m_table, u"mnuCopyAll"_s, u"Copy All"_s, QKeySequence(u"Ctrl+Shift+A"_s)),
            &QAction::triggered, this, &FormsWindow::copyAll);
    m_listenAction = makeAction(m_table, u"mnuListen"_s, u"Listen"_s, QKeySequence(u"Ctrl+L"_s));
    connect(m_listenAction, &QAction::triggered, this, &FormsWindow::listen);
    showListenState();

    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void FormsWindow::setForms(FormTable forms)
{
    m_model->setForms(std::move(forms));
    // Before any verb, the window is there for Find alone: nothing to show or export, and
    // a line that says what to do in place of the table.
    const QString &verb = m_model->forms().input();
    const bool empty = verb.isEmpty();
    m_table->setVisible(!empty);
    m_empty->setVisible(empty);
    // The heading names the verb and, from the lexicon, what it means.
    const QString &gloss = m_model->forms().gloss();
    setWindowTitle(empty
                       ? QString::fromUtf16(ProductTexts::ApplicationTitle)
                       : QString::fromUtf16(ProductTexts::ApplicationTitle) + u" \u2014 "_s + verb
                             + (gloss.isEmpty() ? QString() : u" ("_s + gloss + u')'));
    m_exportButton->setEnabled(!empty);
    m_exportAction->setEnabled(!empty);
    m_deckAction->setEnabled(!empty);
    m_practiceButton->setEnabled(!empty);
    showListenState();
    // The keyboard starts at the first form, with nothing selected yet.
    m_table->selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::NoUpdate);
    showStatus(QString());
    m_verbNote->clear();
    m_verbNote->hide();
    showPassiveState();
    showSpellingNote();
    showDifferenceNote();
    showLegend();
    fitToContent();
}

void FormsWindow::showPassiveState()
{
    // A verb with no passive in the register shown turns Passive off and says why, and the
    // table shows the active; the next table that has one shows its passive again if it
    // was chosen. Every other switch stays as it is.
    const FormTable &shown = m_model->forms();
    const bool hasPassive = !shown.input().isEmpty() && shown.shownRegister() != Register::Window
                            && shown.hasPassive();
    const bool wanted = m_passiveChosen;
    m_passive->setEnabled(hasPassive);
    {
        const QSignalBlocker activeBlocker(m_active);
        const QSignalBlocker passiveBlocker(m_passive);
        (hasPassive && wanted ? m_passive : m_active)->setChecked(true);
    }
    for (QToolButton *each : {m_active, m_passive})
        each->setFocusPolicy(each->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    m_model->setVoice(m_passive->isChecked() ? Voice::Passive : Voice::Active);
    m_passiveChosen = wanted;
    m_passive->setToolTip(hasPassive ? QString() : passiveReason(shown));
    m_passive->setAccessibleDescription(m_passive->toolTip());
    showPassiveNote();
}

void FormsWindow::setVerbNote(const QString &note, const QString &suggestion)
{
    QString text = note.toHtmlEscaped();
    if (!suggestion.isEmpty())
        text += u" Did you mean <a href=\"%1\">%2</a>?"_s.arg(suggestion.toHtmlEscaped(),
                                                              suggestion.toHtmlEscaped());
    m_verbNote->setText(text);
    m_verbNote->setAccessibleName(QTextDocumentFragment::fromHtml(text).toPlainText());
    m_verbNote->setVisible(!note.isEmpty());
    fitToContent();
}

void FormsWindow::setPractice(std::function<void()> open)
{
    m_practice = std::move(open);
    m_practiceButton->setVisible(bool(m_practice));
    fitToContent();
}

void FormsWindow::setReader(std::function<void()> open)
{
    m_readerOpener = std::move(open);
    m_readButton->setVisible(bool(m_readerOpener));
    fitToContent();
}

void FormsWindow::showStatus(const QString &text)
{
    // A line only while it has something to say: the table has the room otherwise.
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

void FormsWindow::setDataNote(const QString &note)
{
    auto *line = findChild<QLabel *>(u"lblDataNote"_s, Qt::FindDirectChildrenOnly);
    if (!line) {
        line = new QLabel(this);
        line->setObjectName(u"lblDataNote"_s);
        line->setWordWrap(true);
        line->setTextFormat(Qt::PlainText);
        auto *column = static_cast<QVBoxLayout *>(layout());
        column->insertWidget(column->indexOf(m_status), line);
    }
    line->setText(note);
    line->setVisible(!note.isEmpty());
}

void FormsWindow::setFormIndex(FormIndex *index)
{
    m_index = index;
}

void FormsWindow::find(const QString &text)
{
    m_found->clear();
    m_readings.clear();
    if (m_index) {
        const FindResult result = m_index->find(text);
        // Readings that differ in their register alone are one line.
        m_readings = FindReading::group(result.analyses);
        for (const FindReading &reading : std::as_const(m_readings))
            m_found->addItem(reading.description());
        // English finds the verbs it is the meaning of: choosing one shows its forms.
        for (const VerbMeaning &meaning : result.meanings) {
            FormAnalysis infinitive;
            infinitive.verb = meaning.verb;
            infinitive.infinitivePersian = meaning.infinitive;
            infinitive.infinitive = true;
            infinitive.form = meaning.verb;
            infinitive.gloss = meaning.gloss;
            m_readings.append(FindReading::group({infinitive}));
            m_found->addItem(u"%1 (%2): %3"_s.arg(meaning.verb, meaning.infinitive, meaning.gloss));
        }
        if (!result.error.isEmpty()) {
            m_found->addItem(result.error);
        } else if (!result.meanings.isEmpty()) {
            // Listed above.
        } else if (result.analyses.isEmpty() && result.suggestions.isEmpty()) {
            m_found->addItem(u"No form found"_s);
        } else if (result.analyses.isEmpty()) {
            // The nearest forms, each a line of its own that searches for it when chosen.
            auto *heading = new QListWidgetItem(u"No form found. Did you mean:"_s);
            heading->setFlags(Qt::ItemIsEnabled);
            m_found->addItem(heading);
            for (const QString &suggestion : result.suggestions) {
                auto *item = new QListWidgetItem(suggestion);
                item->setData(SuggestionRole, suggestion);
                m_found->addItem(item);
            }
            m_found->setCurrentRow(1, QItemSelectionModel::NoUpdate);
        }
    }
    if (!m_readings.isEmpty())
        m_found->setCurrentRow(0);
    fitFoundList();
}

void FormsWindow::fitFoundList()
{
    // As tall as its lines, up to eight of them, in the font of the text found.
    m_found->setFont(m_find->font());
    const int lines = std::min(m_found->count(), 8);
    int height = 0;
    for (int line = 0; line < lines; ++line)
        height += std::max(m_found->sizeHintForRow(line), m_found->fontMetrics().height());
    m_found->setFixedHeight(height + 2 * m_found->frameWidth());
    m_found->setVisible(m_found->count() > 0);
    keepEverythingWhole();
}

void FormsWindow::showFindFont()
{
    // Persian text in the box and in its list is set in the Persian face, at the size of
    // the Latin text; Latin alone keeps the window's font, so that no Persian face is
    // loaded before it is needed.
    const bool persian = FindText::isPersian(m_find->text());
    QFont font = this->font();
    if (persian) {
        const QFont face = PersianFont::beside(font);
        QStringList families{font.family()};
        if (!face.family().isEmpty())
            families.prepend(face.family());
        font.setFamilies(families);
    }
    if (m_find->font() != font)
        m_find->setFont(font);
}

void FormsWindow::foundChosen(QListWidgetItem *item)
{
    const QString suggestion = item ? item->data(SuggestionRole).toString() : QString();
    if (!suggestion.isEmpty()) {
        // A suggestion chosen is searched for, and its first reading shown.
        m_find->setText(suggestion);
        find(suggestion);
        if (!m_readings.isEmpty())
            showAnalysis(m_readings.first().shown());
        return;
    }
    const int row = m_found->row(item);
    if (row >= 0 && row < m_readings.size())
        showAnalysis(m_readings.at(row).shown());
}

void FormsWindow::showAnalysis(const FormAnalysis &analysis)
{
    if (!m_index)
        return;
    // The table the reading stands in is chosen first, so that the verb is shown in it.
    if (!analysis.infinitive)
        chooseTable(analysis.key.table);
    if (m_model->forms().input() != analysis.verb)
        setForms(m_index->forms(analysis.verb));
    if (!analysis.infinitive)
        chooseTable(analysis.key.table);
    const QModelIndex cell = analysis.infinitive
                                 ? m_model->index(0, 0)
                                 : m_model->index(analysis.key.row, analysis.key.person);
    if (analysis.infinitive)
        m_table->selectionModel()->clearSelection();
    else
        m_table->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    m_table->scrollTo(cell);
}

void FormsWindow::openReader()
{
    if (!m_index)
        return;
    if (!m_reader) {
        ReaderGrammar grammar;
        QString reason;
        ReaderGrammar::load(ReaderGrammar::defaultPath(), grammar, reason);
        m_reader = new ReaderWindow(m_fileDialogs, *m_index, std::move(grammar), this);
        connect(m_reader, &ReaderWindow::analysisChosen, this, [this](const FormAnalysis &a) {
            showAnalysis(a);
            raise();
            activateWindow();
        });
    }
    m_reader->show();
    m_reader->raise();
    m_reader->activateWindow();
}

void FormsWindow::chooseTable(const TableKey &table)
{
    // The switches of the table's axes. The main window's register is not one of the
    // window's: its forms are shown in the written register, where each cell says how the
    // main window's differs.
    (table.formRegister == Register::Spoken ? m_spoken : m_written)->setChecked(true);
    (table.polarity == Polarity::Negative ? m_negative : m_affirmative)->setChecked(true);
    if (table.voice == Voice::Passive) {
        m_passiveChosen = true;
        if (m_passive->isEnabled())
            m_passive->setChecked(true);
    } else {
        m_active->setChecked(true);
    }
}

const FormTable &FormsWindow::forms() const
{
    return m_model->forms();
}

void FormsWindow::polarityChosen()
{
    m_model->setPolarity(m_affirmative->isChecked() ? Polarity::Affirmative : Polarity::Negative);
    showDifferenceNote();
    showLegend();
    fitToContent();
}

void FormsWindow::voiceChosen()
{
    m_passiveChosen = m_passive->isChecked();
    m_model->setVoice(m_passive->isChecked() ? Voice::Passive : Voice::Active);
    showPassiveNote();
    showDifferenceNote();
    showLegend();
    fitToContent();
}

QString FormsWindow::passiveReason(const FormTable &forms)
{
    if (forms.input().isEmpty())
        return u"No verb is shown."_s;
    if (forms.shownRegister() == Register::Window)
        return u"The main window has no passive."_s;
    if (forms.hasPassive())
        return QString();
    QString reason = forms.passiveNote();
    // A note that starts with the verb keeps its small letter: dust dâštan, not Dust.
    return reason.endsWith(u'.') ? reason : reason + u'.';
}

void FormsWindow::showPassiveNote()
{
    const FormTable &forms = m_model->forms();
    const bool shown = m_model->voice() == Voice::Passive && forms.passiveGuessed();
    m_passiveNote->setText(shown ? QString(FormsTableModel::GuessMark) + u' ' + forms.passiveNote()
                                 : QString());
    m_passiveNote->setVisible(shown);
    keepEverythingWhole();
}

void FormsWindow::scriptChosen()
{
    if (m_latin->isChecked())
        m_model->setScript(FormTable::Show::Latin);
    else if (m_persian->isChecked())
        m_model->setScript(FormTable::Show::Persian);
    else
        m_model->setScript(FormTable::Show::Both);
    // Persian alone is read from the right: the first person at the right edge, the
    // tenses' captions there too.
    m_table->setLayoutDirection(m_persian->isChecked() ? Qt::RightToLeft : Qt::LeftToRight);
    showSpellingNote();
    fitToContent();
}

void FormsWindow::setSpeech(SpeechSynthesizer *synthesizer, AudioOutput *output)
{
    m_speaking->waitForDone();
    m_synthesizer = synthesizer;
    m_audio = output;
    showListenState();
}

bool FormsWindow::canListen() const
{
    return m_synthesizer && m_audio && m_synthesizer->isAvailable() && m_audio->isAvailable();
}

void FormsWindow::showListenState()
{
    QString why;
    if (!m_synthesizer || !m_audio)
        why = u"No voice is set up."_s;
    else if (!m_synthesizer->isAvailable())
        why = m_synthesizer->unavailableReason();
    else if (!m_audio->isAvailable())
        why = m_audio->unavailableReason();
    const bool can = why.isEmpty();
    // Writing the sounds needs the voice, not a device.
    const QString voiceMissing = !m_synthesizer ? u"No voice is set up."_s
                                                : m_synthesizer->unavailableReason();
    // Before any verb there is nothing to export, with audio or without.
    const QString audioMissing = m_model->forms().input().isEmpty() ? u"No verb is shown."_s
                                                                    : voiceMissing;
    m_audioExportAction->setEnabled(audioMissing.isEmpty());
    m_audioExportAction->setToolTip(
        audioMissing.isEmpty() ? u"Writes a folder with the CSV and a sound file for each form"_s
                               : u"Export with audio is not available: "_s + audioMissing);
    m_audioExportAction->setStatusTip(m_audioExportAction->toolTip());
    m_listenButton->setEnabled(can);
    m_listenAction->setEnabled(can);
    const QString tip = can ? u"Says the current form aloud (Ctrl+L)"_s
                            : u"Listen is not available: "_s + why;
    m_listenButton->setToolTip(tip);
    m_listenAction->setToolTip(tip);
}

void FormsWindow::listen()
{
    if (!canListen())
        return;
    const int row = currentRow();
    const int person = currentPerson();
    if (!FormKey::exists(row, person))
        return;
    // The form of the table shown: its register and voice as well as its polarity.
    const FormCell &cell = m_model->forms().cell(
        FormKey(row, person, m_model->forms().shownTable(m_model->polarity(), m_model->voice())));
    // A second Listen stops the first, whether it is playing or still being made.
    const int number = ++m_listenNumber;
    m_audio->stop();
    if (!cell.isFormed() || cell.ipa.isEmpty())
        return;
    SpeechSynthesizer *synthesizer = m_synthesizer;
    const QString ipa = cell.ipa;
    const QPointer<FormsWindow> window(this);
    m_speaking->start([synthesizer, ipa, number, window] {
        const std::optional<Speech> speech = synthesizer->say(ipa);
        if (!speech)
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [window, number, samples = speech->samples, rate = speech->sampleRate] {
                if (window)
                    window->speechReady(number, samples, rate);
            },
            Qt::QueuedConnection);
    });
}

void FormsWindow::speechReady(int number, const QByteArray &samples, int sampleRate)
{
    if (number != m_listenNumber || !canListen())
        return;
    Speech speech;
    speech.samples = samples;
    speech.sampleRate = sampleRate;
    m_audio->play(speech);
}

void FormsWindow::registerChosen()
{
    m_model->setRegister(m_written->isChecked() ? Register::Written : Register::Spoken);
    // Whether the verb has a passive depends on the register shown.
    showPassiveState();
    showDifferenceNote();
    showLegend();
    fitToContent();
}

void FormsWindow::showLegend()
{
    // The dot is explained whenever the table shows one.
    bool marked = false;
    for (int row = 0; row < m_model->rowCount() && !marked; ++row) {
        for (int person = 0; person < m_model->columnCount() && !marked; ++person)
            marked = m_model->index(row, person).data(FormsTableModel::DiffersRole).toBool();
    }
    m_legend->setVisible(marked && m_table->isVisibleTo(this));
}

void FormsWindow::showDifferenceNote()
{
    const QString note = m_table->currentIndex().data(FormsTableModel::NoteRole).toString();
    m_differenceNote->setText(note);
    m_differenceNote->setVisible(!note.isEmpty());
}

void FormsWindow::showSpellingNote()
{
    // The guess concerns the Persian forms: explained wherever they are shown.
    const FormTable &forms = m_model->forms();
    const bool shown = forms.spellingGuessed()
                       && (m_model->script() != FormTable::Show::Latin || forms.stemGuessed());
    m_spellingNote->setText(
        shown ? QString(FormsTableModel::GuessMark) + u' ' + forms.spellingNote() : QString());
    m_spellingNote->setVisible(shown);
    keepEverythingWhole();
}

void FormsWindow::keepEverythingWhole()
{
    // The layout's own minimum counts the note as one line; at the narrowest width it
    // takes more, and the switches above it would be squeezed. The window's minimum is
    // that width and the height with the note as tall as it is there.
    const QSize least = layout()->totalMinimumSize();
    int height = least.height();
    if (!m_spellingNote->isHidden()) {
        const QMargins margins = layout()->contentsMargins();
        const int noteWidth = least.width() - margins.left() - margins.right();
        height += std::max(0, m_spellingNote->heightForWidth(noteWidth)
                                  - m_spellingNote->minimumSizeHint().height());
    }
    setMinimumSize(least.width(), height);
}

int FormsWindow::currentRow() const
{
    return m_table->currentIndex().isValid() ? m_table->currentIndex().row() : 0;
}

int FormsWindow::currentPerson() const
{
    return m_table->currentIndex().isValid() ? m_table->currentIndex().column() : 0;
}

void FormsWindow::putOnClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void FormsWindow::copySelection()
{
    QList<FormPosition> positions;
    for (const QModelIndex &index : m_table->selectionModel()->selectedIndexes())
        positions.append({index.row(), index.column()});
    if (positions.isEmpty() && m_table->currentIndex().isValid())
        positions.append({currentRow(), currentPerson()});
    putOnClipboard(FormsTsv::selection(m_model->forms(), m_model->polarity(), m_model->script(),
                                       positions, m_model->voice()));
}

void FormsWindow::copyRow()
{
    putOnClipboard(FormsTsv::row(m_model->forms(), m_model->polarity(), m_model->script(),
                                 currentRow(), m_model->voice()));
}

void FormsWindow::copyColumn()
{
    putOnClipboard(FormsTsv::column(m_model->forms(), m_model->polarity(), m_model->script(),
                                    currentPerson(), m_model->voice()));
}

void FormsWindow::copyAll()
{
    putOnClipboard(
        FormsTsv::all(m_model->forms(), m_model->polarity(), m_model->script(), m_model->voice()));
}

QString FormsWindow::exportFolder() const
{
    return ExportFolder::chosen(QSettings().value(QString::fromUtf16(ExportFolderKey)).toString());
}

void FormsWindow::rememberExportFolder(const QString &file) const
{
    QSettings().setValue(QString::fromUtf16(ExportFolderKey), QFileInfo(file).absolutePath());
}

std::optional<FormsSelection> FormsWindow::chooseForms(const QString &caption)
{
    // The rows, polarities and voices chosen last time, in the register shown and any
    // other chosen with it.
    FormsSelection suggested = m_selection.value_or(FormsSelection::whole(m_model->forms()));
    suggested.registers[std::size_t(m_model->forms().shownRegister())] = true;
    const std::optional<FormsSelection> chosen = m_fileDialogs.chooseForms(
        this, caption, m_model->forms(), suggested);
    if (chosen && !chosen->isEmpty())
        m_selection = chosen;
    return chosen && !chosen->isEmpty() ? chosen : std::nullopt;
}

std::optional<FileDialogs::Choice> FormsWindow::askWhereToWrite(const QString &caption,
                                                                const QString &suggested,
                                                                const QStringList &filters,
                                                                const PathOf &written)
{
    // A question answered no leads back to the dialog, to choose another name.
    QString start = suggested;
    for (;;) {
        std::optional<FileDialogs::Choice> choice = m_fileDialogs.saveFile(this, caption, start,
                                                                           filters);
        if (!choice)
            return std::nullopt;
        const QString path = written(*choice);
        std::optional<QString> question = ExportFile::replaceQuestion(path);
        if (!question)
            return choice;
        const QString holding = deckNote(path);
        if (!holding.isEmpty())
            question = *question + u"\n\n"_s + holding;
        if (m_fileDialogs.confirmReplace(this, QString::fromUtf16(ProductTexts::ApplicationTitle),
                                         *question))
            return choice;
        start = path;
    }
}

QString FormsWindow::deckNote(const QString &path)
{
    // Only the start of a file of a size a deck may have is read.
    QFile file(path);
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > MaxDeckBytes
        || !file.open(QIODevice::ReadOnly))
        return QString();
    return FormsDeck::holdingNote(file.readAll());
}

void FormsWindow::exportForms()
{
    if (m_model->forms().input().isEmpty())
        return;
    const QString title = QString::fromUtf16(ProductTexts::ApplicationTitle);
    const std::optional<FormsSelection> selection = chooseForms(u"Export Forms"_s);
    if (!selection)
        return;
    const QString suggested = QDir(exportFolder())
                                  .filePath(FormsExport::suggestedName(m_model->forms().input(),
                                                                       FormsExport::Format::Csv));
    // The name the file is written under, its suffix added: the one to ask about.
    const auto written = [](const FileDialogs::Choice &choice) {
        return FormsExport::completedPath(choice.path,
                                          FormsExport::formatFor(choice.path, choice.filter));
    };
    const std::optional<FileDialogs::Choice> choice = askWhereToWrite(
        u"Export Forms"_s, suggested, FormsExport::filters(), written);
    if (!choice)
        return;
    const FormsExport::Format format = FormsExport::formatFor(choice->path, choice->filter);
    const QString path = written(*choice);
    const ExportFile::Result result = ExportFile::save(
        path, FormsExport::build(m_model->forms(), format, *selection));
    if (!result.saved) {
        m_messageBoxes.critical(title, result.message);
        return;
    }
    rememberExportFolder(path);
    showStatus(u"Exported to %1"_s.arg(QDir::toNativeSeparators(path)));
}

void FormsWindow::exportWithAudio()
{
    if (!m_synthesizer || !m_synthesizer->isAvailable() || m_model->forms().input().isEmpty())
        return;
    const QString title = QString::fromUtf16(ProductTexts::ApplicationTitle);
    const std::optional<FormsSelection> selection = chooseForms(u"Export Forms with Audio"_s);
    if (!selection)
        return;
    const QString suggested = QDir(exportFolder())
                                  .filePath(FormsExport::suggestedName(m_model->forms().input(),
                                                                       FormsExport::Format::Csv)
                                                .chopped(4)
                                            + u"-audio"_s);
    const QString filter = u"Folder of flashcards with audio (*)"_s;
    QString folder;
    // As Export does: a folder whose files would be replaced is asked about, and no leads
    // back to the dialog.
    for (QString shown = suggested;;) {
        const std::optional<FileDialogs::Choice> choice = m_fileDialogs.saveFile(
            this, u"Export Forms with Audio"_s, shown, {filter});
        if (!choice)
            return;
        folder = choice->path;
        if (QFileInfo(folder).exists() && !QFileInfo(folder).isDir()) {
            m_messageBoxes.critical(title, u"\"%1\" is a file, not a folder."_s.arg(
                                               QDir::toNativeSeparators(folder)));
            return;
        }
        const auto question = FlashcardFolder::replaceQuestion(folder, m_model->forms(), *selection);
        if (!question || m_fileDialogs.confirmReplace(this, title, *question))
            break;
        shown = folder;
    }
    if (const auto failed = FlashcardFolder::write(folder, m_model->forms(), *selection,
                                                   *m_synthesizer)) {
        m_messageBoxes.critical(title, u"The forms could not be exported to \"%1\": %2"_s.arg(
                                           QDir::toNativeSeparators(folder), *failed));
        return;
    }
    rememberExportFolder(QDir(folder).filePath(FlashcardFolder::csvName(m_model->forms())));
    showStatus(u"Exported with audio to %1"_s.arg(QDir::toNativeSeparators(folder)));
}

void FormsWindow::addToDeck()
{
    if (m_model->forms().input().isEmpty())
        return;
    const QString title = QString::fromUtf16(ProductTexts::ApplicationTitle);
    const std::optional<QString> chosen = m_fileDialogs.openFile(
        this, u"Add to a Deck"_s, exportFolder(), {FormsExport::filters().first()});
    if (!chosen)
        return;
    const QString path = *chosen;
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        const QString reason = QFileInfo(path).isDir() ? u"It is a folder."_s : file.errorString();
        m_messageBoxes.critical(title,
                                u"The deck \"%1\" could not be read: %2"_s.arg(shown, reason));
        return;
    }
    // Its size is looked at before it is read: a deck is some thousands of verbs at most.
    const QString tooLarge = u"The deck \"%1\" could not be read: It is larger than the limit "
                             u"of %2 MiB."_s.arg(shown)
                                 .arg(FormsDeck::MaxBytes >> 20);
    if (file.size() > FormsDeck::MaxBytes) {
        m_messageBoxes.critical(title, tooLarge);
        return;
    }
    const QByteArray deck = file.read(FormsDeck::MaxBytes + 1);
    file.close();
    if (deck.size() > FormsDeck::MaxBytes) {
        m_messageBoxes.critical(title, tooLarge);
        return;
    }

    // Which forms, once the file is known to be a deck.
    const FormsDeck::Result check = FormsDeck::add(deck, m_model->forms());
    if (!check.added) {
        m_messageBoxes.critical(
            title, u"\"%1\" is not a deck of Morvelka's: %2"_s.arg(shown, check.reason));
        return;
    }
    const std::optional<FormsSelection> selection = chooseForms(u"Add to a Deck"_s);
    if (!selection)
        return;
    const FormsDeck::Result result = FormsDeck::add(deck, m_model->forms(), *selection);
    // A deck with a sound column gets the sounds of its new records beside it.
    const bool sounds = result.columns.contains(u"sound"_s) && !result.addedKeys.isEmpty();
    if (sounds && (!m_synthesizer || !m_synthesizer->isAvailable())) {
        m_messageBoxes.critical(title, u"\"%1\" is a deck with sounds, and no voice is set up "
                                       u"to say the forms it would add."_s.arg(shown));
        return;
    }
    if (sounds) {
        if (const auto failed = FlashcardFolder::writeSounds(QFileInfo(path).absolutePath(),
                                                             m_model->forms(), result.addedKeys,
                                                             *m_synthesizer)) {
            m_messageBoxes.critical(
                title, u"The sounds for \"%1\" could not be written: %2"_s.arg(shown, *failed));
            return;
        }
    }
    if (result.newRecords > 0) {
        if (const std::optional<QString> failed = ExportFile::writeWhole(path, result.deck,
                                                                         u"deck"_s)) {
            m_messageBoxes.critical(
                title, u"The deck \"%1\" could not be saved: %2"_s.arg(shown, *failed));
            return;
        }
    }
    rememberExportFolder(path);
    showStatus(result.newRecords > 0
                   ? u"Added %1 forms of %2 to %3"_s.arg(result.newRecords)
                         .arg(m_model->forms().input(), shown)
                   : u"%1 holds every form of %2 already"_s.arg(shown, m_model->forms().input()));
}

void FormsWindow::openPractice()
{
    if (m_model->forms().input().isEmpty())
        return;
    if (!m_practiceWindow) {
        m_practiceWindow = new PracticeWindow(m_messageBoxes, this);
        m_practiceWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    m_practiceWindow->setFormIndex(m_index);
    m_practiceWindow->setSpeech(m_synthesizer, m_audio);
    // The prompt names the verb's meaning, the gloss its table carries.
    const FormTable &forms = m_model->forms();
    m_practiceWindow->setGlossProvider(
        [verb = forms.input(), gloss = forms.gloss()](const QString &asked) {
            return asked == verb ? gloss : QString();
        });
    m_practiceWindow->setForms(forms);
    m_practiceWindow->show();
    m_practiceWindow->raise();
    m_practiceWindow->activateWindow();
}

void FormsWindow::hideEvent(QHideEvent *event)
{
    // Shown again, in this run or the next, where the user left it.
    saveGeometryToSettings();
    m_placed = true;
    QWidget::hideEvent(event);
}

bool FormsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Alt and a letter that no enabled control takes (a disabled switch's) types nothing
    // into the Find box.
    if (watched == m_find && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
        if (held == Qt::AltModifier && !key->text().isEmpty())
            return true;
    }
    // The arrow keys choose within a group of choices, as they do among radio buttons.
    auto *option = qobject_cast<QToolButton *>(watched);
    if (option && m_options.contains(option) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        int step = 0;
        if (key == Qt::Key_Left || key == Qt::Key_Up)
            step = -1;
        else if (key == Qt::Key_Right || key == Qt::Key_Down)
            step = 1;
        if (step != 0) {
            const QList<QToolButton *> group = option->parentWidget()->findChildren<QToolButton *>(
                Qt::FindDirectChildrenOnly);
            qsizetype at = group.indexOf(option);
            for (qsizetype tried = 1; tried < group.size(); ++tried) {
                at = (at + step + group.size()) % group.size();
                if (group.at(at)->isEnabled()) {
                    group.at(at)->setChecked(true);
                    group.at(at)->setFocus(Qt::OtherFocusReason);
                    break;
                }
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormsWindow::restoreGeometryFromSettings()
{
    const QByteArray saved = QSettings().value(QString::fromUtf16(GeometryKey)).toByteArray();
    m_placed = !saved.isEmpty() && restoreGeometry(saved);
}

QSize FormsWindow::fittedSize() const
{
    // As large as the whole table: the window's layout, asked with the table that large,
    // gives the rest.
    QHeaderView *columns = m_table->horizontalHeader();
    QHeaderView *rows = m_table->verticalHeader();
    rows->resizeSections(QHeaderView::ResizeToContents);
    // The columns as wide as their widest form, measured without resizing them: the last
    // one stretches to the view's edge.
    const QAbstractItemView *view = m_table; // where the measure is public
    int columnsWidth = 0;
    for (int column = 0; column < m_model->columnCount(); ++column)
        columnsWidth += std::max(view->sizeHintForColumn(column), columns->sectionSizeHint(column));
    const int frame = 2 * m_table->frameWidth();
    // A pixel each way to spare: a view filled to its last pixel shows a scroll bar.
    const QSize table(rows->sizeHint().width() + columnsWidth + frame + 2,
                      columns->sizeHint().height() + rows->length() + frame + 2);
    const QSize minimum = m_table->minimumSize();
    if (m_table->isVisibleTo(this))
        m_table->setMinimumSize(table);
    const QSize size = layout()->totalSizeHint().expandedTo(layout()->totalMinimumSize());
    m_table->setMinimumSize(minimum);
    return size;
}

void FormsWindow::fitToContent()
{
    // As large as the whole table, smaller as well as larger, within the screen the window
    // is on (at first, that of the window it belongs to): its top left corner stays where
    // it was, or where the user left it, and moves only as far as the screen needs. The
    // first time, without a place remembered, it is centred there.
    keepEverythingWhole();
    const QScreen *screen = isVisible() || m_placed ? this->screen()
                            : parentWidget()        ? parentWidget()->screen()
                                                    : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The frame the window manager adds is left room for.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
    const QSize room = (available.size() - frame).expandedTo(minimumSize());
    // A table cut on one side scrolls there, and its scroll bar takes room on the other.
    QSize fitted = fittedSize();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (fitted.height() > room.height())
        fitted.rwidth() += scrollBar;
    if (fitted.width() > room.width())
        fitted.rheight() += scrollBar;
    const QSize size = fitted.boundedTo(room).expandedTo(minimumSize());
    QRect placed;
    if (!m_placed && !isVisible()) {
        placed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available);
    } else {
        placed = QRect(geometry().topLeft(), size);
        if (placed.right() > available.right())
            placed.moveRight(available.right());
        if (placed.bottom() > available.bottom())
            placed.moveBottom(available.bottom());
        if (placed.left() < available.left())
            placed.moveLeft(available.left());
        if (placed.top() < available.top())
            placed.moveTop(available.top());
    }
    if (placed != geometry())
        setGeometry(placed);
}

void FormsWindow::saveGeometryToSettings() const
{
    QSettings().setValue(QString::fromUtf16(GeometryKey), saveGeometry());
}

void FormsWindow::focusFind()
{
    m_find->setFocus(Qt::OtherFocusReason);
}

} // namespace mrk
