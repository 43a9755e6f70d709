#include "VerbModel.h"

#include "GrammarTable.h"
#include "StemRules.h"

#include <QStringList>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

using Role = FormModel::Role;
using Aux = FormModel::Auxiliary;

constexpr int ThirdSingular = PersonRow::ThirdSingular;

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

// The rules of the forms, over a verb's traits.
struct Rules
{
    std::uint32_t traits;
    bool passive = false;

    bool has(VerbTrait trait) const
    {
        return (traits >> int(trait)) & 1u;
    }
    // The preverb's word, when there is one, then a new word for the verb. A prefix that
    // is written apart before be- (farâ begiram فرا بگیرم) is joined everywhere else.
    void startVerbWord(FormModel &form, bool beforeSubjunctive = false) const
    {
        if (has(VerbTrait::PreverbInVerbWord)) {
            form.word().part(Role::Preverb); // vâysâdam: the preverb and the verb one word
            return;
        }
        if (has(VerbTrait::HasPreverb)) {
            const bool joined = has(VerbTrait::PreverbJoined)
                                && !(beforeSubjunctive
                                     && has(VerbTrait::PreverbApartBeforeSubjunctive));
            form.word().part(Role::Preverb, joined ? FormModel::JoinedPreverb : 0);
        }
        form.word();
    }
    // Whether the subjunctive and the imperative take be-: never in the negative, nor for
    // the stems bâš and dâr, a prefix that takes its place, or, in the written register, a
    // compound of kardan or šodan (estefâde konam, tamâm šavad).
    bool takesSubjunctive(bool negative) const
    {
        return !negative && !has(VerbTrait::NoSubjunctivePrefix)
               && !has(VerbTrait::CompoundDropsSubjunctive);
    }
    // Adds the words of the form to f, whose words so far stand before them.
    void build(TenseId tense, int row, Polarity polarity, FormModel &f) const;
    void buildImperative(int person, Polarity polarity, FormModel &f) const;
    void buildPassive(TenseId tense, int row, Polarity polarity, FormModel &f) const;
    void buildSpoken(TenseId tense, int row, Polarity polarity, FormModel &f) const;
    void buildSpokenImperative(int person, Polarity polarity, FormModel &f) const;
    void buildSpokenPassive(TenseId tense, int row, Polarity polarity, FormModel &f) const;
    // A spoken ending: the person row with the spoken detail; a present one after a stem
    // in â has its own.
    static int spokenPast(int row)
    {
        return row + FormModel::SpokenEnding;
    }
    int spokenPresent(int row) const
    {
        return row
               + (has(VerbTrait::PresentStemEndsInA) ? FormModel::SpokenEndingAfterA
                                                     : FormModel::SpokenEnding);
    }
};

bool isVowel(QChar c)
{
    return c == u'â' || c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u';
}

// The first vowel of a stem, or none.
QChar firstVowel(const QString &stem)
{
    for (const QChar c : stem) {
        if (isVowel(c))
            return c;
    }
    return QChar();
}

} // namespace

VerbModel::VerbModel(const QString &input, const VerbList &list)
{
    readAsWindow(input, list);
}

void VerbModel::readAsWindow(const QString &input, const VerbList &list)
{
    const QString text = trimSpaces(input).toLower();
    const qsizetype space = text.indexOf(u' ');
    const bool hasPreverb = space >= 0;
    m_preverb = hasPreverb ? text.left(space) : QString();
    m_verb = hasPreverb ? text.mid(space + 1) : text;

    m_pastStem = mrk::pastStem(m_verb);
    m_presentStem = storedPresentStem(m_verb, list);

    const bool isDar = m_presentStem == u"dâr"_s;
    set(VerbTrait::HasPreverb, hasPreverb);
    set(VerbTrait::HasPresentStem, !m_presentStem.isEmpty());
    set(VerbTrait::NoSubjunctivePrefix, isDar || m_presentStem == u"bâš"_s);
    set(VerbTrait::NoDurativeInPresentFuture, isDar && !hasPreverb);
    set(VerbTrait::ImperativeOnParticiple, isDar);
}

