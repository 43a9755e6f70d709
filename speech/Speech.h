#pragma once

#include <QByteArray>

namespace mrk {

// A form said aloud: 16-bit signed samples, one channel, little-endian, at sampleRate.
struct Speech
{
    QByteArray samples;
    int sampleRate = 22050;

    qsizetype sampleCount() const
    {
        return samples.size() / 2;
    }
    double seconds() const
    {
        return sampleRate > 0 ? double(sampleCount()) / sampleRate : 0.0;
    }
};

} // namespace mrk
