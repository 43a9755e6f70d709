#include "TextReader.h"

#include "FormIndex.h"

#include <QSet>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

constexpr QChar Zwnj(0x200C);

// The endings of the copula and of the perfect, by person: ‌ام ‌ای ‌است ‌ایم ‌اید ‌اند.
constexpr std::array<QStringView, 6> Enclitics{u"\u0627\u0645",       u"\u0627\u06cc",
                                               u"\u0627\u0633\u062a", u"\u0627\u06cc\u0645",
                                               u"\u0627\u06cc\u062f", u"\u0627\u0646\u062f"};
// The person endings on هست (hastam ... hastand).
constexpr std::array<QStringView, 6> HastEndings{u"\u0645",       u"\u06cc",       u"",
                                                 u"\u06cc\u0645", u"\u06cc\u062f", u"\u0646\u062f"};
constexpr QStringView Hast = u"\u0647\u0633\u062a";
constexpr QStringView Nist = u"\u0646\u06cc\u0633\u062a";
constexpr QStringView Ast = u"\u0627\u0633\u062a";
constexpr QStringView St = u"\u0633\u062a";
constexpr QStringView Mi = u"\u0645\u06cc";
constexpr QStringView Nemi = u"\u0646\u0645\u06cc";
constexpr QStringView Xah = u"\u062e\u0648\u0627\u0647";
constexpr QStringView NeXah = u"\u0646\u062e\u0648\u0627\u0647";
constexpr QChar Be(0x0628);
constexpr QChar Ne(0x0646);
constexpr QChar Me(0x0645);
constexpr QChar De(0x062F);
// The pronoun enclitics a verb takes (دیدمش, گفتمت, دیدیمشان), longest first.
constexpr std::array<QStringView, 6> PronounEnclitics{u"\u0634\u0627\u0646",
                                                      u"\u062a\u0627\u0646",
                                                      u"\u0645\u0627\u0646",
                                                      u"\u0634",
                                                      u"\u062a",
                                                      u"\u0645"};

int encliticPerson(QStringView text)
{
    for (std::size_t p = 0; p < Enclitics.size(); ++p) {
        if (text == Enclitics[p])
            return int(p);
    }
    return -1;
}

bool isVowelLetter(QChar c)
{
    return c == u'\u0627' || c == u'\u0648' || c == u'\u06cc' || c == u'\u064a';
}

// The last word of a Latin verb: kardan of kâr kardan.
QString lightPart(const QString &verb)
{
    const qsizetype space = verb.lastIndexOf(u' ');
    return space < 0 ? verb : verb.sliced(space + 1);
}

constexpr int ImperativeRow = FormKey::ImperativeRow;
constexpr int PresentFutureRow = int(TenseId::PresentFuture);
constexpr int SimplePresentRow = int(TenseId::SimplePresent);
constexpr int SubjunctiveRow = int(TenseId::PresentSubjunctive);

} // namespace

TextReader::TextReader(FormIndex &index, ReaderGrammar grammar)
    : m_index(index)
    , m_grammar(std::move(grammar))
{}

const QList<FormAnalysis> &TextReader::found(const QString &text)
{
    // A long text holds many words once; the caches are dropped when they grow past that.
    if (m_found.size() > 200000)
        m_found.clear();
    auto at = m_found.find(text);
    if (at == m_found.end()) {
        QList<FormAnalysis> analyses = m_index.analyses(text);
        // A past stem written another way (گذارد): the verb's forms with its own stem,
        // named by the infinitive of the other.
        for (const ReaderGrammar::PastVariant &variant : m_grammar.pastVariants()) {
            if (!text.contains(variant.other))
                continue;
            QString own = text;
            own.replace(variant.other, variant.stem);
            for (FormAnalysis a : m_index.analyses(own)) {
                if (lightPart(a.verb) != variant.verb || a.infinitive)
                    continue;
                a.infinitivePersian.replace(variant.stem + u'\u0646', variant.other + u'\u0646');
                a.form = text;
                if (!analyses.contains(a))
                    analyses.append(a);
            }
        }
        at = m_found.insert(text, analyses);
    }
    return at.value();
}

const TextReader::WordReading &TextReader::wordReading(const QString &word)
{
    if (m_readings.size() > 200000)
        m_readings.clear();
    auto at = m_readings.find(word);
    if (at == m_readings.end())
        at = m_readings.insert(word, readWord(word));
    return at.value();
}

