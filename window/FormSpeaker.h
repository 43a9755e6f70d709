#pragma once

#include <QObject>
#include <QString>

class QThreadPool;

namespace mrk {

class AudioOutput;
class SpeechSynthesizer;

// Says a form aloud from its IPA: the sound is made away from the window, one at a time,
// and played when ready; a second say() stops the first. Without a synthesizer and an
// output that can, it says nothing.
class FormSpeaker : public QObject
{
    Q_OBJECT

public:
    explicit FormSpeaker(QObject *parent = nullptr);
    ~FormSpeaker() override;

    void setSpeech(SpeechSynthesizer *synthesizer, AudioOutput *output);
    bool canSay() const;
    void say(const QString &ipa);
    // Waits for a sound being made, such as before the synthesizer goes.
    void waitForDone();

private:
    void ready(int number, const QByteArray &samples, int sampleRate);

    SpeechSynthesizer *m_synthesizer = nullptr;
    AudioOutput *m_audio = nullptr;
    QThreadPool *m_speaking = nullptr;
    int m_number = 0; // the last say()'s: an earlier sound is dropped
};

} // namespace mrk
