#include "TableFormat.h"

#include "PersonTables.h"
#include "TenseCatalogue.h"
#include "TerminalText.h"

#include <algorithm>
#include <array>
#include <cstring>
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

// Copies size bytes sixteen at a time: the source has at least Pad bytes readable after
// its end, the destination room for as many.
constexpr qsizetype Pad = 16;

char *copyPadded(char *to, const char *from, qsizetype size)
{
    char *end = to + size;
    while (to < end) {
        char block[Pad];
        std::memcpy(block, from, Pad);
        std::memcpy(to, block, Pad);
        to += Pad;
        from += Pad;
    }
    return end;
}

// Copies size bytes from a text with no room after it: a caption, a pronoun.
char *copyExact(char *to, const char *from, qsizetype size)
{
    std::memcpy(to, from, std::size_t(size));
    return to + size;
}

char *spaces(char *to, qsizetype count)
{
    static constexpr char blank[Pad + 1] = "                ";
    if (count <= 0)
        return to;
    char *end = to + count;
    while (to < end) {
        std::memcpy(to, blank, Pad);
        to += Pad;
    }
    return end;
}

// The text as a table writes it, in UTF-8 with its control characters escaped, at p, which
// has room for 6 bytes a unit; its width is added to width: a unit each, or in shown
// characters (see shownWidth), an escape taking six.
char *encode(char *p, QStringView text, bool shown, qsizetype &width)
{
    static constexpr char Hex[] = "0123456789abcdef";
    const auto *s = reinterpret_cast<const char16_t *>(text.data());
    const char16_t *end = s + text.size();
    while (s < end) {
        char32_t c = *s++;
        if (TerminalText::isControl(char16_t(c))) {
            const char escape[] = {'\\', 'u', '0', '0', Hex[(c >> 4) & 0xf], Hex[c & 0xf]};
            std::memcpy(p, escape, sizeof escape);
            p += sizeof escape;
            width += EscapeWidth;
            continue;
        }
        if (c < 0x80) {
            *p++ = char(c);
            ++width;
            continue;
        }
        if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && s < end && QChar::isLowSurrogate(*s)) {
            c = QChar::surrogateToUcs4(char16_t(c), *s++);
            *p++ = char(0xF0 | (c >> 18));
            *p++ = char(0x80 | ((c >> 12) & 0x3F));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
            width += shown ? 1 : 2;
            continue;
        } else if (QChar::isSurrogate(c)) {
            // A lone half of a pair is no character: '?', as QString::toUtf8() writes it.
            *p++ = '?';
            ++width;
            continue;
        } else {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        }
        if (!shown) {
            ++width;
        } else {
            const QChar::Category category = QChar::category(c);
            if (category != QChar::Mark_NonSpacing && category != QChar::Mark_Enclosing
                && category != QChar::Other_Format)
                ++width;
        }
    }
    return p;
}

} // namespace

TableFormat::TableFormat(bool withImperative, CliSettings::Script script)
    : m_withImperative(withImperative)
    , m_shownWidths(script == CliSettings::Script::Persian)
{
    for (const Tense &tense : TenseCatalogue::tenses())
        m_captions[std::size_t(tense.index)] = tense.caption.toUtf8();
    const PersonTable &pronouns = PersonTables::standard().pronouns;
    for (int person = 0; person < PersonCount; ++person) {
        const QString &pronoun = pronouns[std::size_t(person)];
        m_pronounWidth = std::max(m_pronounWidth, pronoun.size());
        m_pronouns[std::size_t(person)] = pronoun.toUtf8();
    }
}

void TableFormat::append(QByteArray &out, const CliRecord &record)
{
    if (!m_first)
        out += '\n';
    m_first = false;
    appendHeading(out, record);
    if (record.pieces)
        appendPieces(out, record);
    else
        appendGrid(out, record);
}

void TableFormat::appendHeading(QByteArray &out, const CliRecord &record)
{
    // Each line escaped as it goes out, in UTF-8.
    const auto line = [&out](QStringView text) {
        const qsizetype start = out.size();
        out.resize(start + 6 * text.size() + 1);
        qsizetype width = 0;
        char *end = ::mrk::encode(out.data() + start, text, false, width);
        *end++ = '\n';
        out.resize(end - out.constData());
    };
    // The verb as read, and its English senses from the lexicon where it has them.
    const QString &verb = record.verb.isEmpty() ? record.input : record.verb;
    if (record.gloss && !record.gloss->isEmpty())
        line(QString(verb + u" ("_s + *record.gloss + u')'));
    else
        line(verb);
    if (record.voice == Voice::Passive) {
        line(captionOf(Voice::Passive));
        if (!record.passiveNote.isEmpty())
            line(record.passiveNote);
    }
    if (!record.spellingNote.isEmpty())
        line(record.spellingNote);
}

