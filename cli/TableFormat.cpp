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

} // namespace

TableFormat::TableFormat(bool withImperative)
    : m_withImperative(withImperative)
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

    QString table = record.input + u'\n';
    for (const auto &row : TenseCatalogue::captionRows()) {
        std::vector<qsizetype> widths;
        for (int tense : row) {
            qsizetype width = TenseCatalogue::tense(tense).caption.size();
            for (const QString &form : grid.column(tense))
                width = std::max(width, form.size());
            widths.push_back(width);
        }
        auto line = [&](const QString &first, auto cell) {
            QString text = first.leftJustified(pronounWidth);
            for (std::size_t i = 0; i < row.size(); ++i)
                text += u"  "_s + cell(row[i]).leftJustified(widths[i]);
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
