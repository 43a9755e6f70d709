// The entry point of the speech module (see SpeechModule): eSpeak NG's synthesizer and
// Qt Multimedia's output, made for the window that loaded it.
#include "EspeakSynthesizer.h"
#include "QtAudioOutput.h"
#include "SpeechModule.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT void morvelkaMakeSpeech(mrk::SpeechModule::Parts *parts)
{
    parts->synthesizer = std::make_unique<mrk::EspeakSynthesizer>();
    parts->audio = std::make_unique<mrk::QtAudioOutput>();
}
