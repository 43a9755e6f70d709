#include "VerbListFile.h"

namespace mrk {

QString VerbListFile::defaultPath()
{
    return DataFile::besideProgram(FileName);
}

VerbListFile::Result VerbListFile::load(const QString &path)
{
    QByteArray bytes;
    Result result = readBytes(path, bytes);
    if (result.status == Status::Loaded)
        result.list = VerbList::read(bytes);
    return result;
}

VerbListFile::Result VerbListFile::reload(const QString &path, VerbList &list)
{
    list.dropIndex();
    QByteArray bytes;
    Result result = readBytes(path, bytes);
    if (result.status != Status::Loaded) {
        list.buildIndex(); // the bytes it kept give the same list again
        return result;
    }
    list = VerbList();
    list = VerbList::read(bytes);
    return result;
}

VerbListFile::Result VerbListFile::readBytes(const QString &path, QByteArray &bytes)
{
    DataFile::Contents contents = DataFile::read(path);
    Result result;
    result.status = contents.status;
    result.reason = contents.reason;
    bytes = std::move(contents.bytes);
    return result;
}

} // namespace mrk
