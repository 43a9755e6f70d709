#pragma once

#include "AudioOutput.h"
#include "SpeechSynthesizer.h"

#include <QString>

#include <memory>

namespace mrk {

// The window's voice and audio device, which live in a module of their own beside the
// program (morvelka-speech.so: eSpeak NG's synthesizer and Qt Multimedia's output), loaded
// on first use rather than at start-up: they link some thirty libraries that a window
// that never says a form would load for nothing. A module that is missing or cannot be
// loaded gives a synthesizer and an output that are unavailable, and say why.
class SpeechModule
{
public:
    struct Parts
    {
        std::unique_ptr<SpeechSynthesizer> synthesizer;
        std::unique_ptr<AudioOutput> audio;
    };

    // The module's file name.
    static constexpr const char16_t *FileName = u"morvelka-speech.so";
    // The name of the function the module exports, which makes its parts.
    static constexpr const char *EntryName = "morvelkaMakeSpeech";
    using Entry = void (*)(Parts *parts);

    // Loads the module in folder (the program's own when empty), once for the process,
    // and makes its parts; never unloaded, since the parts' code is its.
    static Parts load(const QString &folder = QString());
};

} // namespace mrk
