#include "QtFileDialogs.h"

#include <QFileDialog>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

std::optional<FileDialogs::Choice> QtFileDialogs::saveFile(QWidget *parent, const QString &caption,
                                                           const QString &suggestedPath,
                                                           const QStringList &filters)
{
    QString filter = filters.value(0);
    // The dialog asks before replacing a file that exists.
    const QString path = QFileDialog::getSaveFileName(parent, caption, suggestedPath,
                                                      filters.join(u";;"_s), &filter);
    if (path.isEmpty())
        return std::nullopt;
    return Choice{path, filter};
}

} // namespace mrk