VerbModel::Split VerbModel::split(const QString &input, Register reg)
{
    if (reg == Register::Window) {
        // The first word and its space; every further space belongs to the verb.
        const QString text = trimSpaces(input).toLower();
        const qsizetype space = text.indexOf(u' ');
        if (space < 0)
            return {QString(), text};
        return {text.left(space), text.mid(space + 1)};
    }
    // The words one space apart; the last is the verb. Most inputs are one word or two
    // words one space apart, and are taken as they stand.
    const QString text = trimSpaces(input).toLower();
    qsizetype space = -1;
    bool doubled = false; // two spaces in a row somewhere
    const QChar *chars = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (chars[i] == u' ') {
            doubled = doubled || space == i - 1;
            space = i;
        }
    }
    if (space < 0)
        return {QString(), text};
    if (!doubled)
        return {text.left(space), text.mid(space + 1)};
    QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    const QString verb = words.takeLast();
    return {words.join(u' '), verb};
}

VerbModel::VerbModel(const QString &input, const VerbList &list, Register reg,
                     const GrammarTable *grammar)
{
    if (reg == Register::Window) {
        readAsWindow(input, list);
        if (grammar && has(VerbTrait::HasPreverb))
            set(VerbTrait::PreverbJoined, VerbClass::of(*grammar, m_preverb, m_verb).preverbJoined);
        return;
    }
    Split parts = split(input, reg);
    m_preverb = std::move(parts.nonVerbal);
    m_verb = std::move(parts.verb);
    const bool hasPreverb = !m_preverb.isEmpty();
    const VerbClass verbClass = grammar ? VerbClass::of(*grammar, m_preverb, m_verb) : VerbClass();

    m_pastStem = mrk::pastStem(m_verb);
    // The whole input first: bar xâstan (to rise, xiz) is not xâstan (to want, xâh).
    std::optional<QString> stored;
    if (hasPreverb)
        stored = list.storedStem(m_preverb + u' ' + m_verb);
    if (!stored)
        stored = list.storedStem(m_verb);
    if (stored) {
        m_presentStem = *std::move(stored);
    } else {
        m_presentStem = storedPresentStem(m_verb, list);
        if (m_presentStem.isEmpty() && m_verb.size() > 4 && m_verb.endsWith(u"idan"_s)) {
            m_presentStem = m_verb.chopped(4);
            m_presentStemGuessed = true;
        }
    }
    const bool budan = m_verb == u"budan"_s;
    const bool likeDashtan = verbClass.likeDashtan;
    set(VerbTrait::HasPreverb, hasPreverb);
    set(VerbTrait::HasPresentStem, !m_presentStem.isEmpty());
    set(VerbTrait::PreverbJoined, verbClass.preverbJoined);
    set(VerbTrait::NoSubjunctivePrefix,
        m_presentStem == u"dâr"_s || m_presentStem == u"bâš"_s
            || (verbClass.preverbJoined && verbClass.preverbDropsSubjunctive));
    set(VerbTrait::NoDurativeInPresentFuture, likeDashtan || budan);
    set(VerbTrait::NoDurative, likeDashtan || budan);
    set(VerbTrait::SubjunctiveOnParticiple, likeDashtan);
    set(VerbTrait::ImperativeOnParticiple, likeDashtan);
    set(VerbTrait::Stative, verbClass.stative || likeDashtan || budan);
    set(VerbTrait::PresentOfBudan, budan);
    // Without the data every verb is taken as transitive, its passive a guess.
    set(VerbTrait::NoPassive, grammar && !verbClass.hasPassive);
    set(VerbTrait::PassiveOfKardan,
        hasPreverb && !verbClass.preverbJoined && m_verb == u"kardan"_s);
    // Formal prose gives a compound of kardan or šodan, and of their formal partners
    // namudan and gardidan, no be- (estefâde konid, tamâm šavad, ersâl namâyad, montašer
    // gardad); speech, and every other light verb, keep it (harf bezanam).
    set(VerbTrait::CompoundDropsSubjunctive,
        reg == Register::Written && hasPreverb && !verbClass.preverbJoined
            && (m_verb == u"kardan"_s || m_verb == u"šodan"_s || m_verb == u"namudan"_s
                || m_verb == u"gardidan"_s));
    set(VerbTrait::PreverbApartBeforeSubjunctive, verbClass.preverbApartBeforeSubjunctive);
    set(VerbTrait::NoImperative, verbClass.noImperative);
    m_imperativeKeepsGlide = reg == Register::Written && verbClass.imperativeKeepsGlide;
    m_passiveGuessed = !grammar || verbClass.transitivityGuessed;
    m_passiveNamedNone = verbClass.passiveNamedNone;
    if (reg == Register::Spoken)
        readSpoken(grammar);
}

