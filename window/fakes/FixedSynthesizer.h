#pragma once

#include "SpeechSynthesizer.h"

#include <QMutex>
#include <QStringList>

namespace mrk {

// A synthesizer that records the IPA it is given and says each as a tone as many
// samples long as the text has characters, so that a test tells the sounds apart. With a
// reason set, it is a synthesizer without its voice data.
class FixedSynthesizer final : public SpeechSynthesizer
{
public:
    bool isAvailable() const override
    {
        return reason.isEmpty();
    }
    QString unavailableReason() const override
    {
        return reason;
    }
    std::optional<Speech> say(const QString &ipa) override
    {
        const QMutexLocker lock(&m_mutex);
        said.append(ipa);
        Speech speech;
        speech.sampleRate = 8000;
        speech.samples = QByteArray(2 * ipa.size(), '\x40');
        return speech;
    }
    QStringList saidSoFar()
    {
        const QMutexLocker lock(&m_mutex);
        return said;
    }

    QString reason;

private:
    QMutex m_mutex;
    QStringList said;
};

} // namespace mrk
