#include "FlashcardFolder.h"

#include "FormsCsv.h"
#include "FormsExport.h"
#include "OrdinaryFile.h"
#include "WavFile.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QString FlashcardFolder::csvName(const FormTable &forms)
{
    return FormsExport::suggestedName(forms.input(), FormsExport::Format::Csv);
}

namespace {

// Each form that has a sound, in the order of the CSV.
void forEachSounded(const FormTable &forms,
                    const std::function<void(const FormKey &, const FormCell &)> &sounded)
{
    for (const Polarity polarity : Polarities) {
        for (int row = 0; row < FormKey::RowCount; ++row) {
            for (int person = 0; person < PersonCount; ++person) {
                const FormKey key(row, person, {polarity});
                if (!key.exists())
                    continue;
                const FormCell &cell = forms.cell(key);
                if (cell.isFormed() && !cell.ipa.isEmpty())
                    sounded(key, cell);
            }
        }
    }
}

} // namespace

QStringList FlashcardFolder::fileNames(const FormTable &forms)
{
    QStringList names;
    forEachSounded(forms, [&](const FormKey &key, const FormCell &) {
        names.append(FormsCsv::soundFileName(forms, key));
    });
    names.append(csvName(forms));
    return names;
}

std::optional<QString> FlashcardFolder::replaceQuestion(const QString &folder,
                                                        const FormTable &forms)
{
    const QDir dir(folder);
    QStringList there;
    for (const QString &name : fileNames(forms)) {
        const QFileInfo file(dir.filePath(name));
        if (file.exists() || file.isSymLink())
            there.append(name);
    }
    if (there.isEmpty())
        return std::nullopt;
    constexpr qsizetype MaxNamed = 3;
    QString named = there.first(std::min(there.size(), MaxNamed)).join(u", "_s);
    if (there.size() > MaxNamed)
        named += u", \u2026"_s;
    const QString shown = QDir::toNativeSeparators(folder);
    if (there.size() == 1)
        return u"\"%1\" already holds %2. Do you want to replace it?"_s.arg(shown, named);
    return u"\"%1\" already holds %2 of the files to be written (%3). Do you want to replace them?"_s
        .arg(shown)
        .arg(there.size())
        .arg(named);
}

std::optional<QString> FlashcardFolder::write(const QString &folder, const FormTable &forms,
                                              SpeechSynthesizer &synthesizer)
{
    if (!synthesizer.isAvailable())
        return synthesizer.unavailableReason();
    if (!QDir().mkpath(folder))
        return u"The folder \"%1\" could not be made."_s.arg(QDir::toNativeSeparators(folder));
    const QDir dir(folder);
    std::optional<QString> failed;
    forEachSounded(forms, [&](const FormKey &key, const FormCell &cell) {
        if (failed)
            return;
        const std::optional<Speech> speech = synthesizer.say(cell.ipa);
        if (!speech) {
            failed = u"\"%1\" could not be said."_s.arg(cell.latin);
            return;
        }
        // The program names the files: a link among them is never followed.
        failed = WavFile::write(dir.filePath(FormsCsv::soundFileName(forms, key)), *speech,
                                OrdinaryFile::Links::Refuse);
    });
    if (failed)
        return failed;
    return OrdinaryFile::write(dir.filePath(csvName(forms)), FormsCsv::buildWithSounds(forms),
                               OrdinaryFile::Links::Refuse);
}

} // namespace mrk
