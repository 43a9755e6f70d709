/*
 * Turns verb forms into IPA and into Latin text with stress marks. Either constructor fills slots
 * of m_readings, one for each register, with a verb's traits and Latin texts, and the form methods
 * look their register up there. stressed() builds one form part by part and marks one vowel for
 * each verb in it, while ipa(), fill() and pieces() work from a shape's runs, the verb's said
 * texts and the shape's literals. A form known just as text is looked up in a FormIndex, and
 * stressed by its letters when no finite analysis is found.
 */
#include "Pronunciation.h"

#include "Conjugation.h"
#include "FormIndex.h"
#include "FormModel.h"
#include "IpaWriter.h"
#include "LatinSounds.h"
#include "LatinWriter.h"
#include "ShapePieces.h"
#include "VerbModel.h"

#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

using Role = FormModel::Role;

// The constructor from a Conjugation copies its Latin texts into a Reading index by index, so both
// sides have to number the same texts.
static_assert(LatinWriter::VerbTextCount == Conjugation::LatinTextCount);
static_assert(IpaWriter::VerbTextCount == IpaWriter::VersionCount * LatinWriter::VerbTextCount);
static_assert(Pronunciation::IpaTextCount == IpaWriter::VerbTextCount);

FormModel formOf(std::uint32_t traits, const FormKey &key)
{
    return VerbModel::form(traits, key);
}

// The shape depends on the traits and the table, not on the verb's own texts, so verbs with equal
// traits ask for it under the same key.
const PieceShape &ipaShape(std::uint32_t traits, const TableKey &table)
{
    return ShapePieces::shape(ShapeKey{traits, 0, Script::Ipa, table}, IpaWriter::VerbTextCount,
                              &formOf, &IpaWriter::written);
}

// One part of a written form: where its letters stand in the form's text.
struct PartPlace
{
    // begin and end are offsets into the form's text, end exclusive; a part without letters has
    // both equal. wordBegin is where the search for a vowel falls back to when the part itself has
    // none.
    Role role;
    std::uint8_t detail;
    qsizetype begin;
    qsizetype end;
    qsizetype wordBegin;
    bool afterFutureAuxiliary; // an ending right after xâh
};

// firstPart indexes the list of all the form's parts, not the word's own. hasEnding goes by role,
// so an ending without letters counts too.
struct WordPlace
{
    int firstPart;
    int partCount;
    bool hasEnding;
};

bool isEnding(Role role)
{
    return role == Role::PastEnding || role == Role::PresentEnding;
}

// An auxiliary counts as a stem: it carries endings and takes the stress as one when nothing
// earlier in the order claims it.
bool isStem(Role role)
{
    return role == Role::PastStem || role == Role::PresentStem || role == Role::Auxiliary;
}

// Whether a word begins a verb of its own after a finished one: a prefix, a preverb, or a
// stem with more after it in the word (dâram | miravam, but xâham kard is one verb).
bool beginsVerb(const std::vector<PartPlace> &parts, const WordPlace &word)
{
    const Role first = parts[std::size_t(word.firstPart)].role;
    if (first == Role::Preverb || first == Role::Negation || first == Role::Durative
        || first == Role::Subjunctive || first == Role::Imperative)
        return true;
    return isStem(first) && word.partCount > 1;
}

