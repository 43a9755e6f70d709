#include "FormsCsv.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QString FormsCsv::field(const QString &text)
{
    // A spreadsheet reads a field that starts with one of these as a formula, or as the
    // start of one: such a field is written after a single quotation mark, the sign that
    // spreadsheets take for "text", and quoted.
    static const QString FormulaStarts = u"=+-@\t\r"_s + QChar(u'\0');
    if (!text.isEmpty() && FormulaStarts.contains(text.front())) {
        QString quoted = u'\'' + text;
        quoted.replace(u'"', u"\"\""_s);
        return u'"' + quoted + u'"';
    }
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r')
        && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

QString FormsCsv::header()
{
    return u"verb,register,polarity,tense,person,latin,persian,spelling\r\n"_s;
}

QByteArray FormsCsv::build(const FormTable &forms)
{
    const PersonTable &pronouns = PersonTables::standard().pronouns;
    const QString spelling = forms.spellingGuessed() ? u"guessed"_s : u"known"_s;
    const QString verb = field(forms.input());
    const QString registerName = nameOf(forms.shownRegister());

    QString text = header();
    for (const Polarity polarity : Polarities) {
        const QString polarityName = nameOf(polarity);
        for (int row = 0; row < FormKey::RowCount; ++row) {
            const QString tense = field(FormKey::rowCaption(row));
            for (int person = 0; person < PersonCount; ++person) {
                if (!FormKey::exists(row, person))
                    continue;
                const FormCell &cell = forms.cell(FormKey(row, person, forms.shownTable(polarity)));
                if (!cell.isFormed())
                    continue;
                const QStringList record{verb,
                                         registerName,
                                         polarityName,
                                         tense,
                                         field(pronouns.at(std::size_t(person))),
                                         field(cell.latin),
                                         field(cell.persian),
                                         spelling};
                text += record.join(u',') + u"\r\n"_s;
            }
        }
    }
    return text.toUtf8();
}

} // namespace mrk
