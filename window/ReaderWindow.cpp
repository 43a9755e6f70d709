/*
 * Finds the verb forms in a text and shows them twice, as links in the text read and as rows of a
 * list. Text typed, set or loaded from a file goes through read, which rebuilds m_verbs, the list
 * and the HTML together. The three share one numbering: row N of the list, link "verb:N" and
 * m_verbs[N] are the same verb. Mouse, keyboard and list events are turned into such a row, which
 * either moves the list's current row or goes to chooseVerb to emit the verb's cell.
 */
#include "ReaderWindow.h"

#include "FileDialogs.h"
#include "FormIndex.h"
#include "PersianFont.h"
#include "TextReader.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// A verb's anchor in txtReading: "verb:N", N its row in lstVerbs.
constexpr QStringView VerbScheme = u"verb";

// Gives -1 for whatever is not a verb link, the empty anchor included: "verb:12" gives 12,
// "verb:x" and "" give -1. Callers check the range, since a number alone does not prove that the
// row exists.
int rowOfAnchor(const QString &anchor)
{
    if (!anchor.startsWith(VerbScheme + u':'))
        return -1;
    bool ok = false;
    const int row = anchor.sliced(VerbScheme.size() + 1).toInt(&ok);
    return ok ? row : -1;
}

} // namespace

ReaderWindow::ReaderWindow(FileDialogs &fileDialogs, FormIndex &index, ReaderGrammar grammar,
                           QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_fileDialogs(fileDialogs)
    , m_reader(std::make_unique<TextReader>(index, std::move(grammar)))
{
    setObjectName(u"frmReader"_s);
    setWindowTitle(u"Read a Text"_s);
    setAccessibleName(u"Read a Text"_s);

    const QFont persian = PersianFont::beside(font());
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(u"txtText"_s);
    m_text->setAccessibleName(u"Text to read"_s);
    m_text->setPlaceholderText(u"Paste a Persian text here, then Read."_s);
    m_text->setLayoutDirection(Qt::RightToLeft);
    m_text->setFont(persian);
    // Without this, Tab would insert a tab character and the keyboard could not leave the field by
    // it.
    m_text->setTabChangesFocus(true);

    m_open = new QPushButton(u"&Open\u2026"_s, this);
    m_open->setObjectName(u"cmdOpen"_s);
    m_readButton = new QPushButton(u"&Read"_s, this);
    m_readButton->setObjectName(u"cmdReadText"_s);
    m_readButton->setToolTip(u"Find every verb of the text (Ctrl+Return)"_s);
    connect(m_open, &QPushButton::clicked, this, &ReaderWindow::openFile);
    connect(m_readButton, &QPushButton::clicked, this, &ReaderWindow::read);
    auto *readKey = new QShortcut(QKeySequence(u"Ctrl+Return"_s), this);
    connect(readKey, &QShortcut::activated, this, &ReaderWindow::read);

    m_reading = new QTextBrowser(this);
    m_reading->setObjectName(u"txtReading"_s);
    m_reading->setAccessibleName(u"Text read, its verbs underlined"_s);
    // The links are row numbers, not documents: the browser must only signal a click, not try to
    // load the target.
    m_reading->setOpenLinks(false);
    m_reading->setLayoutDirection(Qt::RightToLeft);
    m_reading->setFont(persian);
    // Tab and Shift+Tab go from verb to verb, Enter opens the one reached.
    m_reading->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Tool tip events arrive at the viewport, key events at the browser itself, hence a filter on
    // each.
    m_reading->viewport()->installEventFilter(this);
    connect(m_reading, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &url) { chooseVerb(rowOfAnchor(url.toString())); });
    // The verb the mouse or the keyboard reaches is lstVerbs' current row, so that a
    // screen reader reads its analysis.
    connect(m_reading, &QTextBrowser::highlighted, this, [this](const QUrl &url) {
        // Leaving a link signals an empty URL, which gives -1 and leaves the current row as it
        // was.
        const int row = rowOfAnchor(url.toString());
        if (row >= 0 && row < m_list->count())
            m_list->setCurrentRow(row);
    });
    // Tab moves the browser's cursor to a link without a signal: the key's release says.
    m_reading->installEventFilter(this);

    m_list = new QListWidget(this);
    m_list->setObjectName(u"lstVerbs"_s);
    m_list->setAccessibleName(u"Verbs"_s);
    connect(m_list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { chooseVerb(m_list->row(item)); });

    m_status = new QLabel(this);
    m_status->setObjectName(u"lblReadStatus"_s);
    m_status->setTextFormat(Qt::PlainText);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_open);
    buttons->addWidget(m_readButton);
    buttons->addStretch(1);
    buttons->addWidget(m_status);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_reading, 2);
    layout->addWidget(m_list, 1);
    setTabOrder(m_text, m_open);
    setTabOrder(m_open, m_readButton);
    setTabOrder(m_readButton, m_reading);
    setTabOrder(m_reading, m_list);
    resize(640, 560);
}

// Defined here because the header only forward-declares TextReader, and deleting it needs the full
// type.
ReaderWindow::~ReaderWindow() = default;