// The vowel that takes the stress of the verb made of parts [begin, end).
qsizetype stressedVowel(QStringView text, const std::vector<PartPlace> &parts, int begin, int end,
                        bool endingStressed)
{
    // The tests below run in order of precedence and the first that matches decides, so moving one
    // changes which part wins. Within a test the leftmost matching part is taken.
    const auto firstOf = [&](auto matches) -> const PartPlace * {
        for (int i = begin; i < end; ++i) {
            if (matches(parts[std::size_t(i)]))
                return &parts[std::size_t(i)];
        }
        return nullptr;
    };
    const auto first = [&](const PartPlace &p) {
        return LatinSounds::firstVowel(text, p.begin, p.end);
    };
    const auto last = [&](const PartPlace &p) {
        return LatinSounds::lastVowel(text, p.begin, p.end);
    };
    // For a part with no vowel of its own, the nearest vowel before it in the same word is taken.
    // The result is still negative when there is none, and withMarks() then sets no mark.
    const auto orBefore = [&](qsizetype vowel, const PartPlace &p) {
        return vowel >= 0 ? vowel : LatinSounds::lastVowel(text, p.wordBegin, p.end);
    };
    // Negation outranks all the rest: nemiravam is stressed on ne-, although mi- would win without
    // it.
    if (const PartPlace *p = firstOf([](const PartPlace &p) { return p.role == Role::Negation; }))
        return orBefore(first(*p), *p);
    if (const PartPlace *p = firstOf([](const PartPlace &p) { return p.role == Role::Preverb; }))
        return orBefore(last(*p), *p);
    // A participle in a word of its own before the rest of its verb (nevešte mišavad).
    for (int i = begin + 1; i < end; ++i) {
        // The participle must follow a past stem that opens the word and must itself close the
        // word. In nevešte mišavad that picks the e of nevešte; the durative test below would pick
        // mi- instead, so this one has to come first. A stem with mi- before it does not open its
        // word and is left to the later tests.
        const PartPlace &p = parts[std::size_t(i)];
        const PartPlace &stem = parts[std::size_t(i) - 1];
        if (p.role == Role::Participle && stem.role == Role::PastStem
            && stem.begin == stem.wordBegin && stem.wordBegin == p.wordBegin
            && (i + 1 == end || parts[std::size_t(i) + 1].wordBegin != p.wordBegin))
            return orBefore(first(p), p);
    }
    if (const PartPlace *p = firstOf([](const PartPlace &p) {
            return p.role == Role::Durative || p.role == Role::Subjunctive;
        }))
        return orBefore(first(*p), *p);
    // A spoken imperative (boro, bokon) is stressed on its prefix, its first vowel.
    if (const PartPlace *p = firstOf([](const PartPlace &p) { return p.role == Role::Imperative; }))
        return orBefore(first(*p), *p);
    // In xâham kard the stress falls on the -am after xâh. The vowel is part of the condition, so
    // an ending without one leaves the choice to the tests below.
    if (const PartPlace *p = firstOf([&](const PartPlace &p) {
            return p.afterFutureAuxiliary && LatinSounds::firstVowel(text, p.begin, p.end) >= 0;
        }))
        return first(*p);
    if (const PartPlace *p = firstOf([](const PartPlace &p) { return p.role == Role::Participle; }))
        return orBefore(first(*p), *p);
    // The form itself says whether its ending is stressed. An empty ending, as in the 3rd person
    // singular of the past, has no vowel and lets the stem take the stress.
    if (const PartPlace *p = firstOf([&](const PartPlace &p) {
            return endingStressed && isEnding(p.role)
                   && LatinSounds::firstVowel(text, p.begin, p.end) >= 0;
        }))
        return first(*p);
    if (const PartPlace *p = firstOf([](const PartPlace &p) { return isStem(p.role); }))
        return orBefore(last(*p), *p);
    // No role matched: the last vowel up to the end of the last part's word. An empty range of
    // parts gives -1.
    if (begin < end)
        return orBefore(-1, parts[std::size_t(end - 1)]);
    return -1;
}

// The vowels must be offsets into the unmarked text in ascending order, since the marks go in from
// the back. The mark stands before the vowel's syllable, not before the vowel, and a negative
// offset is passed over.
QString withMarks(const QString &text, std::vector<qsizetype> vowels)
{
    QString out = text;
    std::vector<qsizetype> starts;
    for (const qsizetype vowel : vowels) {
        if (vowel >= 0)
            starts.push_back(LatinSounds::syllableStart(text, vowel));
    }
    // From the end, so that each insertion leaves the earlier places as they are.
    for (auto it = starts.rbegin(); it != starts.rend(); ++it)
        out.insert(*it, LatinSounds::StressMark);
    return out;
}

// None of these is the tail of another, so at most one matches a word and their order does not
// matter.
constexpr std::array<QStringView, 6> Endings{u"and", u"am", u"ad", u"im", u"id", u"i"};

// A word's stressed vowel by its own letters: a prefix ne-, na-, mi-, be- or bi- (with a
// consonant or glide after it), else the last syllable before a personal ending.
qsizetype prefixVowel(QStringView word)
{
    if (word.size() < 4)
        return -1;
    // Each prefix is one consonant and then its vowel, hence the fixed offset 1. At least two
    // letters must follow the prefix: nemiravam has 9 letters against the 6 that nemi needs.
    for (const QStringView prefix : {u"nemi", u"nay", u"na", u"mi", u"biy", u"be"}) {
        if (word.startsWith(prefix) && word.size() > prefix.size() + 1)
            return 1;
    }
    return -1;
}