QList<FormAnalysis> TextReader::copula(int person, bool negative, const QString &form)
{
    // budan's present, as the index holds it (هستم, نیستم); the form is the text's.
    const QString hast = (negative ? Nist : Hast).toString() + HastEndings[std::size_t(person)];
    QList<FormAnalysis> out;
    for (FormAnalysis analysis : found(hast)) {
        if (analysis.infinitive || analysis.key.person != person
            || analysis.key.row != PresentFutureRow)
            continue;
        analysis.form = form;
        out.append(analysis);
        break;
    }
    return out;
}

TextReader::WordReading TextReader::readWord(const QString &word)
{
    WordReading r;
    const auto keep = [&r](WordReading::Kind kind, QList<FormAnalysis> analyses,
                           const QString &text = QString(), bool formal = false) {
        if (analyses.isEmpty())
            return false;
        r.kind = kind;
        r.analyses = std::move(analyses);
        r.text = text;
        r.formal = formal;
        return true;
    };
    // A conjunction, a preposition or a pronoun is no verb, whatever form it spells (یا
    // is no spoken âmadan there).
    if (m_grammar.isFunctionWord(word))
        return r;
    if (keep(WordReading::Verb, found(word)))
        return r;
    if (word == Ast) {
        keep(WordReading::Copula, copula(2, false, word));
        return r;
    }
    if (const int person = encliticPerson(word); person >= 0) {
        keep(WordReading::Enclitic, copula(person, false, word));
        return r;
    }
    if (m_grammar.modal(word)) {
        r.kind = WordReading::Modal;
        return r;
    }
    // A perfect written with its ending joined by a non-joiner (رفته‌است), as the index
    // writes it apart.
    const qsizetype lastZwnj = word.lastIndexOf(Zwnj);
    if (lastZwnj > 0) {
        const QString host = word.first(lastZwnj);
        const QString ending = word.sliced(lastZwnj + 1);
        // The same for a participle joined to its auxiliary (بوییده‌باشی, نوشته‌شد).
        if ((encliticPerson(ending) >= 0 || host.endsWith(u'\u0647'))
            && keep(WordReading::Verb, found(host + u' ' + ending)))
            return r;
    }
    // A past participle alone, its auxiliary left out (آمده و رفته): the Reported Past.
    if (word.size() >= 3 && word.endsWith(u'\u0647')) {
        QList<FormAnalysis> perfect = found(word + u' ' + Ast);
        for (FormAnalysis &a : perfect)
            a.form = word;
        if (keep(WordReading::Verb, perfect))
            return r;
    }
    // mi- on a present the written register writes without it (می‌دارند): formal.
    if (word.startsWith(Mi) || word.startsWith(Nemi)) {
        const bool negative = word.startsWith(Nemi);
        QString rest = word.sliced(negative ? 3 : 2);
        while (rest.startsWith(Zwnj) || rest.startsWith(u' '))
            rest.remove(0, 1);
        if (rest.size() >= 2) {
            QList<FormAnalysis> present = found(negative ? Ne + rest : rest);
            present.removeIf([](const FormAnalysis &a) {
                return a.infinitive || a.key.row != PresentFutureRow;
            });
            for (FormAnalysis &a : present)
                a.form = word;
            if (keep(WordReading::Verb, present, QString(), true))
                return r;
        }
    }
    // A pronoun enclitic on a verb: دیدمش, گفتمت, می‌خورمش.
    for (const QStringView clitic : PronounEnclitics) {
        if (word.size() < clitic.size() + 3 || !word.endsWith(clitic))
            continue;
        QString base = word.chopped(clitic.size());
        while (base.endsWith(Zwnj))
            base.chop(1);
        QList<FormAnalysis> finite = found(base);
        finite.removeIf([](const FormAnalysis &a) { return a.infinitive; });
        if (keep(WordReading::Verb, finite, base))
            return r;
    }
    // The prohibitive with ma- (مکن, مگوی): the negative imperative, in the formal register.
    if (word.size() >= 3 && word.front() == Me && !word.startsWith(Mi)) {
        QList<FormAnalysis> imperative = found(Ne + word.sliced(1));
        imperative.removeIf([](const FormAnalysis &a) { return a.key.row != ImperativeRow; });
        for (FormAnalysis &a : imperative)
            a.form = word;
        if (keep(WordReading::Verb, imperative, QString(), true))
            return r;
    }
    // be- before a present the written register writes without it (بدارید, بدارم): its
    // subjunctive, and the imperative of the 2nd persons, formal.
    if (word.size() >= 3 && word.front() == Be) {
        if (keep(WordReading::Verb, withBe(found(word.sliced(1)), word), word.sliced(1), true)) {
            r.withBe = true;
            return r;
        }
    }
    // بیا written before a stem that begins with a vowel (بیاندیشند for بیندیشند).
    if (word.size() >= 5 && word.startsWith(u"\u0628\u06cc\u0627"_s)) {
        QList<FormAnalysis> spelt = found(u"\u0628\u06cc"_s + word.sliced(3));
        for (FormAnalysis &a : spelt)
            a.form = word;
        if (keep(WordReading::Verb, spelt))
            return r;
    }
    // The impersonal form of a verb without person, its stem alone (می‌توان, نمی‌توان,
    // بتوان): what the 3rd person singular is without its ending.
    if (!word.endsWith(De)) {
        QList<FormAnalysis> impersonal = found(word + De);
        impersonal.removeIf([this](const FormAnalysis &a) {
            return a.infinitive || !m_grammar.isImpersonal(a.verb) || a.key.person != 2;
        });
        for (FormAnalysis &a : impersonal)
            a.form = word;
        if (!impersonal.isEmpty()) {
            keep(WordReading::Verb, impersonal);
            r.impersonal = true;
            return r;
        }
    }
    // The bare present stem: the imperative without be-, after a compound's word (صبر کن).
    {
        QList<FormAnalysis> imperative = found(Be + word);
        imperative.removeIf([](const FormAnalysis &a) {
            return a.key.row != ImperativeRow || a.key.table.polarity != Polarity::Affirmative;
        });
        if (keep(WordReading::BareStem, imperative, Be + word))
            return r;
    }
    // The copula on a noun or an adjective: خسته‌ام, خسته‌اند; کجاست, زیباست.
    if (lastZwnj > 1) {
        const int person = encliticPerson(QStringView(word).sliced(lastZwnj + 1));
        if (person >= 0) {
            keep(WordReading::Copula, copula(person, false, word));
            return r;
        }
    }
    const QString host = word.size() > 2 ? word.chopped(2) : QString();
    if (word.endsWith(St)
        && ((host.size() >= 3 && isVowelLetter(host.back())) || m_grammar.isPronoun(host))) {
        keep(WordReading::Copula, copula(2, false, word));
        return r;
    }
    return r;
}

