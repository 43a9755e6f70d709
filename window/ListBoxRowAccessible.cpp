/*
 * Presents one row as a list item, a table cell and a target for one action. It stores just the
 * list and a row number and reads texts, place and selection from the list at each call, so
 * nothing has to be refreshed when they change. What depends on the row's content checks isValid()
 * first, as the list may be gone or shorter by then.
 */
#include "ListBoxRowAccessible.h"

#include "ListBox.h"

#include <QAccessible>
#include <QWindow>

namespace mrk {

ListBoxRowAccessible::ListBoxRowAccessible(ListBox *list, int row)
    : m_list(list)
    , m_row(row)
{}

bool ListBoxRowAccessible::isValid() const
{
    // The guarded pointer turns null when the list is destroyed. The count catches a shortened
    // list: row 5 is valid among six rows, not among two. New rows of the same number pass this
    // test, so dropping old interfaces is left to the list's interface.
    return m_list && m_row < m_list->rowCount();
}

QObject *ListBoxRowAccessible::object() const
{
    return nullptr; // a row is no object of its own
}

QWindow *ListBoxRowAccessible::window() const
{
    // The handle belongs to the top-level window around the list, and is null until that window
    // has a native one.
    return m_list ? m_list->window()->windowHandle() : nullptr;
}

QAccessibleInterface *ListBoxRowAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *ListBoxRowAccessible::parent() const
{
    return m_list ? QAccessible::queryAccessibleInterface(m_list.data()) : nullptr;
}

QAccessibleInterface *ListBoxRowAccessible::child(int) const
{
    return nullptr;
}

int ListBoxRowAccessible::childCount() const
{
    return 0;
}

int ListBoxRowAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString ListBoxRowAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description && isValid())
        return m_list->rowHint(m_row);
    if (t != QAccessible::Name || !isValid())
        return QString();
    // A row without a spoken text is named by the text it shows, so it is not left nameless.
    const QString spoken = m_list->spokenText(m_row);
    return spoken.isEmpty() ? m_list->rowText(m_row) : spoken;
}

void ListBoxRowAccessible::setText(QAccessible::Text, const QString &)
{
    // The rows are the conjugation's: nobody edits them.
}

QRect ListBoxRowAccessible::rect() const
{
    if (!isValid())
        return QRect();
    // The list gives the rectangle in its own coordinates, while assistive tools expect the
    // screen's; moving the corner is enough, as the size stays the same.
    const QRect row = m_list->rowRect(m_row);
    return QRect(m_list->mapToGlobal(row.topLeft()), row.size());
}

QAccessible::Role ListBoxRowAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State ListBoxRowAccessible::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    // Any overlap with the list counts as visible. In a list 100 pixels high, a row 20 high
    // starting at 90 is still visible, one starting at 110 is not.
    const QRect list(m_list->mapToGlobal(QPoint(0, 0)), m_list->size());
    state.invisible = !list.intersects(rect());
    state.selected = m_list->selectedRow() == m_row;
    state.focused = m_list->currentRow() == m_row;
    state.selectable = true;
    state.focusable = true;
    return state;
}

void *ListBoxRowAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each interface is a separate base with its own address, so each needs its own cast before
    // the pointer turns into void.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

bool ListBoxRowAccessible::isSelected() const
{
    return isValid() && m_list->selectedRow() == m_row;
}

QList<QAccessibleInterface *> ListBoxRowAccessible::columnHeaderCells() const
{
    return {};
}

QList<QAccessibleInterface *> ListBoxRowAccessible::rowHeaderCells() const
{
    return {};
}

int ListBoxRowAccessible::columnIndex() const
{
    return 0;
}

int ListBoxRowAccessible::rowIndex() const
{
    return m_row;
}

int ListBoxRowAccessible::columnExtent() const
{
    return 1;
}

int ListBoxRowAccessible::rowExtent() const
{
    return 1;
}

QAccessibleInterface *ListBoxRowAccessible::table() const
{
    return parent();
}

QStringList ListBoxRowAccessible::actionNames() const
{
    return {toggleAction()};
}

// Other action names and rows that are no longer valid are passed over silently.
void ListBoxRowAccessible::doAction(const QString &actionName)
{
    // Toggling selects the row; the one selected row of a list stays selected.
    if (actionName == toggleAction() && isValid() && !isSelected())
        m_list->selectAlone(m_row);
}

QStringList ListBoxRowAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}

} // namespace mrk