void ReaderWindow::setText(const QString &text)
{
    m_text->setPlainText(text);
    read();
}

void ReaderWindow::openFile()
{
    const std::optional<QString> path = m_fileDialogs.openFile(
        this, u"Open a Text"_s, QString(), {u"Text files (*.txt)"_s, u"All files (*)"_s});
    // Cancelling keeps the present text and its reading.
    if (!path)
        return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_status->setText(u"Cannot read \u201c%1\u201d: %2"_s.arg(*path, file.errorString()));
        return;
    }
    setText(QString::fromUtf8(file.readAll()));
}

void ReaderWindow::read()
{
    // Both are emptied together, as their rows must stay in step.
    m_verbs.clear();
    m_list->clear();
    const QStringList lines = m_text->toPlainText().split(u'\n');
    QString html = u"<html><body dir=\"rtl\">"_s;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString &line = lines[n];
        const QList<ReadVerb> verbs = m_reader->read(line);
        qsizetype at = 0;
        html += u"<p dir=\"rtl\">"_s;
        for (const ReadVerb &verb : verbs) {
            // A form without a reading stays plain text: "at" does not move, so the next stretch
            // copied includes it. This also ensures that each entry of m_verbs has a first
            // analysis, which chooseVerb takes unchecked.
            if (verb.analyses.isEmpty())
                continue;
            // Taken before the append, so it is the index the verb is about to get; the list item
            // created below lands on the same row.
            const int row = int(m_verbs.size());
            // Lines are counted from 1 here.
            m_verbs.append({n + 1, verb});
            const ReadAnalysis &best = verb.analyses.first();
            auto *item = new QListWidgetItem(verb.text + u" \u2014 "_s + best.description(),
                                             m_list);
            item->setToolTip(tooltipOf(verb));
            item->setData(Qt::AccessibleTextRole,
                          QString(verb.text + u": "_s + best.description()));
            // Copies the plain text between the last verb and this one. For a verb at 4 to 7 in a
            // line of 10 characters, 0 to 4 is copied, then the link is added, and the rest from 7
            // follows after the loop. The verbs must come in ascending order without overlapping,
            // or the length would be negative.
            html += line.sliced(at, verb.start - at).toHtmlEscaped();
            // One arg call with all three values fills the places in a single pass, so a percent
            // sign in the verb's text is not taken for a placeholder.
            html += u"<a href=\"%1:%2\" style=\"text-decoration: underline\">%3</a>"_s.arg(
                VerbScheme.toString(), QString::number(row), verb.text.toHtmlEscaped());
            at = verb.end;
        }
        html += line.sliced(at).toHtmlEscaped() + u"</p>"_s;
    }
    html += u"</body></html>"_s;
    m_reading->setHtml(html);
    m_status->setText(m_verbs.size() == 1 ? u"1 verb form"_s
                                          : u"%1 verb forms"_s.arg(m_verbs.size()));
    if (!m_verbs.isEmpty())
        m_list->setCurrentRow(0);
}

QString ReaderWindow::tooltipOf(const ReadVerb &verb) const
{
    QStringList lines{verb.text};
    for (const ReadAnalysis &analysis : verb.analyses)
        lines << analysis.description();
    return lines.join(u'\n');
}

void ReaderWindow::chooseVerb(int row)
{
    // Also catches the -1 that rowOfAnchor gives for a link that is not a verb's.
    if (row < 0 || row >= m_verbs.size())
        return;
    m_list->setCurrentRow(row);
    const ReadVerb &verb = m_verbs[row].verb;
    const ReadAnalysis &best = verb.analyses.first();
    // A reading without a cell has nothing to show in the Forms window, so only the status line
    // tells of it.
    if (!best.cell) {
        m_status->setText(u"%1 has no table of forms"_s.arg(best.verb));
        return;
    }
    emit analysisChosen(*best.cell);
}

void ReaderWindow::followReachedVerb()
{
    QTextCursor at = m_reading->textCursor();
    // A cursor's charFormat describes the character before it, so it must stand one past the
    // link's start: for a link selected from 10 to 14, position 11 gives the format of character
    // 10. This moves a copy, and the browser's own selection stays.
    at.setPosition(at.selectionStart() + 1);
    const int row = rowOfAnchor(at.charFormat().anchorHref());
    if (row >= 0 && row < m_list->count()) {
        m_list->setCurrentRow(row);
        m_reading->setToolTip(tooltipOf(m_verbs[row].verb));
    }
}

bool ReaderWindow::eventFilter(QObject *watched, QEvent *event)
{
    // By the key's release the browser has already handled the press and selected the link. The
    // event is not consumed here.
    if (watched == m_reading && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            followReachedVerb();
    }
    if (watched == m_reading->viewport() && event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int row = rowOfAnchor(m_reading->anchorAt(help->pos()));
        if (row >= 0 && row < m_verbs.size())
            QToolTip::showText(help->globalPos(), tooltipOf(m_verbs[row].verb), m_reading);
        else
            QToolTip::hideText();
        // Consumed even when no verb is under the mouse, so that the tool tip followReachedVerb
        // set on the browser does not appear over other words.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace mrk