TextReader::Chain TextReader::chainAt(qsizetype first)
{
    Chain chain;
    if (first >= m_line.size() || !m_line[first].persian)
        return chain;
    // A copy: the readings of the words after it may grow the cache, which moves its values.
    const WordReading head = wordReading(m_line[first].text);
    if (head.kind == WordReading::BareStem) {
        chain.count = 1;
        chain.text = head.text;
        chain.analyses = head.analyses;
        chain.bare = true;
        return chain;
    }
    if (!isVerbal(head))
        return chain;
    qsizetype last = first;
    while (last + 1 < m_line.size() && last + 1 - first < MaxFormWords && m_line[last + 1].persian
           && m_line[last + 1].joinedToPrevious && isVerbal(wordReading(m_line[last + 1].text)))
        ++last;
    for (qsizetype end = last; end > first; --end) {
        QString spaced;
        for (qsizetype i = first; i < end; ++i)
            spaced += m_line[i].text + u' ';
        QStringList candidates{spaced + m_line[end].text};
        if (wordReading(m_line[end].text).kind == WordReading::Enclitic)
            candidates.append(spaced.chopped(1) + Zwnj + m_line[end].text);
        // The passive's subjunctive written with be- (خوانده بشود for خوانده شود).
        if (m_line[end].text.size() > 3 && m_line[end].text.front() == Be)
            candidates.append(spaced + m_line[end].text.sliced(1));
        // The future's auxiliary before a verb with a preverb (خواهد برگشت), which the
        // standard writes between them (برخواهد گشت): the preverb, of two to four letters,
        // tried before the auxiliary.
        const QString &aux = m_line[first].text;
        if (end == first + 1 && (aux.startsWith(Xah) || aux.startsWith(NeXah))) {
            const QString &verb = m_line[end].text;
            for (qsizetype k = 2; k <= 4 && k + 2 <= verb.size(); ++k)
                candidates.append(verb.first(k) + aux + u' ' + verb.sliced(k));
        }
        for (const QString &candidate : std::as_const(candidates)) {
            const QList<FormAnalysis> &analyses = found(candidate);
            if (!analyses.isEmpty()) {
                chain.count = end - first + 1;
                chain.text = candidate;
                chain.analyses = analyses;
                return chain;
            }
        }
    }
    chain.count = 1;
    chain.text = head.text.isEmpty() ? m_line[first].text : head.text;
    chain.analyses = head.analyses;
    chain.formal = head.formal;
    chain.impersonal = head.impersonal;
    chain.enclitic = head.kind == WordReading::Enclitic;
    chain.withBe = head.withBe;
    return chain;
}

