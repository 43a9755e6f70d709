#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <memory>

namespace mrk {

// Draws a cell of the learner's table: the Latin form on a line of its own, left to right
// in the view's font, and beneath it the Persian form, right to left in a Persian face.
// A form that differs from the main window's has a dot in its top right corner.
// A cell is as large as its lines, so that the view, sizing its rows and columns to their
// contents, never cuts a form; a line longer than FormsTableModel::ShownLength characters
// is shown and measured that far, ending in "…", so that a huge form costs no more than a
// long one. The view asks for every cell's size many times over (each header sizes its
// sections to their contents), so each line is laid out once, and kept for its size and
// its paint.
class FormCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The dot in the corner of a cell whose form differs from the main window's, as the
    // window's legend writes it.
    static constexpr QChar DifferenceMark = u'\u25CF';

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct Lines;
    static constexpr qsizetype MaxKept = 4096; // lines kept before they are laid out anew

    Lines linesOf(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // The line laid out once in its font and direction, kept for every later size and
    // paint: shaping Persian text is most of what drawing the table costs.
    const QTextLayout &laidOut(const QString &line, const QFont &font,
                               Qt::LayoutDirection direction,
                               QHash<QString, std::shared_ptr<QTextLayout>> &kept) const;
    static qreal dotRadius(const QStyleOptionViewItem &option);
    static int widthOf(const QTextLayout &layout);

    // The fonts of the last cell measured, and what was measured in them.
    mutable bool m_fontsKnown = false;
    mutable QFont m_latinFont;
    mutable QFont m_persianFont;
    mutable int m_latinLineHeight = 0;
    mutable int m_persianLineHeight = 0;
    mutable QHash<QString, std::shared_ptr<QTextLayout>> m_latinLayouts;
    mutable QHash<QString, std::shared_ptr<QTextLayout>> m_persianLayouts;
};

} // namespace mrk
