/*
 * Replaces a file by filling a temporary one in the same folder and renaming it over the name.
 * write() settles the target, opens its folder, asks refusal() whether what is there may be
 * replaced, fills and syncs the temporary file, asks refusal() again and renames. The calls that
 * look up, create, rename or remove a name go through the folder's descriptor, so they keep to one
 * folder even if its path comes to mean another. Once the temporary file exists, each failing
 * return removes it first.
 */
#include "OrdinaryFile.h"

#include "FileDescriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString systemReason(int error)
{
    return qt_error_string(error);
}

// What is at the name in the folder, a link not followed: nothing (ENOENT), or its state.
// The reason when it may not be replaced.
std::optional<QString> refusal(int folder, const QByteArray &name, const QString &path,
                               struct stat &state, bool &exists)
{
    exists = false;
    if (::fstatat(folder, name.constData(), &state, AT_SYMLINK_NOFOLLOW) != 0) {
        // Only ENOENT means the name is free; another error, such as a folder that may not be
        // searched, refuses the write.
        if (errno == ENOENT)
            return std::nullopt;
        return systemReason(errno);
    }
    exists = true;
    if (S_ISLNK(state.st_mode))
        return u"\"%1\" is a link, which is left as it is."_s.arg(shown(path));
    if (!S_ISREG(state.st_mode))
        return u"\"%1\" is not an ordinary file, and is left as it is."_s.arg(shown(path));
    return std::nullopt;
}

bool writeAll(int fd, QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        // The system may take fewer bytes than offered: if it takes 4 of 10, the next round offers
        // the 6 left. An interrupted call is tried again, while a result of 0 counts as failure,
        // since the loop might otherwise never end.
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

std::optional<QString> OrdinaryFile::write(const QString &path, QByteArrayView bytes, Links links)
{
    QString target = path;
    if (links == Links::FollowToOrdinary) {
        // A link the user named is followed to the file it ends at, which must be an
        // ordinary file; the rename below then replaces that file, not the link.
        const QFileInfo info(path);
        // Under Links::Refuse the path stays as given, and refusal() then turns a link away.
        if (info.isSymLink()) {
            const QByteArray name = QFile::encodeName(path);
            char resolved[PATH_MAX];
            if (!::realpath(name.constData(), resolved))
                return u"\"%1\" is a link that leads nowhere, and is left as it is."_s.arg(
                    shown(path));
            target = QFile::decodeName(resolved);
        }
    }
    const QFileInfo info(target);
    const QByteArray folderName = QFile::encodeName(info.absolutePath());
    const QByteArray name = QFile::encodeName(info.fileName());
    const FileDescriptor folder(::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd() < 0)
        return systemReason(errno);

    struct stat old
    {};
    bool exists = false;
    if (const auto refused = refusal(folder.fd(), name, target, old, exists))
        return refused;

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // For "a.htm" and process 4242 the first try is ".a.htm.4242.0.new". O_EXCL makes the open
        // fail with EEXIST where that name is taken, so the file there is kept and the next number
        // tried, up to 99.
        temporary = '.' + name + '.' + QByteArray::number(qint64(::getpid())) + '.'
                    + QByteArray::number(attempt) + ".new";
        fd = ::openat(folder.fd(), temporary.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return systemReason(errno);
    }
    if (fd < 0)
        return systemReason(EEXIST);
    const FileDescriptor file(fd);
    auto removeTemporary = [&] { ::unlinkat(folder.fd(), temporary.constData(), 0); };
    // A new file gets 0666 less the umask. With a umask of 022, an old file of mode 0640 would
    // otherwise come back as 0644.
    if (exists)
        ::fchmod(file.fd(), old.st_mode & 07777);
    // The sync has to come before the rename, or a crash could leave the name on a file still
    // empty or cut short.
    if (!writeAll(file.fd(), bytes) || ::fsync(file.fd()) != 0) {
        // Kept before the clean-up, whose own system call can change errno.
        const int error = errno;
        removeTemporary();
        return error ? systemReason(error) : u"The file could not be written whole."_s;
    }
    // Looked at again just before the rename: something put there meanwhile stays.
    if (const auto refused = refusal(folder.fd(), name, target, old, exists)) {
        removeTemporary();
        return refused;
    }
    if (::renameat(folder.fd(), temporary.constData(), folder.fd(), name.constData()) != 0) {
        const int error = errno;
        removeTemporary();
        return systemReason(error);
    }
    return std::nullopt;
}

} // namespace mrk
