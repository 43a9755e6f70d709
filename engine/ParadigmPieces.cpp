#include "ParadigmPieces.h"

#include "ConjugationGrid.h"
#include "ParadigmModel.h"

#include <QHash>

#include <atomic>
#include <cstring>
#include <mutex>

namespace mrk {

namespace {

constexpr int PolarityCount = 2;
static_assert(ParadigmPieces::ShapeIdCount == ParadigmModel::ShapeCount * PolarityCount);

int shapeIdOf(const ParadigmModel &model, Polarity polarity)
{
    return model.shape() * PolarityCount + int(polarity);
}

// Copies size units, a few as a rule, inline rather than by a call: in blocks of eight,
// four or two units, the last block ending at the text's end and overlapping the one
// before it, so that nothing outside the two texts is read or written.
void copyUnits(QChar *to, const QChar *from, qsizetype size)
{
    const auto block = [&](qsizetype at, auto bytes) {
        decltype(bytes) units;
        std::memcpy(&units, from + at, sizeof units);
        std::memcpy(static_cast<void *>(to + at), &units, sizeof units);
    };
    struct Eight
    {
        quint64 low, high;
    };
    if (size >= 8) {
        for (qsizetype at = 0; at < size - 8; at += 8)
            block(at, Eight{});
        block(size - 8, Eight{});
    } else if (size >= 4) {
        block(0, quint64{});
        block(size - 4, quint64{});
    } else if (size >= 2) {
        block(0, quint32{});
        block(size - 2, quint32{});
    } else if (size == 1) {
        *to = *from;
    }
}

} // namespace

ParadigmPieces::ParadigmPieces(const ParadigmModel &model)
    : m_writer(model)
    , m_shapeIds{shapeIdOf(model, Polarity::Affirmative), shapeIdOf(model, Polarity::Negative)}
    , m_shapes{&shapeOf(model, Polarity::Affirmative), &shapeOf(model, Polarity::Negative)}
{}

const ParadigmPieces::Shape &ParadigmPieces::shapeOf(const ParadigmModel &model, Polarity polarity)
{
    // A few kilobytes each, of which a run of the program meets a handful. Once made, a
    // shape is found without a lock.
    static std::array<std::unique_ptr<Shape>, ShapeIdCount> made;
    static std::array<std::atomic<const Shape *>, ShapeIdCount> found{};
    static std::mutex making;
    const auto id = std::size_t(shapeIdOf(model, polarity));
    if (const Shape *shape = found[id].load(std::memory_order_acquire))
        return *shape;
    const std::lock_guard lock(making);
    if (!made[id]) {
        made[id] = workOut(model, polarity);
        found[id].store(made[id].get(), std::memory_order_release);
    }
    return *made[id];
}

std::unique_ptr<ParadigmPieces::Shape> ParadigmPieces::workOut(const ParadigmModel &model,
                                                               Polarity polarity)
{
    auto shape = std::make_unique<Shape>();
    // Each stretch of fixed pieces becomes one literal, the same literal one entry.
    std::vector<QString> literals;
    QHash<QString, int> entryOf;
    const auto entriesOf = [&](const VerbForm &form) {
        EntryRun run;
        QString literal;
        const auto endLiteral = [&] {
            if (literal.isEmpty())
                return;
            auto it = entryOf.find(literal);
            if (it == entryOf.end()) {
                it = entryOf.insert(literal, VerbTextCount + int(literals.size()));
                literals.push_back(literal);
            }
            run.entries[run.size++] = std::uint8_t(*it);
            literal.clear();
        };
        const LatinWriter::PieceRun pieces = LatinWriter::pieces(form);
        for (const std::uint8_t piece : pieces.view()) {
            const int own = LatinWriter::verbTextOf(piece);
            if (own < 0) {
                literal += LatinWriter::fixedPiece(piece);
                continue;
            }
            endLiteral();
            run.entries[run.size++] = std::uint8_t(own);
        }
        endLiteral();
        return run;
    };
    for (int column = 0; column < TenseCount; ++column) {
        for (int row = 0; row < PersonCount; ++row) {
            shape->cells[std::size_t(column)][std::size_t(row)] = entriesOf(
                model.form(static_cast<TenseId>(column), row, polarity));
        }
    }
    for (const GrammaticalNumber number : {GrammaticalNumber::Singular, GrammaticalNumber::Plural})
        shape->imperatives[std::size_t(number)] = entriesOf(model.imperative(number, polarity));
    Q_ASSERT(VerbTextCount + literals.size() <= std::tuple_size_v<EntryTable>);

    // The literals one after another in one text, which then never changes.
    for (const QString &literal : literals)
        shape->literalText += literal;
    const QChar *at = shape->literalText.constData();
    for (const QString &literal : literals) {
        shape->literals.push_back(Text{at, literal.size()});
        at += literal.size();
    }
    return shape;
}

const ParadigmPieces::Text *ParadigmPieces::entries(Polarity polarity, EntryTable &table) const
{
    for (int i = 0; i < VerbTextCount; ++i) {
        const QStringView text = verbText(i);
        table[std::size_t(i)] = Text{text.data(), text.size()};
    }
    const std::vector<Text> &literals = shape(polarity).literals;
    std::memcpy(table.data() + VerbTextCount, literals.data(), literals.size() * sizeof(Text));
    return table.data();
}

void ParadigmPieces::write(Run run, const Text *entries, QString &text)
{
    // The length first, then the texts one after another into the room text already has.
    qsizetype length = 0;
    for (const std::uint8_t entry : run)
        length += entries[entry].size;
    if (text.size() != length)
        text.resize(length);
    if (length == 0)
        return;
    QChar *out = text.data();
    for (const std::uint8_t entry : run) {
        copyUnits(out, entries[entry].data, entries[entry].size);
        out += entries[entry].size;
    }
}

void ParadigmPieces::fill(ConjugationGrid &grid, Polarity polarity) const
{
    // Every cell is written over: a grid filled before keeps the room of its texts.
    grid.setRowCount(PersonCount);
    EntryTable table; // left unset beyond the shape's entries
    const Text *all = entries(polarity, table);
    const Shape &s = shape(polarity);
    for (int column = 0; column < TenseCount; ++column) {
        for (int row = 0; row < PersonCount; ++row)
            write(s.cells[std::size_t(column)][std::size_t(row)].view(), all,
                  grid.cell(column, row));
    }
}

QString ParadigmPieces::imperativeText(GrammaticalNumber number, Polarity polarity) const
{
    EntryTable table;
    QString text;
    write(imperative(number, polarity), entries(polarity, table), text);
    return text;
}

} // namespace mrk
