#include "FlashcardFolder.h"

#include "ExportFile.h"
#include "FormsCsv.h"
#include "FormsExport.h"
#include "WavFile.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QString FlashcardFolder::csvName(const FormTable &forms)
{
    return FormsExport::suggestedName(forms.input(), FormsExport::Format::Csv);
}

std::optional<QString> FlashcardFolder::write(const QString &folder, const FormTable &forms,
                                              SpeechSynthesizer &synthesizer)
{
    return write(folder, forms, FormsSelection::whole(forms), synthesizer);
}

std::optional<QString> FlashcardFolder::write(const QString &folder, const FormTable &forms,
                                              const FormsSelection &selection,
                                              SpeechSynthesizer &synthesizer)
{
    if (!synthesizer.isAvailable())
        return synthesizer.unavailableReason();
    if (!QDir().mkpath(folder))
        return u"The folder \"%1\" could not be made."_s.arg(QDir::toNativeSeparators(folder));
    // The sounds of the very records the CSV holds, so that each names a file there.
    QList<FormKey> keys;
    for (const FormsCsv::Record &record : FormsCsv::records(forms, selection))
        keys.append(record.key);
    if (const auto failed = writeSounds(folder, forms, keys, synthesizer))
        return failed;
    return ExportFile::writeWhole(QDir(folder).filePath(csvName(forms)),
                                  FormsCsv::buildWithSounds(forms, selection), u"file"_s);
}

std::optional<QString> FlashcardFolder::writeSounds(const QString &folder, const FormTable &forms,
                                                    const QList<FormKey> &keys,
                                                    SpeechSynthesizer &synthesizer)
{
    if (!synthesizer.isAvailable())
        return synthesizer.unavailableReason();
    const QDir dir(folder);
    for (const FormKey &key : keys) {
        const FormCell &cell = forms.cell(key);
        // A form without its IPA has no sound, and its record names none.
        if (!cell.isFormed() || cell.ipa.isEmpty())
            continue;
        const std::optional<Speech> speech = synthesizer.say(cell.ipa);
        if (!speech)
            return u"\"%1\" could not be said."_s.arg(cell.latin);
        if (const auto failed = WavFile::write(dir.filePath(FormsCsv::soundFileName(forms, key)),
                                               *speech))
            return *failed;
    }
    return std::nullopt;
}

} // namespace mrk
