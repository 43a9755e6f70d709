#pragma once

#include <QByteArray>
#include <QString>

namespace mrk {

// A file the user chose to write, written whole or not at all: through QSaveFile, so that
// a file already there is replaced only once the new one is complete, and a write that
// fails leaves neither a partial file nor a changed old one.
class ExportFile
{
public:
    struct Result
    {
        bool saved = false;
        QString message; // when not saved: the text for the message box, with the reason
    };

    static Result save(const QString &path, const QByteArray &bytes);
};

} // namespace mrk
