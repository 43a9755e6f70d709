/*
 * Conjugates one input in one or more registers and hands out the forms as texts, grids, a whole
 * table or unjoined pieces, with notes on what is guessed, absent or shown otherwise in the main
 * window. Each register is read once, when the object is made: a VerbModel gives trait bits and
 * the Latin texts, and PersianStems the Persian ones if there are spellings. No form is stored:
 * the traits, script and table make a key for a PieceShape, and a cell of that shape, joined with
 * the reading's texts, is the form. The notes compare readings with each other, so they depend on
 * which registers were read.
 */
#include "Conjugation.h"

#include "LatinWriter.h"
#include "PersianStems.h"
#include "PersianWriter.h"
#include "Pronunciation.h"
#include "ShapePieces.h"
#include "VerbModel.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The writers fill a reading's texts through a bare pointer, with no size passed, so a writer that
// gained a text would write past its array. These two checks stop the build instead.
static_assert(LatinWriter::VerbTextCount == Conjugation::LatinTextCount);
static_assert(PersianWriter::VerbTextCount == Conjugation::PersianTextCount);

// Tells a shape where the verb's own texts end and its literals begin, as both are numbered in one
// row of entries, the verb's texts first.
int verbTextCountOf(Script script)
{
    return script == Script::Latin ? LatinWriter::VerbTextCount : PersianWriter::VerbTextCount;
}

ShapePieces::Writer writerOf(Script script)
{
    return script == Script::Latin ? &LatinWriter::written : &PersianWriter::written;
}

// Takes traits and a key but none of the verb's texts: whether a form exists and how it is built
// must follow from these alone, or a shape could not be looked up by traits.
FormModel formOf(std::uint32_t traits, const FormKey &key)
{
    return VerbModel::form(traits, key);
}

} // namespace

Conjugation::Reading::Reading() = default;

// Latin only, and the Window register only. This constructor leaves m_first at its default, which
// has to be Window, since verb() and the notes go by the reading of m_first.
Conjugation::Conjugation(const QString &input, const VerbList &list)
{
    read(input, list, nullptr, nullptr, Register::Window);
}

// Adds the Persian script to the Window reading. With no grammar, read() makes the model from the
// input and the list alone.
Conjugation::Conjugation(const QString &input, const VerbList &list, const SpellingTable &spellings)
    : m_hasPersian(true)
{
    read(input, list, &spellings, nullptr, Register::Window);
}

// The span looks into the list's own array, which lives until the delegated constructor returns;
// the span must not be kept beyond that.
Conjugation::Conjugation(const QString &input, const VerbList &list, const SpellingTable *spellings,
                         const GrammarTable *grammar, std::initializer_list<Register> registers)
    : Conjugation(input, list, spellings, grammar,
                  std::span<const Register>(registers.begin(), registers.size()))
{}

// The first register given becomes m_first, whose reading answers for the verb's name, the passive
// and the guesses. A register given twice is read once: Written, Window, Written makes two
// readings. A null spellings table leaves the object without Persian.
Conjugation::Conjugation(const QString &input, const VerbList &list, const SpellingTable *spellings,
                         const GrammarTable *grammar, std::span<const Register> registers)
    : m_hasPersian(spellings != nullptr)
{
    Q_ASSERT(registers.size() > 0);
    // Where Q_ASSERT is compiled out, an empty span gets this far, and front() on it would be
    // undefined, so Window stands in.
    m_first = registers.size() > 0 ? registers.front() : Register::Window;
    for (const Register reg : registers) {
        if (!hasRegister(reg))
            read(input, list, spellings, grammar, reg);
    }
    // Only an empty span leaves m_first unread here. The methods that go by m_first do not check
    // for its reading, so it has to exist when construction ends.
    if (!hasRegister(m_first))
        read(input, list, spellings, grammar, m_first);
}

