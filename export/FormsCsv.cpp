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
    return u"verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,gloss\r\n"_s;
}

namespace {

QByteArray buildCsv(const FormTable &forms, bool withSounds);

} // namespace

QByteArray FormsCsv::build(const FormTable &forms)
{
    return buildCsv(forms, false);
}

QByteArray FormsCsv::buildWithSounds(const FormTable &forms)
{
    return buildCsv(forms, true);
}

QString FormsCsv::soundFileName(const FormTable &forms, const FormKey &key)
{
    static constexpr const char16_t *persons[] = {u"1sg", u"2sg", u"3sg", u"1pl", u"2pl", u"3pl"};
    // Letters, digits and hyphens only: the name is safe in any folder and any deck.
    QString verb;
    for (const QChar c : forms.input()) {
        if (c.isLetterOrNumber())
            verb += c;
        else if (!verb.endsWith(u'-'))
            verb += u'-';
    }
    QString row = FormKey::rowCaption(key.row).toLower();
    row.replace(u' ', u'-');
    // The passive's names say so; the active's are the verb's plain forms.
    const QString voice = key.table.voice == Voice::Active ? QString()
                                                           : nameOf(key.table.voice) + u'-';
    return verb + u'-' + voice + nameOf(key.table.polarity) + u'-' + row + u'-'
           + QString::fromUtf16(persons[key.person]) + u".wav"_s;
}

namespace {

QByteArray buildCsv(const FormTable &forms, bool withSounds)
{
    using Csv = FormsCsv;
    const PersonTable &pronouns = PersonTables::standard().pronouns;
    const QString spelling = forms.spellingGuessed() ? u"guessed"_s : u"known"_s;
    const QString verb = Csv::field(forms.input());
    const QString registerName = nameOf(forms.shownRegister());
    const QString gloss = Csv::field(forms.gloss());

    QString text = Csv::header();
    if (withSounds)
        text.insert(text.size() - 2, u",sound"_s);
    // The passive is the written register's; a table of the main window's has none.
    const int voiceCount = forms.shownRegister() == Register::Written ? countOf<Voice> : 1;
    for (int v = 0; v < voiceCount; ++v) {
        const Voice voice = Voices[std::size_t(v)];
        const QString voiceName = nameOf(voice);
        for (const Polarity polarity : Polarities) {
            const QString polarityName = nameOf(polarity);
            for (int row = 0; row < FormKey::RowCount; ++row) {
                const QString tense = Csv::field(FormKey::rowCaption(row));
                for (int person = 0; person < PersonCount; ++person) {
                    if (!FormKey::exists(row, person))
                        continue;
                    const FormKey key(row, person, forms.shownTable(polarity, voice));
                    const FormCell &cell = forms.cell(key);
                    if (!cell.isFormed())
                        continue;
                    QStringList record{verb,
                                       registerName,
                                       polarityName,
                                       voiceName,
                                       tense,
                                       Csv::field(pronouns.at(std::size_t(person))),
                                       Csv::field(cell.latin),
                                       Csv::field(cell.persian),
                                       spelling,
                                       Csv::field(cell.ipa),
                                       gloss};
                    if (withSounds)
                        record.append(u"[sound:"_s + Csv::soundFileName(forms, key) + u']');
                    text += record.join(u',') + u"\r\n"_s;
                }
            }
        }
    }
    return text.toUtf8();
}

} // namespace

} // namespace mrk
