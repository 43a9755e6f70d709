#include "QtFileDialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The suffix of a filter's first pattern: "csv" for "CSV for flashcards (*.csv)".
QString suffixOf(const QString &filter)
{
    static const QRegularExpression pattern(uR"(\(\*\.([^ )]+))"_s);
    return pattern.match(filter).captured(1);
}

} // namespace

std::optional<FileDialogs::Choice> QtFileDialogs::saveFile(QWidget *parent, const QString &caption,
                                                           const QString &suggestedPath,
                                                           const QStringList &filters)
{
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectFile(suggestedPath);
    // A name typed without a suffix gets the chosen type's, before the dialog asks
    // whether to replace a file of that name.
    dialog.setDefaultSuffix(suffixOf(filters.value(0)));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString &filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return Choice{dialog.selectedFiles().first(), dialog.selectedNameFilter()};
}

} // namespace mrk
