#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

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

    // The question to ask before writing to path: nothing when no file is there. A
    // symbolic link is followed, and the question names the file it points to, which is
    // the one replaced.
    static std::optional<QString> replaceQuestion(const QString &path);

    // Writes bytes to path whole or not at all; the reason it failed (the system's, or the
    // failed step in our words, which call the file by what, "file" or "page"), or nothing
    // once the file is in place. The saved page is written through it too.
    static std::optional<QString> writeWhole(const QString &path, const QByteArray &bytes,
                                             const QString &what);
};

} // namespace mrk
