#pragma once

#include "FileDialogs.h"

namespace mrk {

// The platform's save dialog, through QFileDialog.
class QtFileDialogs final : public FileDialogs
{
public:
    std::optional<Choice> saveFile(QWidget *parent, const QString &caption,
                                   const QString &suggestedPath,
                                   const QStringList &filters) override;
};

} // namespace mrk
