/*
 * Spells a verb form in Persian as a list of pieces, each either fixed text or the index of a text
 * that differs from verb to verb. The verb's texts are worked out beforehand by verbTexts or
 * spokenVerbTexts, with prefixes and glides already joined, because how the letters merge depends
 * on the stem. written then walks the form's words and parts knowing nothing of the verb but its
 * trait bits, so its pieces fit every verb with the same traits. write puts the two together by
 * looking up each index. Traits and texts must therefore come from the same stems.
 */
#include "PersianWriter.h"

#include "PersonTables.h"

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

using Role = FormModel::Role;
using Part = FormModel::Part;
using VerbText = PersianWriter::VerbText;

constexpr QChar Zwnj(0x200C);
constexpr QChar Alef(u'ا');
constexpr QChar AlefMadda(u'آ');
constexpr QChar Yeh(u'ی');
constexpr QChar Vav(u'و');

// Each table is indexed by the person row, the three singulars and then the three plurals. Written
// past and present differ only in row 2, where the past has no ending: an empty entry adds no
// piece.
constexpr QStringView PastEndings[PersonCount] = {u"م", u"ی", u"", u"یم", u"ید", u"ند"};
constexpr QStringView PresentEndings[PersonCount] = {u"م", u"ی", u"د", u"یم", u"ید", u"ند"};
constexpr QStringView SpokenPastEndings[PersonCount] = {u"م", u"ی", u"", u"یم", u"ین", u"ن"};
constexpr QStringView SpokenPresentEndings[PersonCount] = {u"م", u"ی", u"ه", u"یم", u"ین", u"ن"};
constexpr QStringView SpokenEndingsAfterA[PersonCount] = {u"م", u"ی", u"د", u"یم", u"ین", u"ن"};
// The prefix that stands for the spoken می joined to a stem in آ, waiting like ب and ن.
constexpr QChar JoinedDurative(u'م');

QStringView auxiliaryText(FormModel::Auxiliary auxiliary)
{
    switch (auxiliary) {
    case FormModel::Auxiliary::Bud: return u"بود";
    case FormModel::Auxiliary::Bash: return u"باش";
    case FormModel::Auxiliary::Xah: return u"خواه";
    case FormModel::Auxiliary::Dasht: return u"داشت";
    case FormModel::Auxiliary::Dar: return u"دار";
    case FormModel::Auxiliary::Hast: return u"هست";
    case FormModel::Auxiliary::Nist: return u"نیست";
    case FormModel::Auxiliary::Shod: return u"شد";
    case FormModel::Auxiliary::Shav: return u"شو";
    case FormModel::Auxiliary::Xa: return u"خوا";
    case FormModel::Auxiliary::Sh: return u"ش";
    }
    // Reached only by a value outside the enumeration. The empty text then adds nothing to the
    // word. With no default above, a compiler can warn of an enumerator that has no case.
    return {};
}

// The detail of an ending holds both the register and the person: the person row is counted from
// the base of the register's range, and a written ending's detail is the row itself.
QStringView endingText(const Part &part)
{
    const bool past = part.role == Role::PastEnding;
    // Returned before the tense is looked at: this range has one table whatever the role.
    if (part.detail >= FormModel::SpokenEndingAfterA)
        return SpokenEndingsAfterA[(part.detail - FormModel::SpokenEndingAfterA) % PersonCount];
    if (part.detail >= FormModel::SpokenEnding) {
        const int row = (part.detail - FormModel::SpokenEnding) % PersonCount;
        return past ? SpokenPastEndings[row] : SpokenPresentEndings[row];
    }
    // A detail outside the table falls back to row 0 rather than reading past the end.
    const int row = part.detail < PersonCount ? part.detail : 0;
    return past ? PastEndings[row] : PresentEndings[row];
}

bool isEnding(Role role)
{
    return role == Role::PastEnding || role == Role::PresentEnding;
}

