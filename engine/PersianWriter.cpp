#include "PersianWriter.h"

#include "PersonTables.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

using Role = VerbForm::Role;
using Part = VerbForm::Part;

constexpr QChar Zwnj(0x200C);
constexpr QChar Alef(u'ا');
constexpr QChar AlefMadda(u'آ');
constexpr QChar Yeh(u'ی');
constexpr QChar Vav(u'و');

constexpr QStringView PastEndings[PersonCount] = {u"م", u"ی", u"", u"یم", u"ید", u"ند"};
constexpr QStringView PresentEndings[PersonCount] = {u"م", u"ی", u"د", u"یم", u"ید", u"ند"};

QStringView auxiliaryText(VerbForm::Auxiliary auxiliary)
{
    switch (auxiliary) {
    case VerbForm::Auxiliary::Bud: return u"بود";
    case VerbForm::Auxiliary::Bash: return u"باش";
    case VerbForm::Auxiliary::Xah: return u"خواه";
    case VerbForm::Auxiliary::Dasht: return u"داشت";
    case VerbForm::Auxiliary::Dar: return u"دار";
    }
    return {};
}

QStringView endingText(const Part &part)
{
    const int row = part.detail < PersonCount ? part.detail : 0;
    return part.role == Role::PastEnding ? PastEndings[row] : PresentEndings[row];
}

bool isEnding(Role role)
{
    return role == Role::PastEnding || role == Role::PresentEnding;
}

// ب or ن before the text it joins: بیا/نیا before آ; بی/نی before the ا of a short vowel,
// which goes; before ای, او or a consonant simply joined.
void appendPrefixed(QString &out, QChar prefix, QStringView text)
{
    out += prefix;
    if (text.front() == AlefMadda) {
        out += Yeh;
        out += Alef;
        out += text.sliced(1);
    } else if (text.front() == Alef && !(text.size() > 1 && (text[1] == Yeh || text[1] == Vav))) {
        out += Yeh;
        out += text.sliced(1);
    } else {
        out += text;
    }
}

bool isPresentationForm(char16_t c)
{
    return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

// Text built from the writer's own letters and spellings read from the spelling file is
// already in its standard form. Only a guess that kept characters of the input can hold
// anything else: a character outside ASCII and the Arabic letters, a combining mark, an
// Arabic ي ى ك.
bool isPlain(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || u == Zwnj)
            continue;
        if (u < 0x0600 || u > 0x06FF || QChar::combiningClass(u) != 0 || u == 0x064A || u == 0x0649
            || u == 0x0643)
            return false;
    }
    return true;
}

// Presentation forms become plain letters, Arabic ي ى ك the Persian ی ک; then NFC.
QString standardForm(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (isPresentationForm(c.unicode()))
            out += QString(c).normalized(QString::NormalizationForm_KC);
        else
            out += c;
    }
    for (QChar &c : out) {
        switch (c.unicode()) {
        case 0x064A:
        case 0x0649: c = Yeh; break;
        case 0x0643: c = QChar(0x06A9); break;
        default: break;
        }
    }
    return out.normalized(QString::NormalizationForm_C);
}

} // namespace

PersianWriter::PersianWriter(PersianStems stems, const QString &latinPresentStem)
    : m_stems(std::move(stems))
    , m_glide(takesGlide(latinPresentStem, m_stems.presentStem))
{}

bool PersianWriter::takesGlide(const QString &latinPresentStem, const QString &persianPresentStem)
{
    if (latinPresentStem.isEmpty() || persianPresentStem.isEmpty())
        return false;
    const QChar latin = latinPresentStem.back();
    const QChar persian = persianPresentStem.back();
    return (latin == u'u' && persian == Vav)
           || (latin == u'â' && (persian == Alef || persian == AlefMadda));
}

QString PersianWriter::write(const VerbForm &form) const
{
    QString text;
    write(form, text);
    return text;
}

void PersianWriter::write(const VerbForm &form, QString &text) const
{
    text.resize(0);
    if (!form.isFormed()) {
        text += u'-';
        return;
    }

    for (const VerbForm::Word &word : form.words()) {
        const qsizetype wordStart = text.size();
        if (wordStart > 0)
            text += u' ';
        const qsizetype lettersStart = text.size();

        QChar prefix;           // ب or ن, waiting for the letters it joins
        bool nonJoiner = false; // a zero-width non-joiner goes before the next letters
        const auto add = [&](QStringView piece) {
            if (piece.isEmpty())
                return;
            if (nonJoiner) {
                text += Zwnj;
                nonJoiner = false;
            }
            if (!prefix.isNull()) {
                appendPrefixed(text, prefix, piece);
                prefix = QChar();
            } else {
                text += piece;
            }
        };
        const auto setPrefix = [&](QChar letter) {
            if (!prefix.isNull())
                text += prefix;
            prefix = letter;
        };

        const std::span<const Part> parts = word.view();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Part &part = parts[i];
            const bool beforeEnding = i + 1 < parts.size() && isEnding(parts[i + 1].role);
            switch (part.role) {
            case Role::Preverb: add(m_stems.preverb); break;
            case Role::Negation:
                if (i + 1 < parts.size() && parts[i + 1].role == Role::Durative)
                    add(u"ن");
                else
                    setPrefix(u'ن');
                break;
            case Role::Durative:
                add(u"می");
                nonJoiner = true;
                break;
            case Role::Subjunctive: setPrefix(u'ب'); break;
            case Role::PastStem: add(m_stems.pastStem); break;
            case Role::PresentStem:
                add(m_stems.presentStem);
                if (m_glide && beforeEnding)
                    add(u"ی");
                break;
            case Role::Participle: add(u"ه"); break;
            case Role::PastEnding:
            case Role::PresentEnding: {
                const QStringView ending = endingText(part);
                if (!ending.isEmpty() && i > 0 && parts[i - 1].role == Role::Participle) {
                    // The ه of the participle joins no ending: the ا after it starts one.
                    nonJoiner = true;
                    add(u"ا");
                }
                add(ending);
                break;
            }
            case Role::Auxiliary: add(auxiliaryText(VerbForm::Auxiliary(part.detail))); break;
            case Role::Copula: add(u"است"); break;
            }
        }
        if (!prefix.isNull())
            text += prefix;
        if (text.size() == lettersStart)
            text.truncate(wordStart); // nothing to write: no word, and no space before it
    }
    if (!isPlain(text))
        text = standardForm(text);
}

} // namespace mrk
