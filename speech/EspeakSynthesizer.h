#pragma once

#include "SpeechSynthesizer.h"

#include <QString>

namespace mrk {

// eSpeak NG's Persian voice through libespeak-ng, synthesized into memory. The library
// keeps one state for the process: every synthesizer shares it, behind one lock, so that
// any thread may say a form. It is started on first use, after a trial word said in a
// child process with the same data, once a data folder: where the voice data is missing
// or damaged, the synthesizer is unavailable and says so, and the program goes on. Only
// the sounds Morvelka writes are said (EspeakPhonemes::isSayable).
class EspeakSynthesizer : public SpeechSynthesizer
{
public:
    // dataPath: the folder that holds espeak-ng-data, or empty for the library's own.
    explicit EspeakSynthesizer(const QString &dataPath = QString());

    bool isAvailable() const override;
    QString unavailableReason() const override;
    std::optional<Speech> say(const QString &ipa) override;

private:
    QString m_reason;
    int m_sampleRate = 0;
};

} // namespace mrk
