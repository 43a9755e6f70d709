#pragma once

#include "AudioOutput.h"

#include <QList>
#include <QString>

namespace mrk {

// Records what the window plays and stops, in order, in place of a sound device. With a
// reason set, it is an output without a device.
class RecordingAudioOutput final : public AudioOutput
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
    void play(const Speech &speech) override
    {
        played.append(speech);
        events.append(QStringLiteral("play"));
    }
    void stop() override
    {
        events.append(QStringLiteral("stop"));
    }

    QList<Speech> played;
    QStringList events;
    QString reason;
};

} // namespace mrk