void VerbModel::readSpoken(const GrammarTable *grammar)
{
    const SpokenForm *present = grammar ? grammar->spokenStem(m_verb) : nullptr;
    const SpokenForm *past = grammar ? grammar->spokenPastStem(m_verb) : nullptr;
    const SpokenForm *imperative = grammar ? grammar->spokenImperative(m_verb) : nullptr;
    if (present && !m_presentStem.isEmpty()) {
        m_presentStem = present->latin;
        m_spoken.persianPresentStem = present->persian;
    }
    // A spoken past stem that is the written one without its first vowel (ndâxt of
    // andâxt) is said so after a prefix; alone the written one stands.
    const bool elided = past && !m_pastStem.isEmpty() && !past->latin.isEmpty()
                        && isVowel(m_pastStem.front()) && !isVowel(past->latin.front())
                        && m_pastStem.endsWith(past->latin);
    if (elided) {
        m_spoken.pastStemAfterPrefix = past->latin;
        m_spoken.persianPastStemAfterPrefix = past->persian;
    } else if (past) {
        m_pastStem = past->latin;
        m_spoken.persianPastStem = past->persian;
    }
    // The prefix: the data's where it names one, else biy before a vowel, bo before a
    // stem whose first vowel is o, be before any other.
    const QChar first = m_presentStem.isEmpty() ? QChar() : m_presentStem.front();
    const std::optional<SpokenPrefix> named = grammar ? grammar->spokenPrefix(m_verb)
                                                      : std::nullopt;
    if (isVowel(first))
        m_spoken.prefix = u"biy"_s;
    else if (named)
        m_spoken.prefix = *named == SpokenPrefix::Bo ? u"bo"_s : u"be"_s;
    else
        m_spoken.prefix = firstVowel(m_presentStem) == u'o' ? u"bo"_s : u"be"_s;
    // istâdan is vâysâdan: a preverb of speech's own, one word with the verb, which
    // takes the place of be- as the preverb's line says (vâysam, vâysâ).
    const SpokenForm *preverb = grammar && m_preverb.isEmpty() ? grammar->spokenPreverb(m_verb)
                                                               : nullptr;
    if (preverb) {
        m_preverb = preverb->latin;
        m_spoken.persianPreverb = preverb->persian;
        const VerbClass verbClass = VerbClass::of(*grammar, m_preverb, m_verb);
        set(VerbTrait::HasPreverb, true);
        set(VerbTrait::PreverbJoined, true);
        set(VerbTrait::PreverbInVerbWord, true);
        set(VerbTrait::NoSubjunctivePrefix, verbClass.preverbDropsSubjunctive);
    }
    if (imperative && !m_presentStem.isEmpty() && preverb
        && imperative->latin.startsWith(preverb->latin)
        && imperative->persian.startsWith(preverb->persian)) {
        // vâysâ وایسا: its stem is what follows the preverb (ysâ یسا).
        m_spoken.imperative = imperative->latin;
        m_spoken.imperativeStem = imperative->latin.mid(preverb->latin.size());
        m_spoken.persianImperative = imperative->persian;
        m_spoken.persianImperativeStem = imperative->persian.mid(preverb->persian.size());
    } else if (imperative && !m_presentStem.isEmpty()) {
        // boro, begu, biyâ: its stem is what follows the prefix (ro, gu, â).
        m_spoken.imperative = imperative->latin;
        const QString &form = imperative->latin;
        m_spoken.imperativeStem = form.startsWith(u"biy"_s) ? form.mid(3) : form.mid(2);
        m_spoken.persianImperative = imperative->persian;
        // بیا, بیار: the stem after ب is آ, آر; برو: رو.
        QString stem = imperative->persian.mid(1);
        if (stem.startsWith(u"یا"_s))
            stem = u"آ"_s + stem.mid(2);
        m_spoken.persianImperativeStem = stem;
    } else {
        m_spoken.imperative = m_spoken.prefix + m_presentStem;
        m_spoken.imperativeStem = m_presentStem;
    }
    set(VerbTrait::PresentStemEndsInA, m_presentStem.endsWith(u'â'));
    set(VerbTrait::PresentStemIsVowelled, isVowel(first));
    // ys, the old stem ist- with its i a glide: mi- takes it in (vâmisam).
    set(VerbTrait::StemLosesGlideAfterDurative,
        m_presentStem.size() > 1 && m_presentStem.front() == u'y' && !isVowel(m_presentStem.at(1)));
    const QString &afterPrefix = elided ? m_spoken.pastStemAfterPrefix : m_pastStem;
    set(VerbTrait::PastStemIsVowelled, !afterPrefix.isEmpty() && isVowel(afterPrefix.front()));
}

