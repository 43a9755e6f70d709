#include "TableFormat.h"

#include "PersonTables.h"
#include "TenseCatalogue.h"

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

constexpr int SecondSingular = 1;
constexpr int SecondPlural = 4;

// The characters a terminal gives a cell to: not the joiners and non-joiners, not the
// combining marks, one for a surrogate pair.
qsizetype shownWidth(const QString &text)
{
    qsizetype width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text.at(++i).unicode());
        const QChar::Category category = QChar::category(c);
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_Enclosing
            && category != QChar::Other_Format)
            ++width;
    }
    return width;
}

} // namespace

TableFormat::TableFormat(bool withImperative, CliSettings::Script script)
    : m_withImperative(withImperative)
    , m_shownWidths(script == CliSettings::Script::Persian)
{}

void TableFormat::append(QByteArray &out, const CliRecord &record)
{
    if (!m_first)
        out += '\n';
    m_first = false;

    const ConjugationGrid &grid = record.grid;
    const PersonTable &pronouns = PersonTables::standard().pronouns;
    qsizetype pronounWidth = 0;
    for (const QString &pronoun : pronouns)
        pronounWidth = std::max(pronounWidth, pronoun.size());

    const auto width = [this](const QString &text) {
        return m_shownWidths ? shownWidth(text) : text.size();
    };
    // A QString, not the builder of one, which would outlive the text it refers to.
    const auto padded = [&](const QString &text, qsizetype columnWidth) -> QString {
        return text + QString(std::max<qsizetype>(0, columnWidth - width(text)), u' ');
    };

    QString table = record.input + u'\n';
    if (!record.spellingNote.isEmpty())
        table += record.spellingNote + u'\n';
    for (const auto &row : TenseCatalogue::captionRows()) {
        std::vector<qsizetype> widths;
        for (int tense : row) {
            qsizetype columnWidth = TenseCatalogue::tense(tense).caption.size();
            for (const QString &form : grid.column(tense))
                columnWidth = std::max(columnWidth, width(form));
            widths.push_back(columnWidth);
        }
        auto line = [&](const QString &first, auto cell) {
            QString text = first.leftJustified(pronounWidth);
            for (std::size_t i = 0; i < row.size(); ++i)
                text += u"  "_s + padded(cell(row[i]), widths[i]);
            while (text.endsWith(u' '))
                text.chop(1);
            table += text + u'\n';
        };
        table += u'\n';
        line(QString(), [](int tense) { return TenseCatalogue::tense(tense).caption; });
        for (int person = 0; person < PersonCount; ++person) {
            line(pronouns[std::size_t(person)], [&](int tense) {
                return person < grid.rowCount(tense) ? grid.text(tense, person) : QString();
            });
        }
    }
    if (m_withImperative) {
        const auto line = [&](const QString &first, const QString &cell) {
            QString text = first.leftJustified(pronounWidth) + u"  "_s + cell;
            while (text.endsWith(u' '))
                text.chop(1);
            table += text + u'\n';
        };
        table += u'\n';
        line(QString(), u"Imperative"_s);
        line(pronouns[SecondSingular], record.imperative.singular);
        line(pronouns[SecondPlural], record.imperative.plural);
    }
    out += table.toUtf8();
}

} // namespace mrk