bool TextReader::canBeCompoundWord(qsizetype at) const
{
    if (at < 0 || at >= m_line.size() || !m_line[at].persian)
        return false;
    const QString &word = m_line[at].text;
    if (word.size() < 2 || m_grammar.isFunctionWord(word) || m_grammar.modal(word))
        return false;
    // A word with the ezafe written (خانه‌ی, خانهٔ) heads a phrase, and no compound.
    if (word.endsWith(u"\u200c\u06cc"_s) || word.endsWith(QChar(0x0654)))
        return false;
    // A plural or an indefinite noun is the subject or the object (ایرادهایی گرفته شد).
    static constexpr std::array<QStringView, 4> NounEndings{
        u"\u0647\u0627", u"\u0647\u0627\u06cc", u"\u0647\u0627\u06cc\u06cc", u"\u200c\u0627\u06cc"};
    for (const QStringView ending : NounEndings) {
        if (word.endsWith(ending))
            return false;
    }
    const auto reading = m_readings.constFind(word);
    if (reading == m_readings.cend() || reading->kind == WordReading::None
        || reading->kind == WordReading::BareStem)
        return true;
    // A word read as the copula -ست on a vowel (حراست, as if حرا with -st) is a noun
    // before a light verb; است itself is not.
    if (reading->kind == WordReading::Copula && word != Ast && word.endsWith(St))
        return true;
    if (reading->kind != WordReading::Verb)
        return false;
    // A word that is a verb form only as a joined preverb's compound (برگزار, بررسی), as
    // an imperative, in speech or as the literary Simple Present without mi- (نهی, دود)
    // is a noun or an adjective before a light verb; not so the future's auxiliary
    // (خواهد), which that form of xâstan is.
    return std::all_of(reading->analyses.cbegin(), reading->analyses.cend(),
                       [](const FormAnalysis &a) {
                           return a.verb.contains(u' ') || a.key.row == ImperativeRow
                                  || (a.key.row == SimplePresentRow
                                      && a.verb != u"x\u00e2stan"_s)
                                  || a.key.table.formRegister == Register::Spoken;
                       });
}

QList<FormAnalysis> TextReader::joinedCopula(qsizetype at, bool &clauseEnd)
{
    // The endings of the copula written joined to a word that ends in a consonant, by
    // person: ید یم ند م. The 2nd singular's ی is left out: on an adjective it is as often
    // the noun's suffix (بیداری "wakefulness") or the indefinite.
    struct Ending
    {
        QStringView text;
        int person;
    };
    static constexpr std::array<Ending, 4> Endings{Ending{u"\u06cc\u062f", 4},
                                                   Ending{u"\u06cc\u0645", 3},
                                                   Ending{u"\u0646\u062f", 5},
                                                   Ending{u"\u0645", 0}};
    const TextTokenizer::Word &word = m_line[at];
    if (!word.persian || m_grammar.isFunctionWord(word.text))
        return {};
    // The end of a clause: the line's end, a mark between it and the next word, or the
    // complementiser که (امیدوارم که). A noun with the possessive ending stands inside a
    // clause whose verb comes after it (دوستم آمد), and after a preposition (با دوستم);
    // before را it is the object.
    clauseEnd = at + 1 >= m_line.size() || !m_line[at + 1].joinedToPrevious
                || m_line[at + 1].text == u"\u06a9\u0647";
    if (at > 0 && word.joinedToPrevious && m_grammar.isPreposition(m_line[at - 1].text))
        return {};
    if (!clauseEnd && m_line[at + 1].text == u"\u0631\u0627")
        return {};
    const Lexicon &lexicon = m_index.lexicon();
    const auto isPredicate = [&](const QString &host) {
        // A word that the lexicon's compounds of šodan or budan make a predicate of
        // ("to become awake", "to be of the opinion"): an adjective or a predicative noun.
        for (const QStringView verb : {u"\u0634\u062f", u"\u0628\u0648\u062f"}) {
            for (const FormAnalysis &a : found(host + u' ' + verb)) {
                const LexiconEntry *entry = lexicon.entry(a.verb);
                if (entry && entry->compound)
                    return true;
            }
        }
        return false;
    };
    for (const Ending &ending : Endings) {
        if (!word.text.endsWith(ending.text))
            continue;
        const QString host = word.text.chopped(ending.text.size());
        if (host.size() < 3 || host.endsWith(Zwnj) || host.endsWith(u'\u0647') || !isPredicate(host))
            continue;
        return copula(ending.person, false, word.text);
    }
    return {};
}

