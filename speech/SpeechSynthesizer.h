#pragma once

#include "Speech.h"

#include <QString>

#include <optional>

namespace mrk {

// What says a form aloud: given the form's IPA with its stress marks (Pronunciation), its
// samples in memory. A synthesizer that cannot speak (no
// voice data) says why in one line.
class SpeechSynthesizer
{
public:
    virtual ~SpeechSynthesizer() = default;

    virtual bool isAvailable() const = 0;
    // Empty when available: else what is missing, in one line.
    virtual QString unavailableReason() const = 0;
    // No value when the synthesizer cannot speak or the synthesis failed.
    virtual std::optional<Speech> say(const QString &ipa) = 0;
};

} // namespace mrk
