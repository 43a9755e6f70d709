#pragma once

#include <QString>

#include <array>

namespace mrk {

// The six persons, always in this order: 1st, 2nd, 3rd singular, then 1st, 2nd, 3rd plural.
// Row r holds person r + 1.
inline constexpr int PersonCount = 6;

using PersonTable = std::array<QString, PersonCount>;

// The three fixed person tables. The past and present endings differ only in the
// 3rd person singular, which has no ending in the past tenses (an empty text).
struct PersonTables
{
    PersonTable pastEndings;
    PersonTable presentEndings;
    PersonTable pronouns;

    // The tables as the program always uses them; built once, never changed.
    static const PersonTables &standard();
};

} // namespace mrk
