#pragma once

#include "Speech.h"

#include <QString>

namespace mrk {

// Where the window's sounds are played. play() returns at once and the sound goes on
// by itself; a second play() stops the first. An output without a device says why.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;

    virtual bool isAvailable() const = 0;
    // Empty when available: else what is missing, in one line.
    virtual QString unavailableReason() const = 0;
    virtual void play(const Speech &speech) = 0;
    virtual void stop() = 0;
};

} // namespace mrk
