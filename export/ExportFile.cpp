#include "ExportFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The system's reason for a failed write, or, when Qt passes none on (a rename it gave up
// on, a write that stopped short), the step that failed in our own words.
QString reasonFor(const QSaveFile &file, const QString &failedStep)
{
    const QString reason = file.errorString();
    if (!reason.isEmpty() && reason != QFile().errorString())
        return reason;
    return failedStep;
}

// Writes until all is out or the system refuses: a write that stops short is tried again
// for the rest, which either goes on or gives the system's reason.
bool writeAll(QSaveFile &file, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + done, bytes.size() - done);
        if (count <= 0)
            return false;
        done += qsizetype(count);
    }
    return file.flush();
}

} // namespace

std::optional<QString> ExportFile::writeWhole(const QString &path, const QByteArray &bytes,
                                              const QString &what)
{
    // The new file is written beside the old one and takes its place only once it is whole.
    // Writing in place as a fallback would risk a half-written file, so it stays off.
    // Unbuffered, so that a write that fails (a full disk) fails here: commit() of Qt 6.4
    // misses a failure while flushing its buffer and would put a truncated file in place.
    // An uncommitted QSaveFile removes its new file when it goes out of scope.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    QString failedStep;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failedStep = u"The file could not be created."_s;
    else if (!writeAll(file, bytes))
        failedStep = u"The %1 could not be written whole."_s.arg(what);
    else if (!file.commit())
        failedStep = u"The %1 could not be put in its place."_s.arg(what);
    if (failedStep.isEmpty())
        return std::nullopt;
    return reasonFor(file, failedStep);
}

std::optional<QString> ExportFile::replaceQuestion(const QString &path)
{
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (file.isSymLink()) {
        // QSaveFile writes the file the link ends at, through any links between.
        const QString target = file.canonicalFilePath().isEmpty()
                                   ? QFileInfo(file.symLinkTarget()).absoluteFilePath()
                                   : file.canonicalFilePath();
        return u"\"%1\" is a link to \"%2\". Do you want to replace \"%2\"?"_s.arg(
            shown, QDir::toNativeSeparators(target));
    }
    if (!file.exists())
        return std::nullopt;
    return u"\"%1\" already exists. Do you want to replace it?"_s.arg(shown);
}

ExportFile::Result ExportFile::save(const QString &path, const QByteArray &bytes)
{
    Result result;
    const std::optional<QString> reason = writeWhole(path, bytes, u"file"_s);
    result.saved = !reason;
    if (reason) {
        result.message = u"The file \"%1\" could not be saved: %2"_s.arg(
            QDir::toNativeSeparators(path), *reason);
    }
    return result;
}

} // namespace mrk
