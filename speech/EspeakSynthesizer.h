#pragma once

#include "SpeechSynthesizer.h"

#include <QString>

namespace mrk {

// eSpeak NG's Persian voice through libespeak-ng, synthesized into memory. The library
// keeps one state for the process: every synthesizer shares it, behind one lock, so that
// any thread may say a form. It is started on first use; where the voice data is missing,
// the synthesizer is unavailable and says so.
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
