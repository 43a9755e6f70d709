#include "LatinWriter.h"

#include "PersonTables.h"

#include <QStringView>

#include <array>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

using Role = FormModel::Role;
using Part = FormModel::Part;

// Pieces are a few characters long: copied inline, four at a time, rather than by a call.
QChar *copyShort(const QChar *from, qsizetype size, QChar *to)
{
    for (; size >= 4; size -= 4, from += 4, to += 4)
        std::memcpy(to, from, 4 * sizeof(QChar));
    if (size >= 2) {
        std::memcpy(to, from, 2 * sizeof(QChar));
        size -= 2, from += 2, to += 2;
    }
    if (size == 1)
        *to++ = *from;
    return to;
}

bool isVowel(QChar c)
{
    return c == u'â' || c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u';
}

// The subjunctive prefix is "biy" before these; e, i and u keep "be" (beistam, begu).
bool takesGlidedPrefix(QChar c)
{
    return c == u'â' || c == u'a' || c == u'o';
}

QStringView auxiliaryText(FormModel::Auxiliary auxiliary)
{
    switch (auxiliary) {
    case FormModel::Auxiliary::Bud: return u"bud";
    case FormModel::Auxiliary::Bash: return u"bâš";
    case FormModel::Auxiliary::Xah: return u"xâh";
    case FormModel::Auxiliary::Dasht: return u"dâšt";
    case FormModel::Auxiliary::Dar: return u"dâr";
    case FormModel::Auxiliary::Hast: return u"hast";
    case FormModel::Auxiliary::Nist: return u"nist";
    case FormModel::Auxiliary::Shod: return u"šod";
    case FormModel::Auxiliary::Shav: return u"šav";
    case FormModel::Auxiliary::Xa: return u"xâ";
    case FormModel::Auxiliary::Sh: return u"š";
    }
    return {};
}

} // namespace

// Every piece's text by slot, the verb's own left empty and named in verbText.
struct LatinWriter::Pieces
{
    std::array<QStringView, SlotCount> fixed;
    std::array<std::int8_t, SlotCount> verbText;
};

const LatinWriter::Pieces &LatinWriter::table()
{
    static const Pieces pieces = [] {
        Pieces t{};
        t.verbText.fill(-1);
        const auto set = [&](Role role, int key, QStringView text) {
            t.fixed[slot(role, key)] = text;
        };
        const auto setForEveryNext = [&](Role role, QStringView text) {
            for (int next = 0; next < KeyCount; ++next)
                set(role, next, text);
        };
        const auto own = [&](Role role, int key, VerbText text) {
            t.verbText[slot(role, key)] = std::int8_t(text);
        };

        own(Role::Preverb, 0, VerbText::Preverb);

        setForEveryNext(Role::Negation, u"na");
        set(Role::Negation, int(Role::Durative), u"ne");
        own(Role::Negation, int(Role::PastStem), VerbText::NegationBeforePastStem);
        own(Role::Negation, int(Role::PresentStem), VerbText::NegationBeforePresentStem);

        set(Role::Durative, 0, u"mi");
        set(Role::Durative, FormModel::GlidedDurative, u"miy");
        set(Role::Durative, FormModel::DurativeBeforeGlideLost, u"mi");

        setForEveryNext(Role::Subjunctive, u"be");
        own(Role::Subjunctive, int(Role::PastStem), VerbText::SubjunctiveBeforePastStem);
        own(Role::Subjunctive, int(Role::PresentStem), VerbText::SubjunctiveBeforePresentStem);
        own(Role::Subjunctive, AfterPrefix, VerbText::SubjunctiveBeforeStemAtEnd);

        own(Role::PastStem, 0, VerbText::PastStem);
        own(Role::PastStem, AfterPrefix, VerbText::PastStemAfterPrefix);
        own(Role::PastStem, AfterPrefix + 1, VerbText::PastStemAfterDurative);
        for (int next = 0; next < KeyCount; ++next)
            own(Role::PresentStem, next, VerbText::PresentStem);
        own(Role::PresentStem, int(Role::PastEnding), VerbText::PresentStemBeforeEnding);
        own(Role::PresentStem, int(Role::PresentEnding), VerbText::PresentStemBeforeEnding);
        own(Role::PresentStem, AfterPrefix, VerbText::PresentStemAfterPrefix);
        own(Role::PresentStem, AfterPrefix + 1, VerbText::PresentStemBeforeEndingAfterPrefix);

        set(Role::Participle, 0, u"e");
        const PersonTables &persons = PersonTables::standard();
        for (int row = 0; row < PersonCount; ++row) {
            set(Role::PastEnding, row, persons.pastEndings[std::size_t(row)]);
            set(Role::PresentEnding, row, persons.presentEndings[std::size_t(row)]);
        }
        // Speech: -am -i -e -im -in -an, the 3rd singular past with none; after â, -m -y -d
        // -im -in -n, the plural keeping its vowel (mixâim, biyâin).
        static constexpr std::array<QStringView, PersonCount> spokenPresent{u"am", u"i",  u"e",
                                                                            u"im", u"in", u"an"};
        static constexpr std::array<QStringView, PersonCount> spokenPast{u"am", u"i",  u"",
                                                                         u"im", u"in", u"an"};
        static constexpr std::array<QStringView, PersonCount> afterA{u"m",  u"y",  u"d",
                                                                     u"im", u"in", u"n"};
        for (int row = 0; row < PersonCount; ++row) {
            const auto r = std::size_t(row);
            set(Role::PastEnding, row + FormModel::SpokenEnding, spokenPast[r]);
            set(Role::PresentEnding, row + FormModel::SpokenEnding, spokenPresent[r]);
            set(Role::PastEnding, row + FormModel::SpokenEndingAfterA, afterA[r]);
            set(Role::PresentEnding, row + FormModel::SpokenEndingAfterA, afterA[r]);
        }
        for (const auto auxiliary :
             {FormModel::Auxiliary::Bud, FormModel::Auxiliary::Bash, FormModel::Auxiliary::Xah,
              FormModel::Auxiliary::Dasht, FormModel::Auxiliary::Dar, FormModel::Auxiliary::Hast,
              FormModel::Auxiliary::Nist, FormModel::Auxiliary::Shod, FormModel::Auxiliary::Shav,
              FormModel::Auxiliary::Xa, FormModel::Auxiliary::Sh})
            set(Role::Auxiliary, int(auxiliary), auxiliaryText(auxiliary));
        set(Role::Copula, 0, u"ast");
        own(Role::Imperative, 0, VerbText::Imperative);
        t.fixed[SpaceSlot] = u" ";
        t.fixed[DashSlot] = u"-";
        return t;
    }();
    return pieces;
}

