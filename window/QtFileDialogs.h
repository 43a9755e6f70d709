/*
 * Declares the modal dialogs for picking a file to save or open, confirming a replacement and
 * choosing forms; a cancelled choice comes back as an empty optional.
 */
#pragma once

#include "FileDialogs.h"

namespace mrk {

// The platform's file dialogs, through QFileDialog, and its question box.
class QtFileDialogs final : public FileDialogs
{
public:
    std::optional<Choice> saveFile(QWidget *parent, const QString &caption,
                                   const QString &suggestedPath,
                                   const QStringList &filters) override;
    std::optional<QString> openFile(QWidget *parent, const QString &caption, const QString &folder,
                                    const QStringList &filters) override;
    // Only Yes gives true; No is the default button, so pressing Enter at once replaces nothing.
    bool confirmReplace(QWidget *parent, const QString &caption, const QString &question) override;
    std::optional<FormsSelection> chooseForms(QWidget *parent, const QString &caption,
                                              const FormTable &forms,
                                              const FormsSelection &suggested) override;
};

} // namespace mrk
