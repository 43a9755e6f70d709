/*
 * Checks a typed text as a file name, has ExportFile::writeWhole() write the page, and turns the
 * outcome into a status and a message for the user. save() asks refusal() first and builds a path
 * only for an acceptable text; saveAs() takes the path as given, without that check. In both, the
 * result starts out as Saved and changes only when a reason comes back.
 */
#include "PageFile.h"

#include "ExportFile.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The file name as a message box shows it: a null character, which would cut the message
// short, as "\0", and a name too long to read at a glance cut in the middle.
QString shownName(const QString &fileName)
{
    constexpr qsizetype Longest = 80;
    QString shown = fileName;
    // Done before the length is measured, since each null character grows to two characters on
    // show.
    shown.replace(QChar(u'\0'), u"\\0"_s);
    // The first 60 characters, the ellipsis and the last 19 make 80, and the suffix stays in view
    // at the end.
    if (shown.size() > Longest)
        shown = shown.left(Longest - 20) + u'…' + shown.right(19);
    return shown;
}

QString invalidNameMessage(const QString &inputText)
{
    const QString fileName = shownName(PageFile::fileNameFor(inputText));
    // The text has already been refused when this is called, so one that is neither empty nor has
    // a slash must hold a null character. A text with both gets the message about the slash.
    if (inputText.isEmpty())
        return u"The page cannot be saved under the name \"%1\": the name is empty."_s.arg(
            fileName);
    if (inputText.contains(u'/'))
        return u"The page cannot be saved under the name \"%1\": a file name cannot contain \"/\"."_s
            .arg(fileName);
    return u"The page cannot be saved under the name \"%1\": a file name cannot contain a null character."_s
        .arg(fileName);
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
    // Set before the write, so that a failed write still tells its path, while a refused name
    // leaves it empty.
    result.path = QDir(folder).filePath(fileName);

    if (const std::optional<QString> reason = ExportFile::writeWhole(result.path, page,
                                                                     u"page"_s)) {
        result.status = Status::WriteFailed;
        // All three values go in with one arg() call, so that a "%2" typed as part of the name is
        // shown as typed and not filled in with the folder.
        result.message = u"The page \"%1\" could not be saved in the folder \"%2\": %3"_s.arg(
            shownName(fileName), QDir::toNativeSeparators(QDir(folder).absolutePath()), *reason);
    }
    return result;
}

PageFile::Result PageFile::saveAs(const QString &path, const QByteArray &page)
{
    Result result;
    result.path = path;
    if (const std::optional<QString> reason = ExportFile::writeWhole(path, page, u"page"_s)) {
        result.status = Status::WriteFailed;
        result.message = u"The page \"%1\" could not be saved: %2"_s.arg(
            QDir::toNativeSeparators(path), *reason);
    }
    return result;
}

} // namespace mrk
