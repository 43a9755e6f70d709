#include "ExportFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The system's reason for a failed step, or, when Qt passes none on, the step in our words.
QString reasonFor(const QSaveFile &file, const QString &failedStep)
{
    const QString reason = file.errorString();
    if (!reason.isEmpty() && reason != QFile().errorString())
        return reason;
    return failedStep;
}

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

ExportFile::Result ExportFile::save(const QString &path, const QByteArray &bytes)
{
    // As for the saved page: never written in place, unbuffered so that a full disk is
    // noticed while writing, and removed by QSaveFile when it is not committed.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    QString failedStep;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failedStep = u"The file could not be created."_s;
    else if (!writeAll(file, bytes))
        failedStep = u"The file could not be written whole."_s;
    else if (!file.commit())
        failedStep = u"The file could not be put in its place."_s;

    Result result;
    result.saved = failedStep.isEmpty();
    if (!result.saved) {
        result.message = u"The file \"%1\" could not be saved: %2"_s.arg(
            QDir::toNativeSeparators(path), reasonFor(file, failedStep));
    }
    return result;
}

} // namespace mrk
