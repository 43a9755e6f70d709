#include "ListBox.h"

#include "WindowAccessibility.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// Tells a screen reader, if one listens, what became of one of the list's rows.
void tellAssistiveTools(ListBox *list, QAccessible::Event event, int row)
{
    if (row < 0 || !QAccessible::isActive())
        return;
    QAccessibleEvent told(list, event);
    told.setChild(row);
    QAccessible::updateAccessibility(&told);
}

} // namespace

ListBox::ListBox(const QString &objectName, const QFont &font, QWidget *parent)
    : QFrame(parent)
{
    WindowAccessibility::install();
    setObjectName(objectName);
    setFont(font);
    setFocusPolicy(Qt::StrongFocus);
    // The rows stand on the base colour, as in any list.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // A one-pixel sunken border leaves the most room for the six rows.
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);

    setContextMenuPolicy(Qt::ActionsContextMenu);
    m_copy = new QAction(u"Copy"_s, this);
    m_copy->setShortcut(QKeySequence::Copy);
    m_copy->setShortcutContext(Qt::WidgetShortcut);
    connect(m_copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(copiedText()); });
    addAction(m_copy);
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
    // The selected row is unselected while it still exists, for assistive tools.
    select(-1);
    m_rows = rows;
    m_current = -1;
    m_currentChosen = false;
    m_pressedRow = -1;
    m_rowSize = QSize();
    ++m_rowsVersion;
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    }
    update();
    updateActions();
}

void ListBox::clearRows()
{
    setRows({});
}

QString ListBox::rowText(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows.at(row).shown : QString();
}

QString ListBox::spokenText(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows.at(row).spoken : QString();
}

QString ListBox::rowHint(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows.at(row).hint : QString();
}

QString ListBox::rowToolTip(int row) const
{
    QStringList tip{isCut(row) ? rowText(row) : QString(), rowHint(row)};
    tip.removeAll(QString());
    return tip.join(u'\n');
}

QString ListBox::copiedText() const
{
    const int row = m_current >= 0 ? m_current : m_selected;
    return row >= 0 ? m_rows.at(row).copied : QString();
}

QString ListBox::allCopiedText() const
{
    QStringList lines;
    for (const Row &row : m_rows)
        lines.append(row.copied);
    return lines.join(u'\n');
}

bool ListBox::isCut(int row) const
{
    if (row < 0 || row >= rowCount())
        return false;
    // The style leaves a margin of the focus frame and one pixel on either side of the text.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, styleTarget())
                       + 1;
    const int room = contentsRect().width() - 2 * margin;
    return fontMetrics().horizontalAdvance(m_rows.at(row).shown) > room;
}

const QWidget *ListBox::styleTarget() const
{
    // Most styles highlight a selected row to the list's edge in any widget; some do so in
    // list views only (the Windows style). For those a hidden list view, made once, stands
    // in for the list when the style measures and paints its rows.
    if (style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, this))
        return this;
    if (!m_styleStandIn) {
        m_styleStandIn = new QListView(const_cast<ListBox *>(this));
        m_styleStandIn->hide();
    }
    if (m_styleStandIn->style() != style())
        m_styleStandIn->setStyle(style());
    return m_styleStandIn;
}

QStyleOptionViewItem ListBox::itemOption() const
{
    // Set up as an item view sets up the options of its items, so that the style paints and
    // measures the rows as it would a list view's.
    const QWidget *target = styleTarget();
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    // Selected rows of a list without the focus take the inactive colours.
    if (!hasFocus())
        option.state &= ~QStyle::State_Active;
    option.font = font();
    const int icon = style()->pixelMetric(QStyle::PM_ListViewIconSize, nullptr, target);
    option.decorationSize = QSize(icon, icon);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = Qt::ElideNone;
    option.showDecorationSelected = style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected,
                                                       nullptr, target);
    option.locale = locale();
    option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    option.widget = target;
    return option;
}

QSize ListBox::rowSize() const
{
    if (!m_rowSize.isValid() && !m_rows.isEmpty()) {
        QStyleOptionViewItem option = itemOption();
        option.features |= QStyleOptionViewItem::HasDisplay;
        option.text = m_rows.first().shown;
        if (m_rowHeightFont) {
            option.font = *m_rowHeightFont;
            option.fontMetrics = QFontMetrics(option.font);
        }
        m_rowSize = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(),
                                              option.widget);
    }
    return m_rowSize;
}

void ListBox::setRowHeightFont(const QFont &font)
{
    m_rowHeightFont = font;
    m_rowSize = QSize();
    update();
}

