#pragma once

#include "PersonTables.h"
#include "TenseCatalogue.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

namespace mrk {

// The axes of a form besides its tense and person, each with its values, the count of them
// and their names as files name them ("affirmative") and as captions do ("Affirmative").
// A new value is added here, to the value's catalogue below, and to the rules that form it;
// whatever only carries forms along counts and names the values through these.

enum class Polarity : std::uint8_t { Affirmative, Negative };
inline constexpr std::array<Polarity, 2> Polarities{Polarity::Affirmative, Polarity::Negative};

// Passive: the past participle and šodan (nevešte šod), for a transitive verb in the
// written register; every other table has no passive forms.
enum class Voice : std::uint8_t { Active, Passive };
inline constexpr std::array<Voice, 2> Voices{Voice::Active, Voice::Passive};

// Which grammar a table follows: Window, the forms the main window shows (the older
// mechanical pattern, kept byte for byte there and in its saved pages); Written, modern
// standard written Persian, the default everywhere else; Spoken, the colloquial Persian of
// Tehran (miram, migam, mixâm).
enum class Register : std::uint8_t { Window, Written, Spoken };
inline constexpr std::array<Register, 3> Registers{Register::Window, Register::Written,
                                                   Register::Spoken};

template <typename Value>
struct Axis;

template <>
struct Axis<Polarity>
{
    static constexpr const std::array<Polarity, 2> &values = Polarities;
    static constexpr std::array<QStringView, 2> names{u"affirmative", u"negative"};
    static constexpr std::array<QStringView, 2> captions{u"Affirmative", u"Negative"};
};

template <>
struct Axis<Voice>
{
    static constexpr const std::array<Voice, 2> &values = Voices;
    static constexpr std::array<QStringView, 2> names{u"active", u"passive"};
    static constexpr std::array<QStringView, 2> captions{u"Active", u"Passive"};
};

template <>
struct Axis<Register>
{
    static constexpr const std::array<Register, 3> &values = Registers;
    static constexpr std::array<QStringView, 3> names{u"window", u"written", u"spoken"};
    static constexpr std::array<QStringView, 3> captions{u"Window", u"Written", u"Spoken"};
};

// How many values an axis has, its name for a value, and its caption.
template <typename Value>
inline constexpr int countOf = int(Axis<Value>::values.size());

template <typename Value>
QString nameOf(Value value)
{
    return Axis<Value>::names[std::size_t(value)].toString();
}

template <typename Value>
QString captionOf(Value value)
{
    return Axis<Value>::captions[std::size_t(value)].toString();
}

inline constexpr int PolarityCount = countOf<Polarity>;

// The scripts a form is written in: the project's Latin transliteration (â, š, ž, x), the
// Persian alphabet, and IPA with the stress, how the form is said (Pronunciation).
enum class Script : std::uint8_t { Latin, Persian, Ipa };
inline constexpr int ScriptCount = 3;

// A learner's table of one verb is one table for each polarity, voice and register: a row
// for each of the fourteen tenses, by index (which is also the order of the main window's
// caption rows), then the imperative, which has the 2nd persons singular and plural only.
struct TableKey
{
    Polarity polarity = Polarity::Affirmative;
    Voice voice = Voice::Active;
    Register formRegister = Register::Window;

    bool operator==(const TableKey &other) const = default;
};

// One cell of a verb's forms: a row of its table (a tense or the imperative), a person
// row (0 to 5: 1st, 2nd, 3rd singular, then plural) and the table.
struct FormKey
{
    static constexpr int ImperativeRow = TenseCount;
    static constexpr int RowCount = TenseCount + 1;
    static constexpr int SecondSingular = PersonRow::SecondSingular;
    static constexpr int SecondPlural = PersonRow::SecondPlural;

    int row = 0;
    int person = 0;
    TableKey table;

    FormKey() = default;
    constexpr FormKey(int tableRow, int personRow, TableKey key = {})
        : row(tableRow)
        , person(personRow)
        , table(key)
    {}
    constexpr FormKey(TenseId tense, int personRow, TableKey key = {})
        : FormKey(columnOf(tense), personRow, key)
    {}

    bool isImperative() const
    {
        return row == ImperativeRow;
    }
    TenseId tense() const
    {
        return TenseId(row);
    }
    // Whether a table has this cell: the imperative only for the 2nd persons.
    static bool exists(int row, int person)
    {
        if (person < 0 || person >= PersonCount || row < 0 || row >= RowCount)
            return false;
        return row != ImperativeRow || person == SecondSingular || person == SecondPlural;
    }
    bool exists() const
    {
        return exists(row, person);
    }
    // The row's caption: its tense's caption in the main window, or "Imperative".
    static QString rowCaption(int row);

    bool operator==(const FormKey &other) const = default;
};

// Whether a cell holds a form, and why not when it does not.
enum class FormStatus : std::uint8_t {
    Formed,
    NoPresentStem, // the tense needs the present stem, and none is known for the verb
    NoSuchForm,    // Persian has no such form
};

} // namespace mrk
