/*
 * Spells the parts of a verb form in Latin letters by table lookup. The constructor settles the
 * spellings once for a verb, each under a part's role and a key; write() then picks a piece for
 * each part, adds up the lengths and copies the pieces into the text in one pass. The pieces are
 * pointers with lengths, so those taken from the stems hold only while the writer's own strings
 * stay as the constructor left them.
 */
#include "LatinWriter.h"

#include "ParadigmModel.h"
#include "PersonTables.h"

#include <QStringView>

#include <array>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

using Role = VerbForm::Role;
using Part = VerbForm::Part;

// Pieces are a few characters long: copied inline, four at a time, rather than by a call.
QChar *copyShort(const QChar *from, qsizetype size, QChar *to)
{
    // Seven characters go as four, then two, then one: after the loop fewer than four are left, so
    // each smaller step runs at most once.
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

// Knows lower-case letters only. The null character that stands for an empty stem is no vowel, so
// such a stem gets the plain prefixes.
bool isVowel(QChar c)
{
    return c == u'â' || c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u';
}

// The subjunctive prefix is "biy" before these; e, i and u keep "be" (beistam, begu).
bool takesGlidedPrefix(QChar c)
{
    return c == u'â' || c == u'a' || c == u'o';
}

QStringView auxiliaryText(VerbForm::Auxiliary auxiliary)
{
    switch (auxiliary) {
    case VerbForm::Auxiliary::Bud:
        return u"bud";
    case VerbForm::Auxiliary::Bash:
        return u"bâš";
    case VerbForm::Auxiliary::Xah:
        return u"xâh";
    case VerbForm::Auxiliary::Dasht:
        return u"dâšt";
    case VerbForm::Auxiliary::Dar:
        return u"dâr";
    }
    return {};
}

} // namespace

LatinWriter::LatinWriter(const ParadigmModel &model)
    : LatinWriter(model.preverb(), model.pastStem(), model.presentStem())
{
}

LatinWriter::LatinWriter(const QString &preverb, const QString &pastStem,
                         const QString &presentStem)
    : m_preverb(preverb)
    , m_pastStem(pastStem)
    , m_presentStem(presentStem)
    , m_presentStemBeforeEnding(presentStemBeforeEnding(presentStem))
{
    const auto set = [this](Role role, int key, QStringView text) {
        m_texts[slot(role, key)] = Piece{text.data(), text.size()};
    };
    // Fills every key of the role, the end of a word included, so the exceptions must be set after
    // it or they would be overwritten.
    const auto setForEveryNext = [&](Role role, QStringView text) {
        for (int next = 0; next < KeyCount; ++next)
            set(role, next, text);
    };
    const auto first = [](const QString &stem) { return stem.isEmpty() ? QChar() : stem.front(); };
    // Only the stem's first letter matters, and the spelling before an ending never changes
    // whether it is a vowel (ow becomes av; the glide goes at the end).
    const QChar past = first(m_pastStem);
    const QChar present = first(m_presentStem);

    set(Role::Preverb, 0, m_preverb);

    // This default stays before an auxiliary (na-xâh). The stems override it by their first
    // letter: âmad gives nay-âmad, raft gives na-raft.
    setForEveryNext(Role::Negation, u"na");
    set(Role::Negation, int(Role::Durative), u"ne");
    set(Role::Negation, int(Role::PastStem), isVowel(past) ? u"nay" : u"na");
    set(Role::Negation, int(Role::PresentStem), isVowel(present) ? u"nay" : u"na");

    set(Role::Durative, 0, u"mi");

    setForEveryNext(Role::Subjunctive, u"be");
    set(Role::Subjunctive, int(Role::PastStem), takesGlidedPrefix(past) ? u"biy" : u"be");
    set(Role::Subjunctive, int(Role::PresentStem), takesGlidedPrefix(present) ? u"biy" : u"be");

    set(Role::PastStem, 0, m_pastStem);
    // The stored spelling remains where no ending follows: the stem row stays row at the end of a
    // word and becomes rav before an ending.
    setForEveryNext(Role::PresentStem, m_presentStem);
    set(Role::PresentStem, int(Role::PastEnding), m_presentStemBeforeEnding);
    set(Role::PresentStem, int(Role::PresentEnding), m_presentStemBeforeEnding);

    set(Role::Participle, 0, u"e");
    const PersonTables &persons = PersonTables::standard();
    for (int row = 0; row < PersonCount; ++row) {
        set(Role::PastEnding, row, persons.pastEndings[std::size_t(row)]);
        set(Role::PresentEnding, row, persons.presentEndings[std::size_t(row)]);
    }
    for (const auto auxiliary : {VerbForm::Auxiliary::Bud, VerbForm::Auxiliary::Bash,
                                 VerbForm::Auxiliary::Xah, VerbForm::Auxiliary::Dasht,
                                 VerbForm::Auxiliary::Dar})
        set(Role::Auxiliary, int(auxiliary), auxiliaryText(auxiliary));
    set(Role::Copula, 0, u"ast");
}

QString LatinWriter::presentStemBeforeEnding(const QString &stem)
{
    QString written = stem;
    if (written.endsWith(u"ow"_s))
        written = written.chopped(2) + u"av"_s;
    // A stem changed by the step above now ends in v, so it takes no glide.
    if (written.endsWith(u'u') || written.endsWith(u'â'))
        written += u'y';
    return written;
}

QString LatinWriter::write(const VerbForm &form) const
{
    QString text;
    write(form, text);
    return text;
}

void LatinWriter::write(const VerbForm &form, QString &text) const
{
    if (!form.isFormed()) {
        static const QString dash = u"-"_s;
        text = dash;
        return;
    }

    // Every piece of text in order, then the whole form written at once. The pieces are
    // left unset until added: only the added ones are read.
    Piece pieces[VerbForm::MaxWords * (VerbForm::MaxParts + 1)];
    std::size_t count = 0;
    qsizetype length = 0;
    // The array has room for MaxParts pieces and one space for each of MaxWords words, so a form
    // within those limits fits without a check here.
    const auto add = [&](const Piece &piece) {
        pieces[count++] = piece;
        length += piece.size;
    };

    static constexpr Piece space{&SpaceCharacter, 1};
    for (const VerbForm::Word &word : form.words()) {
        if (count > 0)
            add(space);
        const std::span<const Part> parts = word.view();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Part &part = parts[i];
            int key = part.detail;
            // The role of the following part replaces the detail as the key: in ne-mi-rav-am the
            // negation is looked up under the durative, and rav under the ending.
            if (dependsOnNext(part.role))
                key = i + 1 < parts.size() ? int(parts[i + 1].role) : NoNextPart;
            add(m_texts[slot(part.role, key)]);
        }
    }

    // The length must be final before the copying, which does not grow the text: ne, mi, rav and
    // am make 9 characters.
    text.resize(length);
    if (length == 0)
        return;
    QChar *out = text.data();
    for (std::size_t i = 0; i < count; ++i)
        out = copyShort(pieces[i].data, pieces[i].size, out);
}

} // namespace mrk
