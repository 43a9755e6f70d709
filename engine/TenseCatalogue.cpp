/*
 * Holds the one table of tenses and the groupings in which the window and the saved page show
 * them. The caption rows and the present-stem list are derived from the entries' own fields, while
 * the page tables are written out by hand. Each table is built once and handed out as a reference
 * or span into static storage, so callers need not copy it.
 */
#include "TenseCatalogue.h"

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

const std::array<Tense, TenseCount> &TenseCatalogue::tenses()
{
    // The position of an entry must equal both its index field and its TenseId, because tense()
    // looks up by position: columnOf(PresentFuture) is 8 and has to find the entry with index 8.
    static const std::array<Tense, TenseCount> catalogue{{
        {0, u"Simple Past"_s, u"Simple Past"_s, false, 1},
        {1, u"Past Imperfect"_s, u"Past Imperfect"_s, false, 1},
        {2, u"Reported Past"_s, u"Reported Past (RP)"_s, false, 1},
        {3, u"Reported Past Imperfect"_s, u"RP Imperfect"_s, false, 1},
        {4, u"Pluperfect"_s, u"Pluperfect"_s, false, 2},
        {5, u"Reported Pluperfect"_s, u"Reported Pluperfect"_s, false, 2},
        {6, u"Past Subjunctive"_s, u"Past Subjunctive"_s, false, 2},
        {7, u"Past Progressive"_s, u"Past Progressive"_s, false, 2},
        {8, u"Present-Future"_s, u"Present-Future"_s, true, 3},
        {9, u"Present Progressive"_s, u"Present Progressive"_s, true, 3},
        {10, u"Present Subjunctive"_s, u"Present Subjunctive"_s, true, 3},
        {11, u"Simple Present"_s, u"Simple Present"_s, true, 3},
        {12, u"Simple Future"_s, u"Simple Future"_s, false, 4},
        {13, u"Future Subjunctive"_s, u"Future Subjunctive"_s, true, 4},
    }};
    return catalogue;
}

const Tense &TenseCatalogue::tense(int index)
{
    // A negative index becomes a huge size_t, so at() throws for it as it does for 14 and above.
    return tenses().at(static_cast<std::size_t>(index));
}

const Tense &TenseCatalogue::tense(TenseId id)
{
    return tense(columnOf(id));
}

const std::array<std::span<const int>, 3> &TenseCatalogue::pageTables()
{
    using enum TenseId;
    // The page has its own order: Past Progressive, index 7, comes third. The arrays are static
    // because the returned spans point into them.
    static constexpr int past[] = {
        columnOf(SimplePast),         columnOf(PastImperfect),         columnOf(PastProgressive),
        columnOf(ReportedPast),       columnOf(ReportedPastImperfect), columnOf(Pluperfect),
        columnOf(ReportedPluperfect), columnOf(PastSubjunctive)};
    static constexpr int present[] = {columnOf(PresentFuture), columnOf(SimplePresent),
                                      columnOf(PresentProgressive), columnOf(PresentSubjunctive)};
    static constexpr int future[] = {columnOf(SimpleFuture), columnOf(FutureSubjunctive)};
    static const std::array<std::span<const int>, 3> tables{past, present, future};
    return tables;
}

const std::array<std::span<const int>, 4> &TenseCatalogue::captionRows()
{
    // Taken from each tense's own caption row, so that the two can never disagree.
    static const std::array<std::vector<int>, 4> indices = [] {
        std::array<std::vector<int>, 4> rows;
        // Walking the tenses by index keeps each row in index order; captionRow counts from 1, so
        // row 4 lands in rows[3] as {12, 13}.
        for (const Tense &tense : tenses())
            rows.at(std::size_t(tense.captionRow - 1)).push_back(tense.index);
        return rows;
    }();
    static const std::array<std::span<const int>, 4> rows{indices[0], indices[1], indices[2],
                                                          indices[3]};
    return rows;
}

std::span<const int> TenseCatalogue::presentStemTenses()
{
    // Gives 8, 9, 10, 11 and 13; Simple Future, 12, needs no present stem.
    static const std::vector<int> indices = [] {
        std::vector<int> found;
        for (const Tense &tense : tenses()) {
            if (tense.needsPresentStem)
                found.push_back(tense.index);
        }
        return found;
    }();
    return indices;
}

} // namespace mrk
