#pragma once

#include "ConjugationGrid.h"
#include "FormKey.h"
#include "FormTable.h"
#include "GrammarTable.h"
#include "SpellingTable.h"
#include "VerbList.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <initializer_list>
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
        return m_views ? m_views[index] : QStringView(m_texts[index]);
    }
    Run run(int row, int person) const;
    FormStatus status(int row, int person) const;
    // Entry verbTextCount() + i.
    QStringView literal(int index) const;

private:
    friend class Conjugation;
    friend class Pronunciation;
    FormPieces(const QString *texts, int verbTextCount, const PieceShape *shape);
    FormPieces(const QStringView *texts, int verbTextCount, const PieceShape *shape);

    const QString *m_texts = nullptr;     // the verb's, in the script
    const QStringView *m_views = nullptr; // or these
    int m_verbTextCount;
    const PieceShape *m_shape;
};

// The forms of one verb: the one way the program conjugates. Made from the text typed into
// the input box once the input check has accepted it, with the verb list, for the Persian
// script the spelling table, and for what depends on the words the grammar table. Each
// register reads the input its own way (see VerbModel): the window register as the main
// window does (trimmed of spaces and lower-cased, its first word and space taken as the
// preverb of a compound verb), the written register with the last word as the verb. A
// conjugation works out the registers it is asked for. Every cell has its form key; a
// form is worked out once for each shape of verb (see FormPieces), so that a verb costs
// its few texts in each script and the copying of them.
//
//     const Conjugation conjugation(input, verbList, &spellings, &grammar,
//                                   {Register::Written, Register::Window});
//     conjugation.fill(grid, {Polarity::Negative, Voice::Active, Register::Written},
//                      Script::Persian);
//     const QString form = conjugation.text({TenseId::SimplePast, 0}, Script::Latin);
//     if (conjugation.spellingGuessed())
//         note->setText(conjugation.spellingNote());
class Conjugation
{
public:
    // The window register, in the Latin script only.
    Conjugation(const QString &input, const VerbList &list);
    // The window register in both scripts: the Persian spellings from the table, guessed
    // where it has none.
    Conjugation(const QString &input, const VerbList &list, const SpellingTable &spellings);
    // The registers named, the first of them the one the verb, the notes and table() name
    // first; Persian script when spellings are given, the words' grammar when grammar is.
    Conjugation(const QString &input, const VerbList &list, const SpellingTable *spellings,
                const GrammarTable *grammar, std::initializer_list<Register> registers);
    // The same for registers held elsewhere, such as every one of them (Registers).
    Conjugation(const QString &input, const VerbList &list, const SpellingTable *spellings,
                const GrammarTable *grammar, std::span<const Register> registers);

    // The verb as the first register read it: trimmed, lower-cased, the non-verbal part and
    // one space before it.
    QString verb() const;
    // The verb as a register read it.
    QString verb(Register reg) const;
    bool hasScript(Script script) const
    {
        return script == Script::Latin || (script == Script::Persian && m_hasPersian);
    }
    bool hasRegister(Register reg) const
    {
        return m_readings[std::size_t(reg)].has_value();
    }
    Register firstRegister() const
    {
        return m_first;
    }

    // NoSuchForm also for a cell of a register that was not worked out.
    FormStatus status(const FormKey &key) const;
    // Every cell's status of a table at once, by FormKey row, then person; null for a
    // register that was not worked out.
    using StatusTable = std::array<std::array<FormStatus, PersonCount>, FormKey::RowCount>;
    const StatusTable *statuses(TableKey table) const;
    // The form's text: "-" where no present stem is known, the empty text where the table
    // has no such cell or Persian no such form.
    QString text(const FormKey &key, Script script = Script::Latin) const;
    // Every tense of a table into the grid, six rows a column, written over in place; empty
    // texts for a register that was not worked out.
    void fill(ConjugationGrid &grid, TableKey table = {}, Script script = Script::Latin) const;
    ConjugationGrid grid(TableKey table = {}, Script script = Script::Latin) const;
    // Every cell of every table of the registers worked out, in both scripts when the
    // Persian is there; the passive of the written register only.
    FormTable table() const;
    FormPieces pieces(TableKey table = {}, Script script = Script::Latin) const;