// ب or ن before the text it joins: بیا/نیا before آ; بی/نی before the ا of a short vowel,
// which goes; before ای, او or a consonant simply joined. Then the text after, if any.
QString prefixed(QStringView prefix, QStringView text, QStringView after = {})
{
    // Room for a prefix of three letters with ی and ا after it; the callers here pass one or two.
    std::array<QChar, 5> lead{};
    std::size_t leadSize = 0;
    for (const QChar c : prefix)
        lead[leadSize++] = c;
    QStringView rest = text;
    // A lead that ends in ی (the spoken می) is its own glide: میا, میفت.
    const bool glided = leadSize > 0 && lead[leadSize - 1] == Yeh;
    // The madda is split up: ب before آر takes ی and a plain ا and leaves ر, which gives بیار.
    if (!text.isEmpty() && text.front() == AlefMadda) {
        if (!glided)
            lead[leadSize++] = Yeh;
        lead[leadSize++] = Alef;
        rest = text.sliced(1);
    } else if (!text.isEmpty() && text.front() == Alef
               && !(text.size() > 1 && (text[1] == Yeh || text[1] == Vav))) {
        // A short vowel's ا is dropped with nothing put in its place but the ی: ب before افت gives
        // بیفت. A text that is ا alone comes here too, having no second letter to keep it.
        if (!glided)
            lead[leadSize++] = Yeh;
        rest = text.sliced(1);
    }
    // One allocation: the length is known.
    QString out(qsizetype(leadSize) + rest.size() + after.size(), Qt::Uninitialized);
    QChar *p = std::copy(lead.begin(), lead.begin() + leadSize, out.data());
    p = std::copy(rest.begin(), rest.end(), p);
    std::copy(after.begin(), after.end(), p);
    return out;
}

// The enumerators of TextTrait are bit positions, not masks.
bool hasTrait(std::uint32_t traits, TextTrait trait)
{
    return (traits >> int(trait)) & 1u;
}

// Which text trait says that a verb text is empty.
TextTrait emptinessOf(VerbText text)
{
    // Asked of the plain text before a prefix is joined to it, since ن with an empty stem is not
    // itself empty. A new text built on the past stem needs a case here, or it is judged by the
    // present stem.
    switch (text) {
    case VerbText::Preverb: return TextTrait::EmptyPreverb;
    case VerbText::PastStem:
    case VerbText::PastStemAfterDurative:
    case VerbText::NegationBeforePastStem:
    case VerbText::SubjunctiveBeforePastStem: return TextTrait::EmptyPastStem;
    default: return TextTrait::EmptyPresentStem;
    }
}

// The verb text of a stem with ب or ن joined to it.
VerbText joined(QChar prefix, VerbText stem)
{
    // The waiting م is only a marker: the text chosen here holds the whole می. It is set only
    // before a present stem, so two outcomes are enough.
    if (prefix == JoinedDurative)
        return stem == VerbText::PresentStemBeforeEnding
                   ? VerbText::DurativeBeforePresentStemBeforeEnding
                   : VerbText::DurativeBeforePresentStem;
    // Any prefix but these two is taken for ب.
    const bool negation = prefix == u'ن';
    switch (stem) {
    case VerbText::PastStem:
        return negation ? VerbText::NegationBeforePastStem : VerbText::SubjunctiveBeforePastStem;
    case VerbText::PresentStemBeforeEnding:
        return negation ? VerbText::NegationBeforePresentStemBeforeEnding
                        : VerbText::SubjunctiveBeforePresentStemBeforeEnding;
    default:
        return negation ? VerbText::NegationBeforePresentStem
                        : VerbText::SubjunctiveBeforePresentStem;
    }
}

} // namespace

// The traits are read from m_stems, not from the parameter, which has been moved from by then.
// This relies on m_stems being declared before m_textTraits.
PersianWriter::PersianWriter(PersianStems stems, const QString &latinPresentStem)
    : m_stems(std::move(stems))
    , m_textTraits(textTraits(m_stems))
{
    // Fills the written register's texts. The three that only spokenVerbTexts sets stay null here.
    verbTexts(m_stems, latinPresentStem, m_texts.data());
}

QString PersianWriter::withSubjunctivePrefix(QStringView word)
{
    return prefixed(u"ب", word);
}

bool PersianWriter::takesGlide(const QString &latinPresentStem, const QString &persianPresentStem)
{
    // Also keeps back() below from being called on an empty string.
    if (latinPresentStem.isEmpty() || persianPresentStem.isEmpty())
        return false;
    const QChar latin = latinPresentStem.back();
    const QChar persian = persianPresentStem.back();
    // Both spellings must agree: gu with گو takes the glide, while row with رو does not, since the
    // و there stands for the consonant w. آ counts beside ا because a stem may be that one letter.
    return (latin == u'u' && persian == Vav)
           || (latin == u'â' && (persian == Alef || persian == AlefMadda));
}

