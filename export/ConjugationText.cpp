/*
 * Builds the text line by line, joining cells with tabs and quoting nothing, so captions, pronouns
 * and forms must hold no tab or line feed for the columns to stay aligned.
 */
#include "ConjugationText.h"

#include "TenseCatalogue.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QString ConjugationText::table(const ConjugationGrid &grid, const PersonTable &pronouns)
{
    QStringList header{u"Tense"_s};
    for (const QString &pronoun : pronouns)
        header.append(pronoun);
    QString text = header.join(u'\t') + u'\n';
    for (const Tense &tense : TenseCatalogue::tenses()) {
        QStringList row{tense.caption};
        row.append(grid.column(tense.index));
        text += row.join(u'\t') + u'\n';
    }
    return text;
}

} // namespace mrk
