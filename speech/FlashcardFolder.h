#pragma once

#include "FormTable.h"
#include "SpeechSynthesizer.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace mrk {

// A verb's forms for a flashcard program, with their sound: a folder that holds the CSV
// (FormsCsv::buildWithSounds), its sound column naming each form's WAV file, and the WAV
// files beside it.
class FlashcardFolder
{
public:
    // The CSV's name in the folder.
    static QString csvName(const FormTable &forms);
    // Every file the folder gets: the sounds, then the CSV.
    static QStringList fileNames(const FormTable &forms);
    // The question to ask before writing into folder: nothing when none of its files is
    // there yet.
    static std::optional<QString> replaceQuestion(const QString &folder, const FormTable &forms);
    // Writes the folder, made when missing; each file whole or not at all, and never
    // through a link: what stands at one of its names and is no ordinary file is left as
    // it is and the writing stops. The reason when a file could not be written or a form
    // not said.
    static std::optional<QString> write(const QString &folder, const FormTable &forms,
                                        SpeechSynthesizer &synthesizer);
};

} // namespace mrk