// texts must have room for VerbTextCount strings, as the last index is written too. The entries
// for Imperative and the two joined duratives are left as they were.
void PersianWriter::verbTexts(const PersianStems &stems, const QString &latinPresentStem,
                              QString *texts, bool imperativeKeepsGlide)
{
    const auto set = [texts](VerbText text, QString value) {
        texts[std::size_t(text)] = std::move(value);
    };
    const QString &present = stems.presentStem;
    // The glide comes after the stem and after whatever a prefix did to its first letters.
    static const QString yeh(Yeh);
    // A view into the static string above, which outlives every use of it.
    const QStringView glide = takesGlide(latinPresentStem, present) ? QStringView(yeh)
                                                                    : QStringView();
    // گو becomes گوی, ready for م to make گویم; رو stays as it is.
    const QString beforeEnding = glide.isEmpty() ? present : present + glide;
    set(VerbText::Preverb, stems.preverb);
    set(VerbText::PastStem, stems.pastStem);
    // The glide at a word's end, empty unless the caller asks for it: with گو the prefixed text is
    // بگو without it and بگوی with it.
    const QStringView atEnd = imperativeKeepsGlide ? glide : QStringView();
    set(VerbText::PresentStem, atEnd.isEmpty() ? present : beforeEnding);
    set(VerbText::PresentStemBeforeEnding, beforeEnding);
    set(VerbText::NegationBeforePastStem, prefixed(u"ن", stems.pastStem));
    set(VerbText::NegationBeforePresentStem, prefixed(u"ن", present, atEnd));
    set(VerbText::NegationBeforePresentStemBeforeEnding, prefixed(u"ن", present, glide));
    set(VerbText::SubjunctiveBeforePastStem, prefixed(u"ب", stems.pastStem));
    set(VerbText::SubjunctiveBeforePresentStem, prefixed(u"ب", present, atEnd));
    set(VerbText::SubjunctiveBeforePresentStemBeforeEnding, prefixed(u"ب", present, glide));
    set(VerbText::PastStemAfterDurative, stems.pastStem);
}

// Sets every entry of texts. The optional spellings in spoken are empty when speech has none of
// its own, and each then falls back to the plain stem. The last block overwrites entries set
// earlier, so it must stay last.
void PersianWriter::spokenVerbTexts(const PersianStems &stems, const QString &latinPresentStem,
                                    const SpokenTexts &spoken, QString *texts)
{
    const auto set = [texts](VerbText text, QString value) {
        texts[std::size_t(text)] = std::move(value);
    };
    const QString &present = stems.presentStem;
    // After a prefix, the past stem whose first vowel speech drops (نداخت of انداخت).
    const QString &past = spoken.persianPastStemAfterPrefix.isEmpty()
                              ? stems.pastStem
                              : spoken.persianPastStemAfterPrefix;
    static const QString yeh(Yeh);
    // The test for u leaves out the stems in â that takesGlide also accepts: خوا takes م directly
    // and gives خوام.
    const bool glide = latinPresentStem.endsWith(u'u') && takesGlide(latinPresentStem, present);
    const QString beforeEnding = glide ? present + yeh : present;
    const QString imperativeStem = spoken.persianImperativeStem.isEmpty()
                                       ? present
                                       : spoken.persianImperativeStem;
    // نیومدم: the ا of او gives way to ی after ن.
    const bool pastInVav = past.size() > 1 && past[0] == Alef && past[1] == Vav;
    set(VerbText::Preverb, stems.preverb);
    set(VerbText::PastStem, stems.pastStem);
    set(VerbText::PastStemAfterDurative, past);
    set(VerbText::PresentStem, imperativeStem);
    set(VerbText::PresentStemBeforeEnding, beforeEnding);
    set(VerbText::NegationBeforePastStem,
        pastInVav ? u"نی"_s + QStringView(past).sliced(1) : prefixed(u"ن", past));
    set(VerbText::NegationBeforePresentStem, prefixed(u"ن", imperativeStem));
    set(VerbText::NegationBeforePresentStemBeforeEnding, prefixed(u"ن", beforeEnding));
    set(VerbText::SubjunctiveBeforePastStem, prefixed(u"ب", past));
    set(VerbText::SubjunctiveBeforePresentStem, prefixed(u"ب", imperativeStem));
    set(VerbText::SubjunctiveBeforePresentStemBeforeEnding, prefixed(u"ب", beforeEnding));
    set(VerbText::Imperative, spoken.persianImperative.isEmpty() ? prefixed(u"ب", imperativeStem)
                                                                 : spoken.persianImperative);
    // A stem that speech contracts is written as said, می joined to it (میام, میارم); one
    // it does not keeps its written spelling after می (می‌آموزم).
    const bool contracted = !spoken.persianPresentStem.isEmpty();
    // With a contracted stem آر the letters merge into میار; with آموز, not contracted, the
    // non-joiner and the آ both stay.
    const auto durative = [&](const QString &stem) {
        return contracted ? prefixed(u"می", stem) : u"می"_s + Zwnj + stem;
    };
    set(VerbText::DurativeBeforePresentStem, durative(imperativeStem));
    set(VerbText::DurativeBeforePresentStemBeforeEnding, durative(beforeEnding));
    // A stem whose first ی is the glide of a lost i (یس, یساد after وا) loses it after
    // می, written apart as ever: وامی‌سم, وامی‌سادم; نیس, نیساد keep it.
    const auto glideFirst = [](const QString &latin, const QString &persian) {
        // The Latin y must be there too, and not alone: a Persian ی at the front may also spell a
        // full vowel.
        return latin.size() > 1 && latin.front() == u'y' && !persian.isEmpty()
               && persian.front() == Yeh;
    };
    if (glideFirst(latinPresentStem, present)) {
        // The imperative's stem may have a spelling of its own without the ی, so the letter is
        // taken off only where it is found.
        const auto lost = [](const QString &stem) {
            QString out = u"می"_s;
            out += Zwnj;
            out += QStringView(stem).sliced(stem.startsWith(Yeh) ? 1 : 0);
            return out;
        };
        set(VerbText::DurativeBeforePresentStem, lost(imperativeStem));
        set(VerbText::DurativeBeforePresentStemBeforeEnding, lost(beforeEnding));
        // Unlike the two texts above, this one holds no می, which written puts before the past
        // stem itself: یساد becomes ساد.
        if (past.size() > 1 && past.front() == Yeh)
            set(VerbText::PastStemAfterDurative, past.mid(1));
    }
}

