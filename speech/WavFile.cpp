/*
 * Builds a whole WAV file in memory, a 44-byte header and then the samples, and hands it to
 * OrdinaryFile to write. The samples are copied unchanged, since Speech already holds them in the
 * byte order WAV needs.
 */
#include "WavFile.h"

#include <QtEndian>

namespace mrk {

namespace {

void append32(QByteArray &out, quint32 value)
{
    char bytes[4];
    // Low byte first on any host: 36 becomes 24 00 00 00 in hex. The length is given to append
    // because zero bytes would end a plain string.
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void append16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

QByteArray WavFile::bytes(const Speech &speech)
{
    constexpr quint16 Channels = 1;
    constexpr quint16 BitsPerSample = 16;
    const auto dataSize = quint32(speech.samples.size());
    QByteArray out;
    out.reserve(44 + speech.samples.size());
    out += "RIFF";
    // Counts what follows this field: the 44-byte header less its first 8 bytes, plus the samples.
    // 1000 samples give 2000 bytes of data, 2036 here and a file of 2044.
    append32(out, 36 + dataSize);
    out += "WAVEfmt ";
    append32(out, 16);
    append16(out, 1); // PCM
    append16(out, Channels);
    append32(out, quint32(speech.sampleRate));
    // Bytes a second: at 22050 Hz, 22050 * 1 * 16 / 8 = 44100. The next field is the bytes of one
    // sample, 2.
    append32(out, quint32(speech.sampleRate) * Channels * BitsPerSample / 8);
    append16(out, Channels * BitsPerSample / 8);
    append16(out, BitsPerSample);
    out += "data";
    append32(out, dataSize);
    out += speech.samples;
    return out;
}

std::optional<QString> WavFile::write(const QString &path, const Speech &speech,
                                      OrdinaryFile::Links links)
{
    return OrdinaryFile::write(path, bytes(speech), links);
}

} // namespace mrk
