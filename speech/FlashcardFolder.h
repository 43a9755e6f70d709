#pragma once

#include "FormTable.h"
#include "FormsSelection.h"
#include "SpeechSynthesizer.h"

#include <QList>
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
    // Every file the folder gets for the forms chosen: the sounds, then the CSV.
    static QStringList fileNames(const FormTable &forms, const FormsSelection &selection);
    // The question to ask before writing into folder: nothing when none of its files is
    // there yet.
    static std::optional<QString> replaceQuestion(const QString &folder, const FormTable &forms,
                                                  const FormsSelection &selection);
    // Writes the folder, made when missing; each file whole or not at all, and never
    // through a link: what stands at one of its names and is no ordinary file is left as
    // it is and the writing stops. The reason when a file could not be written or a form
    // not said. Every record of the CSV has its sound: the passive's and another
    // register's too.
    static std::optional<QString> write(const QString &folder, const FormTable &forms,
                                        SpeechSynthesizer &synthesizer);
    static std::optional<QString> write(const QString &folder, const FormTable &forms,
                                        const FormsSelection &selection,
                                        SpeechSynthesizer &synthesizer);
    // The sound files of the cells given, into a folder that is there: those of records
    // added to a deck with a sound column. No link there is followed.
    static std::optional<QString> writeSounds(const QString &folder, const FormTable &forms,
                                              const QList<FormKey> &keys,
                                              SpeechSynthesizer &synthesizer);
};

} // namespace mrk
