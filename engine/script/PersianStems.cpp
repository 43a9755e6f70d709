/*
 * Finds the Persian spelling of a verb's preverb, infinitive, past stem and present stem from
 * their Latin forms. Each part comes from the spelling table where it has one; the present stem
 * may also follow from a suffix rule, and what remains is guessed letter by letter and flagged in
 * guessed. find() works with the verb apart from its preverb, and findWhole() runs it first, then
 * lets an entry for the whole compound override the result.
 */
#include "PersianStems.h"

#include "PersianLetters.h"
#include "StemRules.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The Persian present stem by the -ândan and -ânidan rule, from a Persian infinitive
// that follows the same pattern; the empty text when it does not.
QString stemBySuffixRule(const QString &latinVerb, const QString &latinStem,
                         const QString &persianInfinitive)
{
    // The first rule that fits wins, and the Latin stem must be exactly what the rule's cut
    // leaves, so a verb with the suffix but another present stem gets no stem here.
    for (const SuffixRule &rule : SuffixRules) {
        if (latinVerb.endsWith(rule.latinSuffix) && latinStem == latinVerb.chopped(rule.latinCut)
            && persianInfinitive.endsWith(rule.persianSuffix))
            return persianInfinitive.chopped(rule.persianCut);
    }
    return QString();
}

QString lastWord(const QString &text)
{
    // Without a space lastIndexOf gives -1, so mid(0) returns the whole text.
    return text.mid(text.lastIndexOf(u' ') + 1);
}

} // namespace

PersianStems PersianStems::find(const QString &latinPreverb, const QString &latinVerb,
                                const QString &latinPresentStem, const SpellingTable &table)
{
    PersianStems stems;

    // A verb of one word, the most common input, is taken as it is, without splitting.
    const bool oneWord = latinPreverb.isEmpty() && !latinVerb.contains(u' ');
    QStringList words;
    QStringList verbWords;
    if (!oneWord) {
        words = latinPreverb.split(u' ', Qt::SkipEmptyParts);
        verbWords = latinVerb.split(u' ', Qt::SkipEmptyParts);
    }
    const QString wholeVerb = oneWord ? latinVerb : verbWords.join(u' ');
    const VerbSpelling *spelling = table.verb(wholeVerb);
    QString verbProper = wholeVerb;
    // The whole text had no entry, so its last word becomes the verb and takeLast() leaves the
    // earlier ones to join the preverb's words, in order.
    if (!spelling && verbWords.size() > 1) {
        verbProper = verbWords.takeLast();
        words += verbWords;
        spelling = table.verb(verbProper);
    }

    QStringList persianWords;
    // A compound the lexicon lists spells its own words: ظن in zan bordan, where zan
    // gereftan has زن.
    const QStringList own = words.isEmpty()
                                ? QStringList()
                                : table.wordsOf(words.join(u' ') + u' ' + verbProper);
    for (const QString &word : std::as_const(words)) {
        // The compound's words are used only when they pair one to one with the Latin ones;
        // persianWords.size() is then the index of the current word.
        if (own.size() == words.size()) {
            persianWords.append(own[persianWords.size()]);
        } else if (const QString *known = table.word(word)) {
            persianWords.append(*known);
        } else {
            persianWords.append(PersianLetters::guessWord(word));
            stems.guessed |= Part::Preverb;
        }
    }
    stems.preverb = persianWords.join(u' ');

    if (spelling) {
        stems.infinitive = spelling->infinitive;
        stems.pastStem = spelling->infinitive.chopped(1);
    } else {
        stems.infinitive = PersianLetters::guessText(verbProper);
        // The Latin ending -an is two letters but only ن in Persian: kardan gives kard, کردن gives
        // کرد. qMin keeps chopped() within a verb shorter than two letters.
        stems.pastStem = PersianLetters::guessText(
            verbProper.chopped(qMin<qsizetype>(2, verbProper.size())));
        stems.guessed |= Part::Verb;
    }

    if (latinPresentStem.isEmpty())
        return stems;
    const QString latinStem = lastWord(latinPresentStem);
    if (spelling && !spelling->presentStem.isEmpty()) {
        stems.presentStem = spelling->presentStem;
        return stems;
    }
    if (spelling) {
        stems.presentStem = stemBySuffixRule(verbProper, latinStem, spelling->infinitive);
        if (!stems.presentStem.isEmpty())
            return stems;
    }
    stems.presentStem = PersianLetters::guessWord(latinStem);
    stems.guessed |= Part::PresentStem;
    return stems;
}

} // namespace mrk

namespace mrk {

PersianStems PersianStems::findWhole(const QString &latinNonVerbal, const QString &latinVerb,
                                     const QString &latinPresentStem, const SpellingTable &table)
{
    PersianStems stems = find(latinNonVerbal, latinVerb, latinPresentStem, table);
    if (latinNonVerbal.isEmpty())
        return stems;
    const VerbSpelling *whole = table.verb(latinNonVerbal + u' ' + latinVerb);
    if (!whole)
        return stems;
    QString infinitive = whole->infinitive;
    // The entry spells the whole compound, while preverb is held apart, so a matching start and
    // the space after it are cut off.
    if (!stems.preverb.isEmpty() && infinitive.startsWith(stems.preverb)) {
        infinitive.remove(0, stems.preverb.size());
        if (infinitive.startsWith(u' '))
            infinitive.remove(0, 1);
    }
    stems.infinitive = infinitive;
    stems.pastStem = infinitive.chopped(1);
    stems.guessed &= ~Parts(Part::Verb);
    // Without a listed stem, the one from find() stays, along with its guessed flag.
    if (!latinPresentStem.isEmpty() && !whole->presentStem.isEmpty()) {
        stems.presentStem = whole->presentStem;
        stems.guessed &= ~Parts(Part::PresentStem);
    }
    return stems;
}

} // namespace mrk