int LatinWriter::verbTextOf(int piece)
{
    return table().verbText[std::size_t(piece)];
}

QStringView LatinWriter::fixedPiece(int piece)
{
    return table().fixed[std::size_t(piece)];
}

LatinWriter::LatinWriter(const QString &preverb, const QString &pastStem,
                         const QString &presentStem)
{
    verbTexts(preverb, pastStem, presentStem, m_verbTexts.data());
}

void LatinWriter::verbTexts(const QString &preverb, const QString &pastStem,
                            const QString &presentStem, QString *texts, Register reg,
                            bool imperativeKeepsGlide)
{
    // The prefixes' texts are shared, never copied.
    static const QString na = u"na"_s, nay = u"nay"_s, be = u"be"_s, biy = u"biy"_s;
    const auto first = [](const QString &stem) { return stem.isEmpty() ? QChar() : stem.front(); };
    // Only the stem's first letter matters, and the spelling before an ending never changes
    // whether it is a vowel (ow becomes av; the glide goes at the end).
    const QChar past = first(pastStem);
    const QChar present = first(presentStem);
    // Copied, then moved in: a move is inline, an assignment a call.
    const auto set = [texts](VerbText text, QString value) {
        texts[std::size_t(text)] = std::move(value);
    };
    set(VerbText::Preverb, preverb);
    set(VerbText::PastStem, pastStem);
    set(VerbText::PresentStem, presentStem);
    set(VerbText::PresentStemBeforeEnding, presentStemBeforeEnding(presentStem));
    set(VerbText::NegationBeforePastStem, isVowel(past) ? nay : na);
    set(VerbText::NegationBeforePresentStem, isVowel(present) ? nay : na);
    set(VerbText::SubjunctiveBeforePastStem, takesGlidedPrefix(past) ? biy : be);
    set(VerbText::SubjunctiveBeforePresentStem, takesGlidedPrefix(present) ? biy : be);
    set(VerbText::PastStemAfterPrefix, pastStem);
    set(VerbText::PastStemAfterDurative, pastStem);
    set(VerbText::PresentStemAfterPrefix, presentStem);
    set(VerbText::PresentStemBeforeEndingAfterPrefix,
        texts[int(VerbText::PresentStemBeforeEnding)]);
    set(VerbText::SubjunctiveBeforeStemAtEnd, texts[int(VerbText::SubjunctiveBeforePresentStem)]);
    if (reg != Register::Written)
        return;
    // Modern usage writes the imperative of an -i stem without the glide that only an
    // ending needs: bezi (ziy before an ending: beziyid), begeri (gery: begeryid).
    const QStringView stem(presentStem);
    if (stem.endsWith(u"iy"))
        set(VerbText::PresentStem, presentStem.chopped(1));
    else if (stem.size() > 1 && stem.endsWith(u'y') && !isVowel(stem.at(stem.size() - 2)))
        set(VerbText::PresentStem, presentStem.chopped(1).append(u'i'));
    else if (imperativeKeepsGlide)
        set(VerbText::PresentStem, texts[int(VerbText::PresentStemBeforeEnding)]);
    set(VerbText::PresentStemAfterPrefix, texts[int(VerbText::PresentStem)]);
    // A stem in i before a consonant is written ای, and be- and na- before it با and نا:
    // بایستم، نایستادم. The Latin follows the letters: bâystam, nâystâdam, bâyst.
    static const QString ba = u"bâ"_s, naa = u"nâ"_s;
    const auto followsPersian = [](QStringView s) {
        return s.size() > 1 && s.front() == u'i' && !isVowel(s.at(1));
    };
    const auto glided = [](const QString &s) { return QString(s).replace(0, 1, u'y'); };
    if (followsPersian(pastStem)) {
        set(VerbText::NegationBeforePastStem, naa);
        set(VerbText::SubjunctiveBeforePastStem, ba);
        set(VerbText::PastStemAfterPrefix, glided(pastStem));
    }
    if (followsPersian(presentStem)) {
        set(VerbText::NegationBeforePresentStem, naa);
        set(VerbText::SubjunctiveBeforePresentStem, ba);
        set(VerbText::SubjunctiveBeforeStemAtEnd, ba);
        set(VerbText::PresentStemAfterPrefix, glided(texts[int(VerbText::PresentStem)]));
        set(VerbText::PresentStemBeforeEndingAfterPrefix,
            glided(texts[int(VerbText::PresentStemBeforeEnding)]));
    }
}

