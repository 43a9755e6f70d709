#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace mrk {

// The save dialog, behind which Export… asks where to write. The program shows a real
// QFileDialog; tests record what was asked and answer for the user.
class FileDialogs
{
public:
    struct Choice
    {
        QString path;   // the file chosen, as the dialog gives it
        QString filter; // the file type chosen, one of the filters offered
    };

    virtual ~FileDialogs() = default;

    // Returns once the user has chosen a file, or nothing when the dialog was cancelled.
    virtual std::optional<Choice> saveFile(QWidget *parent, const QString &caption,
                                           const QString &suggestedPath,
                                           const QStringList &filters) = 0;
};

} // namespace mrk