ReadAnalysis TextReader::readingOf(const FormAnalysis &analysis, bool formal) const
{
    ReadAnalysis read;
    read.verb = analysis.verb;
    read.infinitive = analysis.infinitivePersian;
    read.tense = analysis.rowName();
    read.person = analysis.personName();
    read.polarity = analysis.key.table.polarity;
    read.voice = analysis.key.table.voice;
    read.form = analysis.form;
    const bool isFormal = formal || m_grammar.isFormalVerb(lightPart(analysis.verb))
                          || m_grammar.isFormalForm(lightPart(analysis.form));
    // The infinitive is every register's; it is named by the written one.
    read.formRegister = isFormal              ? u"formal"_s
                        : analysis.infinitive ? nameOf(Register::Written)
                                              : nameOf(analysis.key.table.formRegister);
    read.cell = analysis;
    return read;
}

void TextReader::rank(QList<ReadAnalysis> &analyses, bool compound, const QString &text) const
{
    const auto registerOrder = [](const QString &name) {
        return name == u"written" || name == u"formal" ? 0 : name == u"window" ? 1 : 2;
    };
    const auto order = [&](const ReadAnalysis &a) {
        const QString light = lightPart(a.verb);
        // The Simple Present without mi- is literary; a subjunctive without be- is one
        // only after a compound's word, and comes after the forms that need no such
        // reading (روشن گردید is the Simple Past before the 2nd plural).
        const QString lastWord = a.form.section(u' ', -1);
        const bool bareSubjunctive = (a.tense == FormKey::rowCaption(SubjunctiveRow)
                                      || a.tense == FormKey::rowCaption(ImperativeRow))
                                     && !lastWord.startsWith(Be) && !lastWord.startsWith(Ne)
                                     && !lastWord.startsWith(Me);
        const int tense = a.tense == FormKey::rowCaption(SimplePresentRow) ? 2
                          : bareSubjunctive                                ? 1
                                                                           : 0;
        return std::array<int, 6>{
            // A compound's word before the verb wants a light verb.
            (compound || a.verb.contains(u' ')) && !m_grammar.isLightVerb(light) ? 1 : 0,
            // A form spelt as the text is, its non-joiners where they are, before one
            // that only Find's spelling makes it (می‌راند is mi- on rând, not mirând).
            text.contains(Zwnj) && a.form != text ? 1 : 0,
            tense,
            // The active before the passive: برگزار شد is bargozâr šodan's before the
            // passive of bargozâr kardan, which šodan also makes.
            a.voice == Voice::Passive ? 1 : 0,
            m_grammar.commonness(light),
            registerOrder(a.formRegister),
        };
    };
    std::stable_sort(
        analyses.begin(), analyses.end(),
        [&](const ReadAnalysis &a, const ReadAnalysis &b) { return order(a) < order(b); });
    // One reading of each verb, tense, person, polarity and voice: the best register's.
    QSet<QString> seen;
    analyses.removeIf([&seen](const ReadAnalysis &a) {
        const QString key = a.verb + u'|' + a.tense + u'|' + a.person + u'|' + nameOf(a.polarity)
                            + u'|' + nameOf(a.voice);
        if (seen.contains(key))
            return true;
        seen.insert(key);
        return false;
    });
}

ReadVerb TextReader::makeVerb(qsizetype first, qsizetype last, QList<ReadAnalysis> analyses,
                              bool compound, qsizetype verbFirst)
{
    ReadVerb verb;
    const TextTokenizer::Word &from = m_line[first];
    const TextTokenizer::Word &to = m_line[last];
    verb.start = from.start;
    verb.end = to.end;
    verb.codePointStart = from.codePointStart;
    verb.codePointEnd = to.codePointEnd;
    for (qsizetype i = first; i <= last; ++i)
        verb.words.append(i);
    rank(analyses, compound, m_lineText.sliced(from.start, to.end - from.start).toString());
    verb.analyses = std::move(analyses);
    // The word that carries the meaning: the first of the verb's own words whose own
    // readings name the verb (the participle before šodan or a perfect's ending, the verb
    // after the future's or the progressive's auxiliary).
    verb.lexicalWord = last;
    if (!verb.analyses.isEmpty() && verb.analyses.first().cell) {
        const QString best = lightPart(verb.analyses.first().cell->verb);
        for (qsizetype i = verbFirst; i <= last; ++i) {
            const WordReading &reading = wordReading(m_line[i].text);
            if (std::any_of(reading.analyses.cbegin(), reading.analyses.cend(),
                            [&best](const FormAnalysis &a) { return lightPart(a.verb) == best; })) {
                verb.lexicalWord = i;
                break;
            }
        }
    }
    return verb;
}