QRect ListBox::rowRect(int row) const
{
    if (row < 0 || row >= rowCount())
        return QRect();
    const QRect room = contentsRect();
    const int height = rowSize().height();
    return QRect(room.left(), room.top() + row * height, room.width(), height);
}

int ListBox::rowAt(const QPoint &point) const
{
    // Only inside the frame: a row cut off at the bottom ends at the frame.
    if (m_rows.isEmpty() || !contentsRect().contains(point))
        return -1;
    const int row = (point.y() - contentsRect().top()) / rowSize().height();
    return row < rowCount() ? row : -1;
}

void ListBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!m_rows.isEmpty()) {
        painter.save();
        painter.setClipRect(contentsRect());
        paintRows(&painter, event->rect());
        painter.restore();
    }
    // The frame last: a row cut off at the bottom stops at it.
    drawFrame(&painter);
}

void ListBox::paintRows(QPainter *painter, const QRect &dirty) const
{
    QStyle *look = style();
    QStyleOptionViewItem option = itemOption();
    const QStyle::State state = option.state;
    const bool focused = hasFocus() && m_current >= 0;
    for (int row = 0; row < rowCount(); ++row) {
        option.rect = rowRect(row);
        if (!option.rect.intersects(dirty))
            continue;
        option.state = state;
        if (state & QStyle::State_Enabled)
            option.palette.setCurrentColorGroup(QPalette::Normal);
        if (focused && row == m_current)
            option.state |= QStyle::State_HasFocus;
        // The row's own background first, then the row with its selection and text.
        look->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, painter, option.widget);
        QStyleOptionViewItem item = option;
        if (row == m_selected)
            item.state |= QStyle::State_Selected;
        item.features |= QStyleOptionViewItem::HasDisplay;
        item.text = m_rows.at(row).shown;
        look->drawControl(QStyle::CE_ItemViewItem, &item, painter, option.widget);
    }
}

void ListBox::updateRow(int row)
{
    if (row >= 0 && row < rowCount())
        update(rowRect(row).intersected(contentsRect()));
}

void ListBox::setCurrent(int row)
{
    if (row == m_current)
        return;
    const int before = m_current;
    m_current = row;
    updateRow(before);
    updateRow(row);
    if (hasFocus())
        tellAssistiveTools(this, QAccessible::Focus, row);
    updateActions();
}

void ListBox::select(int row)
{
    if (row == m_selected)
        return;
    const int before = m_selected;
    m_selected = row;
    updateRow(before);
    updateRow(row);
    tellAssistiveTools(this, QAccessible::SelectionAdd, row);
    tellAssistiveTools(this, QAccessible::SelectionRemove, before);
    updateActions();
}

void ListBox::selectAlone(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // The selection is emptied first, then the row selected, even when it was selected.
    select(-1);
    select(row);
}

void ListBox::updateActions()
{
    m_copy->setEnabled(!copiedText().isEmpty());
    if (m_copyTense)
        m_copyTense->setEnabled(!m_rows.isEmpty());
}

int ListBox::rowForKey(int key) const
{
    if (m_rows.isEmpty())
        return -1;
    // Without a current row every move key leads to the first row.
    if (m_current < 0)
        return 0;
    const int last = rowCount() - 1;
    const int height = rowSize().height();
    // A page is the height of the room inside the frame, less one pixel.
    const int pageDown = m_current * height + contentsRect().height() - 1;
    const int pageUp = m_current * height - contentsRect().height() + 1;
    switch (key) {
    case Qt::Key_Up: return qMax(0, m_current - 1);
    case Qt::Key_Down: return qMin(last, m_current + 1);
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return last;
    case Qt::Key_PageUp: return pageUp < height ? 0 : pageUp / height;
    case Qt::Key_PageDown: return qMin(last, pageDown / height);
    default: return -1; // Left and Right: the rows are one column
    }
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Ctrl+C is the Copy action's; the platform's other copy keys copy the same.
    if (event->matches(QKeySequence::Copy)) {
        m_copy->trigger();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int row = rowForKey(event->key());
        if (row < 0 || row == m_current) {
            event->ignore(); // at the end of the rows the key goes on to the window
            return;
        }
        // The row a key moves to is selected, unless Ctrl is down on a selected row.
        select(control && row == m_selected ? -1 : row);
        setCurrent(row);
        return;
    }
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_F2:
    case Qt::Key_Enter:
    case Qt::Key_Return: event->ignore(); return;
    case Qt::Key_Space:
    case Qt::Key_Select:
        // Space selects the current row, Ctrl+Space unselects it; a space also searches.
        select(control && m_current >= 0 && m_current == m_selected ? -1 : m_current);
        if (event->key() == Qt::Key_Space)
            search(event->text());
        return;
    default: break;
    }
    if (event->matches(QKeySequence::SelectAll))
        return; // one row at most is selected
    const bool modified = event->modifiers()
                          & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event->text().isEmpty() || modified) {
        event->ignore();
        return;
    }
    search(event->text());
}

