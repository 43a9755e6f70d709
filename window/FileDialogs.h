#pragma once

#include "FormTable.h"
#include "FormsSelection.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace mrk {

// The file dialogs behind which Export… asks where to write, Add to a Deck… which deck to
// add to, both whether to replace a file, and both which of the verb's forms to take. The program shows a real QFileDialog and
// QMessageBox; tests record what was asked and answer for the user.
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

    // Returns the file the user chose to open, or nothing when the dialog was cancelled.
    virtual std::optional<QString> openFile(QWidget *parent, const QString &caption,
                                            const QString &folder, const QStringList &filters) = 0;

    // Asks the question (whether to replace a file); true when the user said yes.
    virtual bool confirmReplace(QWidget *parent, const QString &caption,
                                const QString &question) = 0;

    // Asks which of the verb's forms to take (its tenses and imperative, polarities,
    // voices and registers), starting from those suggested; nothing when cancelled.
    virtual std::optional<FormsSelection> chooseForms(QWidget *parent, const QString &caption,
                                                      const FormTable &forms,
                                                      const FormsSelection &suggested) = 0;
};

} // namespace mrk
