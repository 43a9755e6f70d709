#pragma once

#include "FormKey.h"
#include "FormModel.h"
#include "VerbModel.h"

#include <QString>
#include <QStringView>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace mrk {

// One piece of a written form: one of the verb's texts in the script, by its number
// (verbText >= 0), or a text the same for every verb (fixed).
struct WrittenPiece
{
    int verbText = -1;
    QString fixed;
};
using WrittenForm = std::vector<WrittenPiece>;

// Which of a verb's texts come out empty in a script: a writer that leaves out an empty
// word must know it when it works out the pieces of a shape.
enum class TextTrait : std::uint8_t { EmptyPreverb, EmptyPastStem, EmptyPresentStem };
inline constexpr int TextTraitCount = int(TextTrait::EmptyPresentStem) + 1;

// What the pieces of a table's forms depend on: the verb's traits (VerbTrait), the traits
// of its texts in the script, the script and the table. Two verbs of one shape have the
// same forms, written with the same pieces, whatever their texts. The number of a shape
// is made from these axes one by one, so that a new trait or a new value of an axis gives
// new shapes by itself.
struct ShapeKey
{
    std::uint32_t verbTraits = 0;
    std::uint32_t textTraits = 0;
    Script script = Script::Latin;
    TableKey table;

    static constexpr int TraitBits = VerbTraitCount + TextTraitCount;
    static_assert(TraitBits <= 32, "the traits fit the key's first word");
    // Every axis in turn: a number that tells any two shapes apart.
    std::uint64_t code() const
    {
        std::uint64_t code = std::uint64_t(verbTraits)
                             | std::uint64_t(textTraits) << VerbTraitCount;
        code = code * ScriptCount + std::uint64_t(script);
        code = code * PolarityCount + std::uint64_t(table.polarity);
        code = code * countOf<Voice> + std::uint64_t(table.voice);
        code = code * countOf<Register> + std::uint64_t(table.formRegister);
        return code;
    }
    // The most shapes a run of the program works out; each is numbered below it in the
    // order they are met. A run meets a few dozen.
    static constexpr int Count = 4096;
};

// The forms of one shape: for each cell its status and its run of entries (see ShapePieces).
struct PieceShape
{
    struct Text
    {
        const QChar *data;
        qsizetype size;
    };
    struct EntryRun
    {
        std::array<std::uint8_t, 32> entries;
        std::uint8_t size = 0;

        std::span<const std::uint8_t> view() const
        {
            return {entries.data(), size};
        }
    };

    int id = 0;             // below ShapeKey::Count, in the order the shapes were met
    std::uint64_t code = 0; // ShapeKey::code()
    int verbTextCount = 0;
    std::array<std::array<EntryRun, PersonCount>, FormKey::RowCount> cells;
    std::array<std::array<FormStatus, PersonCount>, FormKey::RowCount> status;
    QString literalText;        // every literal, one after another
    std::vector<Text> literals; // into literalText
};

// The forms of one shape (see ShapeKey) as short runs of entries: each entry the number of
// one of the verb's texts in the script (below the script's VerbTextCount) or of one of
// the shape's literals, the stretches of fixed pieces between them, joined ("e bud" + "am"
// make "e budam"). Worked out once for each shape, from the first verb of it, and kept for
// the life of the program; a verb then costs its writer's few texts and the copying of
// them.
class ShapePieces
{
public:
    using Run = std::span<const std::uint8_t>;
    // A form's pieces given its model and the verb's text traits.
    using Writer = void (*)(const FormModel &form, std::uint32_t textTraits, WrittenForm &out);
    // The model of a cell given the verb's traits.
    using Rules = FormModel (*)(std::uint32_t verbTraits, const FormKey &key);

    using Shape = PieceShape;
    using Text = PieceShape::Text;
    using EntryRun = PieceShape::EntryRun;

    // The shape's pieces, worked out on first use. Once made, a shape is found without a
    // lock, inline.
    static const Shape &shape(const ShapeKey &key, int verbTextCount, Rules rules, Writer writer)
    {
        const std::uint64_t code = key.code();
        for (std::size_t slot = slotOf(code);; slot = (slot + 1) % SlotCount) {
            const Shape *found = s_found[slot].load(std::memory_order_acquire);
            if (!found)
                break;
            if (found->code == code)
                return *found;
        }
        return make(key, verbTextCount, rules, writer);
    }

    // Every entry's text by entry number: the verb's texts, then the shape's literals.
    using EntryTable = std::array<Text, 256>;
    static const Text *entries(const Shape &shape, const QString *verbTexts, EntryTable &table);
    // The run's text, written over text, whose room is reused when it holds enough.
    static void write(Run run, const Text *entries, QString &text);

private:
    static const Shape &make(const ShapeKey &key, int verbTextCount, Rules rules, Writer writer);
    // The shapes made, by their code's slot: open addressing, twice as many slots as
    // shapes, filled under a lock and never emptied, so that a reader needs none.
    static constexpr std::size_t SlotCount = 2 * ShapeKey::Count;
    static std::size_t slotOf(std::uint64_t code)
    {
        return std::size_t((code * 0x9E3779B97F4A7C15ull) >> 51) % SlotCount;
    }
    static inline std::array<std::atomic<const Shape *>, SlotCount> s_found{};
    static std::unique_ptr<Shape> workOut(const ShapeKey &key, int verbTextCount, Rules rules,
                                          Writer writer);
};

} // namespace mrk