QList<FormAnalysis> TextReader::withBe(const QList<FormAnalysis> &analyses, const QString &form)
{
    QList<FormAnalysis> out;
    for (FormAnalysis a : analyses) {
        if (a.infinitive || a.key.table.polarity != Polarity::Affirmative)
            continue;
        a.form = form;
        // be- on the Simple Past is literary (بفرستاد); it stays the Simple Past.
        if (a.key.row == int(TenseId::SimplePast)) {
            out.append(a);
            continue;
        }
        if (a.key.row != PresentFutureRow && a.key.row != SimplePresentRow)
            continue;
        a.key.row = SubjunctiveRow;
        if (!out.contains(a))
            out.append(a);
        if (a.key.person == FormKey::SecondSingular || a.key.person == FormKey::SecondPlural) {
            a.key.row = ImperativeRow;
            if (!out.contains(a))
                out.append(a);
        }
    }
    return out;
}

bool TextReader::hasLightVerb(const QList<FormAnalysis> &analyses) const
{
    return std::any_of(analyses.cbegin(), analyses.cend(), [this](const FormAnalysis &a) {
        return !a.infinitive && !a.verb.contains(u' ') && m_grammar.isLightVerb(a.verb);
    });
}

QList<FormAnalysis> TextReader::withoutBe(const QList<FormAnalysis> &analyses)
{
    // After a compound's word the written language drops the be- of the subjunctive and
    // the imperative (کار کنم, درک کند, صبر کنید): the present without mi- is then those.
    QList<FormAnalysis> out;
    for (const FormAnalysis &analysis : analyses) {
        if (!analysis.infinitive && analysis.key.row == SimplePresentRow) {
            FormAnalysis subjunctive = analysis;
            subjunctive.key.row = SubjunctiveRow;
            out.append(subjunctive);
            if (analysis.key.person == FormKey::SecondPlural
                && analysis.key.table.polarity == Polarity::Affirmative) {
                subjunctive.key.row = ImperativeRow;
                out.append(subjunctive);
            }
        }
        out.append(analysis);
    }
    return out;
}