void LatinWriter::spokenVerbTexts(const QString &preverb, const QString &pastStem,
                                  const QString &presentStem, const SpokenTexts &spoken,
                                  QString *texts)
{
    static const QString na = u"na"_s, nay = u"nay"_s;
    const auto set = [texts](VerbText text, QString value) {
        texts[std::size_t(text)] = std::move(value);
    };
    const auto negation = [](const QString &stem) {
        return !stem.isEmpty() && isVowel(stem.front()) ? nay : na;
    };
    const QStringView stem(presentStem);
    const bool endsInOw = stem.endsWith(u"ow");
    set(VerbText::Preverb, preverb);
    set(VerbText::PastStem, pastStem);
    set(VerbText::PresentStem, spoken.imperativeStem);
    // mir-am, mikon-am, mixâ-m; an ow stem says av (mišavam) and a u stem takes the glide.
    set(VerbText::PresentStemBeforeEnding,
        endsInOw ? stem.chopped(2) + u"av"
                 : (stem.endsWith(u'u') ? presentStem + u'y' : presentStem));
    const QString &pastAfterPrefix = spoken.pastStemAfterPrefix.isEmpty()
                                         ? pastStem
                                         : spoken.pastStemAfterPrefix;
    set(VerbText::NegationBeforePastStem, negation(pastAfterPrefix));
    set(VerbText::NegationBeforePresentStem, negation(presentStem));
    set(VerbText::SubjunctiveBeforePastStem, spoken.prefix);
    set(VerbText::SubjunctiveBeforePresentStem, spoken.prefix);
    set(VerbText::Imperative, spoken.imperative);
    set(VerbText::PastStemAfterPrefix, pastAfterPrefix);
    set(VerbText::PastStemAfterDurative, pastAfterPrefix);
    set(VerbText::PresentStemAfterPrefix, texts[int(VerbText::PresentStem)]);
    set(VerbText::PresentStemBeforeEndingAfterPrefix,
        texts[int(VerbText::PresentStemBeforeEnding)]);
    set(VerbText::SubjunctiveBeforeStemAtEnd, spoken.prefix);
    // A stem whose first y stands before a consonant (ys, ysâd: the old stem ist- after
    // vâ-) says it after na- as nay- and loses it after mi-: vânaysâdam, vâmisâdam.
    const auto glideFirst = [](QStringView s) {
        return s.size() > 1 && s.front() == u'y' && !isVowel(s.at(1));
    };
    if (glideFirst(pastAfterPrefix)) {
        set(VerbText::NegationBeforePastStem, nay);
        set(VerbText::PastStemAfterPrefix, pastAfterPrefix.mid(1));
        set(VerbText::PastStemAfterDurative, pastAfterPrefix.mid(1));
    }
    if (glideFirst(presentStem)) {
        set(VerbText::NegationBeforePresentStem, nay);
        const QString &atEnd = texts[int(VerbText::PresentStem)];
        set(VerbText::PresentStemAfterPrefix, glideFirst(atEnd) ? atEnd.mid(1) : atEnd);
        set(VerbText::PresentStemBeforeEndingAfterPrefix,
            texts[int(VerbText::PresentStemBeforeEnding)].mid(1));
    }
}

