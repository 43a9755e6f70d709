#pragma once

#include "LatinWriter.h"
#include "PersonTables.h"
#include "TenseCatalogue.h"
#include "VerbForm.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace mrk {

class ConjugationGrid;
class ParadigmModel;

// One verb's Latin forms, every cell of the grid and each imperative, as short runs of
// texts: the verb's own texts (LatinWriter::VerbText: its preverb, stems and the prefixes
// spelt after a stem) and, between them, literals: the pieces that are the same for every
// verb, joined ("e bud" + "am" make "e budam"). Which texts a cell takes follows from its
// form, and the forms are the same for every verb of a shape (ParadigmModel::shape), so
// the runs are worked out once for each shape and polarity, from the first verb of it,
// and kept for the life of the program; a verb then costs its writer's few texts and the
// copying of them.
//
// A run is a list of entries, each an index into one list of texts: the VerbTextCount
// texts of the verb first, then the literals of the run's shape. Another encoding of the
// same forms (the CLI's UTF-8) converts the verb's texts once for each verb and the
// literals once for each shape (shapeId() tells the shapes apart), then copies them in
// the runs' order.
class ParadigmPieces
{
public:
    explicit ParadigmPieces(const ParadigmModel &model);
    ParadigmPieces(const ParadigmPieces &) = delete;
    ParadigmPieces &operator=(const ParadigmPieces &) = delete;

    using Run = std::span<const std::uint8_t>;

    // The run of a cell (a tense by its index, a person row) and of an imperative.
    Run cell(int column, int row, Polarity polarity) const
    {
        return shape(polarity).cells[std::size_t(column)][std::size_t(row)].view();
    }
    Run imperative(GrammaticalNumber number, Polarity polarity) const
    {
        return shape(polarity).imperatives[std::size_t(number)].view();
    }

    static constexpr int VerbTextCount = LatinWriter::VerbTextCount;
    // Entry index i below VerbTextCount: the verb's text i.
    QStringView verbText(int index) const
    {
        return m_writer.verbText(LatinWriter::VerbText(index));
    }
    // Entry index VerbTextCount + i: the literal i of the polarity's shape.
    QStringView literal(int index, Polarity polarity) const
    {
        const Text &text = shape(polarity).literals[std::size_t(index)];
        return {text.data, text.size};
    }
    int literalCount(Polarity polarity) const
    {
        return int(shape(polarity).literals.size());
    }
    // The same number for every verb whose runs and literals of the polarity are the same.
    int shapeId(Polarity polarity) const
    {
        return m_shapeIds[std::size_t(polarity)];
    }
    static constexpr int ShapeIdCount = 64;

    // Every cell of the grid written over (see conjugateVerb), and an imperative's text.
    void fill(ConjugationGrid &grid, Polarity polarity) const;
    QString imperativeText(GrammaticalNumber number, Polarity polarity) const;

private:
    struct Text
    {
        const QChar *data;
        qsizetype size;
    };
    struct EntryRun
    {
        std::array<std::uint8_t, LatinWriter::MaxPieces> entries;
        std::uint8_t size = 0;

        Run view() const
        {
            return {entries.data(), size};
        }
    };
    struct Shape
    {
        std::array<std::array<EntryRun, PersonCount>, TenseCount> cells;
        std::array<EntryRun, 2> imperatives;
        QString literalText;        // every literal, one after another
        std::vector<Text> literals; // into literalText
    };
    static const Shape &shapeOf(const ParadigmModel &model, Polarity polarity);
    static std::unique_ptr<Shape> workOut(const ParadigmModel &model, Polarity polarity);
    const Shape &shape(Polarity polarity) const
    {
        return *m_shapes[std::size_t(polarity)];
    }

    // Every entry's text by entry index, in table: the verb's, then the shape's literals.
    using EntryTable = std::array<Text, 256>;
    const Text *entries(Polarity polarity, EntryTable &table) const;
    static void write(Run run, const Text *entries, QString &text);

    LatinWriter m_writer;
    std::array<int, 2> m_shapeIds;         // by polarity
    std::array<const Shape *, 2> m_shapes; // by polarity
};

} // namespace mrk
