#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace mrk {

// The saved page's file: named after the input text, in the program's folder.
class PageFile
{
public:
    enum class Status { Saved, InvalidName, WriteFailed };

    struct Result
    {
        Status status = Status::Saved;
        QString path;    // the page's full path (when the name was acceptable)
        QString message; // when not Saved: the text for the message box, naming the reason
    };

    // The input text as typed plus ".htm"; the text must not choose another folder.
    static bool isAcceptableName(const QString &inputText); // false for "/" or NUL inside, or empty
    static QString fileNameFor(const QString &inputText);   // inputText + ".htm"
    // Why the text cannot name a page, for the message box; nothing when it can.
    static std::optional<QString> refusal(const QString &inputText);

    // Writes the page into the folder through QSaveFile: an older page is replaced whole or
    // left whole, and a failed write leaves no partial file behind.
    static Result save(const QString &folder, const QString &inputText, const QByteArray &page);

    // Writes the page to a path the user chose, in the same way.
    static Result saveAs(const QString &path, const QByteArray &page);
};

} // namespace mrk
