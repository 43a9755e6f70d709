#include "PageFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The file name as a message box shows it: a null character, which would cut the message
// short, as "\0", and a name too long to read at a glance cut in the middle.
QString shownName(const QString &fileName)
{
    constexpr qsizetype Longest = 80;
    QString shown = fileName;
    shown.replace(QChar(u'\0'), u"\\0"_s);
    if (shown.size() > Longest)
        shown = shown.left(Longest - 20) + u'…' + shown.right(19);
    return shown;
}

QString invalidNameMessage(const QString &inputText)
{
    const QString fileName = shownName(PageFile::fileNameFor(inputText));
    if (inputText.isEmpty())
        return u"The page cannot be saved under the name \"%1\": the name is empty."_s.arg(fileName);
    if (inputText.contains(u'/'))
        return u"The page cannot be saved under the name \"%1\": a file name cannot contain \"/\"."_s
            .arg(fileName);
    return u"The page cannot be saved under the name \"%1\": a file name cannot contain a null character."_s
        .arg(fileName);
}

// The system's reason for a failed write, or, when Qt passes none on (a rename it gave up
// on, a write that stopped short), the step that failed in our own words.
QString reasonFor(const QSaveFile &file, const QString &failedStep)
{
    const QString reason = file.errorString();
    if (!reason.isEmpty() && reason != QFile().errorString())
        return reason;
    return failedStep;
}

// Writes until the whole page is out or the system refuses: a write that stops short is
// tried again for the rest, which either goes on or gives the system's reason.
bool writeAll(QSaveFile &file, const QByteArray &page)
{
    qsizetype done = 0;
    while (done < page.size()) {
        const qint64 count = file.write(page.constData() + done, page.size() - done);
        if (count <= 0)
            return false;
        done += qsizetype(count);
    }
    return file.flush();
}

} // namespace

bool PageFile::isAcceptableName(const QString &inputText)
{
    return !inputText.isEmpty() && !inputText.contains(u'/') && !inputText.contains(QChar(u'\0'));
}

QString PageFile::fileNameFor(const QString &inputText)
{
    return inputText + u".htm"_s;
}

std::optional<QString> PageFile::refusal(const QString &inputText)
{
    if (isAcceptableName(inputText))
        return std::nullopt;
    return invalidNameMessage(inputText);
}

PageFile::Result PageFile::save(const QString &folder, const QString &inputText,
                                const QByteArray &page)
{
    Result result;
    if (const std::optional<QString> refused = refusal(inputText)) {
        result.status = Status::InvalidName;
        result.message = *refused;
        return result;
    }

    const QString fileName = fileNameFor(inputText);
    result.path = QDir(folder).filePath(fileName);

    // The new page is written beside the old one and takes its place only once it is whole.
    // Writing in place as a fallback would risk a half-written page, so it stays off.
    // Unbuffered, so that a write that fails (a full disk) fails here: commit() of Qt 6.4
    // misses a failure while flushing its buffer and would put a truncated page in place.
    // An uncommitted QSaveFile removes its new file when it goes out of scope.
    QSaveFile file(result.path);
    file.setDirectWriteFallback(false);
    QString failedStep;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failedStep = u"The file could not be created."_s;
    else if (!writeAll(file, page))
        failedStep = u"The page could not be written whole."_s;
    else if (!file.commit())
        failedStep = u"The page could not be put in its place."_s;
    if (!failedStep.isEmpty()) {
        result.status = Status::WriteFailed;
        result.message = u"The page \"%1\" could not be saved: %2"_s.arg(shownName(fileName),
                                                                         reasonFor(file, failedStep));
    }
    return result;
}

} // namespace mrk
