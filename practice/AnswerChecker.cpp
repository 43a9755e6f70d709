/*
 * Judges a typed answer in steps, each more lenient than the last: equality with the cell's form
 * after Find's normalisation, then a match through the index, then a small edit distance. Only a
 * near miss goes on to differenceOf(), which aligns answer and form and names the parts that
 * differ around the stem. stemsOf() cuts the stems for this out of the verb's own table. The index
 * is only pointed to, so it must outlive its use here.
 */
#include "AnswerChecker.h"

#include "FindText.h"
#include "FormIndex.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// A text that normalised() gives no value for becomes the empty string, so check() reports such an
// answer as Empty, not Wrong.
QString compared(QStringView text)
{
    return FindText::normalised(text).value_or(QString());
}

// The most letters a near miss may differ by: one in a short form, up to three in a long
// one.
int nearMost(qsizetype length)
{
    // Whole-number division, then limits: 4 letters allow 1 difference, 6 allow 2, 9 or more allow
    // 3, and under 3 letters still allow 1.
    return int(std::clamp<qsizetype>(length / 3, 1, 3));
}

QString lastWord(const QString &text)
{
    const qsizetype space = text.lastIndexOf(u' ');
    return space < 0 ? text : text.mid(space + 1);
}

} // namespace

AnswerChecker::Verdict AnswerChecker::check(QStringView answer, const QString &verb,
                                            const FormKey &key, const FormCell &cell,
                                            const QStringList &stems) const
{
    const QString typed = compared(answer);
    if (typed.isEmpty())
        return {Outcome::Empty, QString()};
    const QString latin = compared(cell.latin);
    const QString persian = compared(cell.persian);
    if ((!latin.isEmpty() && typed == latin) || (!persian.isEmpty() && typed == persian))
        return {Outcome::Right, QString()};
    // The index gets the answer as typed, not the normalised text. A reading counts only when both
    // verb and key agree; a reading as the infinitive names no cell and is passed over.
    if (m_index) {
        const FindResult found = m_index->find(answer);
        const QString infinitive = compared(verb);
        for (const FormAnalysis &analysis : found.analyses) {
            if (!analysis.infinitive && analysis.key == key
                && compared(analysis.verb) == infinitive)
                return {Outcome::Right, QString()};
        }
    }
    // Measured against the form in the answer's script; a Persian answer to a cell without Persian
    // text falls back to the Latin.
    const QString &right = FindText::isPersian(typed) && !persian.isEmpty() ? persian : latin;
    const int most = nearMost(right.size());
    if (FindText::distance(typed, right, most) <= most)
        return {Outcome::NearMiss, differenceOf(typed, right, stems)};
    return {Outcome::Wrong, QString()};
}

