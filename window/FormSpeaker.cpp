/*
 * Has a form's IPA spoken on a pool of one thread and plays the result in the application's
 * thread. say() numbers its request and starts a worker, which posts the samples through the event
 * loop to ready(). The worker holds the synthesizer by a bare pointer, so setSpeech() and the
 * destructor wait for it.
 */
#include "FormSpeaker.h"

#include "AudioOutput.h"
#include "SpeechSynthesizer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace mrk {

FormSpeaker::FormSpeaker(QObject *parent)
    : QObject(parent)
    , m_speaking(new QThreadPool(this))
{
    m_speaking->setMaxThreadCount(1);
}

FormSpeaker::~FormSpeaker()
{
    m_speaking->waitForDone();
}

void FormSpeaker::setSpeech(SpeechSynthesizer *synthesizer, AudioOutput *output)
{
    m_speaking->waitForDone();
    m_synthesizer = synthesizer;
    m_audio = output;
}

bool FormSpeaker::canSay() const
{
    return m_synthesizer && m_audio && m_synthesizer->isAvailable() && m_audio->isAvailable();
}

void FormSpeaker::waitForDone()
{
    m_speaking->waitForDone();
}

void FormSpeaker::say(const QString &ipa)
{
    if (!canSay())
        return;
    // Counted before the empty test, so that an empty form also silences the last sound and
    // outdates one still being made.
    const int number = ++m_number;
    m_audio->stop();
    if (ipa.isEmpty())
        return;
    SpeechSynthesizer *synthesizer = m_synthesizer;
    const QPointer<FormSpeaker> speaker(this);
    m_speaking->start([synthesizer, ipa, number, speaker] {
        const std::optional<Speech> speech = synthesizer->say(ipa);
        if (!speech)
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [speaker, number, samples = speech->samples, rate = speech->sampleRate] {
                // The speaker may have gone between the worker's post and this call.
                if (speaker)
                    speaker->ready(number, samples, rate);
            },
            Qt::QueuedConnection);
    });
}

void FormSpeaker::ready(int number, const QByteArray &samples, int sampleRate)
{
    if (number != m_number || !canSay())
        return;
    Speech speech;
    speech.samples = samples;
    speech.sampleRate = sampleRate;
    m_audio->play(speech);
}

} // namespace mrk
