#include "TableFormat.h"

#include "PersonTables.h"
#include "TenseCatalogue.h"

#include <algorithm>
#include <array>

namespace mrk {

namespace {

// The text, then spaces up to width, as QString::leftJustified pads it (in UTF-16 units).
void appendPadded(QString &table, const QString &text, qsizetype width)
{
    table += text;
    if (text.size() < width)
        table.resize(table.size() + width - text.size(), u' ');
}

} // namespace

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
        // One line: the first text, then each cell two spaces on, none left at its end.
        const auto line = [&](const QString &first, auto cell) {
            const qsizetype start = table.size();
            appendPadded(table, first, pronounWidth);
            for (std::size_t i = 0; i < row.size(); ++i) {
                table += u"  ";
                appendPadded(table, cell(row[i]), widths[i]);
            }
            qsizetype end = table.size();
            while (end > start && table.at(end - 1) == u' ')
                --end;
            table.resize(end);
            table += u'\n';
        };
        table += u'\n';
        line(noText, [](int tense) -> const QString & {
            return TenseCatalogue::tense(tense).caption;
        });
        for (int person = 0; person < PersonCount; ++person) {
            line(pronouns[std::size_t(person)], [&](int tense) -> const QString & {
                return person < grid.rowCount(tense) ? grid.text(tense, person) : noText;
            });
        }
    }
    out += table.toUtf8();
}

} // namespace mrk
