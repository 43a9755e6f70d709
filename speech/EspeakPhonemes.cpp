#include "EspeakPhonemes.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

constexpr QChar StressMark = QChar(0x02C8);

bool isVowel(QChar sound)
{
    return sound == QChar(0x0252) || sound == QChar(0x00E6) || sound == u'e' || sound == u'o'
           || sound == u'i' || sound == u'u';
}

// eSpeak's phoneme for an IPA sound; tʃ and dʒ come out as t + S and d + Z, which are
// eSpeak's tS and dZ.
QStringView phonemeOf(QChar sound)
{
    switch (sound.unicode()) {
    case 0x0252: return u"A";  // ɒ
    case 0x00E6: return u"a";  // æ
    case 0x0283: return u"S";  // ʃ
    case 0x0292: return u"Z";  // ʒ
    case 0x0262: return u"q1"; // ɢ
    case 0x027E: return u"R";  // ɾ
    case 0x0294: return u"?";  // ʔ
    case 0x0261: return u"g";  // ɡ
    default: return {};
    }
}

void appendWord(QStringView word, QString &out)
{
    const bool stressed = word.contains(StressMark);
    if (!stressed)
        out += u'%'; // no stress of its own: xâham kard, not kard
    bool pending = false;
    for (const QChar sound : word) {
        if (sound == StressMark) {
            pending = true;
            continue;
        }
        if (pending && isVowel(sound)) {
            out += u'\'';
            pending = false;
        }
        const QStringView phoneme = phonemeOf(sound);
        if (phoneme.isEmpty())
            out += sound;
        else
            out += phoneme;
    }
}

bool isSound(QChar sound)
{
    const char16_t c = sound.unicode();
    if (c >= u'a' && c <= u'z')
        return true;
    switch (c) {
    case 0x0252: // ɒ
    case 0x00E6: // æ
    case 0x0283: // ʃ
    case 0x0292: // ʒ
    case 0x0262: // ɢ
    case 0x027E: // ɾ
    case 0x0294: // ʔ
    case 0x0261: // ɡ
        return true;
    default: return false;
    }
}

} // namespace

bool EspeakPhonemes::isSayable(QStringView ipa)
{
    bool vowel = false;
    for (const QChar sound : ipa) {
        if (sound == StressMark || sound == u' ')
            continue;
        if (!isSound(sound))
            return false;
        vowel = vowel || isVowel(sound);
    }
    return vowel;
}

QString EspeakPhonemes::of(QStringView ipa)
{
    QString out = u"[["_s;
    bool first = true;
    for (const QStringView word : ipa.split(u' ', Qt::SkipEmptyParts)) {
        if (!first)
            out += u' ';
        first = false;
        appendWord(word, out);
    }
    out += u"]]";
    return out;
}

} // namespace mrk