FormModel VerbModel::form(std::uint32_t traits, const FormKey &key)
{
    const Rules rules{traits, key.table.voice == Voice::Passive};
    // One form object, built in place and returned without a copy.
    FormModel f;
    if (!key.exists())
        return FormModel::unformed(FormStatus::NoSuchForm);
    if (rules.passive) {
        // The main window has no passive, an intransitive verb none at all, and Persian
        // no passive imperative. The passive's present is šodan's: no stem of the verb's.
        if (key.table.formRegister == Register::Window || rules.has(VerbTrait::NoPassive)
            || key.isImperative())
            return FormModel::unformed(FormStatus::NoSuchForm);
        if (key.table.formRegister == Register::Spoken)
            rules.buildSpokenPassive(key.tense(), key.person, key.table.polarity, f);
        else
            rules.build(key.tense(), key.person, key.table.polarity, f);
        return f;
    }
    const bool spoken = key.table.formRegister == Register::Spoken;
    // Speech has these tenses for no verb, whatever is known of its stems.
    if (spoken && !key.isImperative()
        && (key.tense() == TenseId::SimpleFuture || key.tense() == TenseId::SimplePresent))
        return FormModel::unformed(FormStatus::NoSuchForm);
    const bool needsPresentStem = key.isImperative()
                                  || TenseCatalogue::tense(key.row).needsPresentStem;
    if (needsPresentStem && !rules.has(VerbTrait::HasPresentStem))
        return FormModel::unformed(FormStatus::NoPresentStem);
    // A modal has no imperative: tavânestan.
    if (key.isImperative() && rules.has(VerbTrait::NoImperative))
        return FormModel::unformed(FormStatus::NoSuchForm);
    if (key.isImperative()) {
        if (spoken)
            rules.buildSpokenImperative(key.person, key.table.polarity, f);
        else
            rules.buildImperative(key.person, key.table.polarity, f);
    } else if (spoken) {
        rules.buildSpoken(key.tense(), key.person, key.table.polarity, f);
    } else {
        rules.build(key.tense(), key.person, key.table.polarity, f);
    }
    return f;
}

