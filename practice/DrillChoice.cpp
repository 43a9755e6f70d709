/*
 * Turns typed words and a verb list into the values a drill choice is made of: rows, persons and
 * verbs. Typed text and the caption or pronoun it may stand for go through the same squashing
 * before they are compared, so spaces and hyphens do not count. byCommonness makes a ranking that
 * mostFrequent can take its verbs from. No function here keeps state between calls.
 */
#include "DrillChoice.h"

#include "Lexicon.h"

#include <algorithm>

#include "FindText.h"
#include "PersonTables.h"
#include "TenseCatalogue.h"
#include "VerbList.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// A caption or a typed name as compared: small letters, no spaces, hyphens or dots.
QString squashed(QStringView name)
{
    // Text that normalised() gives no value for becomes empty, which rowNamed and personNamed turn
    // away before they compare anything.
    QString text = FindText::normalised(name).value_or(QString());
    text.removeIf([](QChar c) { return c == u' ' || c == u'-' || c == u'.' || c == u'_'; });
    return text;
}

} // namespace

QList<int> DrillChoice::beginnerRows()
{
    return {columnOf(TenseId::SimplePast),
            columnOf(TenseId::PastImperfect),
            columnOf(TenseId::ReportedPast),
            columnOf(TenseId::PresentFuture),
            columnOf(TenseId::PresentSubjunctive),
            columnOf(TenseId::SimpleFuture),
            FormKey::ImperativeRow};
}

QStringList DrillChoice::mostFrequent(const VerbList &list, int n, const Ranking &ranking)
{
    QStringList ranked;
    if (ranking) {
        ranked = ranking(list);
    } else {
        // The infinitives stand at the even places of the list, hence the step of two.
        for (qsizetype i = 0; i < list.size(); i += 2)
            ranked.append(list.at(i));
    }
    QStringList verbs;
    QSet<QString> seen;
    // Blanks and repeats are passed over without counting towards n: a, a, blank, b with n = 2
    // gives a and b. Too few names give a shorter list, and an n of 0 or less an empty one.
    for (const QString &verb : std::as_const(ranked)) {
        if (verbs.size() >= n)
            break;
        if (!verb.trimmed().isEmpty() && !seen.contains(verb)) {
            seen.insert(verb);
            verbs.append(verb);
        }
    }
    return verbs;
}

DrillChoice::Ranking DrillChoice::byCommonness(const Lexicon &lexicon)
{
    // The ranking refers to the lexicon and holds no copy, so the lexicon must outlive it.
    return [&lexicon](const VerbList &list) {
        QStringList verbs;
        for (qsizetype i = 0; i < list.size(); i += 2)
            verbs.append(list.at(i));
        std::stable_sort(verbs.begin(), verbs.end(), [&lexicon](const QString &a, const QString &b) {
            return lexicon.commonness(a) < lexicon.commonness(b);
        });
        return verbs;
    };
}

QString DrillChoice::rowName(int row)
{
    return FormKey::rowCaption(row);
}

QString DrillChoice::personName(int person)
{
    // The person is not checked here: it indexes the pronouns directly, so it must be at least 0
    // and below PersonCount.
    return PersonTables::standard().pronouns[std::size_t(person)];
}

std::optional<int> DrillChoice::rowNamed(QStringView name)
{
    const QString typed = squashed(name);
    if (typed.isEmpty())
        return std::nullopt;
    for (int row = 0; row < FormKey::RowCount; ++row) {
        if (squashed(rowName(row)) == typed)
            return row;
    }
    return std::nullopt;
}

std::optional<int> DrillChoice::personNamed(QStringView name)
{
    const QString typed = squashed(name);
    // The digits as typed, which Find would read as â, š and ž.
    QString numbered = name.toString().toLower();
    numbered.removeIf([](QChar c) { return c.isSpace() || c == u'-' || c == u'.'; });
    // The window's answer box types the keys 1, 2 and 3 as â, š and ž: "šp" is 2p.
    if (!numbered.isEmpty()) {
        // In "šp" the š has index 1 and becomes 2. The pronoun šomâ turns into "2omâ" here too,
        // which does no harm, since pronouns are compared through typed.
        const qsizetype key = QStringView(u"\u00e2\u0161\u017e").indexOf(numbered.front());
        if (key >= 0)
            numbered.replace(0, 1, QString::number(key + 1));
    }
    if (typed.isEmpty())
        return std::nullopt;
    for (int person = 0; person < PersonCount; ++person) {
        // The long a may be typed short: šoma, ishan.
        if (squashed(personName(person)).replace(u'\u00e2', u'a')
            == QString(typed).replace(u'\u00e2', u'a'))
            return person;
        // The singular persons come first, then the plural: person 4 has the number 4 % 3 + 1 = 2
        // and is plural, so 2p, 2pl and 2plural name it.
        const QString number = QString::number(person % 3 + 1);
        const bool plural = person >= 3;
        for (const QString &count : plural ? QStringList{u"p"_s, u"pl"_s, u"plural"_s}
                                           : QStringList{u"s"_s, u"sg"_s, u"singular"_s}) {
            if (numbered == number + count)
                return person;
        }
    }
    return std::nullopt;
}

} // namespace mrk
