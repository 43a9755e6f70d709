#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace mrk {

// A file written whole or not at all where only an ordinary file may be replaced: the new
// bytes go to a file made beside it in the same folder, opened without following a link,
// and take the name with one rename once they are on the disk. A device, a pipe, a folder
// or a dangling link at the name is left as it is and the write refused.
class OrdinaryFile
{
public:
    enum class Links {
        // The user named the file: a link to an ordinary file is written through, as
        // editors do, and the file it ends at is replaced.
        FollowToOrdinary,
        // The program made the name (a file in a folder it fills): a link there is never
        // followed, and is left as it is.
        Refuse,
    };

    // The reason the file was not written, or nothing once it is in place.
    static std::optional<QString> write(const QString &path, QByteArrayView bytes, Links links);
};

} // namespace mrk
