#include "EspeakPhonemes.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

constexpr QChar StressMark = QChar(0x02C8);

bool isVowel(QChar letter)
{
    return letter == u'â' || letter == u'a' || letter == u'e' || letter == u'o' || letter == u'i'
           || letter == u'u';
}

QStringView phonemeOf(QChar letter)
{
    switch (letter.unicode()) {
    case u'â': return u"A";
    case u'š': return u"S";
    case u'ž': return u"Z";
    case u'q': return u"q1";
    case u'j': return u"dZ";
    case u'y': return u"j";
    case u'r': return u"R";
    case u'\'': return u"?";
    default: return {};
    }
}

void appendWord(QStringView word, QString &out)
{
    const bool stressed = word.contains(StressMark);
    if (!stressed)
        out += u'%'; // no stress of its own: xâham kard, not kard
    bool pending = false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar letter = word.at(i);
        if (letter == StressMark) {
            pending = true;
            continue;
        }
        if (pending && isVowel(letter)) {
            out += u'\'';
            pending = false;
        }
        if (letter == u'c' && i + 1 < word.size() && word.at(i + 1) == u'h') {
            out += u"tS";
            ++i;
            continue;
        }
        const QStringView phoneme = phonemeOf(letter);
        if (phoneme.isEmpty())
            out += letter;
        else
            out += phoneme;
    }
}

} // namespace

QString EspeakPhonemes::of(QStringView stressed)
{
    QString out = u"[["_s;
    bool first = true;
    for (const QStringView word : stressed.split(u' ', Qt::SkipEmptyParts)) {
        if (!first)
            out += u' ';
        first = false;
        appendWord(word, out);
    }
    out += u"]]";
    return out;
}

} // namespace mrk