qsizetype stemVowel(QStringView word)
{
    qsizetype end = word.size();
    for (const QStringView ending : Endings) {
        // An ending comes off only when three letters or more remain. raftam (6 letters, 5 needed)
        // is cut to raft and stressed on its a; âmad (4 letters, 5 needed) keeps its -ad, so its
        // last vowel is the second a.
        if (word.endsWith(ending) && word.size() >= ending.size() + 3) {
            end -= ending.size();
            break;
        }
    }
    const qsizetype vowel = LatinSounds::lastVowel(word, 0, end);
    // When the cut leaves no vowel, the ending's own vowel serves.
    return vowel >= 0 ? vowel : LatinSounds::lastVowel(word, 0, word.size());
}

} // namespace

// Fills the Window slot alone; the other registers stay without a reading.
Pronunciation::Pronunciation(const QString &input, const VerbList &list)
{
    const VerbModel model(input, list);
    Reading &r = m_readings[std::size_t(Register::Window)].emplace();
    r.traits = model.traits();
    LatinWriter::verbTexts(model.preverb(), model.pastStem(), model.presentStem(), r.texts.data());
}

// Takes over the traits and Latin texts already worked out for each register the conjugation has,
// and leaves the other slots empty.
Pronunciation::Pronunciation(const Conjugation &conjugation)
{
    for (const Register reg : Registers) {
        if (!conjugation.hasRegister(reg))
            continue;
        const auto &from = conjugation.reading(reg);
        Reading &r = m_readings[std::size_t(reg)].emplace();
        r.traits = from.traits;
        std::copy(from.latin.begin(), from.latin.end(), r.texts.begin());
    }
}

// Builds the text from the form's pieces while noting where each part lands, then picks one vowel
// for each verb by those places. The result is empty for a register without a reading.
QString Pronunciation::stressed(const FormKey &key) const
{
    const Reading *r = reading(key.table.formRegister);
    if (!r)
        return QString();
    const FormModel form = VerbModel::form(r->traits, key);
    // A missing present stem shows as "-"; a form that is unformed for another reason gives an
    // empty text.
    if (form.status() == FormStatus::NoPresentStem)
        return u"-"_s;
    if (!form.isFormed())
        return QString();

    const LatinWriter::PieceRun run = LatinWriter::pieces(form);
    const auto pieceText = [&](int piece) {
        const int own = LatinWriter::verbTextOf(piece);
        return own < 0 ? LatinWriter::fixedPiece(piece)
                       : IpaWriter::saidText(r->texts.data(), LatinWriter::VerbText(own),
                                             key.table.formRegister);
    };

    QString text;
    std::vector<PartPlace> parts;
    std::vector<WordPlace> words;
    // Parts and pieces advance in step: one piece for each part and one for the space between two
    // words. Skipping either would give later parts the wrong letters.
    std::size_t next = 0; // into the run: each part's piece, a space between words
    for (const FormModel::Word &word : form.words()) {
        if (!words.empty()) {
            text += pieceText(run.pieces[next++]);
        }
        // Measured after the space, so that it is the place of the word's first letter.
        const qsizetype wordBegin = text.size();
        WordPlace place{int(parts.size()), int(word.size), false};
        bool afterXah = false;
        for (const FormModel::Part &part : word.view()) {
            const qsizetype begin = text.size();
            text += pieceText(run.pieces[next++]);
            parts.push_back({part.role, part.detail, begin, text.size(), wordBegin,
                             afterXah && isEnding(part.role)});
            // Set after the part is stored, so it marks just the part that directly follows xâh,
            // and it starts afresh with each word.
            afterXah = part.role == Role::Auxiliary
                       && part.detail == std::uint8_t(FormModel::Auxiliary::Xah);
            place.hasEnding = place.hasEnding || isEnding(part.role);
        }
        words.push_back(place);
    }

    // The verbs of the form, one stress each.
    std::vector<qsizetype> vowels;
    int verbBegin = 0;
    bool finished = false;
    // In dâram miravam the first word has its ending, and mi- then opens a second verb, so each
    // gets a stress. In xâham kard the first word is finished too, but kard is a lone stem, so all
    // three parts stay one verb with one stress.
    for (const WordPlace &word : words) {
        if (word.firstPart > verbBegin && finished && word.partCount > 0
            && beginsVerb(parts, word)) {
            vowels.push_back(
                stressedVowel(text, parts, verbBegin, word.firstPart, form.endingStressed()));
            verbBegin = word.firstPart;
            finished = false;
        }
        // Updated after the test above, so a word's own ending can only close the verb for the
        // words that follow.
        finished = finished || word.hasEnding;
    }
    // The last verb has no successor to close it, so its stress is added here.
    vowels.push_back(
        stressedVowel(text, parts, verbBegin, int(parts.size()), form.endingStressed()));
    return withMarks(text, std::move(vowels));
}