void LatinWriter::written(const FormModel &form, std::uint32_t, WrittenForm &out)
{
    const PieceRun run = pieces(form); // the run outlives the loop over it
    for (const std::uint8_t piece : run.view()) {
        const int own = verbTextOf(piece);
        out.push_back(own < 0 ? WrittenPiece{-1, fixedPiece(piece).toString()}
                              : WrittenPiece{own, QString()});
    }
}

QString LatinWriter::withSubjunctivePrefix(QStringView word)
{
    return (!word.isEmpty() && takesGlidedPrefix(word.front()) ? u"biy"_s : u"be"_s) + word;
}

QString LatinWriter::presentStemBeforeEnding(const QString &stem)
{
    // Compared as views: most stems need no change and are returned shared, unchanged.
    const QStringView view(stem);
    const bool endsInOw = view.endsWith(u"ow");
    const QChar last = endsInOw ? u'v' : (view.isEmpty() ? QChar() : view.back());
    const bool takesGlide = last == u'u' || last == u'â';
    if (!endsInOw && !takesGlide)
        return stem;
    QString written = endsInOw ? view.chopped(2) + u"av" : stem;
    if (takesGlide)
        written += u'y';
    return written;
}

QString LatinWriter::write(const FormModel &form) const
{
    QString text;
    write(form, text);
    return text;
}

void LatinWriter::write(const FormModel &form, QString &text) const
{
    write(pieces(form).view(), text);
}

LatinWriter::PieceRun LatinWriter::pieces(const FormModel &form)
{
    // The run is left unset beyond its size: only the pieces added are read.
    PieceRun run;
    run.size = 0;
    if (form.status() == FormStatus::NoPresentStem) {
        run.pieces[run.size++] = std::uint8_t(DashSlot);
        return run;
    }
    for (const FormModel::Word &word : form.words()) {
        if (run.size > 0)
            run.pieces[run.size++] = std::uint8_t(SpaceSlot);
        const std::span<const Part> parts = word.view();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Part &part = parts[i];
            // The Latin keeps the space after a verbal prefix that Persian joins.
            int key = part.role == Role::Preverb ? 0 : part.detail;
            if (dependsOnNext(part.role))
                key = i + 1 < parts.size() ? int(parts[i + 1].role) : NoNextPart;
            if (part.role == Role::Subjunctive && key == int(Role::PresentStem)
                && !(i + 2 < parts.size()
                     && (parts[i + 2].role == Role::PastEnding
                         || parts[i + 2].role == Role::PresentEnding)))
                key = AfterPrefix;
            // A stem's first y goes with na- and is taken in by mi- (vânaysam, vâmisam):
            // the stem after mi- is then the one after na-.
            const bool afterPrefix =
                i > 0
                && (parts[i - 1].role == Role::Negation || parts[i - 1].role == Role::Subjunctive
                    || (parts[i - 1].role == Role::Durative
                        && parts[i - 1].detail == FormModel::DurativeBeforeGlideLost));
            if (afterPrefix && part.role == Role::PastStem)
                key = AfterPrefix;
            else if (part.role == Role::PastStem && i > 0 && parts[i - 1].role == Role::Durative)
                key = AfterPrefix + 1;
            else if (afterPrefix && part.role == Role::PresentStem)
                key = AfterPrefix
                      + (key == int(Role::PastEnding) || key == int(Role::PresentEnding));
            run.pieces[run.size++] = std::uint8_t(slot(part.role, key));
        }
    }
    return run;
}

void LatinWriter::write(std::span<const std::uint8_t> pieces, QString &text) const
{
    // The length first, then the whole text at once into the room text already has.
    std::array<QStringView, MaxPieces> views;
    qsizetype length = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        views[i] = piece(pieces[i]);
        length += views[i].size();
    }
    if (text.size() != length)
        text.resize(length);
    if (length == 0)
        return;
    QChar *out = text.data();
    for (std::size_t i = 0; i < pieces.size(); ++i)
        out = copyShort(views[i].data(), views[i].size(), out);
}

} // namespace mrk