// Fills one register's reading. The Latin texts come first and are there for any reading; the
// Persian part works on one set of stems, changed step by step, and the texts, text traits and
// guess flags are all taken from it at the end.
void Conjugation::read(const QString &input, const VerbList &list, const SpellingTable *spellings,
                       const GrammarTable *grammar, Register reg)
{
    Reading &r = m_readings[std::size_t(reg)].emplace();
    // Only Window without grammar data takes the short constructor. Written and Spoken pass their
    // register on even when grammar is null.
    const VerbModel model = grammar || reg != Register::Window
                                ? VerbModel(input, list, reg, grammar)
                                : VerbModel(input, list);
    r.verb = model.verb();
    r.traits = model.traits();
    r.presentStemGuessed = model.presentStemGuessed();
    r.passiveGuessed = model.passiveGuessed();
    r.passiveNamedNone = model.passiveNamedNone();
    const bool spoken = reg == Register::Spoken;
    if (spoken)
        LatinWriter::spokenVerbTexts(model.preverb(), model.pastStem(), model.presentStem(),
                                     model.spoken(), r.latin.data());
    else
        LatinWriter::verbTexts(model.preverb(), model.pastStem(), model.presentStem(),
                               r.latin.data(), reg, model.imperativeKeepsGlide());
    // A Latin-only reading ends here, with persian unset and the guess flags as they were
    // initialised.
    if (!spellings)
        return;
    // A preverb speech adds (vâ of vâysâdan) is no word of the input: the verb is spelt
    // alone, and the preverb as the grammar data writes it.
    const QString &persianPreverb = model.spoken().persianPreverb;
    const QString &typedPreverb = persianPreverb.isEmpty() ? model.preverb() : QString();
    PersianStems stems =
        reg == Register::Window
            ? PersianStems::find(typedPreverb, model.verb(), model.presentStem(), *spellings)
            : PersianStems::findWhole(typedPreverb, model.verb(), model.presentStem(), *spellings);
    // The lookup was given an empty preverb, so the grammar data's spelling is put in afterwards,
    // before the texts and the text traits are made from the stems.
    if (!persianPreverb.isEmpty())
        stems.preverb = persianPreverb;
    // A stem from the -idan rule is a guess in both scripts.
    if (model.presentStemGuessed())
        stems.guessed |= PersianStems::Part::PresentStem;
    if (spoken) {
        // The grammar data's spoken stems stand for the written ones (ر for رو, اومد for آمد).
        const SpokenTexts &said = model.spoken();
        // Has to follow the step that flags an -idan stem as a guess: a present stem spelt out in
        // the grammar data is no guess, so its flag is taken off again.
        if (!said.persianPresentStem.isEmpty()) {
            stems.presentStem = said.persianPresentStem;
            stems.guessed &= ~PersianStems::Parts(PersianStems::Part::PresentStem);
        }
        // No flag is cleared here: the past stem is replaced, but Part::Verb speaks of the
        // spelling of the verb itself, which stays as it was looked up.
        if (!said.persianPastStem.isEmpty())
            stems.pastStem = said.persianPastStem;
        PersianWriter::spokenVerbTexts(stems, model.presentStem(), said,
                                       r.persian.emplace().data());
    } else {
        PersianWriter::verbTexts(stems, model.presentStem(), r.persian.emplace().data(),
                                 model.imperativeKeepsGlide());
    }
    // Read from the stems after the spoken ones have been put in, so that the shape chosen by
    // these traits fits the texts just written from the same stems.
    r.persianTextTraits = PersianWriter::textTraits(stems);
    r.guessed = unsigned(stems.guessed.toInt());
    // A space inside the preverb means several words, and spellingNote() then says "the words"
    // rather than "the word".
    r.preverbOfWords = stems.preverb.contains(u' ');
}

QString Conjugation::verb() const
{
    return verb(m_first);
}

// The register must have been read. The preverb is put in front only when it is a word apart, as
// dust and dâštan give "dust dâštan"; with PreverbInVerbWord set, r.verb already has it and adding
// it would double it.
QString Conjugation::verb(Register reg) const
{
    const Reading &r = reading(reg);
    if (!(r.traits & (1u << int(VerbTrait::HasPreverb)))
        || (r.traits & (1u << int(VerbTrait::PreverbInVerbWord))))
        return r.verb;
    return r.latin[std::size_t(LatinWriter::VerbText::Preverb)] + u' ' + r.verb;
}

