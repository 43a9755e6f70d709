#pragma once

#include <QString>

#include <optional>

namespace mrk {

// The gate in front of Conjugate and Save: can the text of the input box, exactly as
// typed, be an infinitive? Lengths are in UTF-16 code units.
class InputCheck
{
public:
    enum class Verdict { Accepted, Empty, NotAVerb, NotInfinitive };

    static Verdict verdict(const QString &text);

    // The message that tells the user why the text was rejected; empty for Accepted.
    static QString message(Verdict verdict);

    // The message for the text, or nothing when it is accepted.
    static std::optional<QString> rejection(const QString &text);
};

} // namespace mrk