std::uint32_t PersianWriter::textTraits(const PersianStems &stems)
{
    // Each emptiness is a bool widened to 0 or 1 and shifted to its trait's place, so a verb with
    // only its preverb empty has that one bit set.
    return std::uint32_t(stems.preverb.isEmpty()) << int(TextTrait::EmptyPreverb)
           | std::uint32_t(stems.pastStem.isEmpty()) << int(TextTrait::EmptyPastStem)
           | std::uint32_t(stems.presentStem.isEmpty()) << int(TextTrait::EmptyPresentStem);
}

// Appends to out without clearing it, so callers pass it empty. The decisions below may depend on
// the form and the trait bits only: the pieces are shared by verbs whose letters differ.
void PersianWriter::written(const FormModel &form, std::uint32_t textTraits, WrittenForm &out)
{
    if (form.status() == FormStatus::NoPresentStem) {
        out.push_back(WrittenPiece{-1, u"-"_s});
        return;
    }

    bool anyWritten = false;  // whether the form so far holds a letter
    bool afterPrefix = false; // the word before is a verbal prefix joined to this one
    for (const FormModel::Word &word : form.words()) {
        WrittenForm letters;
        QChar prefix;           // ب or ن, waiting for the letters it joins
        bool nonJoiner = false; // a zero-width non-joiner goes before the next letters
        const auto fixed = [&](QString text) {
            letters.push_back(WrittenPiece{-1, std::move(text)});
        };
        // Adds text that is the same for every verb, first settling what is waiting: the
        // non-joiner, then the prefix, which merges by the rules of prefixed. So ن before خواه
        // gives نخواه.
        const auto addFixed = [&](QStringView piece) {
            if (piece.isEmpty())
                return;
            if (nonJoiner) {
                fixed(QString(Zwnj));
                nonJoiner = false;
            }
            if (!prefix.isNull()) {
                fixed(prefixed(QStringView(&prefix, 1), piece));
                prefix = QChar();
            } else {
                fixed(piece.toString());
            }
        };
        const auto addVerbText = [&](VerbText text) {
            // Returns before the waiting non-joiner or prefix is used up, so the next text gets
            // it. With an empty past stem, ن and the ending م still join as نم, and a می with
            // nothing after it has no stray non-joiner.
            if (hasTrait(textTraits, emptinessOf(text)))
                return;
            if (nonJoiner) {
                fixed(QString(Zwnj));
                nonJoiner = false;
            }
            VerbText written = text;
            // The prefix cannot be a fixed piece here: ن before آمد changes the stem's first
            // letter and before کرد does not. One text that already holds both is named instead.
            if (!prefix.isNull() && text != VerbText::Preverb) {
                written = joined(prefix, text);
                prefix = QChar();
            } else if (!prefix.isNull()) {
                // A preverb has no joined texts, so the prefix stands before it unchanged.
                fixed(QString(prefix));
                prefix = QChar();
            }
            letters.push_back(WrittenPiece{int(written), QString()});
        };
        const auto setPrefix = [&](QChar letter) {
            // Only one prefix can wait: an earlier one is written as it is, so that it is not
            // lost.
            if (!prefix.isNull())
                fixed(QString(prefix));
            prefix = letter;
        };

        const std::span<const Part> parts = word.view();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Part &part = parts[i];
            const bool beforeEnding = i + 1 < parts.size() && isEnding(parts[i + 1].role);
            switch (part.role) {
            case Role::Preverb: addVerbText(VerbText::Preverb); break;
            case Role::Negation:
                // Before می nothing can merge, so ن is written at once. That leaves the prefix
                // free for the joined می, which may follow: ن and then میام.
                if (i + 1 < parts.size() && parts[i + 1].role == Role::Durative)
                    addFixed(u"ن");
                else
                    setPrefix(u'ن');
                break;
            case Role::Durative:
                if ((part.detail == FormModel::GlidedDurative
                     || part.detail == FormModel::DurativeBeforeGlideLost)
                    && i + 1 < parts.size() && parts[i + 1].role == Role::PresentStem) {
                    setPrefix(JoinedDurative); // میام, میارم; وامی‌سم
                    break;
                }
                // The non-joiner is only promised here; it is written when some text follows. A
                // past stem comes this way even when the durative's detail is one of the two
                // above.
                addFixed(u"می");
                nonJoiner = true;
                break;
            case Role::Subjunctive: setPrefix(u'ب'); break;
            case Role::PastStem:
                addVerbText(i > 0 && parts[i - 1].role == Role::Durative
                                ? VerbText::PastStemAfterDurative
                                : VerbText::PastStem);
                break;
            case Role::PresentStem:
                // The choice rests on the very next part, since the glide belongs only directly
                // before an ending: گوی before م, but گو at the word's end.
                addVerbText(beforeEnding ? VerbText::PresentStemBeforeEnding
                                         : VerbText::PresentStem);
                break;
            case Role::Participle: addFixed(u"ه"); break;
            case Role::PastEnding:
            case Role::PresentEnding: {
                const QStringView ending = endingText(part);
                // An empty ending gets no ا either, so the participle then stays کرده.
                if (!ending.isEmpty() && i > 0 && parts[i - 1].role == Role::Participle) {
                    // The ه of the participle joins no ending: the ا after it starts one.
                    nonJoiner = true;
                    addFixed(u"ا");
                }
                addFixed(ending);
                break;
            }
            case Role::Auxiliary: addFixed(auxiliaryText(FormModel::Auxiliary(part.detail))); break;
            case Role::Copula: addFixed(u"است"); break;
            case Role::Imperative: addVerbText(VerbText::Imperative); break;
            }
        }
        // No text took the prefix, as when both the stem and the ending are empty: it stands as a
        // word by itself.
        if (!prefix.isNull())
            fixed(QString(prefix));
        if (letters.empty())
            continue; // nothing to write: no word, and no space before it
        // The space is put before a word rather than after one, so words left out give neither
        // doubled nor trailing spaces. After بر as a joined prefix there is none: برنگشتم.
        if (anyWritten && !afterPrefix)
            out.push_back(WrittenPiece{-1, u" "_s});
        out.insert(out.end(), letters.begin(), letters.end());
        anyWritten = true;
        // Set only by a word that was written. An empty word skips this line, so a joined prefix
        // before it still attaches to the next word that has letters.
        afterPrefix = word.size > 0 && word.parts[0].role == Role::Preverb
                      && word.parts[0].detail == FormModel::JoinedPreverb;
    }
}

QString PersianWriter::write(const FormModel &form) const
{
    QString text;
    write(form, text);
    return text;
}

void PersianWriter::write(const FormModel &form, QString &text) const
{
    WrittenForm pieces;
    written(form, m_textTraits, pieces);
    // Empties the text but can keep its buffer, which helps a caller that writes many forms into
    // one string.
    text.resize(0);
    // A negative index marks a fixed piece; any other is a place in m_texts, filled from the same
    // stems as the traits passed above.
    for (const WrittenPiece &piece : pieces)
        text += piece.verbText < 0 ? piece.fixed : m_texts[std::size_t(piece.verbText)];
}

} // namespace mrk
