#pragma once

#include "FileDialogs.h"

#include <QList>

namespace mrk {

// Records each save dialog the window would show, and answers with the choice set before,
// or as if cancelled when none is set.
class RecordingFileDialogs final : public FileDialogs
{
public:
    struct Asked
    {
        QString caption;
        QString suggestedPath;
        QStringList filters;
    };

    std::optional<Choice> saveFile(QWidget *, const QString &caption, const QString &suggestedPath,
                                   const QStringList &filters) override
    {
        asked.append({caption, suggestedPath, filters});
        return answer;
    }

    QList<Asked> asked;
    std::optional<Choice> answer;
};

} // namespace mrk
