#pragma once

#include <QString>
#include <QStringView>

namespace mrk {

// A stressed form in the transliteration as eSpeak NG's phoneme input for its Persian
// voice, "[[n'emiRavam]]": every letter its phoneme (A for â, S for š, Z for ž, q1 for q,
// tS for ch, dZ for j, R for r, ? for '), and the stress mark moved from the start of the
// stressed syllable to its vowel, where eSpeak reads it. A word with no stress of its own
// is marked unstressed, so that eSpeak does not give it one.
class EspeakPhonemes
{
public:
    static QString of(QStringView stressed);
};

} // namespace mrk
