#pragma once

#include "Conjugation.h"
#include "FormKey.h"
#include "SpeechSynthesizer.h"
#include "VerbList.h"

#include <QString>

#include <optional>

namespace mrk {

// The sound files of a verb's forms: each cell of a table said aloud into a folder, one
// WAV file a form, named by its row and person ("simple-past-1sg.wav").
class FormSounds
{
public:
    // The file name of a cell's sound.
    static QString fileName(const FormKey &key);
    // Every form of the table said into folder, made when missing; the reason when a file
    // could not be written (the files before it stay).
    static std::optional<QString> writeTable(const QString &folder, const Conjugation &conjugation,
                                             TableKey table, SpeechSynthesizer &synthesizer);
};

} // namespace mrk