QString Pronunciation::ipa(const FormKey &key) const
{
    QString text;
    const Reading *r = reading(key.table.formRegister);
    if (!key.exists() || !r)
        return text;
    const PieceShape &s = ipaShape(r->traits, key.table);
    // Only the verb's texts this one form uses are said.
    const PieceShape::EntryRun &run = s.cells[std::size_t(key.row)][std::size_t(key.person)];
    std::array<QString, IpaWriter::VerbTextCount> texts;
    // Entries from VerbTextCount up are the shape's literals and need no saying. The null test
    // spares a text that the run uses twice.
    for (const std::uint8_t entry : run.view()) {
        if (entry < IpaWriter::VerbTextCount && texts[entry].isNull())
            texts[entry] = IpaWriter::verbText(r->texts.data(), entry, key.table.formRegister);
    }
    ShapePieces::EntryTable table;
    const auto *entries = ShapePieces::entries(s, texts.data(), table);
    // Vowels are separated after the joining, so that two that meet across entries are caught as
    // well.
    ShapePieces::write(run.view(), entries, text);
    if (key.table.formRegister != Register::Window)
        IpaWriter::separateVowels(text);
    return text;
}

void Pronunciation::fill(ConjugationGrid &grid, TableKey table) const
{
    grid.setRowCount(PersonCount);
    const Reading *r = reading(table.formRegister);
    // The grid may hold another verb's forms, so without a reading each cell is emptied.
    if (!r) {
        for (int column = 0; column < TenseCount; ++column) {
            for (int row = 0; row < PersonCount; ++row)
                grid.cell(column, row).clear();
        }
        return;
    }
    const PieceShape &s = ipaShape(r->traits, table);
    // The verb's texts the shape uses, said one after another into one buffer that the
    // entries point into: no text of its own for each.
    const std::uint64_t used = IpaWriter::usedTexts(s);
    // The room is summed first because the entries keep raw pointers into the buffer: it must not
    // grow once the first text is written.
    qsizetype room = 0;
    for (int entry = 0; entry < IpaWriter::VerbTextCount; ++entry) {
        if (used & (std::uint64_t(1) << entry))
            room += IpaWriter::verbTextRoom(r->texts.data(), entry);
    }
    QVarLengthArray<QChar, 256> said(room);
    ShapePieces::EntryTable entryTable;
    QChar *at = said.data();
    for (int entry = 0; entry < IpaWriter::VerbTextCount; ++entry) {
        // An unused text becomes an empty entry at the current place. It costs no letters, yet the
        // later texts and the literals keep their indexes.
        QChar *end = (used & (std::uint64_t(1) << entry))
                         ? IpaWriter::writeVerbText(r->texts.data(), entry, at, table.formRegister)
                         : at;
        entryTable[std::size_t(entry)] = PieceShape::Text{at, end - at};
        at = end;
    }
    // A table with no form at all (the passive of an intransitive verb) has no literals.
    if (!s.literals.empty())
        std::memcpy(entryTable.data() + IpaWriter::VerbTextCount, s.literals.data(),
                    s.literals.size() * sizeof(PieceShape::Text));
    const auto *entries = entryTable.data();
    // The main window's IPA is said as it always was; the registers keep vowels apart.
    const bool separate = table.formRegister != Register::Window;
    for (int column = 0; column < TenseCount; ++column) {
        for (int row = 0; row < PersonCount; ++row) {
            QString &cell = grid.cell(column, row);
            ShapePieces::write(s.cells[std::size_t(column)][std::size_t(row)].view(), entries,
                               cell);
            if (separate)
                IpaWriter::separateVowels(cell);
        }
    }
}