void Rules::build(TenseId tense, int row, Polarity polarity, FormModel &f) const
{
    // A verb of state has no progressive (no dâram dâram); the cell says so.
    if (has(VerbTrait::Stative)
        && (tense == TenseId::PastProgressive || tense == TenseId::PresentProgressive)) {
        f = FormModel::unformed(FormStatus::NoSuchForm);
        return;
    }
    if (passive)
        return buildPassive(tense, row, polarity, f);
    const bool negative = polarity == Polarity::Negative;
    const auto durative = [&] {
        if (!has(VerbTrait::NoDurative))
            f.part(Role::Durative);
    };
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
        if (negative)
            return build(TenseId::PastImperfect, row, polarity, f);
        f.word().part(Aux::Dasht).part(Role::PastEnding, row);
        startVerbWord(f);
        f.part(Role::Durative).part(Role::PastStem).part(Role::PastEnding, row);
        break;
    case TenseId::PastImperfect:
        verbWord();
        durative();
        f.part(Role::PastStem).part(Role::PastEnding, row);
        break;
    case TenseId::ReportedPast:
        verbWord();
        f.part(Role::PastStem).part(Role::Participle);
        reportedEnding();
        break;
    case TenseId::ReportedPastImperfect:
        verbWord();
        durative();
        f.part(Role::PastStem).part(Role::Participle);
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
        if (has(VerbTrait::PresentOfBudan)) {
            // hastam ... hastand, nistam ... nistand: the negative is a stem of its own.
            startVerbWord(f);
            f.part(negative ? Aux::Nist : Aux::Hast).part(Role::PastEnding, row);
            break;
        }
        verbWord();
        if (!has(VerbTrait::NoDurativeInPresentFuture))
            f.part(Role::Durative);
        f.part(Role::PresentStem).part(Role::PresentEnding, row);
        break;
    case TenseId::PresentSubjunctive:
        if (has(VerbTrait::SubjunctiveOnParticiple)) {
            // dâšte bâšam, nadâšte bâšam
            verbWord();
            f.part(Role::PastStem).part(Role::Participle);
            f.word().part(Aux::Bash).part(Role::PresentEnding, row);
            break;
        }
        startVerbWord(f, takesSubjunctive(negative));
        if (negative)
            f.part(Role::Negation);
        if (takesSubjunctive(negative))
            f.part(Role::Subjunctive);
        f.part(Role::PresentStem).part(Role::PresentEnding, row);
        break;
    case TenseId::SimplePresent:
        verbWord();
        f.part(Role::PresentStem).part(Role::PresentEnding, row);
        break;
    case TenseId::SimpleFuture:
        verbWord();
        f.part(Aux::Xah).part(Role::PresentEnding, row);
        f.word().part(Role::PastStem);
        break;
    case TenseId::FutureSubjunctive:
        // The auxiliary comes first and takes the negation; the subjunctive stays affirmative.
        f.word();
        if (negative)
            f.part(Role::Negation);
        f.part(Role::Durative).part(Aux::Xah).part(Role::PresentEnding, row);
        build(TenseId::PresentSubjunctive, row, Polarity::Affirmative, f);
        break;
    }
}

void Rules::buildPassive(TenseId tense, int row, Polarity polarity, FormModel &f) const
{
    const bool negative = polarity == Polarity::Negative;
    // The verb's words: the non-verbal part, then the participle (nevešte), which a
    // compound of kardan leaves out: dorost šod.
    const auto mainWords = [&] {
        if (has(VerbTrait::HasPreverb))
            f.word().part(Role::Preverb,
                          has(VerbTrait::PreverbJoined) ? FormModel::JoinedPreverb : 0);
        if (!has(VerbTrait::PassiveOfKardan))
            f.word().part(Role::PastStem).part(Role::Participle);
    };
    // Then šodan's word, which takes the negation.
    const auto shodanWord = [&] {
        f.word();
        if (negative)
            f.part(Role::Negation);
    };
    const auto reportedEnding = [&] {
        if (row == ThirdSingular)
            f.word().part(Role::Copula);
        else
            f.part(Role::PastEnding, row);
    };

    switch (tense) {
    case TenseId::SimplePast:
        mainWords();
        shodanWord();
        f.part(Aux::Shod).part(Role::PastEnding, row);
        break;
    case TenseId::PastProgressive:
        if (negative)
            return buildPassive(TenseId::PastImperfect, row, polarity, f);
        f.word().part(Aux::Dasht).part(Role::PastEnding, row);
        mainWords();
        f.word().part(Role::Durative).part(Aux::Shod).part(Role::PastEnding, row);
        break;
    case TenseId::PastImperfect:
        mainWords();
        shodanWord();
        f.part(Role::Durative).part(Aux::Shod).part(Role::PastEnding, row);
        break;
    case TenseId::ReportedPast:
        mainWords();
        shodanWord();
        f.part(Aux::Shod).part(Role::Participle);
        reportedEnding();
        break;
    case TenseId::ReportedPastImperfect:
        mainWords();
        shodanWord();
        f.part(Role::Durative).part(Aux::Shod).part(Role::Participle);
        reportedEnding();
        break;
    case TenseId::Pluperfect:
        mainWords();
        shodanWord();
        f.part(Aux::Shod).part(Role::Participle);
        f.word().part(Aux::Bud).part(Role::PastEnding, row);
        break;
    case TenseId::ReportedPluperfect:
        mainWords();
        shodanWord();
        f.part(Aux::Shod).part(Role::Participle);
        f.word().part(Aux::Bud).part(Role::Participle);
        reportedEnding();
        break;
    case TenseId::PastSubjunctive:
        mainWords();
        shodanWord();
        f.part(Aux::Shod).part(Role::Participle);
        f.word().part(Aux::Bash).part(Role::PresentEnding, row);
        break;
    case TenseId::PresentProgressive:
        if (negative)
            return buildPassive(TenseId::PresentFuture, row, polarity, f);
        f.word().part(Aux::Dar).part(Role::PresentEnding, row);
        mainWords();
        f.word().part(Role::Durative).part(Aux::Shav).part(Role::PresentEnding, row);
        break;
    case TenseId::PresentFuture:
        mainWords();
        shodanWord();
        f.part(Role::Durative).part(Aux::Shav).part(Role::PresentEnding, row);
        break;
    case TenseId::PresentSubjunctive:
    case TenseId::SimplePresent:
        // nevešte šavam: written Persian gives šodan no be- after the participle.
        mainWords();
        shodanWord();
        f.part(Aux::Shav).part(Role::PresentEnding, row);
        break;
    case TenseId::SimpleFuture:
        mainWords();
        shodanWord();
        f.part(Aux::Xah).part(Role::PresentEnding, row);
        f.word().part(Aux::Shod);
        break;
    case TenseId::FutureSubjunctive:
        f.word();
        if (negative)
            f.part(Role::Negation);
        f.part(Role::Durative).part(Aux::Xah).part(Role::PresentEnding, row);
        buildPassive(TenseId::PresentSubjunctive, row, Polarity::Affirmative, f);
        break;
    }
}

