/*
 * Splits the input into preverb and verb, finds the two stems, and describes each form as words
 * made of parts, without spelling them. The constructor turns what is special about a verb into
 * flags and a bit mask; form() and imperative() read these and never look at the texts of the
 * stems beyond whether a present stem exists. The words are appended to one VerbForm in reading
 * order, so the order of the calls is the word order of the form.
 */
#include "ParadigmModel.h"

#include "StemRules.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

using Role = VerbForm::Role;
using Aux = VerbForm::Auxiliary;

constexpr int ThirdSingular = 2;
constexpr int SecondPlural = 4;

// Only the space character is trimmed; tabs and other white space stay.
QString trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

// The tenses that need a present stem, one bit each by index.
std::uint32_t presentStemTenseBits()
{
    // Worked out on the first call and kept. Each tense index must stay below 32 to have a bit of
    // its own.
    static const std::uint32_t bits = [] {
        std::uint32_t all = 0;
        for (const int tense : TenseCatalogue::presentStemTenses())
            all |= 1u << tense;
        return all;
    }();
    return bits;
}

} // namespace

ParadigmModel::ParadigmModel(const QString &input, const VerbList &list)
{
    // Trimming has to come before the search for a space: a leading space would otherwise be taken
    // for the end of an empty preverb.
    const QString text = trimSpaces(input).toLower();
    const qsizetype space = text.indexOf(u' ');
    m_hasPreverb = space >= 0;
    m_preverb = m_hasPreverb ? text.left(space) : QString();
    m_verb = m_hasPreverb ? text.mid(space + 1) : text;

    // The qualifier is needed because the member function pastStem() hides the free function of
    // that name.
    m_pastStem = mrk::pastStem(m_verb);
    m_presentStem = storedPresentStem(m_verb, list);

    // The whole stem must match, so a verb without a present stem leaves all these flags false.
    const bool isDar = m_presentStem == u"dâr"_s;
    m_noSubjunctivePrefix = isDar || m_presentStem == u"bâš"_s;
    m_noDurativeInPresentFuture = isDar && !m_hasPreverb;
    m_imperativeOnParticiple = isDar;
    if (!hasPresentStem())
        m_unformedTenses = presentStemTenseBits();
}

VerbForm ParadigmModel::form(TenseId tense, int row, Polarity polarity) const
{
    // One form object, built in place and returned without a copy.
    VerbForm f;
    // A tense whose bit is set returns the form with no words added, which a writer shows as not
    // formed.
    if ((m_unformedTenses & (1u << columnOf(tense))) == 0)
        build(tense, row, polarity, f);
    return f;
}

