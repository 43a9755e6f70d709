#pragma once

#include "ConjugationGrid.h"
#include "PersonTables.h"

#include <QByteArray>
#include <QString>

namespace mrk {

// The saved page of a conjugation: an HTML 4.01 page of three tables.
class HtmlPage
{
public:
    // The page's bytes: 37 lines, Windows-1252, CR LF after every line. The title and the
    // cells have &, < and > escaped, and characters outside Windows-1252 become numeric
    // references, so that no input can add markup and nothing is lost.
    static QByteArray build(const QString &title, const ConjugationGrid &grid,
                            const PersonTable &pronouns);
};

} // namespace mrk
