#pragma once

#include "OrdinaryFile.h"
#include "Speech.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace mrk {

// A form's sound as a WAV file: RIFF, PCM, 16-bit, one channel.
class WavFile
{
public:
    static QByteArray bytes(const Speech &speech);
    // Written whole or not at all, replacing only an ordinary file (OrdinaryFile); the
    // reason when it was not.
    static std::optional<QString>
    write(const QString &path, const Speech &speech,
          OrdinaryFile::Links links = OrdinaryFile::Links::FollowToOrdinary);
};

} // namespace mrk