// The register must have been read. Text traits describe the Persian stems, so the Latin key has 0
// there: verbs with the same traits share a Latin key however their Persian is spelt.
const PieceShape &Conjugation::shape(Script script, const TableKey &table) const
{
    Q_ASSERT(hasScript(script));
    const Reading &r = reading(table.formRegister);
    const std::uint32_t textTraits = script == Script::Latin ? 0 : r.persianTextTraits;
    const ShapeKey key{r.traits, textTraits, script, table};
    return ShapePieces::shape(key, verbTextCountOf(script), &formOf, writerOf(script));
}

// Writes a form as text() does, but with traits the caller has altered. The verb's texts and text
// traits remain those of the reading; only the shape changes, so clearing the trait that drops be-
// gives the same verb with be-. Neither the key nor the register is checked.
QString Conjugation::variant(std::uint32_t traits, const FormKey &key, Script script) const
{
    const Reading &r = reading(key.table.formRegister);
    const std::uint32_t textTraits = script == Script::Latin ? 0 : r.persianTextTraits;
    const PieceShape &s = ShapePieces::shape(ShapeKey{traits, textTraits, script, key.table},
                                             verbTextCountOf(script), &formOf, writerOf(script));
    QString text;
    // Room for the entries, which are used only while this local table lives.
    ShapePieces::EntryTable table;
    const auto *entries = ShapePieces::entries(s, texts(script, key.table.formRegister), table);
    ShapePieces::write(s.cells[std::size_t(key.row)][std::size_t(key.person)].view(), entries,
                       text);
    return text;
}

QString Conjugation::variantNamed(std::uint32_t traits, const FormKey &key) const
{
    const QString latin = variant(traits, key, Script::Latin);
    if (!hasScript(Script::Persian))
        return latin;
    return u"%1 (%2)"_s.arg(latin, variant(traits, key, Script::Persian));
}

// The Latin shape is asked because Latin is there in every reading, while Persian may not be. The
// script makes no difference to the answer, as formOf does not take it.
FormStatus Conjugation::status(const FormKey &key) const
{
    if (!key.exists() || !hasRegister(key.table.formRegister))
        return FormStatus::NoSuchForm;
    return shape(Script::Latin, key.table).status[std::size_t(key.row)][std::size_t(key.person)];
}

// Points into the shape rather than at a copy; null when the register was not read.
const Conjugation::StatusTable *Conjugation::statuses(TableKey table) const
{
    if (!hasRegister(table.formRegister))
        return nullptr;
    return &shape(Script::Latin, table).status;
}

QString Conjugation::text(const FormKey &key, Script script) const
{
    QString text;
    // Checked before shape(), which would look for a reading that is not there, and before the
    // key's row and person are used as indexes.
    if (!key.exists() || !hasRegister(key.table.formRegister))
        return text;
    const PieceShape &s = shape(script, key.table);
    ShapePieces::EntryTable table;
    const auto *entries = ShapePieces::entries(s, texts(script, key.table.formRegister), table);
    ShapePieces::write(s.cells[std::size_t(key.row)][std::size_t(key.person)].view(), entries,
                       text);
    return text;
}

// Writes the tenses only: a shape's row becomes a grid column and a person becomes a grid row. The
// imperative's rows come after TenseCount and are had from text(). The entries are set up once for
// all the cells.
void Conjugation::fill(ConjugationGrid &grid, TableKey table, Script script) const
{
    // Every cell is written over: a grid filled before keeps the room of its texts.
    grid.setRowCount(PersonCount);
    // The cells are cleared, as a grid used before would otherwise go on showing the previous
    // table's forms.
    if (!hasRegister(table.formRegister)) {
        for (int column = 0; column < TenseCount; ++column) {
            for (int row = 0; row < PersonCount; ++row)
                grid.cell(column, row).clear();
        }
        return;
    }
    const PieceShape &s = shape(script, table);
    ShapePieces::EntryTable entryTable; // left unset beyond the shape's entries
    const auto *entries = ShapePieces::entries(s, texts(script, table.formRegister), entryTable);
    for (int column = 0; column < TenseCount; ++column) {
        for (int row = 0; row < PersonCount; ++row)
            ShapePieces::write(s.cells[std::size_t(column)][std::size_t(row)].view(), entries,
                               grid.cell(column, row));
    }
}

