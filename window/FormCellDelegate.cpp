#include "FormCellDelegate.h"

#include "FormsTableModel.h"
#include "PersianFont.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

namespace mrk {

namespace {

constexpr int Margin = 4;    // around the lines, inside the cell
constexpr int LineSpace = 2; // between the Latin and the Persian line

struct Lines
{
    QString latin;
    QString persian;
    QFont latinFont;
    QFont persianFont;

    int latinHeight() const
    {
        return latin.isEmpty() ? 0 : QFontMetrics(latinFont).height();
    }
    int persianHeight() const
    {
        return persian.isEmpty() ? 0 : QFontMetrics(persianFont).height();
    }
};

Lines linesOf(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    return {index.data(FormsTableModel::LatinRole).toString(),
            index.data(FormsTableModel::PersianRole).toString(), option.font,
            PersianFont::beside(option.font)};
}

} // namespace

void FormCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear(); // the background, the selection and the focus frame only
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const Lines lines = linesOf(option, index);
    const QRect inner = option.rect.adjusted(Margin, Margin, -Margin, -Margin);
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active
                                                                           : QPalette::Inactive;

    painter->save();
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    int top = inner.top();
    if (!lines.latin.isEmpty()) {
        painter->setFont(lines.latinFont);
        QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
        layout.setTextDirection(Qt::LeftToRight);
        layout.setWrapMode(QTextOption::NoWrap);
        painter->drawText(QRectF(inner.left(), top, inner.width(), lines.latinHeight()),
                          lines.latin, layout);
        top += lines.latinHeight() + LineSpace;
    }
    if (!lines.persian.isEmpty()) {
        painter->setFont(lines.persianFont);
        QTextOption layout(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        layout.setTextDirection(Qt::RightToLeft);
        layout.setWrapMode(QTextOption::NoWrap);
        painter->drawText(QRectF(inner.left(), top, inner.width(), lines.persianHeight()),
                          lines.persian, layout);
    }
    painter->restore();
}

QSize FormCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Lines lines = linesOf(option, index);
    int width = 0;
    int height = 0;
    if (!lines.latin.isEmpty()) {
        width = QFontMetrics(lines.latinFont).horizontalAdvance(lines.latin);
        height = lines.latinHeight();
    }
    if (!lines.persian.isEmpty()) {
        width = std::max(width, QFontMetrics(lines.persianFont).horizontalAdvance(lines.persian));
        height += (height > 0 ? LineSpace : 0) + lines.persianHeight();
    }
    return QSize(width + 2 * Margin + 1, height + 2 * Margin);
}

} // namespace mrk