void Rules::buildSpokenPassive(TenseId tense, int row, Polarity polarity, FormModel &f) const
{
    // Speech says šodan as it says any verb (šodam, miše, beše, našod), after the
    // participle or the non-verbal part, and has no Simple Future or Simple Present.
    if (tense == TenseId::SimpleFuture || tense == TenseId::SimplePresent) {
        f = FormModel::unformed(FormStatus::NoSuchForm);
        return;
    }
    const bool negative = polarity == Polarity::Negative;
    const auto mainWords = [&] {
        if (has(VerbTrait::HasPreverb))
            f.word().part(Role::Preverb,
                          has(VerbTrait::PreverbJoined) ? FormModel::JoinedPreverb : 0);
        if (!has(VerbTrait::PassiveOfKardan))
            f.word().part(Role::PastStem).part(Role::Participle);
    };
    const auto shodanWord = [&] {
        mainWords();
        f.word();
        if (negative)
            f.part(Role::Negation);
    };
    const auto past = [&] { f.part(Aux::Shod).part(Role::PastEnding, spokenPast(row)); };
    const auto present = [&] {
        f.part(Aux::Sh).part(Role::PresentEnding, row + FormModel::SpokenEnding);
    };
    // šode, šodam; bude, budam: the 3rd singular of a reported tense is the participle.
    const auto reportedEnding = [&] {
        if (row == ThirdSingular)
            f.part(Role::Participle);
        else
            f.part(Role::PastEnding, spokenPast(row));
    };
    const auto reported = [&] {
        f.part(Aux::Shod);
        reportedEnding();
    };

    switch (tense) {
    case TenseId::SimplePast:
        shodanWord();
        past();
        break;
    case TenseId::PastProgressive:
        if (negative)
            return buildSpokenPassive(TenseId::PastImperfect, row, polarity, f);
        f.word().part(Aux::Dasht).part(Role::PastEnding, spokenPast(row));
        mainWords();
        f.word().part(Role::Durative);
        past();
        break;
    case TenseId::PastImperfect:
        shodanWord();
        f.part(Role::Durative);
        past();
        break;
    case TenseId::ReportedPast:
        shodanWord();
        reported();
        break;
    case TenseId::ReportedPastImperfect:
        shodanWord();
        f.part(Role::Durative);
        reported();
        break;
    case TenseId::Pluperfect:
        shodanWord();
        f.part(Aux::Shod).part(Role::Participle);
        f.word().part(Aux::Bud).part(Role::PastEnding, spokenPast(row));
        break;
    case TenseId::ReportedPluperfect:
        shodanWord();
        f.part(Aux::Shod).part(Role::Participle);
        f.word().part(Aux::Bud);
        reportedEnding();
        break;
    case TenseId::PastSubjunctive:
        shodanWord();
        f.part(Aux::Shod).part(Role::Participle);
        f.word().part(Aux::Bash).part(Role::PresentEnding, row + FormModel::SpokenEnding);
        break;
    case TenseId::PresentProgressive:
        if (negative)
            return buildSpokenPassive(TenseId::PresentFuture, row, polarity, f);
        f.word().part(Aux::Dar).part(Role::PresentEnding, row + FormModel::SpokenEnding);
        mainWords();
        f.word().part(Role::Durative);
        present();
        break;
    case TenseId::PresentFuture:
        shodanWord();
        f.part(Role::Durative);
        present();
        break;
    case TenseId::PresentSubjunctive:
        // Speech keeps be- on šodan: nevešte beše, dorost beše; naše in the negative.
        shodanWord();
        if (!negative)
            f.part(Role::Subjunctive);
        present();
        break;
    case TenseId::FutureSubjunctive:
        f.word();
        if (negative)
            f.part(Role::Negation);
        f.part(Role::Durative)
            .part(Aux::Xa)
            .part(Role::PresentEnding, row + FormModel::SpokenEndingAfterA);
        buildSpokenPassive(TenseId::PresentSubjunctive, row, Polarity::Affirmative, f);
        break;
    case TenseId::SimplePresent:
    case TenseId::SimpleFuture: break;
    }
}

