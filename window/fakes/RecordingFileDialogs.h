#pragma once

#include "FileDialogs.h"

#include <QList>

namespace mrk {

// Records each file dialog and question the window would show, and answers with the
// choice set before, or as if cancelled (or answered no) when none is set.
class RecordingFileDialogs final : public FileDialogs
{
public:
    struct Asked
    {
        QString caption;
        QString suggestedPath; // the file suggested, or the folder an open dialog shows
        QStringList filters;
    };
    struct Question
    {
        QString caption;
        QString text;
    };

    std::optional<Choice> saveFile(QWidget *, const QString &caption, const QString &suggestedPath,
                                   const QStringList &filters) override
    {
        asked.append({caption, suggestedPath, filters});
        return answer;
    }

    std::optional<QString> openFile(QWidget *, const QString &caption, const QString &folder,
                                    const QStringList &filters) override
    {
        asked.append({caption, folder, filters});
        return openAnswer;
    }

    bool confirmReplace(QWidget *, const QString &caption, const QString &question) override
    {
        questions.append({caption, question});
        return replace;
    }

    QList<Asked> asked;
    QList<Question> questions;
    std::optional<Choice> answer;      // the save dialog's
    std::optional<QString> openAnswer; // the open dialog's
    bool replace = false;              // the answer to every question
};

} // namespace mrk