    // Whether, in the first register, a Persian spelling was guessed from the Latin
    // letters, and the one line to show beside a guessed table: "The Persian spelling of
    // the verb and its present stem is guessed from the Latin letters." Empty when nothing
    // was.
    bool spellingGuessed() const
    {
        return reading(m_first).guessed != 0;
    }
    QString spellingNote() const;
    // Whether, in the first register, the present stem came from the -idan rule, not from
    // the verb list (sekizidan: sekiz), and the line that says so.
    bool presentStemGuessed() const
    {
        return reading(m_first).presentStemGuessed;
    }
    QString stemNote() const;

    // Whether the verb has a passive in the first register: the written register's
    // transitive verbs (and those used both ways) but dâštan and its "have" compounds.
    bool hasPassive() const;
    // Whether that passive is a guess: the grammar data does not say whether the verb is
    // transitive, and it is taken as transitive.
    bool passiveGuessed() const
    {
        return hasPassive() && reading(m_first).passiveGuessed;
    }
    // The one line about the passive of the verb: why it has none ("raftan is
    // intransitive: it has no passive", "the main window has no passive"), or that it is a
    // guess. Empty when it has one from the data.
    QString passiveNote() const;

    // What a reader of the written register should know about a cell: why Persian has no
    // such form (a progressive of a verb of state, a passive), or, when the main window's register was worked out too and shows another
    // form, that form and why it differs ("The main window shows dust midâram, the older
    // written pattern."); in the spoken register, why speech has no such form. Empty for
    // nothing to say, and in the window register.
    QString note(const FormKey &key) const;

    // How many texts of its own a verb has in each script.
    static constexpr int LatinTextCount = 14;
    static constexpr int PersianTextCount = 14;
    static constexpr int MaxVerbTexts = PersianTextCount;

private:
    friend class Pronunciation; // says the forms from each reading's traits and Latin texts
    // One register's reading of the input: the verb's traits and its texts in each script.
    struct Reading
    {
        // Declared here and defaulted in the source: the members' initializers below are
        // read only once the class is whole, which std::optional's checks would come first.
        Reading();

        QString verb; // the verb after the preverb; the preverb is the Latin script's text
        std::uint32_t traits = 0;
        std::array<QString, LatinTextCount> latin;
        std::optional<std::array<QString, PersianTextCount>> persian; // with spellings
        std::uint32_t persianTextTraits = 0;
        unsigned guessed = 0;        // PersianStems::Parts
        bool preverbOfWords = false; // the guessed preverb is more than one word
        bool presentStemGuessed = false;
        bool passiveGuessed = false;
        bool passiveNamedNone = false; // transitive, its passive sense another verb's
    };
    void read(const QString &input, const VerbList &list, const SpellingTable *spellings,
              const GrammarTable *grammar, Register reg);
    const Reading &reading(Register reg) const
    {
        return *m_readings[std::size_t(reg)];
    }
    const PieceShape &shape(Script script, const TableKey &table) const;
    // The form of a cell as the register's reading would have it with other traits: the
    // variant a note names (estefâde bekonam beside estefâde konam).
    QString variant(std::uint32_t traits, const FormKey &key, Script script) const;
    // "estefâde bekonam (استفاده بکنم)", or the Latin alone without the Persian script.
    QString variantNamed(std::uint32_t traits, const FormKey &key) const;
    const QString *texts(Script script, Register reg) const
    {
        const Reading &r = reading(reg);
        return script == Script::Latin ? r.latin.data() : r.persian->data();
    }

    std::array<std::optional<Reading>, countOf<Register>> m_readings;
    Register m_first = Register::Window;
    bool m_hasPersian = false;
};

} // namespace mrk
