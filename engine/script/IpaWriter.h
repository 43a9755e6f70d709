#pragma once

#include "FormModel.h"
#include "LatinWriter.h"
#include "ShapePieces.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace mrk {

// Writes verb forms in IPA with their stress, through the same per-shape piece runs as the
// Latin and Persian writers: each part is the Latin writer's piece said in IPA (see
// LatinSounds), and the stress mark ˈ goes where the parts of the form put it (see
// Pronunciation). Which syllable of a verb's own text takes the mark depends on its
// letters, so each of the Latin writer's verb texts comes in three versions: as it is,
// stressed on its last syllable, and with the mark before its final consonant (for a
// stressed part after it that begins with a vowel: kæɾ-ˈd-eæm).
class IpaWriter
{
public:
    // StressedFirst: a spoken imperative, stressed on its prefix (ˈboɾo).
    enum class Version : std::uint8_t { Plain, StressedLast, BeforeStressedVowel, StressedFirst };
    static constexpr int VersionCount = 4;
    static constexpr int VerbTextCount = LatinWriter::VerbTextCount * VersionCount;

    static int verbTextOf(LatinWriter::VerbText text, Version version)
    {
        return int(text) * VersionCount + int(version);
    }
    // The verb's text of an entry below VerbTextCount, from the Latin writer's texts of a
    // register. The written register says be- before a stem whose vowel is o as bo-
    // (ˈbokon, ˈboɾow, bokoˈnæm; beɾæˈvæm), as speech does.
    static QString verbText(const QString *latinTexts, int entry, Register reg = Register::Window);
    // The same written to out, which has room for verbTextRoom() signs; the end of it.
    static qsizetype verbTextRoom(const QString *latinTexts, int entry);
    static QChar *writeVerbText(const QString *latinTexts, int entry, QChar *out,
                                Register reg = Register::Window);
    // A verb text of the Latin writer as a register says it: be- as bo- (see above).
    static QStringView saidText(const QString *latinTexts, LatinWriter::VerbText text,
                                Register reg);
    // A form's IPA with no vowel meeting another inside a word: the glide j after i, and
    // after ɒ, o or u before i (mijɒmædæm, mixɒjim), else the glottal stop (ɾæfˈteʔæm).
    // The stress mark stays before the syllable, the glide or stop that begins it.
    static void separateVowels(QString &ipa);
    // The same in UTF-8 text from a byte on, such as the IPA of a record written from
    // pieces: nothing else of it changes, and a form's vowels meet only within it.
    static void separateVowels(QByteArray &utf8, qsizetype from);
    // The verb's texts a shape's runs use, a bit each by entry: a paradigm uses a few.
    static std::uint64_t usedTexts(const PieceShape &shape);
    // The form's pieces for ShapePieces.
    static void written(const FormModel &form, std::uint32_t textTraits, WrittenForm &out);
};

} // namespace mrk
