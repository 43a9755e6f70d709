#pragma once

#include <QStyledItemDelegate>

namespace mrk {

// Draws a cell of the learner's table: the Latin form on a line of its own, left to right
// in the view's font, and beneath it the Persian form, right to left in a Persian face.
// A cell is as large as its lines, so that the view, sizing its rows and columns to their
// contents, never cuts a form.
class FormCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace mrk
