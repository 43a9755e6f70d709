#pragma once

#include <QString>
#include <QStringView>

namespace mrk {

// A form's IPA as eSpeak NG's phoneme input for its Persian voice, "[[n'emiRavam]]":
// every sound its phoneme (A for ɒ, a for æ, S for ʃ, Z for ʒ, q1 for ɢ, tS for tʃ, dZ for
// dʒ, R for ɾ, ? for ʔ), and the stress mark moved from the start of the stressed
// syllable to its vowel, where eSpeak reads it. A word with no stress of its own
// is marked unstressed, so that eSpeak does not give it one.
class EspeakPhonemes
{
public:
    static QString of(QStringView ipa);

    // Whether the IPA holds only the sounds Morvelka writes (its letters, the stress mark
    // and the space between words) and a vowel among them: anything else (another script,
    // brackets that would end eSpeak's phoneme input, signs) is no form to be said.
    static bool isSayable(QStringView ipa);
};

} // namespace mrk