ConjugationGrid Conjugation::grid(TableKey table, Script script) const
{
    ConjugationGrid grid;
    fill(grid, table, script);
    return grid;
}

// Gathers each form of the registers read, in both polarities and the voices they have, with its
// status, note and IPA. The verb's name and the guesses come from the first register alone.
FormTable Conjugation::table() const
{
    FormTable forms(verb());
    if (presentStemGuessed()) {
        forms.setStemGuessed(true);
        forms.setSpellingGuessed(stemNote() + u' ' + spellingNote());
    } else if (spellingGuessed()) {
        forms.setSpellingGuessed(spellingNote());
    }
    // For Window passiveNote() is never empty, as it says that the main window has no passive; the
    // test on m_first keeps that sentence out of the table.
    if (m_first != Register::Window && !passiveNote().isEmpty())
        forms.setPassiveNote(passiveNote(), passiveGuessed());
    const bool persian = hasScript(Script::Persian);
    const Pronunciation said(*this);
    // The three grids stand outside the loops so that fill() can write over them from table to
    // table and reuse their texts' room.
    ConjugationGrid latin;
    ConjugationGrid persianGrid;
    ConjugationGrid ipa;
    for (const Register formRegister : Registers) {
        if (!hasRegister(formRegister))
            continue;
        for (const Polarity polarity : Polarities) {
            for (const Voice voice : Voices) {
                // The main window's register has no passive: its table leaves it out.
                if (voice == Voice::Passive && formRegister == Register::Window)
                    continue;
                const TableKey table{polarity, voice, formRegister};
                // A table's tenses are written at once in each script, the imperative
                // form by form.
                fill(latin, table, Script::Latin);
                if (persian)
                    fill(persianGrid, table, Script::Persian);
                said.fill(ipa, table);
                // Goes past the tenses into the imperative's rows, which the grids do not hold;
                // combinations that are no form are passed over.
                for (int row = 0; row < FormKey::RowCount; ++row) {
                    for (int person = 0; person < PersonCount; ++person) {
                        const FormKey key(row, person, table);
                        if (!key.exists())
                            continue;
                        const bool tense = !key.isImperative();
                        forms.setCell(key, FormCell{tense ? latin.cell(row, person)
                                                          : text(key, Script::Latin),
                                                    !persian ? QString()
                                                    : tense  ? persianGrid.cell(row, person)
                                                             : text(key, Script::Persian),
                                                    status(key), note(key),
                                                    tense ? ipa.cell(row, person) : said.ipa(key)});
                    }
                }
            }
        }
    }
    return forms;
}

// The pieces point to this object's texts and must not outlive it. Unlike text(), this does not
// check that the register was read.
FormPieces Conjugation::pieces(TableKey table, Script script) const
{
    return FormPieces(texts(script, table.formRegister), verbTextCountOf(script),
                      &shape(script, table));
}

// Answers for the first register only, and always false for Window. A guessed passive counts as
// one.
bool Conjugation::hasPassive() const
{
    const Reading &r = reading(m_first);
    return m_first != Register::Window && !(r.traits & (1u << int(VerbTrait::NoPassive)));
}

// The narrower reasons are tested first: a verb like dâštan that also has NoPassive set would
// otherwise be called intransitive. A note does not by itself mean that there is no passive, as
// the last one only says that it is guessed.
QString Conjugation::passiveNote() const
{
    if (m_first == Register::Window)
        return u"the main window has no passive"_s;
    const Reading &r = reading(m_first);
    // The compound is named by the verb it is conjugated as, not by a meaning of its own
    // (dust dâštan is "to love", conjugated as dâštan "to have").
    if (r.traits & (1u << int(VerbTrait::SubjunctiveOnParticiple))) {
        if (verb() == u"dâštan"_s)
            return u"dâštan 'to have' has no passive"_s;
        return u"%1 is conjugated as dâštan 'to have' is, which has no passive"_s.arg(verb());
    }
    if (r.passiveNamedNone)
        return u"%1 has no passive in modern Persian: šodan carries its passive sense"_s.arg(
            verb());
    if (r.traits & (1u << int(VerbTrait::NoPassive)))
        return u"%1 is intransitive: it has no passive"_s.arg(verb());
    if (r.passiveGuessed)
        return u"The passive is a guess: the grammar data does not say whether %1 is "
               u"transitive."_s.arg(verb());
    return QString();
}

