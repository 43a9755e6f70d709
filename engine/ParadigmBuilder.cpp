#include "ParadigmBuilder.h"

#include "PersonTables.h"
#include "StemRules.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// Only the space character is trimmed; tabs and other white space stay.
QString trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

// "be" before a stem is written "biy" when the stem begins with a vowel.
bool takesGlide(const QString &presentStem)
{
    const QChar first = presentStem.at(0);
    return first == u'â' || first == u'a' || first == u'o';
}

} // namespace

void conjugateVerb(const QString &input, const VerbList &list, ConjugationGrid &grid)
{
    using enum TenseId;
    const PersonTables &persons = PersonTables::standard();
    grid.clear();
    grid.reserveRows(PersonCount);

    const QString text = trimSpaces(input).toLower();
    const qsizetype space = text.indexOf(u' ');
    const QString preverb = space < 0 ? QString() : text.left(space + 1);
    const QString verb = space < 0 ? text : text.mid(space + 1);

    const QString past = pastStem(verb);
    const QString present = presentStem(verb, list);

    for (int row = 0; row < PersonCount; ++row) {
        const QString &ending = persons.pastEndings[std::size_t(row)];
        grid.append(SimplePast, preverb + past + ending);
        grid.append(PastImperfect, preverb + u"mi"_s + past + ending);
        grid.append(Pluperfect, preverb + past + u"e bud"_s + ending);
        grid.append(PastProgressive,
                    u"dâšt"_s + ending + u' ' + preverb + u"mi"_s + past + ending);
        grid.append(ReportedPast, preverb + past + u'e' + ending);
        grid.append(PastSubjunctive, preverb + past + u"e bâš"_s + ending);
        grid.append(ReportedPastImperfect, preverb + u"mi"_s + past + u'e' + ending);
        grid.append(ReportedPluperfect, preverb + past + u"e bude"_s + ending);
        if (row == 2) {
            grid.replace(ReportedPast, 2, preverb + past + u"e ast"_s);
            grid.replace(PastSubjunctive, 2, preverb + past + u"e bâšad"_s);
            grid.replace(ReportedPastImperfect, 2, preverb + u"mi"_s + past + u"e ast"_s);
            grid.replace(ReportedPluperfect, 2, preverb + past + u"e bude ast"_s);
        }
    }

    const QString none = u"-"_s;
    for (int row = 0; row < PersonCount; ++row) {
        const QString &ending = persons.presentEndings[std::size_t(row)];
        const QString simpleFuture = preverb + u"xâh"_s + ending + u' ' + past;
        if (present.isEmpty()) {
            for (int column : TenseCatalogue::presentStemTenses())
                grid.append(column, none);
            grid.append(SimpleFuture, simpleFuture);
            continue;
        }

        const bool isDar = present == u"dâr"_s;
        grid.append(PresentProgressive,
                    u"dâr"_s + ending + u' ' + preverb + u"mi"_s + present + ending);
        grid.append(SimplePresent, preverb + present + ending);
        grid.append(SimpleFuture, simpleFuture);
        if (isDar && preverb.isEmpty()) // "dâram", never "midâram", for dâštan alone
            grid.append(PresentFuture, present + ending);
        else
            grid.append(PresentFuture, preverb + u"mi"_s + present + ending);
        QString subjunctive;
        if (takesGlide(present))
            subjunctive = preverb + u"biy"_s + present + ending;
        else if (isDar || present == u"bâš"_s)
            subjunctive = preverb + present + ending;
        else
            subjunctive = preverb + u"be"_s + present + ending;
        grid.append(PresentSubjunctive, subjunctive);
        grid.append(FutureSubjunctive, u"mixâh"_s + ending + u' ' + subjunctive);
    }
}

ConjugationGrid conjugateVerb(const QString &input, const VerbList &list)
{
    ConjugationGrid grid;
    conjugateVerb(input, list, grid);
    return grid;
}

} // namespace mrk