void ListBox::search(const QString &text)
{
    if (m_rows.isEmpty())
        return;
    // Keys typed in quick succession make one text; after a pause a key starts anew, from
    // the row after the current one.
    int start = m_current >= 0 ? m_current : 0;
    bool nextRow = false;
    const bool typing = m_searchTime.isValid();
    const qint64 pause = typing ? m_searchTime.restart() : 0;
    if (!typing)
        m_searchTime.start();
    if (text.isEmpty() || !typing || pause > QApplication::keyboardInputInterval()) {
        m_search = text;
        nextRow = m_current >= 0;
    } else {
        m_search += text;
    }
    if (m_search.size() > 1 && m_search.count(m_search.back()) == m_search.size())
        nextRow = true;
    if (nextRow)
        start = (start + 1) % rowCount();
    for (int i = 0; i < rowCount(); ++i) {
        const int row = (start + i) % rowCount();
        if (m_rows.at(row).shown.startsWith(m_search, Qt::CaseInsensitive)) {
            select(row);
            setCurrent(row);
            m_currentChosen = true;
            return;
        }
    }
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    m_pressedBesideRows = false;
    if (!contentsRect().contains(at)) {
        event->ignore(); // the frame
        return;
    }
    m_pressedRow = rowAt(at);
    m_pressedBesideRows = m_pressedRow < 0;
    if (m_pressedRow < 0)
        return;
    // Any button chooses the row, so that the context menu acts on it; Ctrl on a selected
    // row unselects it.
    setCurrent(m_pressedRow);
    const bool control = event->modifiers() & Qt::ControlModifier;
    select(control && m_pressedRow == m_selected ? -1 : m_pressedRow);
}

void ListBox::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging with the left button carries the selection along.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int row = rowAt(event->position().toPoint());
    if (row < 0)
        return;
    select(row);
    setCurrent(row);
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A click beside the rows drops the selection.
    if (!m_pressedBesideRows)
        return;
    m_pressedBesideRows = false;
    const int row = rowAt(event->position().toPoint());
    const bool control = event->modifiers() & Qt::ControlModifier;
    select(control && row >= 0 && row == m_selected ? -1 : row);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second click of a double click on the row just clicked adds nothing.
    const QPoint at = event->position().toPoint();
    if (!contentsRect().contains(at)) {
        event->ignore();
        return;
    }
    const int row = rowAt(at);
    if (row < 0 || row != m_pressedRow)
        mousePressEvent(event);
}

void ListBox::focusInEvent(QFocusEvent *event)
{
    // Back to the selected row, if there is one; else, unless a click chooses the row or a
    // search chose one before, to the first.
    if (m_current < 0 && m_selected >= 0)
        setCurrent(m_selected);
    else if (m_current < 0 && !m_currentChosen && !m_rows.isEmpty()
             && event->reason() != Qt::MouseFocusReason)
        setCurrent(0);
    QFrame::focusInEvent(event);
}

void ListBox::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    // A context menu takes the focus for a moment; the row it acts on stays current.
    if (event->reason() != Qt::PopupFocusReason)
        setCurrent(-1);
}

void ListBox::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        m_rowSize = QSize();
        update();
        break;
    case QEvent::ActivationChange:
    case QEvent::EnabledChange: update(); break;
    default: break;
    }
}

bool ListBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        // The whole text of a cut row, for as long as the pointer stays on the row.
        const auto *help = static_cast<QHelpEvent *>(event);
        const int row = rowAt(help->pos());
        const QString tip = rowToolTip(row);
        const QRect rowOnScreen(mapToGlobal(rowRect(row).topLeft()), rowRect(row).size());
        QToolTip::showText(help->globalPos(), tip, this, row >= 0 ? rowOnScreen : QRect());
        event->setAccepted(!tip.isEmpty());
        return true;
    }
    case QEvent::ContextMenu: {
        // The frame has no menu; the keyboard's menu key opens it wherever the focus is.
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        if (menu->reason() == QContextMenuEvent::Mouse && !contentsRect().contains(menu->pos())) {
            event->ignore();
            return true;
        }
        break;
    }
    default: break;
    }
    return QFrame::event(event);
}

QVariant ListBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The keyboard's menu key opens the context menu at the current row.
    if (query == Qt::ImCursorRectangle && m_current >= 0)
        return rowRect(m_current);
    return QFrame::inputMethodQuery(query);
}

} // namespace mrk
