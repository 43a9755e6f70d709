#pragma once

#include "FormTable.h"
#include "FormsSelection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace mrk {

// The two files Export… writes, and how the file the user chose picks one of them.
class FormsExport
{
public:
    enum class Format { Csv, Html };

    // The file types the save dialog offers, CSV first.
    static QStringList filters();
    // The format of a chosen file: by its suffix (.csv, .html, .htm) when it has one of
    // these, else by the file type chosen in the dialog.
    static Format formatFor(const QString &path, const QString &filter);
    // The path with the format's suffix added when it has neither suffix of its format.
    static QString completedPath(const QString &path, Format format);
    // The name the dialog suggests: the verb as typed, without what cannot name a file.
    static QString suggestedName(const QString &input, Format format);

    static QByteArray build(const FormTable &forms, Format format);
    static QByteArray build(const FormTable &forms, Format format, const FormsSelection &selection);
};

} // namespace mrk
