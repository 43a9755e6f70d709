/*
 * Turns the verb list file into a VerbList and reports failure as a status with a reason. Both
 * load and reload get their bytes through readBytes, which also refuses overlong fields, and parse
 * them only when the status is Loaded. Memory running out in the read or the parse is caught and
 * becomes outOfMemory's Unreadable result.
 */
#include "VerbListFile.h"

#include <QCoreApplication>

#include <cerrno>
#include <new>

namespace mrk {

namespace {

VerbListFile::Result outOfMemory()
{
    VerbListFile::Result result;
    result.status = VerbListFile::Status::Unreadable;
    result.reason = qt_error_string(ENOMEM);
    return result;
}

} // namespace

QString VerbListFile::defaultPath()
{
    return DataFile::besideProgram(FileName);
}

VerbListFile::Result VerbListFile::load(const QString &path, const DataFile::AfterRead &afterRead)
{
    try {
        QByteArray bytes;
        Result result = readBytes(path, bytes, afterRead);
        if (result.status == Status::Loaded)
            result.list = VerbList::read(bytes);
        return result;
    } catch (const std::bad_alloc &) {
        return outOfMemory();
    }
}

VerbListFile::Result VerbListFile::reload(const QString &path, VerbList &list,
                                          const DataFile::AfterRead &afterRead)
{
    list.dropIndex();
    QByteArray bytes;
    Result result;
    try {
        result = readBytes(path, bytes, afterRead);
    } catch (const std::bad_alloc &) {
        result = outOfMemory();
    }
    try {
        if (result.status != Status::Loaded) {
            bytes = QByteArray();
            list.buildIndex(); // the bytes it kept give the same list again
            return result;
        }
        // Emptied in a step of its own, because the next line builds its right-hand side in full
        // before the assignment could release the old fields.
        list = VerbList();
        list = VerbList::read(bytes);
    } catch (const std::bad_alloc &) {
        // Running out in buildIndex above also ends here, so list is emptied rather than kept
        // without its index.
        list = VerbList();
        return outOfMemory();
    }
    return result;
}

VerbListFile::Result VerbListFile::readBytes(const QString &path, QByteArray &bytes,
                                             const DataFile::AfterRead &afterRead)
{
    DataFile::Contents contents = DataFile::read(path, MaxBytes, afterRead);
    Result result;
    result.status = contents.status;
    result.reason = contents.reason;
    if (contents.status != Status::Loaded)
        return result;
    // Zero means that no field is too long; another value is the field's number, shown in the
    // reason.
    if (const qsizetype field = VerbList::firstFieldLongerThan(contents.bytes,
                                                               DataFile::MaxFieldBytes)) {
        result.status = Status::Unreadable;
        result.reason = QCoreApplication::translate("VerbListFile",
                                                    "Field %1 is longer than the limit of %2")
                            .arg(field)
                            .arg(DataFile::sizeText(DataFile::MaxFieldBytes));
        return result;
    }
    // Reached only after both checks, so a failure leaves the caller's bytes as they were.
    bytes = std::move(contents.bytes);
    return result;
}

} // namespace mrk
