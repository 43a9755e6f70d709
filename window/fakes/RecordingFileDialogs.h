#pragma once

#include "FileDialogs.h"

#include <QList>

namespace mrk {

// Records each file dialog and question the window would show, and answers with the
// choice set before, or as if cancelled (or answered no) when none is set. A save dialog
// shown again after a question answered no is cancelled, as by a user who changed their
// mind, unless another answer is queued for it. The forms chosen are those suggested
// unless a choice is set.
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
        const bool again = saidNo;
        saidNo = false;
        if (!laterAnswers.isEmpty() && again)
            return laterAnswers.takeFirst();
        return again ? std::nullopt : answer;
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
        saidNo = !replace;
        return replace;
    }

    std::optional<FormsSelection> chooseForms(QWidget *, const QString &caption, const FormTable &,
                                              const FormsSelection &suggested) override
    {
        choices.append({caption, suggested});
        if (cancelChoice)
            return std::nullopt;
        return chosen ? *chosen : suggested;
    }

    QList<Asked> asked;
    QList<Question> questions;
    std::optional<Choice> answer;              // the save dialog's
    std::optional<QString> openAnswer;         // the open dialog's
    bool replace = false;                      // the answer to every question
    QList<std::optional<Choice>> laterAnswers; // the save dialog's after a no, in turn
    struct Chooser
    {
        QString caption;
        FormsSelection suggested;
    };
    QList<Chooser> choices;               // each choice of forms asked, with its suggestion
    std::optional<FormsSelection> chosen; // the forms chosen; the suggestion when unset
    bool cancelChoice = false;            // the choice of forms cancelled
    bool saidNo = false;                  // the last question was answered no
};

} // namespace mrk
