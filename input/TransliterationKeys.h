#pragma once

#include <QString>

namespace mrk {

// The digits 1, 2 and 3 type â, š and ž, the letters a plain keyboard lacks.
// Only typed text is mapped; pasted text keeps its digits.
class TransliterationKeys
{
public:
    // The letter a typed character becomes: 1 gives â (U+00E2), 2 gives š (U+0161),
    // 3 gives ž (U+017E); every other character stays as it is.
    static char16_t map(char16_t typed);

    // Every character of a piece of typed text mapped.
    static QString mapTyped(const QString &typed);
};

} // namespace mrk
