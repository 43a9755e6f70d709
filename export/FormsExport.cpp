/*
 * Maps a path and a dialog filter to one of two formats, and hands the forms to the CSV or the
 * HTML builder. formatFor() settles the format first; completedPath() then adds a suffix which
 * leads formatFor() back to that same format. Nothing here opens or writes a file: build() returns
 * the bytes.
 */
#include "FormsExport.h"

#include "FormsCsv.h"
#include "FormsHtml.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

const QString CsvFilter = u"CSV for flashcards (*.csv)"_s;
const QString HtmlFilter = u"Web page (*.html *.htm)"_s;

bool hasSuffix(const QString &path, QStringView suffix)
{
    return path.endsWith(suffix, Qt::CaseInsensitive);
}

} // namespace

QStringList FormsExport::filters()
{
    return {CsvFilter, HtmlFilter};
}

FormsExport::Format FormsExport::formatFor(const QString &path, const QString &filter)
{
    // The suffix wins over the filter: "a.CSV" is CSV even with the web page filter chosen.
    if (hasSuffix(path, u".csv"))
        return Format::Csv;
    if (hasSuffix(path, u".html") || hasSuffix(path, u".htm"))
        return Format::Html;
    return filter == HtmlFilter ? Format::Html : Format::Csv;
}

QString FormsExport::completedPath(const QString &path, Format format)
{
    if (format == Format::Csv)
        return hasSuffix(path, u".csv") ? path : path + u".csv"_s;
    // A suffix of the other format does not count: "a.csv" asked for as HTML becomes "a.csv.html".
    return hasSuffix(path, u".html") || hasSuffix(path, u".htm") ? path : path + u".html"_s;
}

QString FormsExport::suggestedName(const QString &input, Format format)
{
    QString name = input.trimmed();
    name.replace(u'/', u' ').remove(QChar(u'\0'));
    // An input of blanks alone ends up here after the trimming.
    if (name.isEmpty())
        name = u"forms"_s;
    return completedPath(name, format);
}

QByteArray FormsExport::build(const FormTable &forms, Format format)
{
    return build(forms, format, FormsSelection::whole(forms));
}

QByteArray FormsExport::build(const FormTable &forms, Format format,
                              const FormsSelection &selection)
{
    return format == Format::Csv ? FormsCsv::build(forms, selection)
                                 : FormsHtml::build(forms, selection);
}

} // namespace mrk
