/*
 * Writes the sounds and the CSV of a chosen set of forms into one folder. The cells to say are
 * taken from the CSV's own records, and both the list of file names and the writing start from
 * that same choice, so the question about replacing names the files that would be written. The
 * writing does not ask by itself: a caller who wants the question calls for it first. Sounds go
 * first and the CSV last, so a failed sound leaves no new CSV naming files that are not there.
 */
#include "FlashcardFolder.h"

#include "FormsCsv.h"
#include "FormsExport.h"
#include "OrdinaryFile.h"
#include "WavFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The cells of the records the CSV holds that have a sound, in its order: a form without
// its IPA has none, and its record names none.
QList<FormKey> soundedKeys(const FormTable &forms, const FormsSelection &selection)
{
    QList<FormKey> keys;
    for (const FormsCsv::Record &record : FormsCsv::records(forms, selection)) {
        const FormCell &cell = forms.cell(record.key);
        if (cell.isFormed() && !cell.ipa.isEmpty())
            keys.append(record.key);
    }
    return keys;
}

} // namespace

// Built from the verb's input alone: two selections of one verb share this name, and the later CSV
// replaces the earlier.
QString FlashcardFolder::csvName(const FormTable &forms)
{
    return FormsExport::suggestedName(forms.input(), FormsExport::Format::Csv);
}

QStringList FlashcardFolder::fileNames(const FormTable &forms, const FormsSelection &selection)
{
    QStringList names;
    for (const FormKey &key : soundedKeys(forms, selection))
        names.append(FormsCsv::soundFileName(forms, key));
    names.append(csvName(forms));
    return names;
}

std::optional<QString> FlashcardFolder::replaceQuestion(const QString &folder,
                                                        const FormTable &forms,
                                                        const FormsSelection &selection)
{
    const QDir dir(folder);
    QStringList there;
    for (const QString &name : fileNames(forms, selection)) {
        const QFileInfo file(dir.filePath(name));
        // exists() follows a link and is false when its target is gone, so isSymLink() is needed
        // to count a dangling link as something in the way.
        if (file.exists() || file.isSymLink())
            there.append(name);
    }
    if (there.isEmpty())
        return std::nullopt;
    // With five files there, the first three are named, an ellipsis follows, and the count in the
    // question is still 5.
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
    return write(folder, forms, FormsSelection::whole(forms), synthesizer);
}

std::optional<QString> FlashcardFolder::write(const QString &folder, const FormTable &forms,
                                              const FormsSelection &selection,
                                              SpeechSynthesizer &synthesizer)
{
    // Checked before the folder is made, so that a synthesizer that cannot speak leaves no empty
    // folder behind.
    if (!synthesizer.isAvailable())
        return synthesizer.unavailableReason();
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        return u"The folder \"%1\" could not be made."_s.arg(QDir::toNativeSeparators(folder));
    // The sounds of the very records the CSV holds, so that each names a file there.
    if (const auto failed = writeSounds(folder, forms, soundedKeys(forms, selection), synthesizer))
        return failed;
    // Reached only when the sounds were written. If the CSV fails here, those sounds stay in the
    // folder.
    return OrdinaryFile::write(QDir(folder).filePath(csvName(forms)),
                               FormsCsv::buildWithSounds(forms, selection),
                               OrdinaryFile::Links::Refuse);
}

std::optional<QString> FlashcardFolder::writeSounds(const QString &folder, const FormTable &forms,
                                                    const QList<FormKey> &keys,
                                                    SpeechSynthesizer &synthesizer)
{
    // Repeated from write() because this method is also called by itself, and an empty list of
    // keys would otherwise hide the reason.
    if (!synthesizer.isAvailable())
        return synthesizer.unavailableReason();
    const QDir dir(folder);
    for (const FormKey &key : keys) {
        const FormCell &cell = forms.cell(key);
        // Keys from write() have passed this test already; other callers may give cells without a
        // form or IPA, which are skipped and are no failure.
        if (!cell.isFormed() || cell.ipa.isEmpty())
            continue;
        // Said in full before its file is touched: a form that fails leaves a file of that name as
        // it was. Files of earlier keys stay.
        const std::optional<Speech> speech = synthesizer.say(cell.ipa);
        if (!speech)
            return u"\"%1\" could not be said."_s.arg(cell.latin);
        // The program names the files: a link among them is never followed.
        if (const auto failed = WavFile::write(dir.filePath(FormsCsv::soundFileName(forms, key)),
                                               *speech, OrdinaryFile::Links::Refuse))
            return failed;
    }
    return std::nullopt;
}

} // namespace mrk