QList<ReadVerb> TextReader::read(QStringView line)
{
    m_line = TextTokenizer::words(line);
    m_lineText = line;
    QList<ReadVerb> verbs;
    const auto readings = [this](const QList<FormAnalysis> &found, bool formal, bool impersonal) {
        QList<ReadAnalysis> out;
        for (const FormAnalysis &analysis : found) {
            ReadAnalysis read = readingOf(analysis, formal);
            if (impersonal)
                read.person = u"impersonal"_s;
            out.append(read);
        }
        return out;
    };
    const auto spanText = [&](ReadVerb &verb) {
        verb.text = line.sliced(verb.start, verb.end - verb.start).toString();
    };
    qsizetype free = 0; // the first word that is in no verb form yet
    // A copula joined to a predicate inside its clause (امیدوارم او بیاید), with where it
    // goes among the verbs: it is one when the verb after it is of its person.
    QList<ReadVerb> inClause;
    for (qsizetype i = 0; i < m_line.size(); ++i) {
        if (!m_line[i].persian)
            continue;
        const QString &word = m_line[i].text;
        if (const ReaderGrammar::Modal *modal = m_grammar.modal(word)) {
            ReadAnalysis read;
            read.verb = modal->verb;
            read.infinitive = modal->infinitive;
            read.tense = modal->tense;
            read.person = u"impersonal"_s;
            read.polarity = modal->negative ? Polarity::Negative : Polarity::Affirmative;
            read.formRegister = modal->formRegister;
            read.form = word;
            ReadVerb verb = makeVerb(i, i, {read}, false, i);
            spanText(verb);
            verbs.append(verb);
            free = i + 1;
            continue;
        }
        const Chain chain = chainAt(i);
        if (chain.count == 0) {
            bool clauseEnd = false;
            if (const QList<FormAnalysis> copula = joinedCopula(i, clauseEnd);
                !copula.isEmpty()) {
                ReadVerb verb = makeVerb(i, i, readings(copula, false, false), false, i);
                spanText(verb);
                if (clauseEnd) {
                    verbs.append(verb);
                    free = i + 1;
                } else {
                    inClause.append(verb);
                }
            }
            continue;
        }
        const qsizetype last = i + chain.count - 1;
        // A verb of one word that is the non-verbal word of a compound with the form
        // after it waits for that form: one the lexicon knows (شکست خورد), or a word that
        // is a verb only as a joined preverb's, an imperative or in speech before a light
        // verb (برگزار شد, بیان می‌کند).
        if (!chain.bare && chain.count == 1 && i + 1 < m_line.size()
            && m_line[i + 1].joinedToPrevious) {
            const Chain next = chainAt(i + 1);
            if (next.count > 0
                && (!found(word + u' ' + next.text).isEmpty()
                    || (canBeCompoundWord(i) && hasLightVerb(next.analyses))))
                continue;
        }
        // Before the copula a word is its predicate, a noun or an adjective (سرد است),
        // unless the two are one form (رفته است, which the chain found).
        if (chain.count == 1 && i + 1 < m_line.size() && m_line[i + 1].joinedToPrevious
            && m_line[i + 1].persian) {
            const WordReading &next = wordReading(m_line[i + 1].text);
            if (next.kind == WordReading::Copula || next.kind == WordReading::Enclitic)
                continue;
        }
        // A bare stem right before a verb form is that form's compound word (چاپ شد).
        if (chain.bare && i + 1 < m_line.size() && m_line[i + 1].joinedToPrevious) {
            const Chain next = chainAt(i + 1);
            if (next.count > 0 && !next.bare)
                continue;
        }
        bool done = false;
        // The compound's word (or two) before the form.
        if (i > free && m_line[i].joinedToPrevious && m_line[i - 1].persian) {
            for (qsizetype words = std::min<qsizetype>(2, i - free); words >= 1 && !done; --words) {
                const qsizetype start = i - words;
                if (words == 2 && !m_line[i - 1].joinedToPrevious)
                    continue;
                QStringList parts;
                for (qsizetype w = start; w < i; ++w)
                    parts.append(m_line[w].text);
                // A conjunction, a pronoun or an adverb is no compound's word, though the
                // lexicon's word be spelt so (هم رفته ای: "also", not ham).
                if (m_grammar.isFunctionWord(parts.first())
                    && !m_grammar.isPreposition(parts.first()))
                    continue;
                QStringList lexiconTexts{parts.join(u' ')};
                // A pronoun enclitic on the word (دوستت دارم).
                for (const QStringView clitic : PronounEnclitics) {
                    // The word left is of three letters or more: پرت is no پر with -t.
                    if (parts.last().size() > clitic.size() + 2 && parts.last().endsWith(clitic)) {
                        QStringList stripped = parts;
                        stripped.last().chop(clitic.size());
                        while (stripped.last().endsWith(Zwnj))
                            stripped.last().chop(1);
                        lexiconTexts.append(stripped.join(u' '));
                    }
                }
                for (const QString &text : std::as_const(lexiconTexts)) {
                    // Written prose has the subjunctive and imperative of kardan's and
                    // šodan's compounds without be- (صبر کن): the text as it stands first.
                    QList<FormAnalysis> compound;
                    if (chain.bare)
                        compound = found(text + u' ' + m_line[i].text);
                    if (compound.isEmpty()) {
                        compound = found(text + u' ' + chain.text);
                        if (chain.withBe)
                            compound = withBe(compound, text + u' ' + m_line[i].text);
                    }
                    if (compound.isEmpty())
                        continue;
                    ReadVerb verb = makeVerb(
                        start, last, readings(withoutBe(compound), chain.formal, false), true, i);
                    spanText(verb);
                    verbs.append(verb);
                    done = true;
                    break;
                }
            }
            // One the lexicon lacks, from the light verb and the word before it.
            if (!done && canBeCompoundWord(i - 1)) {
                const QString &before = m_line[i - 1].text;
                QList<ReadAnalysis> guessed;
                // After a preposition, the noun before a verb of motion is where it goes
                // (به مدرسه رفت), no compound's word.
                const bool afterPreposition = i - 1 > 0 && m_line[i - 1].joinedToPrevious
                                              && m_grammar.isPreposition(m_line[i - 2].text);
                for (const FormAnalysis &analysis : withoutBe(chain.analyses)) {
                    if (analysis.infinitive || analysis.verb.contains(u' ')
                        || !m_grammar.isLightVerb(analysis.verb)
                        || (afterPreposition && m_grammar.isMotionVerb(analysis.verb)))
                        continue;
                    ReadAnalysis read = readingOf(analysis, chain.formal);
                    read.verb = before + u' ' + analysis.verb;
                    read.infinitive = before + u' ' + analysis.infinitivePersian;
                    read.form = before + u' ' + analysis.form;
                    read.guessed = true;
                    guessed.append(read);
                }
                if (!guessed.isEmpty()) {
                    ReadVerb verb = makeVerb(i - 1, last, guessed, true, i);
                    spanText(verb);
                    verbs.append(verb);
                    done = true;
                }
            }
        }
        if (!done && chain.bare)
            continue; // a bare stem is a verb only after a compound's word
        if (!done && chain.enclitic) {
            // An ending written apart after a noun or an adjective: its copula.
            if (i > free && m_line[i].joinedToPrevious && m_line[i - 1].persian
                && !chain.analyses.isEmpty()) {
                ReadVerb verb = makeVerb(i - 1, i, readings(chain.analyses, false, false), false,
                                         i);
                spanText(verb);
                verbs.append(verb);
                done = true;
            } else {
                continue;
            }
        }
        if (!done) {
            ReadVerb verb = makeVerb(
                i, last, readings(chain.analyses, chain.formal, chain.impersonal), false, i);
            spanText(verb);
            verbs.append(verb);
        }
        i = last;
        free = last + 1;
    }
    joinProgressives(verbs);
    // The possessive's noun is the subject or a complement of the verb after it, which is
    // then of another person than its ending (دوستم آمد) or has را after the noun; a
    // predicate with the copula ends its clause, and the next clause's verb is often of its
    // subject (امیدوارم زود بیایم, موظفیم کمک کنیم).
    QList<std::pair<qsizetype, ReadVerb>> kept; // where each goes among the verbs
    for (const ReadVerb &copula : std::as_const(inClause)) {
        const auto next = std::find_if(verbs.cbegin(), verbs.cend(), [&](const ReadVerb &v) {
            return v.start >= copula.end;
        });
        if (next == verbs.cend() || next->analyses.isEmpty() || copula.analyses.isEmpty()
            || next->analyses.first().person != copula.analyses.first().person)
            continue;
        kept.append({next - verbs.cbegin(), copula});
    }
    for (qsizetype k = kept.size() - 1; k >= 0; --k)
        verbs.insert(kept[k].first, kept[k].second);
    return verbs;
}