// The views in texts.texts point into texts.said, so the next call with the same texts overwrites
// what they show. Vowels that meet across pieces are not separated here; that needs the joined
// text.
std::optional<FormPieces> Pronunciation::pieces(TableKey table, IpaTexts &texts) const
{
    const Reading *r = reading(table.formRegister);
    if (!r)
        return std::nullopt;
    const PieceShape &s = ipaShape(r->traits, table);
    const std::uint64_t used = IpaWriter::usedTexts(s);
    qsizetype room = 0;
    for (int entry = 0; entry < IpaWriter::VerbTextCount; ++entry) {
        if (used & (std::uint64_t(1) << entry))
            room += IpaWriter::verbTextRoom(r->texts.data(), entry);
    }
    // Written over the last verb's, whose room it takes when there is enough.
    if (texts.said.size() < room)
        texts.said.resize(room);
    // Taken after the resize, which may move the letters.
    QChar *const begin = texts.said.data();
    QChar *at = begin;
    for (int entry = 0; entry < IpaWriter::VerbTextCount; ++entry) {
        QChar *end = (used & (std::uint64_t(1) << entry))
                         ? IpaWriter::writeVerbText(r->texts.data(), entry, at,
                                                    table.formRegister)
                         : at;
        texts.texts[std::size_t(entry)] = QStringView(at, end - at);
        at = end;
    }
    return FormPieces(texts.texts.data(), IpaWriter::VerbTextCount, &s);
}

void Pronunciation::separateVowels(QByteArray &utf8, qsizetype from)
{
    IpaWriter::separateVowels(utf8, from);
}

QString Pronunciation::ipaOf(QStringView stressed)
{
    return LatinSounds::toIpa(stressed);
}

// For the Window register this gives the same as the call without a register.
QString Pronunciation::ipaOf(QStringView stressed, Register reg)
{
    QString ipa = LatinSounds::toIpa(stressed);
    if (reg != Register::Window)
        IpaWriter::separateVowels(ipa);
    return ipa;
}

// A negative prefix in any word decides first, then the first word of several, then the first
// other prefix, then the stem. So kâr nakardam is stressed on na-, kâr mikonam on kâr, miravam on
// mi- and raftam on raft.
QString Pronunciation::stressByPrefixes(const QString &form)
{
    // Leaves single spaces only, which the running offset below relies on: each word moves it by
    // its length plus one.
    const QString text = form.simplified();
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QString();
    // Word by word: where each begins in the text, and its prefix's vowel.
    qsizetype begin = 0;
    qsizetype chosen = -1;
    qsizetype firstPrefixed = -1;
    for (const QString &word : words) {
        const qsizetype vowel = prefixVowel(word);
        const bool negative = vowel >= 0 && word.startsWith(u'n');
        // With kâr before it, nakardam begins at 4 and its vowel stands at 4 + 1 = 5. The search
        // ends here, as nothing later can outrank a negative.
        if (negative) {
            chosen = begin + vowel;
            break;
        }
        // Kept aside rather than chosen, since a later word may still be negative and a compound's
        // first word comes before it.
        if (vowel >= 0 && firstPrefixed < 0)
            firstPrefixed = begin + vowel;
        begin += word.size() + 1;
    }
    if (chosen < 0 && words.size() > 1) {
        // The first word of several is the non-verbal element of a compound.
        chosen = LatinSounds::lastVowel(text, 0, words.first().size());
    }
    if (chosen < 0)
        chosen = firstPrefixed;
    if (chosen < 0)
        chosen = stemVowel(text);
    return withMarks(text, {chosen});
}

QString Pronunciation::ipaOfForm(const QString &form, FormIndex &index)
{
    // The first analysis that is not an infinitive supplies the IPA, even if others follow. With
    // no analysis, or infinitives alone, the stress is judged from the letters.
    const FindResult found = index.find(form);
    for (const FormAnalysis &analysis : found.analyses) {
        if (!analysis.infinitive)
            return index.forms(analysis.verb).cell(analysis.key).ipa;
    }
    return ipaOf(stressByPrefixes(form));
}

} // namespace mrk
