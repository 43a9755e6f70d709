#pragma once

#include <QString>

#include <array>
#include <span>

namespace mrk {

inline constexpr int TenseCount = 14;

// Which stem and endings a tense is built on.
enum class TenseBasis {
    PastStemPastEndings,
    PresentStemPresentEndings,
    PastStemPresentEndings,
    PresentSubjunctiveForm, // the Future Subjunctive repeats the Present Subjunctive form
};

struct Tense
{
    int index;             // index of its list, its caption and its grid column
    QString caption;       // caption in the window
    QString header;        // column header in the saved page
    TenseBasis basis;
    bool needsPresentStem; // shows "-" in every row when the verb has no present stem
    int captionRow;        // 1 to 4: the caption strip it stands in, in index order
};

// The fourteen tenses by index, and the saved page's three tables by column order.
class TenseCatalogue
{
public:
    static const std::array<Tense, TenseCount> &tenses();
    static const Tense &tense(int index);

    // Tense indices of each table of the saved page, left to right.
    static const std::array<std::span<const int>, 3> &pageTables();

    // Tense indices of each caption row of the window, left to right.
    static const std::array<std::span<const int>, 4> &captionRows();
};

} // namespace mrk