// Goes through the cases in order and returns at the first that fits: a missing passive, a modal's
// imperative, a form speech lacks, and last, for Written only, the everyday or literary variant
// and the difference from the main window. An empty text means there is nothing to say.
QString Conjugation::note(const FormKey &key) const
{
    if (key.table.voice == Voice::Passive && key.exists()) {
        if (key.table.formRegister == Register::Window)
            return u"The main window has no passive."_s;
        // A passive that does exist ends here without a note, so the comparison with the main
        // window further down meets active forms only.
        if (!hasRegister(key.table.formRegister) || status(key) != FormStatus::NoSuchForm)
            return QString();
        const std::uint32_t traits = reading(key.table.formRegister).traits;
        if (traits & (1u << int(VerbTrait::SubjunctiveOnParticiple)))
            return u"A verb of having, such as dâštan or dust dâštan, has no passive."_s;
        if (reading(key.table.formRegister).passiveNamedNone)
            return u"Modern Persian has no passive of this verb: šodan carries its passive "
                   u"sense."_s;
        if (traits & (1u << int(VerbTrait::NoPassive)))
            return u"The verb is intransitive: it has no passive."_s;
        if (key.isImperative())
            return u"Persian has no passive imperative."_s;
    }
    // Stands before the tests for missing forms, which would put a modal's missing imperative down
    // to a verb of state having no progressive.
    if (key.table.formRegister != Register::Window && hasRegister(key.table.formRegister)
        && key.exists() && key.isImperative()
        && (reading(key.table.formRegister).traits >> int(VerbTrait::NoImperative) & 1u))
        return u"%1 is a modal: it has no imperative."_s.arg(verb(key.table.formRegister));
    if (key.table.formRegister == Register::Spoken && hasRegister(Register::Spoken) && key.exists()
        && status(key) == FormStatus::NoSuchForm) {
        if (!key.isImperative() && key.tense() == TenseId::SimpleFuture)
            return u"Speech has no Simple Future: it uses the Present-Future (fardâ miram, "
                   u"\u201cI'll go tomorrow\u201d)."_s;
        if (!key.isImperative() && key.tense() == TenseId::SimplePresent)
            return u"Speech has no Simple Present: it uses the Present-Future, or the "
                   u"subjunctive after a verb such as bâyad (bâyad beram)."_s;
        // Whatever is still missing is taken for a progressive, so a new reason for a missing
        // spoken form has to be tested above this.
        return u"Persian has no progressive of a verb of state, such as dâštan, budan or "
               u"dânestan."_s;
    }
    if (key.table.formRegister != Register::Written || !hasRegister(Register::Written)
        || !key.exists())
        return QString();
    const Reading &written = reading(Register::Written);
    const auto has = [&](const Reading &r, VerbTrait trait) {
        return (r.traits >> int(trait)) & 1u;
    };
    if (status(key) == FormStatus::NoSuchForm)
        return u"Persian has no progressive of a verb of state, such as dâštan, budan or "
               u"dânestan."_s;
    const bool subjunctive = key.isImperative() || key.tense() == TenseId::PresentSubjunctive
                             || key.tense() == TenseId::FutureSubjunctive;
    // The future subjunctive passes in the negative table too, so its variant is named there; the
    // present subjunctive and the imperative pass only in the affirmative.
    const bool affirmative = key.table.polarity == Polarity::Affirmative
                             || (!key.isImperative() && key.tense() == TenseId::FutureSubjunctive);
    // The variant a reader meets beside the written form, and the traits that make it.
    QString variantNote;
    std::uint32_t variantTraits = 0;
    if (subjunctive && affirmative && key.table.voice == Voice::Active) {
        const auto bit = [](VerbTrait trait) { return 1u << int(trait); };
        // Formal prose leaves out be- after a compound's word; speech keeps it.
        if (has(written, VerbTrait::CompoundDropsSubjunctive)) {
            variantTraits = written.traits & ~bit(VerbTrait::CompoundDropsSubjunctive);
            variantNote = u"The everyday variant is %1, with be-"_s.arg(
                variantNamed(variantTraits, key));
        }
        // farâ and foru: the form without be-, the prefix joined, is the literary one.
        if (has(written, VerbTrait::PreverbApartBeforeSubjunctive)) {
            // Starts again from the written traits. If both traits are set, this variant replaces
            // the one above, note and traits together, and the two must agree, as the traits are
            // used again to compare it with the main window's form.
            variantTraits = (written.traits & ~bit(VerbTrait::PreverbApartBeforeSubjunctive))
                            | bit(VerbTrait::NoSubjunctivePrefix);
            variantNote = u"The literary form is %1, without be-"_s.arg(
                variantNamed(variantTraits, key));
        }
    }
    // The variant's note is kept without its full stop: it gets one here when it stands alone, and
    // a comma or a stop further down when the main window is mentioned after it.
    const QString variantAlone = variantNote.isEmpty() ? QString() : variantNote + u'.';
    if (!hasRegister(Register::Window))
        return variantAlone;
    FormKey windowKey = key;
    windowKey.table.formRegister = Register::Window;
    const bool persian = hasScript(Script::Persian);
    const QString shown = text(windowKey, Script::Latin);
    // Both scripts have to agree before the main window goes unmentioned: a prefix written apart
    // or joined can differ in Persian while the Latin is the same.
    if (shown == text(key, Script::Latin)
        && (!persian || text(windowKey, Script::Persian) == text(key, Script::Persian)))
        return variantAlone;
    // The main window shows the variant itself: it is named once.
    if (!variantNote.isEmpty() && shown == variant(variantTraits, key, Script::Latin)
        && (!persian
            || text(windowKey, Script::Persian) == variant(variantTraits, key, Script::Persian)))
        return variantNote + u", which the main window shows."_s;

    const Reading &window = reading(Register::Window);
    const auto latin = [](const Reading &r, LatinWriter::VerbText t) -> const QString & {
        return r.latin[std::size_t(t)];
    };
    // The first test that holds gives the reason, so the order matters: a different preverb or
    // present stem can make the texts compared further down differ as well.
    QString why;
    if (latin(window, LatinWriter::VerbText::Preverb)
        != latin(written, LatinWriter::VerbText::Preverb)) {
        why = u"as it takes only the first word apart from the verb"_s;
    } else if (!has(window, VerbTrait::HasPresentStem)) {
        why = u"as the verb list has no present stem for the verb"_s;
    } else if (latin(window, LatinWriter::VerbText::PresentStemBeforeEnding)
               != latin(written, LatinWriter::VerbText::PresentStemBeforeEnding)) {
        why = u"the present of the verb alone, not of the whole input"_s;
    } else if (has(written, VerbTrait::PresentOfBudan) && !key.isImperative()
               && key.tense() == TenseId::PresentFuture) {
        why = u"the formal form; \u201cI am\u201d is hastam"_s;
    } else if (latin(window, LatinWriter::VerbText::SubjunctiveBeforePresentStem)
                   != latin(written, LatinWriter::VerbText::SubjunctiveBeforePresentStem)
               || latin(window, LatinWriter::VerbText::NegationBeforePastStem)
                      != latin(written, LatinWriter::VerbText::NegationBeforePastStem)) {
        why = u"spelt from its sound, where Persian writes \u0628\u0627 and \u0646\u0627 "
              u"before the stem"_s;
    } else if (subjunctive && has(written, VerbTrait::PreverbApartBeforeSubjunctive)) {
        // The Latin is the same; the Persian joins the prefix.
        return (variantNote.isEmpty() ? QString() : variantNote + u". "_s)
               + u"The main window shows %1, joined."_s.arg(text(windowKey, Script::Persian));
    } else if (subjunctive && has(written, VerbTrait::PreverbJoined)
               && !has(written, VerbTrait::SubjunctiveOnParticiple)) {
        why = u"with the be- that written Persian leaves out after the prefix"_s;
    } else if (key.isImperative()
               && latin(written, LatinWriter::VerbText::PresentStem)
                      == latin(written, LatinWriter::VerbText::PresentStemBeforeEnding)
               && latin(window, LatinWriter::VerbText::PresentStem)
                      != latin(written, LatinWriter::VerbText::PresentStem)) {
        // The written stem is the same alone and before an ending, so its imperative keeps the
        // glide and the window's lacks it. This has to come before the next test, which would hold
        // here too and give the opposite reason.
        why = u"without the glide, which reads as the imperative of another verb"_s;
    } else if (key.isImperative()
               && latin(window, LatinWriter::VerbText::PresentStem)
                      != latin(written, LatinWriter::VerbText::PresentStem)) {
        // Here the written stem alone differs from the one before an ending, so it is the window's
        // imperative that has the glide.
        why = u"with the glide that only an ending needs"_s;
    } else {
        // None of the differences tested above was found, though the forms do differ.
        why = u"the older written pattern"_s;
    }
    const QString windowNote = u"The main window shows %1, %2."_s.arg(shown, why);
    return variantNote.isEmpty() ? windowNote : variantNote + u". "_s + windowNote;
}

