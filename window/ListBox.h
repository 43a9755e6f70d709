#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QFrame>
#include <QList>
#include <QString>

#include <optional>

class QAction;
class QListView;
class QPainter;
class QStyleOptionViewItem;

namespace mrk {

// One of the window's list boxes of six rows, a tense's forms or the pronouns, that never
// needs a scroll bar. Each row keeps three texts: the one shown, the one copied, and the one
// a screen reader reads ("man: raftam" for a form, "man" for a pronoun shown as " man"). A
// row too long for the list shows its whole text as a tooltip. Only the list that has the
// keyboard focus has a current row, so assistive tools see one focused row in the window.
//
// The list paints its rows itself, with the style's item view primitives, so it looks and
// answers the keyboard and the mouse as a single-selection list view of uniform rows does,
// without the item model, view and scroll bars such a view would bring along (only a style
// that paints list views' rows in a way of their own gets a hidden list view to ask).
class ListBox : public QFrame
{
    Q_OBJECT

public:
    struct Row
    {
        QString shown;
        QString copied;
        QString spoken;
        QString hint{}; // what else to know of the form: its tooltip and description
    };

    ListBox(const QString &objectName, const QFont &font, QWidget *parent);

    // New rows, none of them current or selected.
    void setRows(const QList<Row> &rows);
    void clearRows();

    int rowCount() const
    {
        return static_cast<int>(m_rows.size());
    }
    // The text the row shows, and the one a screen reader reads; empty for a row that does
    // not exist.
    QString rowText(int row) const;
    QString spokenText(int row) const;
    // What else to know of the row's form, as its accessible description says it.
    QString rowHint(int row) const;
    // What hovering over the row shows: its whole text when it is cut, then its hint; else
    // nothing.
    QString rowToolTip(int row) const;
    // Where the row stands, in the list's own coordinates: one line of the list's font, as
    // wide as the room inside the frame. An empty rectangle for no row.
    QRect rowRect(int row) const;
    // The row at the point, in the list's own coordinates; -1 for none, as on the frame.
    int rowAt(const QPoint &point) const;

    // The row that has the keyboard focus, and the selected row; -1 for none.
    int currentRow() const
    {
        return m_current;
    }
    int selectedRow() const
    {
        return m_selected;
    }
    // Selects the row alone, leaving the current row where it is, as assistive tools' select
    // actions do.
    void selectAlone(int row);
    // Counts every setRows(): rows read before a change are not the rows after it.
    quint64 rowsVersion() const
    {
        return m_rowsVersion;
    }

    // What Copy puts on the clipboard: the current row's text, else the selected row's;
    // empty when there is none.
    QString copiedText() const;
    // Every row's copied text, one a line.
    QString allCopiedText() const;

    // Whether the row's text is wider than the room the list gives it.
    bool isCut(int row) const;

    // Rows as tall as rows in that font, while the list's own font still writes them: lists
    // side by side in a bold and a regular font then line up row by row.
    void setRowHeightFont(const QFont &font);

    // The context menu's "Copy" (also Ctrl+C) and, when wanted, "Copy Tense".
    QAction *copyAction() const
    {
        return m_copy;
    }
    QAction *copyTenseAction() const
    {
        return m_copyTense;
    }
    void addCopyTenseAction();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const QWidget *styleTarget() const;
    QStyleOptionViewItem itemOption() const;
    void paintRows(QPainter *painter, const QRect &dirty) const;
    QSize rowSize() const;
    // The row a move key leads to; -1 when it leads nowhere.
    int rowForKey(int key) const;
    void setCurrent(int row);
    // Selects the row alone; -1 selects none.
    void select(int row);
    void search(const QString &text);
    void updateRow(int row);
    void updateActions();

    QList<Row> m_rows;
    int m_current = -1;
    int m_selected = -1;
    // A typed search chose the current row: focus coming back then picks no first row.
    bool m_currentChosen = false;
    int m_pressedRow = -1;
    bool m_pressedBesideRows = false;
    QString m_search;
    QElapsedTimer m_searchTime;
    // The size every row has, measured on the first row; invalid until asked for.
    mutable QSize m_rowSize;
    std::optional<QFont> m_rowHeightFont;
    quint64 m_rowsVersion = 0;
    mutable QListView *m_styleStandIn = nullptr;

    QAction *m_copy = nullptr;
    QAction *m_copyTense = nullptr;
};

} // namespace mrk
