#include "FormsWindow.h"

#include "AudioOutput.h"
#include "ExportFile.h"
#include "ExportFolder.h"
#include "FileDialogs.h"
#include "FlashcardFolder.h"
#include "FormCellDelegate.h"
#include "FormIndex.h"
#include "FormsDeck.h"
#include "FormsExport.h"
#include "FormsTableModel.h"
#include "FormsTsv.h"
#include "MessageBoxes.h"
#include "ProductTexts.h"
#include "SpeechSynthesizer.h"
#include "WindowAccessibility.h"

#include <QAction>
#include <QCheckBox>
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
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QThreadPool>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

QRadioButton *makeOption(QWidget *parent, QBoxLayout *layout, const QString &name,
                         const QString &text)
{
    auto *option = new QRadioButton(text, parent);
    option->setObjectName(name);
    option->setAccessibleName(QString(text).remove(u'&'));
    // Never narrower than its text: a window made small scrolls its table instead.
    option->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addWidget(option);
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
    auto *polarityBox = new QGroupBox(u"Polarity"_s, this);
    polarityBox->setObjectName(u"fraPolarity"_s);
    auto *polarityLayout = new QHBoxLayout(polarityBox);
    m_affirmative = makeOption(polarityBox, polarityLayout, u"optAffirmative"_s, u"&Affirmative"_s);
    m_negative = makeOption(polarityBox, polarityLayout, u"optNegative"_s, u"&Negative"_s);
    m_affirmative->setChecked(true);

    // The passive is the written and spoken registers', for a verb that has one (see
    // setForms).
    auto *voiceBox = new QGroupBox(u"Voice"_s, this);
    voiceBox->setObjectName(u"fraVoice"_s);
    auto *voiceLayout = new QHBoxLayout(voiceBox);
    m_active = makeOption(voiceBox, voiceLayout, u"optActive"_s, u"Ac&tive"_s);
    m_passive = makeOption(voiceBox, voiceLayout, u"optPassive"_s, u"Passi&ve"_s);
    m_active->setChecked(true);

    auto *scriptBox = new QGroupBox(u"Script"_s, this);
    scriptBox->setObjectName(u"fraScript"_s);
    auto *scriptLayout = new QHBoxLayout(scriptBox);
    m_latin = makeOption(scriptBox, scriptLayout, u"optLatin"_s, u"&Latin"_s);
    m_persian = makeOption(scriptBox, scriptLayout, u"optPersian"_s, u"&Persian"_s);
    m_both = makeOption(scriptBox, scriptLayout, u"optBoth"_s, u"&Both"_s);
    m_both->setChecked(true);

    auto *registerBox = new QGroupBox(u"Register"_s, this);
    registerBox->setObjectName(u"fraRegister"_s);
    auto *registerLayout = new QHBoxLayout(registerBox);
    m_written = makeOption(registerBox, registerLayout, u"optWritten"_s, u"&Written"_s);
    m_spoken = makeOption(registerBox, registerLayout, u"optSpoken"_s, u"Sp&oken"_s);
    m_written->setChecked(true);

    m_exportButton = new QPushButton(u"&Export\u2026"_s, this);
    m_exportButton->setObjectName(u"cmdExport"_s);
    m_exportButton->setAccessibleName(u"Export\u2026"_s);
    m_exportButton->setAutoDefault(false);
    m_deckButton = new QPushButton(u"Add to a &deck\u2026"_s, this);
    m_deckButton->setObjectName(u"cmdAddToDeck"_s);
    m_deckButton->setAccessibleName(u"Add to a deck\u2026"_s);
    m_deckButton->setAutoDefault(false);

    m_ipa = new QCheckBox(u"&IPA"_s, this);
    m_ipa->setObjectName(u"chkIpa"_s);
    m_ipa->setAccessibleName(u"IPA"_s);
    m_ipa->setToolTip(u"Shows how each form is said, in IPA, with its stress"_s);
    m_listenButton = new QPushButton(u"Li&sten"_s, this);
    m_listenButton->setObjectName(u"cmdListen"_s);
    m_listenButton->setAccessibleName(u"Listen"_s);
    m_listenButton->setAutoDefault(false);
    m_audioExportButton = new QPushButton(u"Export with a&udio\u2026"_s, this);
    m_audioExportButton->setObjectName(u"cmdExportAudio"_s);
    m_audioExportButton->setAccessibleName(u"Export with audio\u2026"_s);
    m_audioExportButton->setAutoDefault(false);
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
    m_table->verticalHeader()->setSectionsClickable(true);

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

    m_find = new QLineEdit(this);
    m_find->setObjectName(u"txtFind"_s);
    m_find->setAccessibleName(u"Find"_s);
    // Latin alone in the box: Persian text there would load a Persian font before the
    // window's first paint. Its example is in the tooltip.
    m_find->setPlaceholderText(u"Find a form, in either script: nemiravam"_s);
    m_find->setToolTip(u"Type or paste a form in Latin or Persian script (nemiravam, "
                       u"نمی\u200cروم) and press Enter."_s);
    // The clear button's icon is loaded when it is first needed, not as the window opens.
    connect(m_find, &QLineEdit::textChanged, this, [this] {
        if (!m_find->isClearButtonEnabled())
            m_find->setClearButtonEnabled(true);
    });
    m_found = new QListWidget(this);
    m_found->setObjectName(u"lstFound"_s);
    m_found->setAccessibleName(u"Found"_s);
    m_found->hide();
    connect(m_find, &QLineEdit::returnPressed, this, [this] { find(m_find->text()); });
    connect(m_found, &QListWidget::itemActivated, this, &FormsWindow::foundChosen);
    connect(m_found, &QListWidget::itemClicked, this, &FormsWindow::foundChosen);

    auto *switches = new QHBoxLayout;
    // The voice under the polarity: the switches keep the window as narrow as before.
    auto *tableSwitches = new QVBoxLayout;
    tableSwitches->addWidget(polarityBox);
    tableSwitches->addWidget(voiceBox);
    switches->addLayout(tableSwitches);
    switches->addWidget(scriptBox, 0, Qt::AlignTop);
    switches->addStretch(1);
    switches->addWidget(m_exportButton, 0, Qt::AlignBottom);
    switches->addWidget(m_deckButton, 0, Qt::AlignBottom);
    // The register on a row of its own, so that the window is no wider for it.
    // How the forms are said beside it.
    auto *tables = new QHBoxLayout;
    tables->addWidget(registerBox);
    tables->addWidget(m_ipa, 0, Qt::AlignBottom);
    tables->addWidget(m_listenButton, 0, Qt::AlignBottom);
    tables->addWidget(m_audioExportButton, 0, Qt::AlignBottom);
    tables->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(switches);
    layout->addLayout(tables);
    layout->addWidget(m_find);
    layout->addWidget(m_found);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_differenceNote);
    layout->addWidget(m_spellingNote);
    layout->addWidget(m_passiveNote);
    layout->addWidget(m_status);

    setTabOrder(m_affirmative, m_negative);
    setTabOrder(m_negative, m_active);
    setTabOrder(m_active, m_passive);
    setTabOrder(m_passive, m_latin);
    setTabOrder(m_latin, m_persian);
    setTabOrder(m_persian, m_both);
    setTabOrder(m_both, m_written);
    setTabOrder(m_written, m_spoken);
    setTabOrder(m_spoken, m_ipa);
    setTabOrder(m_ipa, m_listenButton);
    setTabOrder(m_listenButton, m_audioExportButton);
    setTabOrder(m_audioExportButton, m_exportButton);
    setTabOrder(m_exportButton, m_deckButton);
    setTabOrder(m_deckButton, m_find);
    setTabOrder(m_find, m_table);
    m_table->setFocus();

    for (QRadioButton *option : {m_affirmative, m_negative, m_active, m_passive, m_latin, m_persian,
                                 m_both, m_written, m_spoken})
        option->installEventFilter(this);

    connect(m_affirmative, &QRadioButton::toggled, this, &FormsWindow::polarityChosen);
    connect(m_active, &QRadioButton::toggled, this, &FormsWindow::voiceChosen);
    connect(m_latin, &QRadioButton::toggled, this, &FormsWindow::scriptChosen);
    connect(m_persian, &QRadioButton::toggled, this, &FormsWindow::scriptChosen);
    connect(m_ipa, &QCheckBox::toggled, this, [this](bool on) {
        m_model->setShowIpa(on);
        widenToTable();
    });
    connect(m_listenButton, &QPushButton::clicked, this, &FormsWindow::listen);
    connect(m_audioExportButton, &QPushButton::clicked, this, &FormsWindow::exportWithAudio);
    connect(m_written, &QRadioButton::toggled, this, &FormsWindow::registerChosen);
    connect(m_exportButton, &QPushButton::clicked, this, &FormsWindow::exportForms);
    connect(m_deckButton, &QPushButton::clicked, this, &FormsWindow::addToDeck);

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
    // A verb with no passive turns Passive off and says why, and the table shows the
    // active; the next verb that has one shows its passive again if it was chosen. Every
    // other switch stays as it is.
    const FormTable &shown = m_model->forms();
    const bool hasPassive = shown.shownRegister() == Register::Written && shown.hasPassive();
    const bool wanted = m_passiveChosen;
    m_passive->setEnabled(hasPassive);
    (hasPassive && wanted ? m_passive : m_active)->setChecked(true);
    m_passiveChosen = wanted;
    m_passive->setToolTip(hasPassive ? QString() : passiveReason(shown));
    // Before any verb, the window is there for Find alone: nothing to export.
    const QString &verb = m_model->forms().input();
    setWindowTitle(verb.isEmpty()
                       ? QString::fromUtf16(ProductTexts::ApplicationTitle)
                       : QString::fromUtf16(ProductTexts::ApplicationTitle) + u" \u2014 "_s + verb);
    m_exportButton->setEnabled(!verb.isEmpty());
    m_deckButton->setEnabled(!verb.isEmpty());
    // The keyboard starts at the first form, with nothing selected yet.
    m_table->selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::NoUpdate);
    m_status->clear();
    showSpellingNote();
    showPassiveNote();
    showDifferenceNote();
    if (!m_placed && !isVisible())
        fitToTable();
    else
        widenToTable();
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
    m_analyses.clear();
    if (m_index) {
        const FindResult result = m_index->find(text);
        m_analyses = result.analyses;
        for (const FormAnalysis &analysis : result.analyses)
            m_found->addItem(analysis.description());
        if (result.analyses.isEmpty() && result.suggestions.isEmpty()) {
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
    m_found->setVisible(m_found->count() > 0);
    if (!m_analyses.isEmpty())
        m_found->setCurrentRow(0);
    keepEverythingWhole();
}

void FormsWindow::foundChosen(QListWidgetItem *item)
{
    const QString suggestion = item ? item->data(SuggestionRole).toString() : QString();
    if (!suggestion.isEmpty()) {
        // A suggestion chosen is searched for, and its first reading shown.
        m_find->setText(suggestion);
        find(suggestion);
        if (!m_analyses.isEmpty())
            showAnalysis(m_analyses.first());
        return;
    }
    const int row = m_found->row(item);
    if (row >= 0 && row < m_analyses.size())
        showAnalysis(m_analyses.at(row));
}

void FormsWindow::showAnalysis(const FormAnalysis &analysis)
{
    if (!m_index)
        return;
    if (m_model->forms().input() != analysis.verb)
        setForms(m_index->forms(analysis.verb));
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

void FormsWindow::chooseTable(const TableKey &table)
{
    // The switches of the table's axes: polarity here; voice and register are chosen the
    // same way once the window has switches for them.
    (table.polarity == Polarity::Negative ? m_negative : m_affirmative)->setChecked(true);
}

const FormTable &FormsWindow::forms() const
{
    return m_model->forms();
}

void FormsWindow::polarityChosen()
{
    m_model->setPolarity(m_affirmative->isChecked() ? Polarity::Affirmative : Polarity::Negative);
    showDifferenceNote();
    widenToTable();
}

void FormsWindow::voiceChosen()
{
    m_passiveChosen = m_passive->isChecked();
    m_model->setVoice(m_passive->isChecked() ? Voice::Passive : Voice::Active);
    showPassiveNote();
    showDifferenceNote();
    widenToTable();
}

QString FormsWindow::passiveReason(const FormTable &forms)
{
    if (forms.shownRegister() != Register::Written)
        return u"The main window has no passive."_s;
    QString reason = forms.passiveNote();
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    return reason + u'.';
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
    showSpellingNote();
    widenToTable();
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
    m_audioExportButton->setEnabled(voiceMissing.isEmpty());
    m_audioExportButton->setToolTip(
        voiceMissing.isEmpty() ? u"Writes a folder with the CSV and a sound file for each form"_s
                               : u"Export with audio is not available: "_s + voiceMissing);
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
    const FormCell &cell = m_model->forms().cell(FormKey(row, person, {m_model->polarity()}));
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
    showDifferenceNote();
    widenToTable();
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

void FormsWindow::exportForms()
{
    const QString title = QString::fromUtf16(ProductTexts::ApplicationTitle);
    const QString suggested = QDir(exportFolder())
                                  .filePath(FormsExport::suggestedName(m_model->forms().input(),
                                                                       FormsExport::Format::Csv));

    const std::optional<FileDialogs::Choice> choice = m_fileDialogs.saveFile(
        this, u"Export Forms"_s, suggested, FormsExport::filters());
    if (!choice)
        return;
    const FormsExport::Format format = FormsExport::formatFor(choice->path, choice->filter);
    // The name the file is written under, its suffix added: the one to ask about.
    const QString path = FormsExport::completedPath(choice->path, format);
    if (const std::optional<QString> question = ExportFile::replaceQuestion(path)) {
        if (!m_fileDialogs.confirmReplace(this, title, *question))
            return;
    }
    const ExportFile::Result result = ExportFile::save(
        path, FormsExport::build(m_model->forms(), format));
    if (!result.saved) {
        m_messageBoxes.critical(title, result.message);
        return;
    }
    rememberExportFolder(path);
    m_status->setText(u"Exported to %1"_s.arg(QDir::toNativeSeparators(path)));
}

void FormsWindow::exportWithAudio()
{
    if (!m_synthesizer || !m_synthesizer->isAvailable())
        return;
    const QString title = QString::fromUtf16(ProductTexts::ApplicationTitle);
    const QString suggested = QDir(exportFolder())
                                  .filePath(FormsExport::suggestedName(m_model->forms().input(),
                                                                       FormsExport::Format::Csv)
                                                .chopped(4)
                                            + u"-audio"_s);
    const QString filter = u"Folder of flashcards with audio (*)"_s;
    const std::optional<FileDialogs::Choice> choice = m_fileDialogs.saveFile(
        this, u"Export Forms with Audio"_s, suggested, {filter});
    if (!choice)
        return;
    const QString folder = choice->path;
    if (QFileInfo(folder).exists() && !QFileInfo(folder).isDir()) {
        m_messageBoxes.critical(
            title, u"\"%1\" is a file, not a folder."_s.arg(QDir::toNativeSeparators(folder)));
        return;
    }
    if (const auto question = FlashcardFolder::replaceQuestion(folder, m_model->forms())) {
        if (!m_fileDialogs.confirmReplace(this, title, *question))
            return;
    }
    if (const auto failed = FlashcardFolder::write(folder, m_model->forms(), *m_synthesizer)) {
        m_messageBoxes.critical(title, u"The forms could not be exported to \"%1\": %2"_s.arg(
                                           QDir::toNativeSeparators(folder), *failed));
        return;
    }
    rememberExportFolder(QDir(folder).filePath(FlashcardFolder::csvName(m_model->forms())));
    m_status->setText(u"Exported with audio to %1"_s.arg(QDir::toNativeSeparators(folder)));
}

void FormsWindow::addToDeck()
{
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

    const FormsDeck::Result result = FormsDeck::add(deck, m_model->forms());
    if (!result.added) {
        m_messageBoxes.critical(
            title, u"\"%1\" is not a deck of Morvelka's: %2"_s.arg(shown, result.reason));
        return;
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
    m_status->setText(result.newRecords > 0 ? u"Added %1 forms of %2 to %3"_s.arg(result.newRecords)
                                                  .arg(m_model->forms().input(), shown)
                                            : u"%1 holds every form of %2 already"_s.arg(
                                                shown, m_model->forms().input()));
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
    // Tab enters a group of options at its chosen option, as on every desktop, and not at
    // its first one, as Qt would.
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        auto *option = qobject_cast<QRadioButton *>(watched);
        if (option && !option->isChecked()
            && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
            for (QRadioButton *sibling : option->parentWidget()->findChildren<QRadioButton *>()) {
                if (sibling->isChecked()) {
                    sibling->setFocus(reason);
                    return true;
                }
            }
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
    columns->resizeSections(QHeaderView::ResizeToContents);
    rows->resizeSections(QHeaderView::ResizeToContents);
    const int frame = 2 * m_table->frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize table(rows->sizeHint().width() + columns->length() + frame + scrollBar,
                      columns->sizeHint().height() + rows->length() + frame + scrollBar);
    const QSize minimum = m_table->minimumSize();
    m_table->setMinimumSize(table);
    const QSize size = layout()->totalSizeHint().expandedTo(layout()->totalMinimumSize());
    m_table->setMinimumSize(minimum);
    return size;
}

void FormsWindow::fitToTable()
{
    // The first time: as large as the whole table, within nine tenths of the screen of
    // the window it belongs to, and centred there.
    const QScreen *screen = parentWidget() ? parentWidget()->screen()
                                           : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize fitted = fittedSize();
    m_tableWidth = fitted.width();
    const QSize size = fitted.boundedTo(available.size() * 9 / 10);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available));
}

void FormsWindow::widenToTable()
{
    // A table grown wider (the negative, a longer verb) widens the window as far as nine
    // tenths of its screen, moving it left where its right edge would leave the screen.
    // It never narrows, and a width the user chose stays until the table grows.
    const int needed = fittedSize().width();
    const bool grown = m_tableWidth > 0 && needed > m_tableWidth;
    m_tableWidth = needed;
    const QScreen *screen = this->screen();
    if (!grown || !screen)
        return;
    const QRect available = screen->availableGeometry();
    const int width = std::min(needed, available.width() * 9 / 10);
    if (width <= this->width())
        return;
    QRect frame = geometry();
    frame.setWidth(width);
    if (frame.right() > available.right())
        frame.moveRight(available.right());
    if (frame.left() < available.left())
        frame.moveLeft(available.left());
    setGeometry(frame);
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