QString Conjugation::stemNote() const
{
    if (!presentStemGuessed())
        return QString();
    return u"The present stem is guessed by the rule of the regular -idan verbs; the verb list "
           u"does not hold the verb."_s;
}

// Names the guessed parts of the first register's reading; empty when none is guessed.
QString Conjugation::spellingNote() const
{
    const Reading &r = reading(m_first);
    if (r.guessed == 0)
        return QString();
    const PersianStems::Parts guessed = PersianStems::Parts::fromInt(r.guessed);
    QStringList parts;
    if (guessed & PersianStems::Part::Preverb)
        parts << (r.preverbOfWords ? u"the words before the verb"_s
                                   : u"the word before the verb"_s);
    if (guessed & PersianStems::Part::Verb)
        parts << u"the verb"_s;
    if (guessed & PersianStems::Part::PresentStem)
        parts << (guessed & PersianStems::Part::Verb ? u"its present stem"_s
                                                     : u"the present stem"_s);
    // Flags outside the three parts would leave the list empty, and takeLast() needs at least one
    // item.
    if (parts.isEmpty())
        return QString();
    // The last part is set off with "and", the others with commas: all three give "the word before
    // the verb, the verb and its present stem", and one alone stands as it is.
    QString named = parts.takeLast();
    if (!parts.isEmpty())
        named = parts.join(u", "_s) + u" and "_s + named;
    return u"The Persian spelling of %1 is guessed from the Latin letters."_s.arg(named);
}

