#include "FormCellDelegate.h"

#include "FormsTableModel.h"
#include "PersianFont.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

namespace mrk {

namespace {

constexpr int Margin = 3;    // around the lines, inside the cell
constexpr int LineSpace = 1; // between the Latin and the Persian line

} // namespace

struct FormCellDelegate::Lines
{
    QString latin; // as shown: cut after FormsTableModel::ShownLength characters
    QString persian;
    QFont latinFont;
    QFont persianFont;
    int latinLineHeight;
    int persianLineHeight;

    int latinHeight() const
    {
        return latin.isEmpty() ? 0 : latinLineHeight;
    }
    int persianHeight() const
    {
        return persian.isEmpty() ? 0 : persianLineHeight;
    }
};

FormCellDelegate::Lines FormCellDelegate::linesOf(const QStyleOptionViewItem &option,
                                                  const QModelIndex &index) const
{
    if (!m_fontsKnown || option.font != m_latinFont
        || m_latinLayouts.size() + m_persianLayouts.size() > MaxKept) {
        // Lines laid out in another font do not hold; and the lines of many verbs are
        // let go of.
        m_fontsKnown = true;
        m_latinFont = option.font;
        m_persianFont = PersianFont::beside(option.font);
        m_latinLineHeight = QFontMetrics(m_latinFont).height();
        m_persianLineHeight = QFontMetrics(m_persianFont).height();
        m_latinLayouts.clear();
        m_persianLayouts.clear();
    }
    return {FormsTableModel::shownPart(index.data(FormsTableModel::LatinRole).toString()),
            FormsTableModel::shownPart(index.data(FormsTableModel::PersianRole).toString()),
            m_latinFont,
            m_persianFont,
            m_latinLineHeight,
            m_persianLineHeight};
}

const QTextLayout &
FormCellDelegate::laidOut(const QString &line, const QFont &font, Qt::LayoutDirection direction,
                          QHash<QString, std::shared_ptr<QTextLayout>> &kept) const
{
    const auto known = kept.constFind(line);
    if (known != kept.cend())
        return **known;
    // One line as wide as its text, its glyphs from the left edge whatever its direction:
    // the cell places it.
    auto layout = std::make_shared<QTextLayout>(line, font);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine first = layout->createLine();
    if (first.isValid())
        first.setPosition(QPointF(0, 0));
    layout->endLayout();
    return **kept.insert(line, std::move(layout));
}

qreal FormCellDelegate::dotRadius(const QStyleOptionViewItem &option)
{
    // Large enough to see at a glance: a fifth of a line.
    return std::max(2.5, option.fontMetrics.height() / 5.0);
}

int FormCellDelegate::widthOf(const QTextLayout &layout)
{
    return layout.lineCount() > 0 ? qCeil(layout.lineAt(0).naturalTextWidth()) : 0;
}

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
        const QTextLayout &latin = laidOut(lines.latin, lines.latinFont, Qt::LeftToRight,
                                           m_latinLayouts);
        latin.draw(painter, QPointF(inner.left(), top));
        top += lines.latinHeight() + LineSpace;
    }
    if (!lines.persian.isEmpty()) {
        const QTextLayout &persian = laidOut(lines.persian, lines.persianFont, Qt::RightToLeft,
                                             m_persianLayouts);
        persian.draw(painter, QPointF(inner.right() + 1 - widthOf(persian), top));
    }
    // A form that differs from the main window's is marked with a dot in the cell's
    // top right corner, in the text's colour; its tooltip says how it differs.
    if (index.data(FormsTableModel::DiffersRole).toBool()) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(painter->pen().color());
        const qreal radius = dotRadius(option);
        painter->drawEllipse(QPointF(option.rect.right() - Margin / 2.0 - radius,
                                     option.rect.top() + Margin / 2.0 + radius),
                             radius, radius);
    }
    painter->restore();
}

QSize FormCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Lines lines = linesOf(option, index);
    int width = 0;
    int height = 0;
    if (!lines.latin.isEmpty()) {
        width = widthOf(laidOut(lines.latin, lines.latinFont, Qt::LeftToRight, m_latinLayouts));
        height = lines.latinHeight();
    }
    if (!lines.persian.isEmpty()) {
        width = std::max(width, widthOf(laidOut(lines.persian, lines.persianFont, Qt::RightToLeft,
                                                m_persianLayouts)));
        height += (height > 0 ? LineSpace : 0) + lines.persianHeight();
    }
    // Room for the dot beside the first line, so that it never covers a letter.
    if (index.data(FormsTableModel::DiffersRole).toBool())
        width += qCeil(2 * dotRadius(option)) + Margin;
    return QSize(width + 2 * Margin + 1, height + 2 * Margin);
}

} // namespace mrk