void Rules::buildImperative(int person, Polarity polarity, FormModel &f) const
{
    const bool negative = polarity == Polarity::Negative;
    const bool onParticiple = has(VerbTrait::ImperativeOnParticiple);
    startVerbWord(f, !onParticiple && takesSubjunctive(negative));
    if (negative)
        f.part(Role::Negation);
    if (onParticiple) {
        f.part(Role::PastStem).part(Role::Participle);
        f.word().part(Aux::Bash);
    } else {
        if (takesSubjunctive(negative))
            f.part(Role::Subjunctive);
        f.part(Role::PresentStem);
    }
    if (person == FormKey::SecondPlural)
        f.part(Role::PresentEnding, person);
}

void Rules::buildSpoken(TenseId tense, int row, Polarity polarity, FormModel &f) const
{
    // Speech uses the Present-Future for the future and the subjunctive for the bare
    // present; a verb of state has no progressive.
    if (tense == TenseId::SimpleFuture || tense == TenseId::SimplePresent
        || (has(VerbTrait::Stative)
            && (tense == TenseId::PastProgressive || tense == TenseId::PresentProgressive))) {
        f = FormModel::unformed(FormStatus::NoSuchForm);
        return;
    }
    const bool negative = polarity == Polarity::Negative;
    const auto verbWord = [&] {
        startVerbWord(f);
        if (negative)
            f.part(Role::Negation);
    };
    const auto durativeBefore = [&](VerbTrait vowelled) {
        const bool glideLost = vowelled == VerbTrait::PresentStemIsVowelled
                               && has(VerbTrait::StemLosesGlideAfterDurative);
        f.part(Role::Durative, has(vowelled) ? FormModel::GlidedDurative
                               : glideLost   ? FormModel::DurativeBeforeGlideLost
                                             : 0);
    };
    const auto pastDurative = [&] {
        if (!has(VerbTrait::NoDurative))
            durativeBefore(VerbTrait::PastStemIsVowelled);
    };
    // The reported tenses are said like the plain ones, the stress on the ending; the 3rd
    // singular is the participle (rafte, mirafte, rafte bude).
    const auto reportedEnding = [&] {
        if (row == ThirdSingular)
            f.part(Role::Participle);
        else
            f.part(Role::PastEnding, spokenPast(row)).stressEnding();
    };

    switch (tense) {
    case TenseId::SimplePast:
        verbWord();
        f.part(Role::PastStem).part(Role::PastEnding, spokenPast(row));
        break;
    case TenseId::PastProgressive:
        if (negative)
            return buildSpoken(TenseId::PastImperfect, row, polarity, f);
        f.word().part(Aux::Dasht).part(Role::PastEnding, spokenPast(row));
        startVerbWord(f);
        durativeBefore(VerbTrait::PastStemIsVowelled);
        f.part(Role::PastStem).part(Role::PastEnding, spokenPast(row));
        break;
    case TenseId::PastImperfect:
        verbWord();
        pastDurative();
        f.part(Role::PastStem).part(Role::PastEnding, spokenPast(row));
        break;
    case TenseId::ReportedPast:
        verbWord();
        f.part(Role::PastStem);
        reportedEnding();
        break;
    case TenseId::ReportedPastImperfect:
        verbWord();
        pastDurative();
        f.part(Role::PastStem);
        reportedEnding();
        break;
    case TenseId::Pluperfect:
        verbWord();
        f.part(Role::PastStem).part(Role::Participle);
        f.word().part(Aux::Bud).part(Role::PastEnding, spokenPast(row));
        break;
    case TenseId::ReportedPluperfect:
        verbWord();
        f.part(Role::PastStem).part(Role::Participle);
        f.word().part(Aux::Bud);
        reportedEnding();
        break;
    case TenseId::PastSubjunctive:
        verbWord();
        f.part(Role::PastStem).part(Role::Participle);
        f.word().part(Aux::Bash).part(Role::PresentEnding, row + FormModel::SpokenEnding);
        break;
    case TenseId::PresentProgressive:
        if (negative)
            return buildSpoken(TenseId::PresentFuture, row, polarity, f);
        f.word().part(Aux::Dar).part(Role::PresentEnding, row + FormModel::SpokenEnding);
        startVerbWord(f);
        durativeBefore(VerbTrait::PresentStemIsVowelled);
        f.part(Role::PresentStem).part(Role::PresentEnding, spokenPresent(row));
        break;
    case TenseId::PresentFuture:
        if (has(VerbTrait::PresentOfBudan)) {
            // hastam hasti hast, nistam nisti nist: the 3rd singular has no ending.
            startVerbWord(f);
            f.part(negative ? Aux::Nist : Aux::Hast).part(Role::PastEnding, spokenPast(row));
            break;
        }
        verbWord();
        if (!has(VerbTrait::NoDurativeInPresentFuture))
            durativeBefore(VerbTrait::PresentStemIsVowelled);
        f.part(Role::PresentStem).part(Role::PresentEnding, spokenPresent(row));
        break;
    case TenseId::PresentSubjunctive:
        if (has(VerbTrait::SubjunctiveOnParticiple)) {
            verbWord();
            f.part(Role::PastStem).part(Role::Participle);
            f.word().part(Aux::Bash).part(Role::PresentEnding, row + FormModel::SpokenEnding);
            break;
        }
        startVerbWord(f, takesSubjunctive(negative));
        if (negative)
            f.part(Role::Negation);
        if (takesSubjunctive(negative))
            f.part(Role::Subjunctive);
        f.part(Role::PresentStem).part(Role::PresentEnding, spokenPresent(row));
        break;
    case TenseId::FutureSubjunctive:
        // mixâm beram, nemixâm beram: spoken xâstan, then the subjunctive.
        f.word();
        if (negative)
            f.part(Role::Negation);
        f.part(Role::Durative)
            .part(Aux::Xa)
            .part(Role::PresentEnding, row + FormModel::SpokenEndingAfterA);
        buildSpoken(TenseId::PresentSubjunctive, row, Polarity::Affirmative, f);
        break;
    case TenseId::SimplePresent:
    case TenseId::SimpleFuture: break;
    }
}

void Rules::buildSpokenImperative(int person, Polarity polarity, FormModel &f) const
{
    const bool negative = polarity == Polarity::Negative;
    startVerbWord(f, !has(VerbTrait::ImperativeOnParticiple) && takesSubjunctive(negative));
    if (has(VerbTrait::ImperativeOnParticiple)) {
        if (negative)
            f.part(Role::Negation);
        f.part(Role::PastStem).part(Role::Participle);
        f.word().part(Aux::Bash);
        if (person == FormKey::SecondPlural)
            f.part(Role::PresentEnding, person + FormModel::SpokenEnding);
        return;
    }
    if (person == FormKey::SecondSingular && !negative && !has(VerbTrait::NoSubjunctivePrefix)) {
        f.part(Role::Imperative); // boro, biyâ, bokon
        return;
    }
    if (negative)
        f.part(Role::Negation);
    else if (!has(VerbTrait::NoSubjunctivePrefix))
        f.part(Role::Subjunctive);
    f.part(Role::PresentStem);
    if (person == FormKey::SecondPlural)
        f.part(Role::PresentEnding, spokenPresent(person));
}

} // namespace mrk