QString AnswerChecker::differenceOf(const QString &answer, const QString &right,
                                    const QStringList &stems)
{
    // The cheapest alignment of the answer with the right form, letter by letter: which
    // letters of the right form were replaced or left out, and before which letters the
    // answer adds some.
    const qsizetype n = answer.size();
    const qsizetype m = right.size();
    // Entry (i, j) is the fewest edits that turn the first i letters of the answer into the first
    // j of the right form, stored row by row.
    std::vector<int> cost(std::size_t((n + 1) * (m + 1)));
    const auto at = [m](qsizetype i, qsizetype j) { return std::size_t(i * (m + 1) + j); };
    for (qsizetype i = 0; i <= n; ++i)
        cost[at(i, 0)] = int(i);
    for (qsizetype j = 0; j <= m; ++j)
        cost[at(0, j)] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= m; ++j) {
            const int replace = cost[at(i - 1, j - 1)] + (answer[i - 1] == right[j - 1] ? 0 : 1);
            cost[at(i, j)] = std::min({replace, cost[at(i - 1, j)] + 1, cost[at(i, j - 1)] + 1});
        }
    }
    std::vector<bool> changed(std::size_t(m), false);
    std::vector<bool> addedBefore(std::size_t(m + 1), false);
    // Walks back from both ends to the start. On a tie a match or replacement wins over leaving
    // out or adding a letter. "raftim" against "raftam" marks only letter 4, counted from 0.
    for (qsizetype i = n, j = m; i > 0 || j > 0;) {
        if (i > 0 && j > 0
            && cost[at(i, j)] == cost[at(i - 1, j - 1)] + (answer[i - 1] == right[j - 1] ? 0 : 1)) {
            if (answer[i - 1] != right[j - 1])
                changed[std::size_t(j - 1)] = true;
            --i;
            --j;
        } else if (j > 0 && cost[at(i, j)] == cost[at(i, j - 1)] + 1) {
            changed[std::size_t(j - 1)] = true;
            --j;
        } else {
            addedBefore[std::size_t(j)] = true;
            --i;
        }
    }

    // The stem: the last place the longest of the stems stands in the right form; with
    // none to place it by, the first half is the prefix's and the rest the ending's.
    qsizetype stemStart = m / 2;
    qsizetype stemLength = 0;
    // A longer stem wins only if it occurs in the form; of equal lengths the first stays. In
    // "raftam" the stem "raft" covers letters 0 to 3, so a changed letter 4 belongs to the ending.
    for (const QString &stem : stems) {
        const QString written = compared(stem);
        if (written.isEmpty() || written.size() <= stemLength)
            continue;
        const qsizetype found = right.lastIndexOf(written);
        if (found >= 0) {
            stemStart = found;
            stemLength = written.size();
        }
    }
    const qsizetype stemEnd = stemStart + stemLength;
    enum Part { Prefix, Stem, Ending };
    const auto partOf = [&](qsizetype letter) {
        return letter < stemStart ? Prefix : letter < stemEnd ? Stem : Ending;
    };
    std::array<bool, 3> differs{};
    for (qsizetype j = 0; j < m; ++j) {
        if (changed[std::size_t(j)])
            differs[partOf(j)] = true;
    }
    // "miraftam" for "raftam" has both extra letters before letter 0, where the stem begins, so
    // the prefix is named. Slot m holds letters added after the last one.
    for (qsizetype j = 0; j <= m; ++j) {
        if (!addedBefore[std::size_t(j)])
            continue;
        // Letters added beside a letter changed belong to its part; else before the stem
        // or at its start is the prefix's place, and after it the ending's.
        if (j > 0 && changed[std::size_t(j - 1)])
            differs[partOf(j - 1)] = true;
        else if (j < m && changed[std::size_t(j)])
            differs[partOf(j)] = true;
        else
            differs[j <= stemStart && (stemLength > 0 || j < stemStart) ? Prefix
                    : j >= stemEnd                                      ? Ending
                                                                        : Stem] = true;
    }
    QStringList parts;
    if (differs[Prefix])
        parts.append(u"the prefix"_s);
    if (differs[Stem])
        parts.append(u"the stem"_s);
    if (differs[Ending])
        parts.append(u"the ending"_s);
    if (parts.size() == 3)
        return u"the prefix, the stem and the ending"_s;
    return parts.join(u" and "_s);
}

// A form the verb lacks adds nothing, so the list can be empty; differenceOf() then divides the
// word at its middle.
QStringList AnswerChecker::stemsOf(const FormTable &forms, Register formRegister)
{
    const TableKey table{Polarity::Affirmative, Voice::Active, formRegister};
    const FormCell &past = forms.cell(
        FormKey(TenseId::SimplePast, PersonRow::ThirdSingular, table));
    const FormCell &present = forms.cell(
        FormKey(TenseId::PresentFuture, PersonRow::FirstSingular, table));
    QStringList stems;
    if (past.isFormed()) {
        stems.append(lastWord(compared(past.latin)));
        stems.append(lastWord(compared(past.persian)));
    }
    if (present.isFormed()) {
        // mi + stem + am, in either script.
        QString latin = lastWord(compared(present.latin));
        // Prefix and ending are cut independently: "miravam" leaves "rav", while "dâram", without
        // mi, loses only its ending and leaves "dâr".
        if (latin.startsWith(u"mi"_s))
            latin.remove(0, 2);
        if (latin.endsWith(u"am"_s))
            latin.chop(2);
        stems.append(latin);
        QString persian = lastWord(compared(present.persian));
        if (persian.startsWith(u"\u0645\u06cc"_s)) {
            persian.remove(0, 2);
            if (persian.startsWith(u'\u200c'))
                persian.remove(0, 1);
        }
        if (persian.endsWith(u'\u0645'))
            persian.chop(1);
        stems.append(persian);
    }
    stems.removeAll(QString());
    return stems;
}

} // namespace mrk
