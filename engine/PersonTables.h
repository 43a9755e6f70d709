#pragma once

#include <QString>

#include <array>

namespace mrk {

// The six persons, always in this order: 1st, 2nd, 3rd singular, then 1st, 2nd, 3rd plural.
// Row r holds person r + 1.
inline constexpr int PersonCount = 6;

// The person rows by name.
struct PersonRow
{
    static constexpr int FirstSingular = 0;
    static constexpr int SecondSingular = 1;
    static constexpr int ThirdSingular = 2;
    static constexpr int FirstPlural = 3;
    static constexpr int SecondPlural = 4;
    static constexpr int ThirdPlural = 5;
};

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
