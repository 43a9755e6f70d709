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

static_assert(LatinWriter::VerbTextCount == Conjugation::LatinTextCount);
static_assert(PersianWriter::VerbTextCount == Conjugation::PersianTextCount);

int verbTextCountOf(Script script)
{
    return script == Script::Latin ? LatinWriter::VerbTextCount : PersianWriter::VerbTextCount;
}

ShapePieces::Writer writerOf(Script script)
{
    return script == Script::Latin ? &LatinWriter::written : &PersianWriter::written;
}

FormModel formOf(std::uint32_t traits, const FormKey &key)
{
    return VerbModel::form(traits, key);
}

} // namespace

Conjugation::Conjugation(const QString &input, const VerbList &list)
{
    const VerbModel model(input, list);
    m_verb = model.verb();
    m_traits = model.traits();
    LatinWriter::verbTexts(model.preverb(), model.pastStem(), model.presentStem(), m_latin.data());
}

Conjugation::Conjugation(const QString &input, const VerbList &list, const SpellingTable &spellings)
{
    const VerbModel model(input, list);
    m_verb = model.verb();
    m_traits = model.traits();
    LatinWriter::verbTexts(model.preverb(), model.pastStem(), model.presentStem(), m_latin.data());

    const PersianStems stems = PersianStems::find(model.preverb(), model.verb(),
                                                  model.presentStem(), spellings);
    Persian &persian = m_persian.emplace();
    PersianWriter::verbTexts(stems, model.presentStem(), persian.texts.data());
    persian.textTraits = PersianWriter::textTraits(stems);
    m_guessed = unsigned(stems.guessed.toInt());
    m_preverbOfWords = stems.preverb.contains(u' ');
}

QString Conjugation::verb() const
{
    if (!(m_traits & (1u << int(VerbTrait::HasPreverb))))
        return m_verb;
    return m_latin[std::size_t(LatinWriter::VerbText::Preverb)] + u' ' + m_verb;
}

const PieceShape &Conjugation::shape(Script script, const TableKey &table) const
{
    Q_ASSERT(hasScript(script));
    const std::uint32_t textTraits = script == Script::Latin ? 0 : m_persian->textTraits;
    const ShapeKey key{m_traits, textTraits, script, table};
    return ShapePieces::shape(key, verbTextCountOf(script), &formOf, writerOf(script));
}

FormStatus Conjugation::status(const FormKey &key) const
{
    if (!key.exists())
        return FormStatus::NoSuchForm;
    return shape(Script::Latin, key.table).status[std::size_t(key.row)][std::size_t(key.person)];
}

QString Conjugation::text(const FormKey &key, Script script) const
{
    QString text;
    if (!key.exists())
        return text;
    const PieceShape &s = shape(script, key.table);
    ShapePieces::EntryTable table;
    const auto *entries = ShapePieces::entries(s, texts(script), table);
    ShapePieces::write(s.cells[std::size_t(key.row)][std::size_t(key.person)].view(), entries,
                       text);
    return text;
}

void Conjugation::fill(ConjugationGrid &grid, TableKey table, Script script) const
{
    // Every cell is written over: a grid filled before keeps the room of its texts.
    grid.setRowCount(PersonCount);
    const PieceShape &s = shape(script, table);
    ShapePieces::EntryTable entryTable; // left unset beyond the shape's entries
    const auto *entries = ShapePieces::entries(s, texts(script), entryTable);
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

FormTable Conjugation::table() const
{
    FormTable forms(verb());
    if (spellingGuessed())
        forms.setSpellingGuessed(spellingNote());
    const bool persian = hasScript(Script::Persian);
    const Pronunciation said(*this);
    for (const Polarity polarity : Polarities) {
        for (const Voice voice : Voices) {
            for (const Register formRegister : Registers) {
                const TableKey table{polarity, voice, formRegister};
                for (int row = 0; row < FormKey::RowCount; ++row) {
                    for (int person = 0; person < PersonCount; ++person) {
                        const FormKey key(row, person, table);
                        if (!key.exists())
                            continue;
                        forms.setCell(key,
                                      FormCell{text(key, Script::Latin),
                                               persian ? text(key, Script::Persian) : QString(),
                                               status(key), said.ipa(key)});
                    }
                }
            }
        }
    }
    return forms;
}

FormPieces Conjugation::pieces(TableKey table, Script script) const
{
    return FormPieces(texts(script), verbTextCountOf(script), &shape(script, table));
}

QString Conjugation::spellingNote() const
{
    if (m_guessed == 0)
        return QString();
    const PersianStems::Parts guessed = PersianStems::Parts::fromInt(m_guessed);
    QStringList parts;
    if (guessed & PersianStems::Part::Preverb)
        parts << (m_preverbOfWords ? u"the words before the verb"_s
                                   : u"the word before the verb"_s);
    if (guessed & PersianStems::Part::Verb)
        parts << u"the verb"_s;
    if (guessed & PersianStems::Part::PresentStem)
        parts << (guessed & PersianStems::Part::Verb ? u"its present stem"_s
                                                     : u"the present stem"_s);
    if (parts.isEmpty())
        return QString();
    QString named = parts.takeLast();
    if (!parts.isEmpty())
        named = parts.join(u", "_s) + u" and "_s + named;
    return u"The Persian spelling of %1 is guessed from the Latin letters."_s.arg(named);
}

FormPieces::FormPieces(const QString *texts, int verbTextCount, const PieceShape *shape)
    : m_texts(texts)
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

FormPieces::Run FormPieces::run(int row, int person) const
{
    return m_shape->cells[std::size_t(row)][std::size_t(person)].view();
}

FormStatus FormPieces::status(int row, int person) const
{
    return m_shape->status[std::size_t(row)][std::size_t(person)];
}

QStringView FormPieces::literal(int index) const
{
    const PieceShape::Text &text = m_shape->literals[std::size_t(index)];
    return {text.data, text.size};
}

} // namespace mrk
