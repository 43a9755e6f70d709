#pragma once

#include "ConjugationGrid.h"
#include "FormKey.h"
#include "FormTable.h"
#include "SpellingTable.h"
#include "VerbList.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace mrk {

class Conjugation;
struct PieceShape; // the engine's own

// One table of a verb's forms in one script as pieces, for a writer of another encoding
// that converts each text once: every cell is a run of entries, each the number of one of
// the verb's texts (below verbTextCount()) or of a literal, a text the same for every verb
// of the shape. shapeId() tells the shapes apart, so that what is made from the literals
// can be kept for each. Valid while its Conjugation lives.
class FormPieces
{
public:
    using Run = std::span<const std::uint8_t>;

    // Below shapeIdCount(); the same for every table whose runs and literals are the same.
    int shapeId() const;
    static int shapeIdCount();

    int verbTextCount() const
    {
        return m_verbTextCount;
    }
    QStringView verbText(int index) const
    {
        return m_texts[index];
    }
    Run run(int row, int person) const;
    FormStatus status(int row, int person) const;
    // Entry verbTextCount() + i.
    QStringView literal(int index) const;

private:
    friend class Conjugation;
    FormPieces(const QString *texts, int verbTextCount, const PieceShape *shape);

    const QString *m_texts; // the verb's, in the script
    int m_verbTextCount;
    const PieceShape *m_shape;
};

// The forms of one verb: the one way the program conjugates. Made from the text typed into
// the input box once the input check has accepted it (trimmed of spaces and lower-cased
// here, its first word and space taken as the preverb of a compound verb), with the verb
// list, and for the Persian script the spelling table. Every cell has its form key; a form
// is worked out once for each shape of verb (see FormPieces), so that a verb costs its few
// texts in each script and the copying of them.
//
//     const Conjugation conjugation(input, verbList, spellings);
//     conjugation.fill(grid, {Polarity::Negative}, Script::Persian);
//     const QString form = conjugation.text({TenseId::SimplePast, 0}, Script::Latin);
//     if (conjugation.spellingGuessed())
//         note->setText(conjugation.spellingNote());
class Conjugation
{
public:
    // The Latin script only.
    Conjugation(const QString &input, const VerbList &list);
    // Both scripts: the Persian spellings from the table, guessed where it has none.
    Conjugation(const QString &input, const VerbList &list, const SpellingTable &spellings);

    // The verb as conjugated: trimmed, lower-cased, the preverb and one space before it.
    QString verb() const;
    bool hasScript(Script script) const
    {
        return script == Script::Latin || (script == Script::Persian && m_persian.has_value());
    }

    FormStatus status(const FormKey &key) const;
    // The form's text: "-" where no present stem is known, the empty text where the table
    // has no such cell.
    QString text(const FormKey &key, Script script = Script::Latin) const;
    // Every tense of a table into the grid, six rows a column, written over in place.
    void fill(ConjugationGrid &grid, TableKey table = {}, Script script = Script::Latin) const;
    ConjugationGrid grid(TableKey table = {}, Script script = Script::Latin) const;
    // Every cell of every table, in both scripts when the Persian is there.
    FormTable table() const;
    FormPieces pieces(TableKey table = {}, Script script = Script::Latin) const;

    // Whether a Persian spelling was guessed from the Latin letters, and the one line to
    // show beside a guessed table: "The Persian spelling of the verb and its present stem
    // is guessed from the Latin letters." Empty when nothing was.
    bool spellingGuessed() const
    {
        return m_guessed != 0;
    }
    QString spellingNote() const;

    // How many texts of its own a verb has in each script.
    static constexpr int LatinTextCount = 8;
    static constexpr int PersianTextCount = 10;
    static constexpr int MaxVerbTexts = PersianTextCount;

private:
    friend class Pronunciation; // says the forms from the verb's traits and Latin texts
    struct Persian
    {
        std::array<QString, PersianTextCount> texts;
        std::uint32_t textTraits; // set with the texts
    };
    const PieceShape &shape(Script script, const TableKey &table) const;
    const QString *texts(Script script) const
    {
        return script == Script::Latin ? m_latin.data() : m_persian->texts.data();
    }

    QString m_verb; // the verb after the preverb; the preverb is the Latin script's text
    std::uint32_t m_traits = 0;
    std::array<QString, LatinTextCount> m_latin;
    std::optional<Persian> m_persian;
    unsigned m_guessed = 0;        // PersianStems::Parts
    bool m_preverbOfWords = false; // the guessed preverb is more than one word
};

} // namespace mrk
