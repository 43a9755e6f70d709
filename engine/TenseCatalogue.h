#pragma once

#include <QString>

#include <array>
#include <span>

namespace mrk {

inline constexpr int TenseCount = 14;

// The fourteen tenses by their index: the index of a tense's list and caption in the window
// and of its column in a ConjugationGrid.
enum class TenseId {
    SimplePast = 0,
    PastImperfect,
    ReportedPast,
    ReportedPastImperfect,
    Pluperfect,
    ReportedPluperfect,
    PastSubjunctive,
    PastProgressive,
    PresentFuture,
    PresentProgressive,
    PresentSubjunctive,
    SimplePresent,
    SimpleFuture,
    FutureSubjunctive,
};

constexpr int columnOf(TenseId tense)
{
    return static_cast<int>(tense);
}

struct Tense
{
    int index;             // index of its list, its caption and its grid column
    QString caption;       // caption in the window
    QString header;        // column header in the saved page
    bool needsPresentStem; // shows "-" in every row when the verb has no present stem
    int captionRow;        // 1 to 4: the caption strip it stands in, in index order
};

// The fourteen tenses by index, and the saved page's three tables by column order.
class TenseCatalogue
{
public:
    static const std::array<Tense, TenseCount> &tenses();
    static const Tense &tense(int index);
    static const Tense &tense(TenseId id);

    // Tense indices of each table of the saved page, left to right.
    static const std::array<std::span<const int>, 3> &pageTables();

    // Tense indices of each caption row of the window, left to right.
    static const std::array<std::span<const int>, 4> &captionRows();

    // Tense indices, in index order, of the tenses that need a present stem: those that
    // hold "-" in every row when the verb has none.
    static std::span<const int> presentStemTenses();
};

} // namespace mrk
