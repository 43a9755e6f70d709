/*
 * Plays mono 16-bit samples on the default output device; the sink pulls them from a buffer in
 * memory, so starting a new sound first ends the one before.
 */
#include "QtAudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QtAudioOutput::QtAudioOutput() = default;

QtAudioOutput::~QtAudioOutput()
{
    // The sink is declared before the buffer and would be destroyed after it, so it has to stop
    // reading here.
    stop();
}

bool QtAudioOutput::isAvailable() const
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

QString QtAudioOutput::unavailableReason() const
{
    return isAvailable() ? QString() : u"No audio output device was found."_s;
}

void QtAudioOutput::play(const Speech &speech)
{
    // This also closes the buffer: QBuffer ignores setData while it is open.
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(speech.sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    m_samples = speech.samples;
    m_buffer.setData(m_samples);
    m_buffer.open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->start(&m_buffer);
}

void QtAudioOutput::stop()
{
    if (m_sink) {
        m_sink->stop();
        m_sink.reset();
    }
    if (m_buffer.isOpen())
        m_buffer.close();
}

} // namespace mrk
