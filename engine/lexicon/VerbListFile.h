#pragma once

#include "DataFile.h"

#include "VerbList.h"

#include <QString>

namespace mrk {

// The verb list file beside the program, read whole.
class VerbListFile
{
public:
    using Status = DataFile::Status;

    struct Result
    {
        Status status = Status::Missing;
        VerbList list;
        QString reason; // the system's reason when not loaded
    };

    static constexpr const char16_t *FileName = u"verblist.csv";

    // The largest verb list read, some ten times a list of a million entries; a larger
    // file is unreadable and its reason names the limit. No field may be longer than
    // DataFile::MaxFieldBytes.
    static constexpr qint64 MaxBytes = qint64(256) << 20;

    // "verblist.csv" in the folder of the running executable (links resolved), never the
    // current folder. Needs a QCoreApplication.
    static QString defaultPath();

    static Result load(const QString &path, const DataFile::AfterRead &afterRead = {});

    // Reads the file again into a list already held, as Reload does: list is replaced when
    // the status is Loaded and keeps its fields otherwise. The old list's index is let go
    // before the file is read and its bytes before the new index is built, so the old and
    // the new list are never both held whole. The result's own list stays empty. Should
    // memory run out while the new list is built, the status is Unreadable and list is
    // left empty.
    static Result reload(const QString &path, VerbList &list,
                         const DataFile::AfterRead &afterRead = {});

private:
    // The file's bytes in bytes when the status is Loaded.
    static Result readBytes(const QString &path, QByteArray &bytes,
                            const DataFile::AfterRead &afterRead);
};

} // namespace mrk
