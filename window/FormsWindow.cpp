#include "FormsWindow.h"

#include "ExportFile.h"
#include "ExportFolder.h"
#include "FileDialogs.h"
#include "FormCellDelegate.h"
#include "FormsDeck.h"
#include "FormsExport.h"
#include "FormsTableModel.h"
#include "FormsTsv.h"
#include "MessageBoxes.h"
#include "ProductTexts.h"
#include "WindowAccessibility.h"

#include <QAction>
#include <QClipboard>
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
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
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
}

void FormsWindow::createControls()
{
    auto *polarityBox = new QGroupBox(u"Polarity"_s, this);
    polarityBox->setObjectName(u"fraPolarity"_s);
    auto *polarityLayout = new QHBoxLayout(polarityBox);
    m_affirmative = makeOption(polarityBox, polarityLayout, u"optAffirmative"_s, u"&Affirmative"_s);
    m_negative = makeOption(polarityBox, polarityLayout, u"optNegative"_s, u"&Negative"_s);
    m_affirmative->setChecked(true);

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
    m_spoken = makeOption(registerBox, registerLayout, u"optSpoken"_s, u"&Spoken"_s);
    m_written->setChecked(true);

    m_exportButton = new QPushButton(u"&Export\u2026"_s, this);
    m_exportButton->setObjectName(u"cmdExport"_s);
    m_exportButton->setAccessibleName(u"Export\u2026"_s);
    m_exportButton->setAutoDefault(false);
    m_deckButton = new QPushButton(u"Add to a &deck\u2026"_s, this);
    m_deckButton->setObjectName(u"cmdAddToDeck"_s);
    m_deckButton->setAccessibleName(u"Add to a deck\u2026"_s);
    m_deckButton->setAutoDefault(false);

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
    m_status = new QLabel(this);
    m_status->setObjectName(u"lblExported"_s);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *switches = new QHBoxLayout;
    switches->addWidget(polarityBox);
    switches->addWidget(scriptBox);
    switches->addStretch(1);
    switches->addWidget(m_exportButton, 0, Qt::AlignBottom);
    switches->addWidget(m_deckButton, 0, Qt::AlignBottom);
    // The register on a row of its own, so that the window is no wider for it.
    auto *tables = new QHBoxLayout;
    tables->addWidget(registerBox);
    tables->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(switches);
    layout->addLayout(tables);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_differenceNote);
    layout->addWidget(m_spellingNote);
    layout->addWidget(m_status);

    setTabOrder(m_affirmative, m_negative);
    setTabOrder(m_negative, m_latin);
    setTabOrder(m_latin, m_persian);
    setTabOrder(m_persian, m_both);
    setTabOrder(m_both, m_written);
    setTabOrder(m_written, m_spoken);
    setTabOrder(m_spoken, m_exportButton);
    setTabOrder(m_exportButton, m_deckButton);
    setTabOrder(m_deckButton, m_table);
    m_table->setFocus();

    for (QRadioButton *option :
         {m_affirmative, m_negative, m_latin, m_persian, m_both, m_written, m_spoken})
        option->installEventFilter(this);

    connect(m_affirmative, &QRadioButton::toggled, this, &FormsWindow::polarityChosen);
    connect(m_latin, &QRadioButton::toggled, this, &FormsWindow::scriptChosen);
    connect(m_persian, &QRadioButton::toggled, this, &FormsWindow::scriptChosen);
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

    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void FormsWindow::setForms(FormTable forms)
{
    m_model->setForms(std::move(forms));
    setWindowTitle(QString::fromUtf16(ProductTexts::ApplicationTitle) + u" \u2014 "_s
                   + m_model->forms().input());
    // The keyboard starts at the first form, with nothing selected yet.
    m_table->selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::NoUpdate);
    m_status->clear();
    showSpellingNote();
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
    putOnClipboard(
        FormsTsv::selection(m_model->forms(), m_model->polarity(), m_model->script(), positions));
}

void FormsWindow::copyRow()
{
    putOnClipboard(
        FormsTsv::row(m_model->forms(), m_model->polarity(), m_model->script(), currentRow()));
}

void FormsWindow::copyColumn()
{
    putOnClipboard(FormsTsv::column(m_model->forms(), m_model->polarity(), m_model->script(),
                                    currentPerson()));
}

void FormsWindow::copyAll()
{
    putOnClipboard(FormsTsv::all(m_model->forms(), m_model->polarity(), m_model->script()));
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
    const QByteArray deck = file.readAll();
    file.close();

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

} // namespace mrk
