#pragma once

#include "TenseCatalogue.h"
#include "VerbForm.h"
#include "VerbList.h"

#include <QString>

#include <cstdint>

namespace mrk {

// One verb as the paradigm builder sees it: the input split into its preverb and verb,
// the verb's two stems, what the present stem's identity decides, and from these the
// model of every form (see VerbForm). It holds the Latin texts of the input; a writer in
// another script is given its own texts of the preverb and the stems and renders the same
// forms.
class ParadigmModel
{
public:
    // The input as the input check accepted it: trimmed of spaces and lower-cased here,
    // its first word and space taken as the preverb of a compound verb. The present stem
    // comes from the list or the suffix rules.
    ParadigmModel(const QString &input, const VerbList &list);

    // The first word of a compound verb, without the space after it; empty when the input
    // is one word. Any further spaces belong to the verb.
    const QString &preverb() const
    {
        return m_preverb;
    }
    bool hasPreverb() const
    {
        return m_hasPreverb;
    }
    const QString &verb() const
    {
        return m_verb;
    }
    const QString &pastStem() const
    {
        return m_pastStem;
    }
    // As the verb list stores it ("row", "gu", "â"), or from a suffix rule; empty when the
    // verb has no known present stem.
    const QString &presentStem() const
    {
        return m_presentStem;
    }
    bool hasPresentStem() const
    {
        return !m_presentStem.isEmpty();
    }

    // Decided by the present stem's identity, exactly as stored:
    // the stems bâš (budan) and dâr (dâštan) take no "be" in the subjunctive and imperative;
    bool takesNoSubjunctivePrefix() const
    {
        return m_noSubjunctivePrefix;
    }
    // dâštan alone has no "mi" in its Present-Future (dâram), a compound of it has one;
    bool takesNoDurativeInPresentFuture() const
    {
        return m_noDurativeInPresentFuture;
    }
    // dâštan forms its imperative on its past participle (dâšte bâš).
    bool formsImperativeOnParticiple() const
    {
        return m_imperativeOnParticiple;
    }

    // The form of a tense for a person row (0 to 5); not formed ("-") when the tense needs
    // a present stem and the verb has none. The negative of a progressive is the negative
    // of the plain tense it stands for: Persian has no negative progressive.
    VerbForm form(TenseId tense, int row, Polarity polarity) const;

    // The 2nd person imperative; not formed without a present stem.
    VerbForm imperative(GrammaticalNumber number, Polarity polarity) const;

    // What form() and imperative() depend on besides their arguments, as a number below
    // ShapeCount: two models of one shape give the same forms, whatever their texts, so
    // that what is worked out from the forms can be kept for every verb of the shape.
    static constexpr int ShapeCount = 32;
    int shape() const
    {
        return int(m_hasPreverb) | int(hasPresentStem()) << 1 | int(m_noSubjunctivePrefix) << 2
               | int(m_noDurativeInPresentFuture) << 3 | int(m_imperativeOnParticiple) << 4;
    }

private:
    // Adds the words of the form to f, whose words so far stand before them.
    void build(TenseId tense, int row, Polarity polarity, VerbForm &f) const;
    // The preverb's word, when there is one, then a new word for the verb.
    void startVerbWord(VerbForm &form) const
    {
        if (m_hasPreverb)
            form.word().part(VerbForm::Role::Preverb);
        form.word();
    }

    // The forms read the flags below and m_unformedTenses, which follows from whether
    // there is a present stem; shape() must name every one of them.
    QString m_preverb;
    QString m_verb;
    QString m_pastStem;
    QString m_presentStem;
    std::uint32_t m_unformedTenses = 0; // bit n set: tense n is "-" for this verb
    bool m_hasPreverb = false;
    bool m_noSubjunctivePrefix = false;
    bool m_noDurativeInPresentFuture = false;
    bool m_imperativeOnParticiple = false;
};

} // namespace mrk
