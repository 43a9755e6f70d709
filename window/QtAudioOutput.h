#pragma once

#include "AudioOutput.h"

#include <QBuffer>

#include <memory>

class QAudioSink;

namespace mrk {

// The default audio device through Qt Multimedia, the samples played from memory.
class QtAudioOutput : public AudioOutput
{
public:
    QtAudioOutput();
    ~QtAudioOutput() override;

    bool isAvailable() const override;
    QString unavailableReason() const override;
    void play(const Speech &speech) override;
    void stop() override;

private:
    std::unique_ptr<QAudioSink> m_sink;
    QBuffer m_buffer;
    QByteArray m_samples;
};

} // namespace mrk
