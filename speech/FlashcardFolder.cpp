#include "FlashcardFolder.h"

#include "FormsCsv.h"
#include "FormsExport.h"
#include "OrdinaryFile.h"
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
    if (!synthesizer.isAvailable())
        return synthesizer.unavailableReason();
    if (!QDir().mkpath(folder))
        return u"The folder \"%1\" could not be made."_s.arg(QDir::toNativeSeparators(folder));
    const QDir dir(folder);
    for (const Polarity polarity : Polarities) {
        for (int row = 0; row < FormKey::RowCount; ++row) {
            for (int person = 0; person < PersonCount; ++person) {
                const FormKey key(row, person, {polarity});
                if (!key.exists())
                    continue;
                const FormCell &cell = forms.cell(key);
                if (!cell.isFormed() || cell.ipa.isEmpty())
                    continue;
                const std::optional<Speech> speech = synthesizer.say(cell.ipa);
                if (!speech)
                    return u"\"%1\" could not be said."_s.arg(cell.latin);
                // The program names the files: a link among them is never followed.
                if (const auto failed = WavFile::write(
                        dir.filePath(FormsCsv::soundFileName(forms, key)), *speech,
                        OrdinaryFile::Links::Refuse))
                    return *failed;
            }
        }
    }
    return OrdinaryFile::write(dir.filePath(csvName(forms)), FormsCsv::buildWithSounds(forms),
                               OrdinaryFile::Links::Refuse);
}

} // namespace mrk
