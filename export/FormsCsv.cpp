#include "FormsCsv.h"

#include <QHash>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

const QStringList Columns{u"verb"_s,   u"register"_s, u"polarity"_s, u"voice"_s,
                          u"tense"_s,  u"person"_s,   u"latin"_s,    u"persian"_s,
                          u"spelling"_s, u"ipa"_s,    u"gloss"_s};
// The columns before the gloss came, which decks written then still have.
const QStringList ColumnsWithoutGloss = Columns.mid(0, Columns.size() - 1);
const QString SoundColumn = u"sound"_s;

} // namespace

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
    return Columns.join(u',') + u"\r\n"_s;
}

QList<QStringList> FormsCsv::knownColumns()
{
    return {Columns,
            Columns + QStringList{SoundColumn},
            ColumnsWithoutGloss,
            ColumnsWithoutGloss + QStringList{SoundColumn},
            {u"verb"_s, u"register"_s, u"polarity"_s, u"tense"_s, u"person"_s, u"latin"_s,
             u"persian"_s, u"spelling"_s}};
}

QByteArray FormsCsv::build(const FormTable &forms)
{
    return build(forms, FormsSelection::whole(forms));
}

QByteArray FormsCsv::build(const FormTable &forms, const FormsSelection &selection)
{
    return header().toUtf8() + recordsIn(forms, selection, Columns);
}

QByteArray FormsCsv::buildWithSounds(const FormTable &forms)
{
    return buildWithSounds(forms, FormsSelection::whole(forms));
}

QByteArray FormsCsv::buildWithSounds(const FormTable &forms, const FormsSelection &selection)
{
    const QStringList columns = Columns + QStringList{SoundColumn};
    return (columns.join(u',') + u"\r\n"_s).toUtf8() + recordsIn(forms, selection, columns);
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
    // The passive's names say so, and so do another register's; the active's of the
    // register shown are the verb's plain forms.
    const QString reg = key.table.formRegister == forms.shownRegister()
                            ? QString()
                            : nameOf(key.table.formRegister) + u'-';
    const QString voice = key.table.voice == Voice::Active ? QString()
                                                           : nameOf(key.table.voice) + u'-';
    return verb + u'-' + reg + voice + nameOf(key.table.polarity) + u'-' + row + u'-'
           + QString::fromUtf16(persons[key.person]) + u".wav"_s;
}

QList<FormsCsv::Record> FormsCsv::records(const FormTable &forms, const FormsSelection &selection)
{
    QList<Record> records;
    for (const Register reg : selection.registersOf(forms)) {
        for (const Voice voice : Voices) {
            if (!selection.holds(voice))
                continue;
            for (const Polarity polarity : Polarities) {
                if (!selection.holds(polarity))
                    continue;
                // A form this table gave already, for the same person, under another tense.
                QHash<QString, qsizetype> given;
                for (int row = 0; row < FormKey::RowCount; ++row) {
                    if (!selection.holdsRow(row))
                        continue;
                    for (int person = 0; person < PersonCount; ++person) {
                        if (!FormKey::exists(row, person))
                            continue;
                        const FormKey key(row, person, {polarity, voice, reg});
                        const FormCell &cell = forms.cell(key);
                        if (!cell.isFormed())
                            continue;
                        const QString said = QString::number(person) + u'\n' + cell.latin + u'\n'
                                             + cell.persian;
                        // The imperative is a mood of its own, drilled apart from the
                        // subjunctive it sounds like.
                        const auto there = key.isImperative() ? given.cend()
                                                              : given.constFind(said);
                        if (there != given.cend()) {
                            records[*there].tense += u" / "_s + FormKey::rowCaption(row);
                            continue;
                        }
                        given.insert(said, records.size());
                        records.append({key, FormKey::rowCaption(row)});
                    }
                }
            }
        }
    }
    return records;
}

QByteArray FormsCsv::recordsIn(const FormTable &forms, const FormsSelection &selection,
                               const QStringList &columns)
{
    const PersonTable &pronouns = PersonTables::standard().pronouns;
    const QString spelling = forms.spellingGuessed() ? u"guessed"_s : u"known"_s;
    const QString verb = field(forms.input());
    const QString gloss = field(forms.gloss());

    QString text;
    for (const Record &record : records(forms, selection)) {
        const FormCell &cell = forms.cell(record.key);
        QStringList fields;
        for (const QString &column : columns) {
            if (column == u"verb"_s)
                fields.append(verb);
            else if (column == u"register"_s)
                fields.append(nameOf(record.key.table.formRegister));
            else if (column == u"polarity"_s)
                fields.append(nameOf(record.key.table.polarity));
            else if (column == u"voice"_s)
                fields.append(nameOf(record.key.table.voice));
            else if (column == u"tense"_s)
                fields.append(field(record.tense));
            else if (column == u"person"_s)
                fields.append(field(pronouns.at(std::size_t(record.key.person))));
            else if (column == u"latin"_s)
                fields.append(field(cell.latin));
            else if (column == u"persian"_s)
                fields.append(field(cell.persian));
            else if (column == u"spelling"_s)
                fields.append(spelling);
            else if (column == u"ipa"_s)
                fields.append(field(cell.ipa));
            else if (column == u"gloss"_s)
                fields.append(gloss);
            else if (column == SoundColumn)
                fields.append(cell.ipa.isEmpty()
                                  ? QString() // nothing to say it from: no sound file
                                  : u"[sound:"_s + soundFileName(forms, record.key) + u']');
            else
                fields.append(QString());
        }
        text += fields.join(u',') + u"\r\n"_s;
    }
    return text.toUtf8();
}

} // namespace mrk
