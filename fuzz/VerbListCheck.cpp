#include "VerbListCheck.h"

#include "CodePage1252.h"
#include "VerbList.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QString VerbListCheck::failure(QByteArrayView bytes)
{
    const VerbList fields = readVerbList(bytes);
    if (bytes.isEmpty()) {
        if (!fields.isEmpty())
            return u"empty input gave %1 fields"_s.arg(fields.size());
        return QString();
    }

    // QString::replace works from left to right without overlaps, so "\r\r\n" keeps its
    // first CR and "\r\n\n" its last LF, as the file's rule says.
    QString separated = CodePage1252::decode(bytes);
    separated.replace(u"\r\n"_s, u","_s);
    const qsizetype separators = separated.count(u',');
    if (fields.size() != separators + 1)
        return u"%1 separators gave %2 fields"_s.arg(separators).arg(fields.size());
    if (fields.join(u',') != separated)
        return u"the fields joined by commas are not the text: \"%1\""_s.arg(fields.join(u','));
    return QString();
}

} // namespace mrk
