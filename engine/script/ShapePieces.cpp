#include "ShapePieces.h"

#include <QHash>

#include <atomic>
#include <cstring>
#include <mutex>

namespace mrk {

namespace {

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

const ShapePieces::Shape &ShapePieces::make(const ShapeKey &key, int verbTextCount, Rules rules,
                                            Writer writer)
{
    // A few kilobytes each, of which a run of the program meets a handful.
    static std::vector<std::unique_ptr<Shape>> made;
    static std::mutex making;
    const std::uint64_t code = key.code();
    const std::lock_guard lock(making);
    std::size_t slot = slotOf(code);
    for (;; slot = (slot + 1) % SlotCount) {
        const Shape *found = s_found[slot].load(std::memory_order_acquire);
        if (!found)
            break;
        if (found->code == code)
            return *found; // made while this thread waited for the lock
    }
    // More shapes than a run can meet would mean a fault in the keys: stop, loudly.
    Q_ASSERT_X(made.size() < std::size_t(ShapeKey::Count), "ShapePieces", "too many shapes");
    if (made.size() >= std::size_t(ShapeKey::Count))
        qFatal("ShapePieces: more than %d shapes", ShapeKey::Count);
    std::unique_ptr<Shape> shape = workOut(key, verbTextCount, rules, writer);
    shape->id = int(made.size());
    shape->code = code;
    made.push_back(std::move(shape));
    s_found[slot].store(made.back().get(), std::memory_order_release);
    return *made.back();
}

std::unique_ptr<ShapePieces::Shape> ShapePieces::workOut(const ShapeKey &key, int verbTextCount,
                                                         Rules rules, Writer writer)
{
    auto shape = std::make_unique<Shape>();
    shape->verbTextCount = verbTextCount;
    // Each stretch of fixed pieces becomes one literal, the same literal one entry.
    std::vector<QString> literals;
    QHash<QString, int> entryOf;
    WrittenForm pieces;
    const auto entriesOf = [&](const FormModel &form) {
        EntryRun run;
        QString literal;
        const auto add = [&](int entry) {
            Q_ASSERT(run.size < run.entries.size());
            run.entries[run.size++] = std::uint8_t(entry);
        };
        const auto endLiteral = [&] {
            if (literal.isEmpty())
                return;
            auto it = entryOf.find(literal);
            if (it == entryOf.end()) {
                it = entryOf.insert(literal, verbTextCount + int(literals.size()));
                literals.push_back(literal);
            }
            add(*it);
            literal.clear();
        };
        pieces.clear();
        writer(form, key.textTraits, pieces);
        for (const WrittenPiece &piece : pieces) {
            if (piece.verbText < 0) {
                literal += piece.fixed;
                continue;
            }
            endLiteral();
            add(piece.verbText);
        }
        endLiteral();
        return run;
    };
    for (int row = 0; row < FormKey::RowCount; ++row) {
        for (int person = 0; person < PersonCount; ++person) {
            const FormKey cell(row, person, key.table);
            if (!cell.exists()) {
                shape->status[std::size_t(row)][std::size_t(person)] = FormStatus::NoSuchForm;
                continue;
            }
            const FormModel form = rules(key.verbTraits, cell);
            shape->status[std::size_t(row)][std::size_t(person)] = form.status();
            shape->cells[std::size_t(row)][std::size_t(person)] = entriesOf(form);
        }
    }
    Q_ASSERT(verbTextCount + literals.size() <= std::tuple_size_v<EntryTable>);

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

const ShapePieces::Text *ShapePieces::entries(const Shape &shape, const QString *verbTexts,
                                              EntryTable &table)
{
    for (int i = 0; i < shape.verbTextCount; ++i)
        table[std::size_t(i)] = Text{verbTexts[i].constData(), verbTexts[i].size()};
    std::memcpy(table.data() + shape.verbTextCount, shape.literals.data(),
                shape.literals.size() * sizeof(Text));
    return table.data();
}

void ShapePieces::write(Run run, const Text *entries, QString &text)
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

} // namespace mrk
