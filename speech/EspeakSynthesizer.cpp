#include "EspeakSynthesizer.h"

#include "EspeakPhonemes.h"

#include <espeak-ng/speak_lib.h>

#include <QHash>

#include <mutex>

#include <cerrno>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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

int discard(short *, int, espeak_EVENT *)
{
    return 0;
}

// Whether the library survives starting with the data and saying one word, tried once in a
// child process: damaged data (a truncated phoneme table) crashes the library itself, and
// would take the program with it. A child that cannot be made leaves the answer to the
// program's own start of the library.
bool survivesTrial(const QByteArray &path)
{
    const pid_t child = ::fork();
    if (child < 0)
        return true;
    if (child == 0) {
        ::alarm(20); // data that makes the library loop ends the trial too
        // The library's complaints are the parent's to tell, in its own words.
        const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (quiet >= 0) {
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
        }
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0,
                                           path.isEmpty() ? nullptr : path.constData(),
                                           espeakINITIALIZE_DONT_EXIT);
        if (rate > 0 && espeak_SetVoiceByName("fa") == EE_OK) {
            static const char word[] = "[[s'alAm]]";
            espeak_SetSynthCallback(&discard);
            espeak_Synth(word, sizeof word, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakPHONEMES,
                         nullptr, nullptr);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return true;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The library started, once for the process; until then, each data folder's trial, once.
const Engine *&started()
{
    static const Engine *engine = nullptr;
    return engine;
}

Engine engine(const QString &dataPath)
{
    if (const Engine *e = started())
        return *e;
    static QHash<QString, bool> trials;
    const QByteArray path = dataPath.toLocal8Bit();
    const auto tried = trials.constFind(dataPath);
    const bool survives = tried != trials.cend() ? *tried
                                                 : *trials.insert(dataPath, survivesTrial(path));
    if (!survives) {
        Engine damaged;
        damaged.reason = u"eSpeak NG's data is damaged: a trial word made it fail "
                         u"(reinstall espeak-ng-data)"_s;
        return damaged;
    }
    static Engine e = [&] {
        Engine e;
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
    started() = &e;
    return e;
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
    const Engine e = engine(dataPath);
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
    if (!isAvailable() || !EspeakPhonemes::isSayable(ipa))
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
