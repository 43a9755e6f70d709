/*
 * Says one table of a conjugation cell by cell and writes each form as a WAV file named by row and
 * person. Cells go from the pronunciation to the synthesizer to the file one at a time, and the
 * first failure ends the run with its reason.
 */
#include "FormSounds.h"

#include "Pronunciation.h"
#include "WavFile.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

// The row's caption in lower case with hyphens, then the person: "Simple Past" and person 0 give
// "simple-past-1sg.wav". The person must be 0 to 5, as it indexes the array unchecked. The table
// is not part of the name, so two tables need two folders.
QString FormSounds::fileName(const FormKey &key)
{
    static constexpr const char16_t *persons[] = {u"1sg", u"2sg", u"3sg", u"1pl", u"2pl", u"3pl"};
    QString row = FormKey::rowCaption(key.row).toLower();
    row.replace(u' ', u'-');
    return row + u'-' + QString::fromUtf16(persons[key.person]) + u".wav"_s;
}

std::optional<QString> FormSounds::writeTable(const QString &folder, const Conjugation &conjugation,
                                              TableKey table, SpeechSynthesizer &synthesizer)
{
    if (!synthesizer.isAvailable())
        return synthesizer.unavailableReason();
    if (!QDir().mkpath(folder))
        return u"The folder \"%1\" could not be made."_s.arg(QDir::toNativeSeparators(folder));
    const Pronunciation said(conjugation);
    const QDir dir(folder);
    for (int row = 0; row < FormKey::RowCount; ++row) {
        for (int person = 0; person < PersonCount; ++person) {
            const FormKey key(row, person, table);
            if (!key.exists())
                continue;
            const QString ipa = said.ipa(key);
            // An empty IPA or a lone hyphen stands for no sound, so the cell gets no file and the
            // run goes on.
            if (ipa.isEmpty() || ipa == u"-"_s)
                continue;
            const std::optional<Speech> speech = synthesizer.say(ipa);
            if (!speech)
                return u"\"%1\" could not be said."_s.arg(ipa);
            if (const auto failed = WavFile::write(dir.filePath(fileName(key)), *speech,
                                                   OrdinaryFile::Links::Refuse))
                return *failed;
        }
    }
    return std::nullopt;
}

} // namespace mrk
