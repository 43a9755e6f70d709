#include "FormsCsv.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

QString FormsCsv::field(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r')
        && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

QByteArray FormsCsv::build(const FormTable &forms)
{
    const PersonTable &pronouns = PersonTables::standard().pronouns;
    const QString spelling = forms.spellingGuessed() ? u"guessed"_s : u"known"_s;

    QString text = u"polarity,tense,person,latin,persian,spelling\r\n"_s;
    for (const Polarity polarity : Polarities) {
        const QString polarityName = nameOf(polarity);
        for (int row = 0; row < FormKey::RowCount; ++row) {
            const QString tense = field(FormKey::rowCaption(row));
            for (int person = 0; person < PersonCount; ++person) {
                if (!FormKey::exists(row, person))
                    continue;
                const FormCell &cell = forms.cell(FormKey(row, person, {polarity}));
                if (!cell.isFormed())
                    continue;
                const QStringList record{polarityName,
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
