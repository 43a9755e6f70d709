#include "EspeakSynthesizer.h"

#include "EspeakPhonemes.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

std::mutex &engineLock()
{
    static std::mutex lock;
    return lock;
}

// The library's state, set up once: its sample rate, or why it cannot speak.
struct Engine
{
    int sampleRate = 0;
    QString reason;
};

Engine &engine(const QString &dataPath)
{
    static Engine started = [&] {
        Engine e;
        const QByteArray path = dataPath.toLocal8Bit();
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0,
                                           path.isEmpty() ? nullptr : path.constData(),
                                           espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0) {
            e.reason = u"eSpeak NG's data is missing (install espeak-ng-data)"_s;
            return e;
        }
        if (espeak_SetVoiceByName("fa") != EE_OK) {
            e.reason = u"eSpeak NG has no Persian voice (install espeak-ng-data)"_s;
            return e;
        }
        e.sampleRate = rate;
        return e;
    }();
    return started;
}

// The samples of one synthesis, gathered by the library's callback.
int gather(short *samples, int count, espeak_EVENT *events)
{
    if (samples && count > 0 && events) {
        auto *out = static_cast<QByteArray *>(events->user_data);
        out->append(reinterpret_cast<const char *>(samples), qsizetype(count) * 2);
    }
    return 0; // go on
}

} // namespace

EspeakSynthesizer::EspeakSynthesizer(const QString &dataPath)
{
    const std::lock_guard guard(engineLock());
    const Engine &e = engine(dataPath);
    m_reason = e.reason;
    m_sampleRate = e.sampleRate;
}

bool EspeakSynthesizer::isAvailable() const
{
    return m_reason.isEmpty();
}

QString EspeakSynthesizer::unavailableReason() const
{
    return m_reason;
}

std::optional<Speech> EspeakSynthesizer::say(const QString &ipa)
{
    if (!isAvailable() || ipa.isEmpty())
        return std::nullopt;
    const QByteArray phonemes = EspeakPhonemes::of(ipa).toUtf8();
    Speech speech;
    speech.sampleRate = m_sampleRate;
    const std::lock_guard guard(engineLock());
    espeak_SetSynthCallback(&gather);
    const espeak_ERROR error = espeak_Synth(phonemes.constData(), size_t(phonemes.size()) + 1, 0,
                                            POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakPHONEMES,
                                            nullptr, &speech.samples);
    if (error != EE_OK || speech.samples.isEmpty())
        return std::nullopt;
    return speech;
}

} // namespace mrk
