#include "TableFormat.h"

#include "PersonTables.h"
#include "TenseCatalogue.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The text, then spaces up to width, as QString::leftJustified pads it (in UTF-16 units).
void appendPadded(QString &table, const QString &text, qsizetype width)
{
    table += text;
    if (text.size() < width)
        table.resize(table.size() + width - text.size(), u' ');
}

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

    // The table is built in a text kept from record to record, so that it allocates once.
    static const QString noText;
    QString &table = m_table;
    // A line ends without the spaces at its end.
    const auto endLine = [](QString &text, qsizetype start) {
        qsizetype end = text.size();
        while (end > start && text.at(end - 1) == u' ')
            --end;
        text.resize(end);
        text += u'\n';
    };
    table.resize(0);
    table += record.input;
    table += u'\n';
    for (const auto &row : TenseCatalogue::captionRows()) {
        std::array<qsizetype, TenseCount> widths{};
        for (std::size_t i = 0; i < row.size(); ++i) {
            qsizetype width = TenseCatalogue::tense(row[i]).caption.size();
            for (const QString &form : grid.column(row[i]))
                width = std::max(width, form.size());
            widths[i] = width;
        }
        const auto line = [&](const QString &first, auto cell) {
            const qsizetype start = table.size();
            appendPadded(table, first, pronounWidth);
            for (std::size_t i = 0; i < row.size(); ++i) {
                table += u"  ";
                appendPadded(table, cell(row[i]), widths[i]);
            }
            endLine(table, start);
        };
        table += u'\n';
        line(noText,
             [](int tense) -> const QString & { return TenseCatalogue::tense(tense).caption; });
        for (int person = 0; person < PersonCount; ++person) {
            line(pronouns[std::size_t(person)], [&](int tense) -> const QString & {
                return person < grid.rowCount(tense) ? grid.text(tense, person) : noText;
            });
        }
    }
    if (m_withImperative) {
        static const QString caption = u"Imperative"_s;
        const auto line = [&](const QString &first, const QString &cell) {
            const qsizetype start = table.size();
            appendPadded(table, first, pronounWidth);
            table += u"  ";
            table += cell;
            endLine(table, start);
        };
        table += u'\n';
        line(noText, caption);
        line(pronouns[SecondSingular], record.imperative.singular);
        line(pronouns[SecondPlural], record.imperative.plural);
    }
    out += table.toUtf8();
}

} // namespace mrk
