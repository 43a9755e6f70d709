/*
 * Words one analysis for a list: description() joins the verb, the row and, unless it is an
 * infinitive, the person and the table's polarity, voice and register.
 */
#include "FormAnalysis.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QString FormAnalysis::rowName() const
{
    if (infinitive)
        return u"Infinitive"_s;
    return FormKey::rowCaption(key.row);
}

QString FormAnalysis::personName() const
{
    if (infinitive || key.person < 0 || key.person >= PersonCount)
        return QString();
    static constexpr std::array<QStringView, 3> ordinals{u"1st", u"2nd", u"3rd"};
    // Person 4 gives 4 % 3 = 1, "2nd", and is not below 3, so "2nd person plural".
    const int person = key.person % 3;
    return ordinals[std::size_t(person)].toString() + u" person "_s
           + (key.person < 3 ? u"singular"_s : u"plural"_s);
}

QString FormAnalysis::description() const
{
    QStringList parts{verb, rowName()};
    // An infinitive has no person, and its polarity is named only when negative, as for naraftan.
    if (!infinitive)
        parts << personName() << nameOf(key.table.polarity) << nameOf(key.table.voice)
              << nameOf(key.table.formRegister);
    else if (key.table.polarity == Polarity::Negative)
        parts << nameOf(key.table.polarity);
    const QString line = form + u": "_s + parts.join(u", "_s);
    return gloss.isEmpty() ? line : line + u" ("_s + gloss + u')';
}

} // namespace mrk
