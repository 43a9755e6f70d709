#include "ListBox.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QStyle>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

constexpr int CopiedRole = Qt::UserRole;

} // namespace

ListBox::ListBox(const QString &objectName, const QFont &font, QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(objectName);
    setFont(font);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    // Each row is one line of the list's font, all rows alike, so that six fit in the
    // designed height.
    setUniformItemSizes(true);
    // A one-pixel sunken border leaves the most room for the six rows.
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    setTextElideMode(Qt::ElideNone);

    setContextMenuPolicy(Qt::ActionsContextMenu);
    m_copy = new QAction(u"Copy"_s, this);
    m_copy->setShortcut(QKeySequence::Copy);
    m_copy->setShortcutContext(Qt::WidgetShortcut);
    connect(m_copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(copiedText()); });
    addAction(m_copy);
    connect(this, &QListWidget::currentRowChanged, this, &ListBox::updateActions);
    updateActions();
}

void ListBox::addCopyTenseAction()
{
    m_copyTense = new QAction(u"Copy Tense"_s, this);
    connect(m_copyTense, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(allCopiedText()); });
    addAction(m_copyTense);
    updateActions();
}

void ListBox::setRows(const QList<Row> &rows)
{
    clear();
    for (const Row &row : rows) {
        auto *item = new QListWidgetItem(row.shown, this);
        item->setData(CopiedRole, row.copied);
        item->setData(Qt::AccessibleTextRole, row.spoken);
    }
    markCutRows();
    updateActions();
}

void ListBox::clearRows()
{
    clear();
    updateActions();
}

int ListBox::rowCount() const
{
    return count();
}

QString ListBox::rowText(int row) const
{
    const QListWidgetItem *entry = item(row);
    return entry ? entry->text() : QString();
}

QString ListBox::rowToolTip(int row) const
{
    const QListWidgetItem *entry = item(row);
    return entry ? entry->toolTip() : QString();
}

QRect ListBox::rowRect(int row) const
{
    const QListWidgetItem *entry = item(row);
    return entry ? visualItemRect(entry).translated(viewport()->pos()) : QRect();
}

int ListBox::currentRow() const
{
    return QListWidget::currentRow();
}

int ListBox::selectedRow() const
{
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

QString ListBox::copiedText() const
{
    const QListWidgetItem *row = currentItem();
    if (!row && !selectedItems().isEmpty())
        row = selectedItems().first();
    return row ? row->data(CopiedRole).toString() : QString();
}

QString ListBox::allCopiedText() const
{
    QStringList lines;
    for (int row = 0; row < count(); ++row)
        lines.append(item(row)->data(CopiedRole).toString());
    return lines.join(u'\n');
}

bool ListBox::isCut(int row) const
{
    const QListWidgetItem *entry = item(row);
    if (!entry)
        return false;
    // The item delegate leaves a margin of the focus frame and one pixel on either side.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int room = viewport()->width() - 2 * margin;
    return fontMetrics().horizontalAdvance(entry->text()) > room;
}

void ListBox::markCutRows()
{
    for (int row = 0; row < count(); ++row)
        item(row)->setToolTip(isCut(row) ? item(row)->text() : QString());
}

void ListBox::updateActions()
{
    m_copy->setEnabled(!copiedText().isEmpty());
    if (m_copyTense)
        m_copyTense->setEnabled(count() > 0);
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    // Back to the selected row, if there is one, rather than the first.
    if (!currentIndex().isValid() && !selectedIndexes().isEmpty())
        selectionModel()->setCurrentIndex(selectedIndexes().first(), QItemSelectionModel::NoUpdate);
    QListWidget::focusInEvent(event);
}

void ListBox::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    // A context menu takes the focus for a moment; the row it acts on stays current.
    if (event->reason() != Qt::PopupFocusReason)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListBox::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    markCutRows();
}

void ListBox::changeEvent(QEvent *event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        markCutRows();
}

} // namespace mrk