void ParadigmModel::build(TenseId tense, int row, Polarity polarity, VerbForm &f) const
{
    const bool negative = polarity == Polarity::Negative;
    // The negation joins the verb's word, after the preverb's: a compound negates its verb and
    // leaves the first word alone.
    const auto verbWord = [&] {
        startVerbWord(f);
        if (negative)
            f.part(Role::Negation);
    };
    // The reported tenses end in the copula: the participle takes the ending, and the 3rd
    // person singular is "ast" as a word of its own.
    const auto reportedEnding = [&] {
        if (row == ThirdSingular)
            f.word().part(Role::Copula);
        else
            f.part(Role::PastEnding, row);
    };

    switch (tense) {
    case TenseId::SimplePast:
        verbWord();
        f.part(Role::PastStem).part(Role::PastEnding, row);
        break;
    case TenseId::PastProgressive:
        // The return comes before any word is added, so the auxiliary of the progressive does not
        // appear in the negative.
        if (negative)
            return build(TenseId::PastImperfect, row, polarity, f);
        f.word().part(Aux::Dasht).part(Role::PastEnding, row);
        // The auxiliary stands before the preverb, so the preverb's word is started only now.
        startVerbWord(f);
        f.part(Role::Durative).part(Role::PastStem).part(Role::PastEnding, row);
        break;
    case TenseId::PastImperfect:
        verbWord();
        f.part(Role::Durative).part(Role::PastStem).part(Role::PastEnding, row);
        break;
    case TenseId::ReportedPast:
        verbWord();
        f.part(Role::PastStem).part(Role::Participle);
        reportedEnding();
        break;
    case TenseId::ReportedPastImperfect:
        verbWord();
        f.part(Role::Durative).part(Role::PastStem).part(Role::Participle);
        reportedEnding();
        break;
    case TenseId::Pluperfect:
        verbWord();
        f.part(Role::PastStem).part(Role::Participle);
        f.word().part(Aux::Bud).part(Role::PastEnding, row);
        break;
    case TenseId::ReportedPluperfect:
        verbWord();
        f.part(Role::PastStem).part(Role::Participle);
        f.word().part(Aux::Bud).part(Role::Participle);
        reportedEnding();
        break;
    case TenseId::PastSubjunctive:
        verbWord();
        f.part(Role::PastStem).part(Role::Participle);
        f.word().part(Aux::Bash).part(Role::PresentEnding, row);
        break;
    case TenseId::PresentProgressive:
        if (negative)
            return build(TenseId::PresentFuture, row, polarity, f);
        f.word().part(Aux::Dar).part(Role::PresentEnding, row);
        startVerbWord(f);
        f.part(Role::Durative).part(Role::PresentStem).part(Role::PresentEnding, row);
        break;
    case TenseId::PresentFuture:
        verbWord();
        // With dâr alone the form is dâr-am, and na-dâr-am in the negative; after a preverb it is
        // mi-dâr-am.
        if (!m_noDurativeInPresentFuture)
            f.part(Role::Durative);
        f.part(Role::PresentStem).part(Role::PresentEnding, row);
        break;
    case TenseId::PresentSubjunctive:
        verbWord();
        // The negation takes the place of the prefix: be-rav-am, but na-rav-am.
        if (!negative && !m_noSubjunctivePrefix)
            f.part(Role::Subjunctive);
        f.part(Role::PresentStem).part(Role::PresentEnding, row);
        break;
    case TenseId::SimplePresent:
        verbWord();
        f.part(Role::PresentStem).part(Role::PresentEnding, row);
        break;
    case TenseId::SimpleFuture:
        verbWord();
        // The auxiliary carries the negation and the person ending; the past stem follows bare, as
        // in na-xâh-am raft.
        f.part(Aux::Xah).part(Role::PresentEnding, row);
        f.word().part(Role::PastStem);
        break;
    case TenseId::FutureSubjunctive:
        // The auxiliary comes first and takes the negation; the subjunctive stays affirmative.
        f.word();
        if (negative)
            f.part(Role::Negation);
        f.part(Role::Durative).part(Aux::Xah).part(Role::PresentEnding, row);
        // Adds its words after the auxiliary, and the preverb with them, which is why none was
        // started above. This call passes by the check in form(), so the mask must be tested for
        // the outer tense.
        build(TenseId::PresentSubjunctive, row, Polarity::Affirmative, f);
        break;
    }
}

VerbForm ParadigmModel::imperative(GrammaticalNumber number, Polarity polarity) const
{
    VerbForm f;
    if (!hasPresentStem())
        return f;

    const bool negative = polarity == Polarity::Negative;
    startVerbWord(f);
    if (negative)
        f.part(Role::Negation);
    // The negation is already in place and lands on the participle: na-dâšt-e bâš.
    if (m_imperativeOnParticiple) {
        f.part(Role::PastStem).part(Role::Participle);
        f.word().part(Aux::Bash);
    } else {
        if (!negative && !m_noSubjunctivePrefix)
            f.part(Role::Subjunctive);
        f.part(Role::PresentStem);
    }
    // The ending joins the last word of either branch, so it goes on bâš in the participle
    // pattern. The singular has no ending and keeps the stem as stored: be-row.
    if (number == GrammaticalNumber::Plural)
        f.part(Role::PresentEnding, SecondPlural);
    return f;
}

} // namespace mrk
