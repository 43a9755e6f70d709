#pragma once

#include "FormKey.h"
#include "FormModel.h"
#include "VerbClass.h"
#include "VerbList.h"

#include <QString>

#include <cstdint>

namespace mrk {

class GrammarTable;

// What the forms of a verb depend on besides their key and the verb's own texts: each a
// yes or no, read by the rules only through VerbModel::has(), so that two verbs with the
// same traits have the same forms (the same models, whatever their texts).
enum class VerbTrait : std::uint8_t {
    HasPreverb,                // a compound verb: its first word stands before the verb
    HasPresentStem,            // a present stem is known (from the list or a suffix rule)
    NoSubjunctivePrefix,       // the stems bâš (budan) and dâr (dâštan) take no "be"
    NoDurativeInPresentFuture, // dâštan alone: dâram, with no "mi"; a compound has one
    ImperativeOnParticiple,    // dâštan forms its imperative on its participle (dâšte bâš)
    PreverbJoined,             // a verbal prefix that Persian script joins (برگشتم)
    // The written register's:
    NoDurative,              // no mi in any tense: dâštan and its "have" compounds, budan
    SubjunctiveOnParticiple, // dâšte bâšam
    Stative,                 // no progressive (dâštan, budan, dânestan, tavânestan)
    PresentOfBudan,          // hastam, nistam
    NoPassive,               // intransitive (raftan), or dâštan and its "have" compounds
    PassiveOfKardan,         // a compound of kardan: the passive puts šodan in its place
    // The spoken register's:
    PresentStemEndsInA,    // xâ, â: mixâm, miyâd
    PresentStemIsVowelled, // begins with a vowel: miyâm, biyâr
    PastStemIsVowelled,    // miyumadam
};

inline constexpr int VerbTraitCount = int(VerbTrait::PastStemIsVowelled) + 1;

// What the spoken register says besides its Latin stems: the Persian spellings of the
// stems it changes (empty where the written ones stand), the subjunctive prefix (be, bo,
// biy), and the 2nd person singular imperative, with its stem as it stands after na-.
struct SpokenTexts
{
    QString persianPresentStem;
    QString persianPastStem;
    QString prefix;
    QString imperative;
    QString imperativeStem;
    QString persianImperative; // empty: the prefix and the Persian present stem
    QString persianImperativeStem;
};

// One verb as the rules see it: the input split into its preverb and verb, the verb's two
// stems, its traits, and from these the model of every form (see FormModel). It holds the
// Latin texts of the input; a writer in another script is given its own texts of the
// preverb and the stems and renders the same forms.
class VerbModel
{
public:
    // The input as the input check accepted it: trimmed of spaces and lower-cased here,
    // its first word and space taken as the preverb of a compound verb. The present stem
    // comes from the list or the suffix rules.
    VerbModel(const QString &input, const VerbList &list);

    // The same input in a register, with what the grammar data says of it (none: every
    // word follows the general rules). The window register reads the input as above; in
    // Persian script the data's verbal prefixes are joined (برگشتم). The written register
    // takes the last word as the verb and every word before it as the non-verbal part (be
    // donyâ âmadan), one space between words; it looks the whole input up in the list
    // first, then the verb alone (bar xâstan,xiz before xâstan,xâh), and gives a regular
    // -idan verb the list lacks its stem by rule (sekizidan: sekiz), marked as guessed.
    // The spoken register reads the input as the written one does, then takes the spoken
    // stems, imperative and prefix of the verb from the grammar data.
    VerbModel(const QString &input, const VerbList &list, Register reg,
              const GrammarTable *grammar);

    // The input as a register splits it: the non-verbal part (empty for one word) and the
    // verb.
    struct Split
    {
        QString nonVerbal;
        QString verb;
    };
    static Split split(const QString &input, Register reg);

    // The first word of a compound verb, without the space after it; empty when the input
    // is one word. Any further spaces belong to the verb.
    const QString &preverb() const
    {
        return m_preverb;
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

    // The present stem came from the -idan rule, not from the list (written register).
    bool presentStemGuessed() const
    {
        return m_presentStemGuessed;
    }
    // The grammar data does not say whether the verb is transitive: its passive is a guess
    // (written register).
    bool passiveGuessed() const
    {
        return m_passiveGuessed;
    }
    // A transitive verb with no passive of its own (kardan: šodan carries its sense).
    bool passiveNamedNone() const
    {
        return m_passiveNamedNone;
    }

    // The spoken register's texts; empty in the others.
    const SpokenTexts &spoken() const
    {
        return m_spoken;
    }

    bool has(VerbTrait trait) const
    {
        return (m_traits >> int(trait)) & 1u;
    }
    // Every trait, one bit each by its number.
    std::uint32_t traits() const
    {
        return m_traits;
    }

    // The form of a cell. Not formed when the tense (or the imperative) needs a present
    // stem and the verb has none. The negative of a progressive is the negative of the
    // plain tense it stands for: Persian has no negative progressive. The passive is the
    // past participle and šodan (nevešte šod; a compound of kardan puts šodan in its
    // place: dorost šod), in the written register alone, with no imperative; it needs no
    // present stem of the verb.
    // The forms depend on the traits alone: the same for every verb that has them.
    FormModel form(const FormKey &key) const
    {
        return form(m_traits, key);
    }
    static FormModel form(std::uint32_t traits, const FormKey &key);

private:
    void readAsWindow(const QString &input, const VerbList &list);
    void readSpoken(const GrammarTable *grammar);
    void set(VerbTrait trait, bool value)
    {
        if (value)
            m_traits |= 1u << int(trait);
    }

    QString m_preverb;
    QString m_verb;
    QString m_pastStem;
    QString m_presentStem;
    std::uint32_t m_traits = 0;
    bool m_presentStemGuessed = false;
    bool m_passiveGuessed = false;
    bool m_passiveNamedNone = false;
    SpokenTexts m_spoken;
};

} // namespace mrk
