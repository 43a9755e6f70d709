#include "QtFileDialogs.h"

#include "FormsChoiceDialog.h"

#include <QFileDialog>
#include <QMessageBox>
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
    // A name typed without a suffix gets the chosen type's. Whether to replace a file is
    // asked by the export, of the name it writes in the end: the dialog would ask of the
    // name as typed, and not say where a link points.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(suffixOf(filters.value(0)));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString &filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return Choice{dialog.selectedFiles().first(), dialog.selectedNameFilter()};
}

std::optional<QString> QtFileDialogs::openFile(QWidget *parent, const QString &caption,
                                               const QString &folder, const QStringList &filters)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

bool QtFileDialogs::confirmReplace(QWidget *parent, const QString &caption, const QString &question)
{
    return QMessageBox::question(parent, caption, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
           == QMessageBox::Yes;
}

std::optional<FormsSelection> QtFileDialogs::chooseForms(QWidget *parent, const QString &caption,
                                                         const FormTable &forms,
                                                         const FormsSelection &suggested)
{
    FormsChoiceDialog dialog(caption, forms, suggested, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selection();
}

} // namespace mrk