void TextReader::joinProgressives(QList<ReadVerb> &verbs) const
{
    // داشتن before a compound's mi- form of its person is the progressive's auxiliary
    // (دارد پشتیبانی می‌کند); Find joins it to a simple verb itself. The verb's object
    // and complements may stand between the two (دارم نامه را می‌نویسم, داشت به خانه
    // می‌رفت) when داشتن begins its clause: after a content word or را it is "to have",
    // its object before it (هر که پول دارد خانه می‌خرد). No mark and no conjunction stand
    // between them.
    for (qsizetype k = 0; k + 1 < verbs.size(); ++k) {
        ReadVerb &aux = verbs[k];
        ReadVerb &main = verbs[k + 1];
        if (aux.words.size() != 1 || aux.analyses.isEmpty() || main.analyses.isEmpty())
            continue;
        const qsizetype auxWord = aux.words.first();
        const qsizetype between = main.words.first() - auxWord - 1;
        if (between < 0 || between > MaxProgressiveGap)
            continue;
        bool joined = true;
        for (qsizetype w = auxWord + 1; joined && w <= main.words.first(); ++w)
            joined = m_line[w].persian && m_line[w].joinedToPrevious
                     && !m_grammar.isConjunction(m_line[w].text);
        // را before it marks its object: it is "to have" (پول را دارد).
        const bool beginsClause = auxWord == 0 || !m_line[auxWord].joinedToPrevious
                                  || !m_line[auxWord - 1].persian
                                  || (m_grammar.isFunctionWord(m_line[auxWord - 1].text)
                                      && m_line[auxWord - 1].text != u"\u0631\u0627");
        if (!joined || (between > 0 && !beginsClause))
            continue;
        const ReadAnalysis &have = aux.analyses.first();
        const std::optional<FormAnalysis> &cell = have.cell;
        if (!cell || cell->verb != u"d\u00e2\u0161tan"_s || have.polarity != Polarity::Affirmative)
            continue;
        const int row = cell->key.row == PresentFutureRow ? int(TenseId::PresentProgressive)
                        : cell->key.row == int(TenseId::SimplePast) ? int(TenseId::PastProgressive)
                                                                    : -1;
        const int from = row == int(TenseId::PresentProgressive) ? PresentFutureRow
                                                                 : int(TenseId::PastImperfect);
        QList<ReadAnalysis> progressive;
        for (ReadAnalysis a : std::as_const(main.analyses)) {
            if (row < 0 || !a.cell || a.cell->key.row != from || a.person != have.person
                || a.polarity != Polarity::Affirmative)
                continue;
            a.tense = FormKey::rowCaption(row);
            a.cell->key.row = row;
            progressive.append(a);
        }
        if (progressive.isEmpty())
            continue;
        main.start = aux.start;
        main.codePointStart = aux.codePointStart;
        main.text = m_lineText.sliced(main.start, main.end - main.start).toString();
        main.words.prepend(auxWord);
        main.analyses = progressive;
        verbs.removeAt(k);
    }
}

} // namespace mrk