// Keeps the pointers and copies nothing: the texts and the shape must outlive the pieces.
FormPieces::FormPieces(const QString *texts, int verbTextCount, const PieceShape *shape)
    : m_texts(texts)
    , m_verbTextCount(verbTextCount)
    , m_shape(shape)
{}

// The same for texts held as views, here kept in m_views, with m_texts left as initialised. The
// characters viewed must stay alive as well.
FormPieces::FormPieces(const QStringView *texts, int verbTextCount, const PieceShape *shape)
    : m_views(texts)
    , m_verbTextCount(verbTextCount)
    , m_shape(shape)
{}

int FormPieces::shapeId() const
{
    return m_shape->id;
}

int FormPieces::shapeIdCount()
{
    return ShapeKey::Count;
}

// Row and person are not checked. The rows take in the imperative's after the tenses. The run
// looks into the shape, so it stays good after these pieces are gone.
FormPieces::Run FormPieces::run(int row, int person) const
{
    return m_shape->cells[std::size_t(row)][std::size_t(person)].view();
}

FormStatus FormPieces::status(int row, int person) const
{
    return m_shape->status[std::size_t(row)][std::size_t(person)];
}

// The index counts from the shape's first literal, while a run numbers the verb's texts first:
// with 10 verb texts, entry 12 is literal 2. The view points at the shape's own characters.
QStringView FormPieces::literal(int index) const
{
    const PieceShape::Text &text = m_shape->literals[std::size_t(index)];
    return {text.data, text.size};
}

} // namespace mrk
