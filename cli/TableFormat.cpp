#include "TableFormat.h"

#include "PersonTables.h"
#include "TenseCatalogue.h"
#include "TerminalText.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The text, its control characters escaped when it may hold any, then as many spaces as
// it is narrower than width; textWidth counts the escapes.
void appendPadded(QString &table, const QString &text, qsizetype textWidth, qsizetype width,
                  bool escaping)
{
    if (escaping)
        TerminalText::appendEscaped(table, text);
    else
        table += text;
    if (textWidth < width)
        table.resize(table.size() + width - textWidth, u' ');
}

constexpr int SecondSingular = PersonRow::SecondSingular;
constexpr qsizetype EscapeWidth = 6; // \u001b
constexpr int SecondPlural = PersonRow::SecondPlural;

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

    const auto plainWidth = [this](const QString &text) {
        return m_shownWidths ? shownWidth(text) : text.size();
    };
    // Whether the texts of the lines being written hold a control character. Each text is
    // looked through for one once, as its column's width is found, and the lines of a
    // group without any are written as they are.
    bool escaping = false;
    // An escaped control character takes the six characters of its escape for its one.
    const auto width = [&](const QString &text) {
        return plainWidth(text)
               + (escaping ? (EscapeWidth - 1) * TerminalText::controlCount(text) : 0);
    };
    // The table is built in a text kept from record to record, so that it allocates once.
    static const QString noText;
    QString &table = m_table;
    // A line: its first text padded as QString::leftJustified pads it, in UTF-16 units;
    // then, for each cell, two spaces and the text padded to its column's width. No line
    // ends in a space.
    const auto line = [&](const QString &first, qsizetype cellCount, auto cell) {
        const qsizetype start = table.size();
        appendPadded(table, first, first.size(), pronounWidth, false);
        for (qsizetype i = 0; i < cellCount; ++i) {
            table += u"  ";
            const auto &[text, columnWidth] = cell(i);
            appendPadded(table, text, width(text), columnWidth, escaping);
        }
        qsizetype end = table.size();
        while (end > start && table.at(end - 1) == u' ')
            --end;
        table.resize(end);
        table += u'\n';
    };
    table.resize(0);
    TerminalText::appendEscaped(table, record.verb.isEmpty() ? record.input : record.verb);
    table += u'\n';
    if (record.voice == Voice::Passive) {
        table += captionOf(Voice::Passive);
        table += u'\n';
        if (!record.passiveNote.isEmpty()) {
            TerminalText::appendEscaped(table, record.passiveNote);
            table += u'\n';
        }
    }
    if (!record.spellingNote.isEmpty()) {
        TerminalText::appendEscaped(table, record.spellingNote);
        table += u'\n';
    }
    for (const auto &row : TenseCatalogue::captionRows()) {
        std::array<qsizetype, TenseCount> widths{};
        qsizetype controls = 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            qsizetype columnWidth = TenseCatalogue::tense(row[i]).caption.size();
            for (const QString &form : grid.column(row[i])) {
                const qsizetype formControls = TerminalText::controlCount(form);
                controls += formControls;
                columnWidth = std::max(columnWidth,
                                       plainWidth(form) + (EscapeWidth - 1) * formControls);
            }
            if (record.ipa) {
                for (const QString &said : record.ipa->grid.column(row[i]))
                    columnWidth = std::max(columnWidth, said.size());
            }
            widths[i] = columnWidth;
        }
        escaping = controls > 0;
        const auto cells = qsizetype(row.size());
        table += u'\n';
        line(noText, cells, [&](qsizetype i) {
            return std::pair<const QString &, qsizetype>(
                TenseCatalogue::tense(row[std::size_t(i)]).caption, widths[std::size_t(i)]);
        });
        for (int person = 0; person < PersonCount; ++person) {
            line(pronouns[std::size_t(person)], cells, [&](qsizetype i) {
                const int tense = row[std::size_t(i)];
                return std::pair<const QString &, qsizetype>(
                    person < grid.rowCount(tense) ? grid.text(tense, person) : noText,
                    widths[std::size_t(i)]);
            });
            // The pronunciations, a line under the forms and in their columns.
            if (record.ipa) {
                const ConjugationGrid &said = record.ipa->grid;
                line(noText, cells, [&](qsizetype i) {
                    const int tense = row[std::size_t(i)];
                    return std::pair<const QString &, qsizetype>(
                        person < said.rowCount(tense) ? said.text(tense, person) : noText,
                        widths[std::size_t(i)]);
                });
            }
        }
    }
    if (m_withImperative) {
        static const QString caption = u"Imperative"_s;
        const auto unpadded = [](const QString &text) {
            return [&text](qsizetype) { return std::pair<const QString &, qsizetype>(text, 0); };
        };
        table += u'\n';
        escaping = TerminalText::controlCount(record.imperative.singular)
                       + TerminalText::controlCount(record.imperative.plural)
                   > 0;
        line(noText, 1, unpadded(caption));
        line(pronouns[SecondSingular], 1, unpadded(record.imperative.singular));
        if (record.ipa)
            line(noText, 1, unpadded(record.ipa->imperative.singular));
        line(pronouns[SecondPlural], 1, unpadded(record.imperative.plural));
        if (record.ipa)
            line(noText, 1, unpadded(record.ipa->imperative.plural));
    }
    out += table.toUtf8();
}

} // namespace mrk
