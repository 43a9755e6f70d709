/*
 * Sorts the text of the input box into one of four verdicts and turns a rejecting verdict into the
 * sentence the user sees.
 */
#include "InputCheck.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

InputCheck::Verdict InputCheck::verdict(const QString &text)
{
    if (text.isEmpty())
        return Verdict::Empty;
    // Tested before the ending, so "zan" is reported as no verb rather than as no infinitive; five
    // units is the shortest accepted length.
    if (text.size() <= 4)
        return Verdict::NotAVerb;
    if (!text.endsWith(u"an"_s, Qt::CaseSensitive))
        return Verdict::NotInfinitive;
    return Verdict::Accepted;
}

QString InputCheck::message(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Empty: return u"The input box is empty."_s;
    case Verdict::NotAVerb: return u"What you have entered is not a verb."_s;
    case Verdict::NotInfinitive: return u"Please insert infinitive form"_s;
    case Verdict::Accepted: break;
    }
    return QString();
}

std::optional<QString> InputCheck::rejection(const QString &text)
{
    const Verdict v = verdict(text);
    if (v == Verdict::Accepted)
        return std::nullopt;
    return message(v);
}

} // namespace mrk