void TableFormat::appendGrid(QByteArray &out, const CliRecord &record)
{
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
            // The pronunciations are measured and escaped as the forms are.
            if (record.ipa) {
                for (const QString &said : record.ipa->grid.column(row[i])) {
                    const qsizetype saidControls = TerminalText::controlCount(said);
                    controls += saidControls;
                    columnWidth = std::max(columnWidth,
                                           plainWidth(said) + (EscapeWidth - 1) * saidControls);
                }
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
                       + (record.ipa
                              ? TerminalText::controlCount(record.ipa->imperative.singular)
                                    + TerminalText::controlCount(record.ipa->imperative.plural)
                              : 0)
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

const TableFormat::ShapeLiterals &TableFormat::shapeOf(const FormPieces &pieces)
{
    const auto id = std::size_t(pieces.shapeId());
    if (id >= m_shapes.size())
        m_shapes.resize(id + 1);
    if (!m_shapes[id])
        m_shapes[id] = std::make_unique<ShapeLiterals>();
    ShapeLiterals &shape = *m_shapes[id];
    if (shape.done)
        return shape;
    // The literals: the entries past the verb's texts that its runs use.
    const int verbTexts = pieces.verbTextCount();
    int literalCount = 0;
    for (int row = 0; row < FormKey::RowCount; ++row) {
        for (int person = 0; person < PersonCount; ++person) {
            const FormPieces::Run run = pieces.run(row, person);
            shape.runs[std::size_t(row)][std::size_t(person)] = run;
            for (const std::uint8_t entry : run)
                literalCount = std::max(literalCount, int(entry) - verbTexts + 1);
        }
    }
    qsizetype room = Pad;
    for (int i = 0; i < literalCount; ++i)
        room += 6 * pieces.literal(i).size();
    shape.bytes.resize(room);
    std::vector<qsizetype> offsets;
    char *p = shape.bytes.data();
    for (int i = 0; i < literalCount; ++i) {
        qsizetype width = 0;
        char *end = ::mrk::encode(p, pieces.literal(i), m_shownWidths, width);
        shape.literals.push_back(Piece{nullptr, end - p, width});
        offsets.push_back(p - shape.bytes.constData());
        p = end;
    }
    for (std::size_t i = 0; i < offsets.size(); ++i)
        shape.literals[i].data = shape.bytes.constData() + offsets[i];
    shape.done = true;
    return shape;
}

const TableFormat::ShapeLiterals &
TableFormat::encode(const FormPieces &pieces, std::vector<Piece> &entries, QByteArray &bytes)
{
    const ShapeLiterals &shape = shapeOf(pieces);
    const int verbTexts = pieces.verbTextCount();
    qsizetype room = Pad;
    for (int i = 0; i < verbTexts; ++i)
        room += 6 * pieces.verbText(i).size();
    if (bytes.size() < room)
        bytes.resize(room);
    entries.resize(std::size_t(verbTexts) + shape.literals.size());
    char *p = bytes.data();
    for (int i = 0; i < verbTexts; ++i) {
        qsizetype width = 0;
        char *end = ::mrk::encode(p, pieces.verbText(i), m_shownWidths, width);
        entries[std::size_t(i)] = Piece{p, end - p, width};
        p = end;
    }
    std::copy(shape.literals.cbegin(), shape.literals.cend(), entries.begin() + verbTexts);
    return shape;
}

void TableFormat::appendPieces(QByteArray &out, const CliRecord &record)
{
    // Each entry is encoded once; a cell is its run's entries, its width theirs added up.
    const FormPieces &forms = *record.pieces;
    const ShapeLiterals &formShape = encode(forms, m_formEntries, m_formBytes);
    const FormPieces *ipa = record.ipaPieces ? &*record.ipaPieces : nullptr;
    const ShapeLiterals *ipaShape = ipa ? &encode(*ipa, m_ipaEntries, m_ipaBytes) : nullptr;
    // A cell: its run of entries, its bytes and its width. Plain arrays and pointers: the
    // loops below run for every cell of every record.
    struct Cell
    {
        const std::uint8_t *begin;
        const std::uint8_t *end;
        const Piece *entries;
        qsizetype size;
        qsizetype width;
    };
    const auto measure = [](Cell &cell, const ShapeLiterals &shape, const Piece *entries, int row,
                            int person) {
        const FormPieces::Run run = shape.runs[std::size_t(row)][std::size_t(person)];
        cell.begin = run.data();
        cell.end = run.data() + run.size();
        cell.entries = entries;
        qsizetype size = 0;
        qsizetype width = 0;
        for (const std::uint8_t *e = cell.begin; e != cell.end; ++e) {
            size += entries[*e].size;
            width += entries[*e].width;
        }
        cell.size = size;
        cell.width = width;
    };
    const Piece *formEntries = m_formEntries.data();
    const Piece *ipaEntries = m_ipaEntries.data();
    const PersonTable &pronouns = PersonTables::standard().pronouns;
    const qsizetype pronounWidth = m_pronounWidth;
    const std::array<QByteArray, PersonCount> &pronounBytes = m_pronouns;
    // Room for every line: its pronoun, then each cell two spaces, its bytes and its
    // padding; found before anything is written, so that the bytes go in through a pointer.
    struct Column
    {
        const QByteArray *caption = nullptr;
        qsizetype width = 0;
        qsizetype room = 0; // the most bytes of a text in it
    };
    const auto &rows = TenseCatalogue::captionRows();
    std::array<std::array<Column, TenseCount>, 4> columns;
    Cell cells[TenseCount][PersonCount];
    Cell said[TenseCount][PersonCount];
    const qsizetype linesPerPerson = ipa ? 2 : 1;
    qsizetype room = Pad;
    const qsizetype lineRoom = 4 * pronounWidth + 1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        qsizetype rowRoom = lineRoom;
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            const int tense = rows[r][i];
            Column &column = columns[r][i];
            column.caption = &m_captions[std::size_t(tense)];
            column.width = TenseCatalogue::tense(tense).caption.size();
            column.room = column.caption->size();
            for (int person = 0; person < PersonCount; ++person) {
                Cell &cell = cells[tense][person];
                measure(cell, formShape, formEntries, tense, person);
                column.width = std::max(column.width, cell.width);
                column.room = std::max(column.room, cell.size);
                if (ipa) {
                    Cell &sound = said[tense][person];
                    measure(sound, *ipaShape, ipaEntries, tense, person);
                    column.width = std::max(column.width, sound.width);
                    column.room = std::max(column.room, sound.size);
                }
            }
            rowRoom += 2 + column.width + column.room;
        }
        room += 1 + (1 + PersonCount * linesPerPerson) * rowRoom;
    }
    Cell imperative[2];
    Cell imperativeSaid[2];
    if (m_withImperative) {
        const int persons[] = {FormKey::SecondSingular, FormKey::SecondPlural};
        for (int i = 0; i < 2; ++i) {
            measure(imperative[i], formShape, formEntries, FormKey::ImperativeRow, persons[i]);
            room += lineRoom + 2 + imperative[i].size;
            if (ipa) {
                measure(imperativeSaid[i], *ipaShape, ipaEntries, FormKey::ImperativeRow,
                        persons[i]);
                room += lineRoom + 2 + imperativeSaid[i].size;
            }
        }
        room += 1 + lineRoom + 12;
    }

    const qsizetype start = out.size();
    out.resize(start + room);
    char *p = out.data() + start;
    // A line: its first text padded to the pronouns' width, then each cell after two
    // spaces, padded to its column's; no line ends in a space.
    const auto lineStart = [&](const QByteArray &first, qsizetype firstWidth) {
        p = copyExact(p, first.constData(), first.size());
        p = spaces(p, pronounWidth - firstWidth);
    };
    // The last cell of a line is not padded: the line would end in the spaces.
    const auto cellText = [&](const Cell &cell, qsizetype width, bool last) {
        p = spaces(p, 2);
        for (const std::uint8_t *e = cell.begin; e != cell.end; ++e) {
            const Piece &piece = cell.entries[*e];
            p = copyPadded(p, piece.data, piece.size);
        }
        if (!last)
            p = spaces(p, width - cell.width);
    };
    const auto lineEnd = [&](const char *begin) {
        while (p > begin && p[-1] == ' ')
            --p;
        *p++ = '\n';
    };
    static const QByteArray noText;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        *p++ = '\n';
        const char *begin = p;
        lineStart(noText, 0);
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            const Column &column = columns[r][i];
            p = spaces(p, 2);
            p = copyExact(p, column.caption->constData(), column.caption->size());
            if (i + 1 < rows[r].size())
                p = spaces(p, column.width - column.caption->size());
        }
        lineEnd(begin);
        for (int person = 0; person < PersonCount; ++person) {
            begin = p;
            lineStart(pronounBytes[std::size_t(person)], pronouns[std::size_t(person)].size());
            for (std::size_t i = 0; i < rows[r].size(); ++i)
                cellText(cells[rows[r][i]][person], columns[r][i].width, i + 1 == rows[r].size());
            lineEnd(begin);
            // The pronunciations, a line under the forms and in their columns.
            if (ipa) {
                begin = p;
                lineStart(noText, 0);
                for (std::size_t i = 0; i < rows[r].size(); ++i)
                    cellText(said[rows[r][i]][person], columns[r][i].width,
                             i + 1 == rows[r].size());
                lineEnd(begin);
            }
        }
    }
    if (m_withImperative) {
        static const QByteArray caption = "Imperative";
        *p++ = '\n';
        const char *begin = p;
        lineStart(noText, 0);
        p = spaces(p, 2);
        p = copyExact(p, caption.constData(), caption.size());
        lineEnd(begin);
        const int persons[] = {SecondSingular, SecondPlural};
        for (std::size_t i = 0; i < 2; ++i) {
            begin = p;
            lineStart(pronounBytes[std::size_t(persons[i])],
                      pronouns[std::size_t(persons[i])].size());
            cellText(imperative[i], 0, true);
            lineEnd(begin);
            if (ipa) {
                begin = p;
                lineStart(noText, 0);
                cellText(imperativeSaid[i], 0, true);
                lineEnd(begin);
            }
        }
    }
    out.resize(p - out.constData());
}

} // namespace mrk
