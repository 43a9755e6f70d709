#pragma once

#include <QListWidget>
#include <QStringList>

class QAction;

namespace mrk {

// One of the window's list boxes of six rows, a tense's forms or the pronouns, that never
// needs a scroll bar. Each row keeps three texts: the one shown, the one copied, and the one
// a screen reader reads ("man: raftam" for a form, "man" for a pronoun shown as " man"). A
// row too long for the list shows its whole text as a tooltip. Only the list that has the
// keyboard focus has a current row, so assistive tools see one focused row in the window.
class ListBox : public QListWidget
{
    Q_OBJECT

public:
    struct Row
    {
        QString shown;
        QString copied;
        QString spoken;
    };

    ListBox(const QString &objectName, const QFont &font, QWidget *parent);

    void setRows(const QList<Row> &rows);
    void clearRows();

    int rowCount() const;
    // The text the row shows; empty for a row that does not exist.
    QString rowText(int row) const;
    // What hovering over the row shows: its whole text when it is cut, else nothing.
    QString rowToolTip(int row) const;
    // Where the row stands, in the list's own coordinates.
    QRect rowRect(int row) const;
    // The row that has the keyboard focus, and the selected row; -1 for none.
    int currentRow() const;
    int selectedRow() const;

    // What Copy puts on the clipboard: the current row's text; empty when there is none.
    QString copiedText() const;
    // Every row's copied text, one a line.
    QString allCopiedText() const;

    // Whether the row's text is wider than the room the list gives it.
    bool isCut(int row) const;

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

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void markCutRows();
    void updateActions();

    QAction *m_copy = nullptr;
    QAction *m_copyTense = nullptr;
};

} // namespace mrk
