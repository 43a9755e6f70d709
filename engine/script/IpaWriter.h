#pragma once

#include "FormModel.h"
#include "LatinWriter.h"
#include "ShapePieces.h"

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
    enum class Version : std::uint8_t { Plain, StressedLast, BeforeStressedVowel };
    static constexpr int VersionCount = 3;
    static constexpr int VerbTextCount = LatinWriter::VerbTextCount * VersionCount;

    static int verbTextOf(LatinWriter::VerbText text, Version version)
    {
        return int(text) * VersionCount + int(version);
    }
    // The verb's texts, from the Latin writer's (LatinWriter::VerbTextCount of them), into
    // texts (VerbTextCount of them).
    static void verbTexts(const QString *latinTexts, QString *texts);
    // The form's pieces for ShapePieces.
    static void written(const FormModel &form, std::uint32_t textTraits, WrittenForm &out);
};

} // namespace mrk
