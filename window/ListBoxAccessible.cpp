/*
 * Answers assistive tools' questions about a list box from the widget's present state, keeping
 * nothing of its own but the ids of row interfaces. child() is the one place that makes those
 * interfaces, and lookups by point, focus, cell and selection go through it, so a row has one
 * interface however it is reached. The ids belong to one value of the list's rowsVersion();
 * child() and modelChange() drop them when the rows are replaced.
 */
#include "ListBoxAccessible.h"

#include "ListBox.h"
#include "ListBoxRowAccessible.h"

namespace mrk {

ListBoxAccessible::ListBoxAccessible(ListBox *list)
    : QAccessibleWidget(list, QAccessible::List)
{}

ListBoxAccessible::~ListBoxAccessible()
{
    // Qt's accessibility cache holds the registered rows, so they would stay there after the
    // list's own interface is gone unless deleted by id.
    dropRows();
}

ListBox *ListBoxAccessible::list() const
{
    // The cast holds because the constructor accepts nothing but a ListBox.
    return static_cast<ListBox *>(widget());
}

void ListBoxAccessible::dropRows() const
{
    // An id of 0 marks a row that nobody has asked for yet, with no interface to delete.
    for (QAccessible::Id id : std::as_const(m_rows)) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
    m_rows.clear();
}

QAccessibleInterface *ListBoxAccessible::child(int index) const
{
    if (index < 0 || index >= list()->rowCount())
        return nullptr;
    // This must come before the lookup, or an id kept from the earlier rows would answer for a new
    // one. Dropping deletes the interfaces, so a row pointer from before the change must not be
    // used afterwards.
    if (m_rowsVersion != list()->rowsVersion()) {
        dropRows();
        m_rowsVersion = list()->rowsVersion();
    }
    // Slots grow only as far as asked: if row 3 comes first, the list gets four slots, and 0 to 2
    // hold id 0 until their turn.
    if (m_rows.size() <= index)
        m_rows.resize(index + 1);
    QAccessible::Id &id = m_rows[index];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new ListBoxRowAccessible(list(), index));
    return QAccessible::accessibleInterface(id);
}

int ListBoxAccessible::childCount() const
{
    return list()->rowCount();
}

int ListBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Ids of an older version describe rows that have been replaced, so no child matches; the next
    // child() call clears them.
    if (!child || m_rowsVersion != list()->rowsVersion())
        return -1;
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row) && QAccessible::accessibleInterface(m_rows.at(row)) == child)
            return static_cast<int>(row);
    }
    return -1;
}

QAccessibleInterface *ListBoxAccessible::childAt(int x, int y) const
{
    // On the frame rowAt() gives -1, which child() turns into null.
    return child(list()->rowAt(list()->mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface *ListBoxAccessible::focusChild() const
{
    // Without a current row this is child(-1), hence null: the focus is then in no row.
    return child(list()->currentRow());
}

QString ListBoxAccessible::text(QAccessible::Text t) const
{
    // As item views answer: the description if asked for it, else the name.
    if (t == QAccessible::Description)
        return list()->accessibleDescription();
    return list()->accessibleName();
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
ListBoxAccessible::relations(QAccessible::Relation) const
{
    // The caption tells that it labels the list; the list's name is already the caption's.
    return {};
}

void *ListBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The table base lies at another address than the object's start, so the cast must come before
    // the pointer becomes void, or the caller would read the wrong base.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return nullptr;
}

QAccessibleInterface *ListBoxAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface *ListBoxAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface *ListBoxAccessible::cellAt(int row, int column) const
{
    return column == 0 ? child(row) : nullptr;
}

int ListBoxAccessible::selectedCellCount() const
{
    return list()->selectedRow() >= 0 ? 1 : 0;
}

QList<QAccessibleInterface *> ListBoxAccessible::selectedCells() const
{
    if (list()->selectedRow() < 0)
        return {};
    return {child(list()->selectedRow())};
}

QString ListBoxAccessible::columnDescription(int column) const
{
    return QString::number(column + 1); // a list view's headers number their sections
}

QString ListBoxAccessible::rowDescription(int row) const
{
    return QString::number(row + 1);
}

int ListBoxAccessible::selectedColumnCount() const
{
    return static_cast<int>(selectedColumns().size());
}

int ListBoxAccessible::selectedRowCount() const
{
    return static_cast<int>(selectedRows().size());
}

int ListBoxAccessible::columnCount() const
{
    return 1;
}

int ListBoxAccessible::rowCount() const
{
    return list()->rowCount();
}

QList<int> ListBoxAccessible::selectedColumns() const
{
    // The column is selected when all its rows are: a list of one selected row.
    return isColumnSelected(0) ? QList<int>{0} : QList<int>();
}

QList<int> ListBoxAccessible::selectedRows() const
{
    if (list()->selectedRow() < 0)
        return {};
    return {list()->selectedRow()};
}

bool ListBoxAccessible::isColumnSelected(int column) const
{
    // With six rows and row 2 selected this is false; with a single row, selected, it is true.
    return column == 0 && list()->rowCount() == 1 && list()->selectedRow() == 0;
}

bool ListBoxAccessible::isRowSelected(int row) const
{
    // The test for a negative row matters because selectedRow() is -1 when nothing is selected,
    // and row -1 would then pass as selected.
    return row >= 0 && row == list()->selectedRow();
}

bool ListBoxAccessible::selectRow(int row)
{
    if (row < 0 || row >= list()->rowCount())
        return false;
    list()->selectAlone(row);
    return true;
}

bool ListBoxAccessible::selectColumn(int column)
{
    // Only a list of one row selects its column, by selecting the row.
    if (column != 0 || list()->rowCount() != 1)
        return false;
    list()->selectAlone(0);
    return true;
}

bool ListBoxAccessible::unselectRow(int row)
{
    // As in a single-selection list view, assistive tools cannot unselect the one selected
    // row; with none selected there is nothing to do.
    return row >= 0 && row < list()->rowCount() && list()->selectedRow() < 0;
}

bool ListBoxAccessible::unselectColumn(int column)
{
    return column == 0 && list()->rowCount() > 0 && !isColumnSelected(0);
}

// Whatever the event says, all rows go at once. Taking over the version here keeps the next
// child() from dropping them a second time.
void ListBoxAccessible::modelChange(QAccessibleTableModelChangeEvent *)
{
    dropRows();
    m_rowsVersion = list()->rowsVersion();
}

} // namespace mrk
