// The record writers against plain references built here: for a large random corpus of
// inputs, verb lists and grids, the JSON and table writers give the same bytes as a
// writer that builds each record as one QString and converts it at the end, and every
// JSON record reads back through QJsonDocument as the texts it was made of. The runner,
// reading its lines from standard input, gives what QString::fromUtf8 and the engine give.
#include "CliRecord.h"
#include "CliRunner.h"
#include "Conjugation.h"
#include "GrammarTable.h"
#include "InputCheck.h"
#include "JsonFormat.h"
#include "PersonTables.h"
#include "Pronunciation.h"
#include "SpellingTable.h"
#include "TableFormat.h"
#include "TenseCatalogue.h"
#include "TransliterationKeys.h"
#include "VerbList.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

mrk::Imperative imperativeOf(const mrk::Conjugation &conjugation, mrk::Polarity polarity)
{
    using mrk::FormKey;
    return {conjugation.text({FormKey::ImperativeRow, FormKey::SecondSingular, {polarity}}),
            conjugation.text({FormKey::ImperativeRow, FormKey::SecondPlural, {polarity}})};
}

// ---- The references ----

// A text as QJsonDocument reads it back from a record: each lone half of a pair as
// U+FFFD. Qt's reader drops a byte order mark at the start of a string that holds no
// escape, so the marks are left out of the comparison (the bytes are compared above).
QString readBack(const QString &text);

// The text with every lone half of a surrogate pair as U+FFFD, which is how a record
// writes it: UTF-8 has no code for half a character.
QString withoutLoneSurrogates(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate()) {
            out += QChar(QChar::ReplacementCharacter);
        } else {
            out += c;
        }
    }
    return out;
}

QString readBack(const QString &text)
{
    return withoutLoneSurrogates(text).remove(QChar(QChar::ByteOrderMark));
}

QString jsonString(const QString &text)
{
    QString out = u"\""_s;
    for (const QChar c : withoutLoneSurrogates(text)) {
        switch (c.unicode()) {
        case u'"': out += u"\\\""_s; break;
        case u'\\': out += u"\\\\"_s; break;
        case u'\n': out += u"\\n"_s; break;
        case u'\r': out += u"\\r"_s; break;
        case u'\t': out += u"\\t"_s; break;
        default:
            if (c.unicode() < 0x20)
                out += u"\\u%1"_s.arg(c.unicode(), 4, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

QByteArray referenceJson(const mrk::CliRecord &record)
{
    QString json = u"{\"input\":"_s + jsonString(record.input);
    if (record.gloss)
        json += u",\"gloss\":"_s + (record.gloss->isNull() ? u"null"_s : jsonString(*record.gloss));
    json += u",\"register\":"_s + jsonString(mrk::nameOf(record.formRegister))
            + u",\"tenses\":["_s;
    for (const mrk::Tense &tense : mrk::TenseCatalogue::tenses()) {
        if (tense.index > 0)
            json += u',';
        json += u"{\"name\":"_s + jsonString(tense.caption) + u",\"forms\":["_s;
        QStringList forms;
        for (const QString &form : record.grid.column(tense.index))
            forms.append(jsonString(form));
        json += forms.join(u',') + u"]}"_s;
    }
    json += u"],\"imperative\":["_s + jsonString(record.imperative.singular) + u','
            + jsonString(record.imperative.plural) + u']';
    if (!record.spellingNote.isEmpty())
        json += u",\"spelling\":\"guessed\""_s;
    return (json + u"}\n"_s).toUtf8();
}

// How wide a text stands in a table: in UTF-16 units for the Latin script; for the
// Persian script, in characters a terminal gives room to, which leaves out the format
// characters (the zero-width non-joiner) and the combining marks and counts a surrogate
// pair once.
qsizetype widthOf(const QString &text, bool shown)
{
    if (!shown)
        return text.size();
    qsizetype width = 0;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        width += category != QChar::Other_Format && category != QChar::Mark_NonSpacing
                 && category != QChar::Mark_Enclosing;
    }
    return width;
}

// A text as a table shows it: each C0 or C1 control character and DEL as \u and its
// code in four hex digits.
QString shown(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0))
            out += u"\\u%1"_s.arg(int(u), 4, 16, QChar(u'0'));
        else
            out += c;
    }
    return out;
}

// The readable table, each line built whole, padded and trimmed of its trailing spaces,
// the table converted by toUtf8 at the end.
QByteArray referenceTable(const mrk::CliRecord &record, bool first, bool withImperative,
                          bool shownWidths = false)
{
    const mrk::PersonTable &pronouns = mrk::PersonTables::standard().pronouns;
    qsizetype pronounWidth = 0;
    for (const QString &pronoun : pronouns)
        pronounWidth = std::max(pronounWidth, pronoun.size());
    // Headed by the verb as read (the digits read as letters), else the input, and its
    // gloss.
    QString table = shown(record.verb.isEmpty() ? record.input : record.verb);
    if (record.gloss && !record.gloss->isEmpty())
        table += u" ("_s + shown(*record.gloss) + u')';
    table += u'\n';
    if (!record.spellingNote.isEmpty())
        table += shown(record.spellingNote) + u'\n';
    for (const auto &row : mrk::TenseCatalogue::captionRows()) {
        std::vector<qsizetype> widths;
        for (const int tense : row) {
            qsizetype width = mrk::TenseCatalogue::tense(tense).caption.size();
            for (const QString &form : record.grid.column(tense))
                width = std::max(width, widthOf(shown(form), shownWidths));
            widths.push_back(width);
        }
        const auto line = [&](const QString &lead, const QStringList &cells) {
            QString text = lead.leftJustified(pronounWidth);
            for (std::size_t i = 0; i < row.size(); ++i) {
                const QString cell = shown(cells.at(qsizetype(i)));
                const qsizetype pad = widths[i] - widthOf(cell, shownWidths);
                text += u"  "_s + cell + QString(std::max<qsizetype>(0, pad), u' ');
            }
            while (text.endsWith(u' '))
                text.chop(1);
            table += text + u'\n';
        };
        table += u'\n';
        QStringList captions;
        for (const int tense : row)
            captions.append(mrk::TenseCatalogue::tense(tense).caption);
        line(QString(), captions);
        for (int person = 0; person < mrk::PersonCount; ++person) {
            QStringList cells;
            for (const int tense : row) {
                const bool has = person < record.grid.rowCount(tense);
                cells.append(has ? record.grid.text(tense, person) : QString());
            }
            line(pronouns[std::size_t(person)], cells);
        }
    }
    if (withImperative) {
        const auto line = [&](const QString &lead, const QString &cell) {
            QString text = lead.leftJustified(pronounWidth) + u"  "_s + shown(cell);
            while (text.endsWith(u' '))
                text.chop(1);
            table += text + u'\n';
        };
        table += u'\n';
        line(QString(), u"Imperative"_s);
        line(pronouns[1], record.imperative.singular);
        line(pronouns[4], record.imperative.plural);
    }
    return (first ? QByteArray() : "\n"_ba) + table.toUtf8();
}

// ---- The random corpus ----

// Characters of every kind a writer treats apart: plain ASCII, what JSON escapes, the
// letters of the transliteration and of Persian script, the edges of UTF-8's two- and
// three-byte codes, pairs and lone halves of pairs, a byte order mark.
const char16_t Alphabet[] = {
    u'a',
    u'k',
    u'r',
    u'd',
    u'n',
    u' ',
    u'~',
    u'"',
    u'\\',
    u'/',
    u'\0',
    u'\x01',
    u'\t',
    u'\n',
    u'\r',
    u'\x1f',
    u'\x7f',
    u'\x80',
    u'\u00e2',
    u'\u0161',
    u'\u017e',
    u'\u07ff',
    u'\u0800',
    u'\u06a9',
    u'\u06cc',
    u'\u200c',
    u'\ufeff',
    u'\uffff',
    u'1',
    u'2',
    u'3',
    // A combining mark, an enclosing one and the zero-width joiner, which a Persian
    // table gives no room to.
    u'\u064e',
    u'\u20dd',
    u'\u200d',
};

class Corpus
{
public:
    explicit Corpus(quint32 seed)
        : m_random(seed)
    {}

    int below(int n)
    {
        return int(m_random.bounded(n));
    }

    // A text of up to maxLength units: lengths around the writers' blocks of four and
    // eight units come up as often as any other.
    QString text(int maxLength)
    {
        QString text;
        const int length = below(maxLength + 1);
        while (text.size() < length) {
            switch (below(12)) {
            case 0:
                text += QChar(QChar::highSurrogate(0x1f600 + uint(below(64))));
                text += QChar(QChar::lowSurrogate(0x1f600 + uint(below(64))));
                break;
            case 1: text += QChar(char16_t(0xd800 + below(0x800))); break; // a lone half
            case 2: text += QChar(char16_t(below(0x10000))); break;
            default: text += QChar(Alphabet[below(int(std::size(Alphabet)))]); break;
            }
        }
        return text;
    }

    // An input the input check accepts, or close to one: words of the verb list, a
    // preverb, random texts, upper case, digits that type letters.
    QString input()
    {
        static const QString words[] = {u"kardan"_s, u"dâštan"_s, u"raftan"_s, u"âmadan"_s,
                                        u"goftan"_s, u"xândan"_s, u"an"_s,     u"KARDAN"_s};
        QString input;
        if (below(3) == 0)
            input += text(6) + u' ';
        if (below(4) == 0)
            input += u"  "_s;
        input += below(2) == 0 ? words[below(8)] : text(12) + u"an"_s;
        if (below(8) == 0)
            input += u' ';
        return input;
    }

    // A verb list: its lines in Windows-1252, with the corpus's verbs among random ones.
    QByteArray verbList()
    {
        static const char *const entries[] = {"kardan,kon",     "d\xe2\x9atan,d\xe2r", "raftan,row",
                                              "\xe2madan,\xe2", "goftan,gu",           "an,\"\\"};
        QByteArray bytes;
        const int lines = below(12);
        for (int i = 0; i < lines; ++i) {
            if (below(2) == 0) {
                bytes += entries[below(int(std::size(entries)))];
            } else {
                for (int j = below(8); j > 0; --j)
                    bytes += char(below(2) == 0 ? 0x20 + below(0x5f) : below(256));
            }
            bytes += below(6) == 0 ? "\n" : "\r\n";
        }
        return bytes;
    }

    // A grid of random texts; some columns short of six rows, or empty.
    mrk::ConjugationGrid grid()
    {
        mrk::ConjugationGrid grid;
        for (int tense = 0; tense < mrk::TenseCount; ++tense) {
            const int rows = below(5) == 0 ? below(mrk::PersonCount) : mrk::PersonCount;
            for (int row = 0; row < rows; ++row)
                grid.append(tense, text(below(4) == 0 ? 40 : 12));
        }
        return grid;
    }

private:
    QRandomGenerator m_random;
};

// ---- The writers against the references ----

void expectSameRecords(const std::vector<mrk::CliRecord> &records)
{
    mrk::JsonFormat json;
    mrk::TableFormat table;
    mrk::TableFormat tableWithImperative(true);
    mrk::TableFormat persianTable(false, mrk::CliSettings::Script::Persian);
    QByteArray jsonOut;
    QByteArray tableOut;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const mrk::CliRecord &record = records[i];
        jsonOut.resize(0);
        json.append(jsonOut, record);
        ASSERT_EQ(jsonOut, referenceJson(record)) << "record " << i;
        tableOut.resize(0);
        table.append(tableOut, record);
        ASSERT_EQ(tableOut, referenceTable(record, i == 0, false)) << "record " << i;
        tableOut.resize(0);
        tableWithImperative.append(tableOut, record);
        ASSERT_EQ(tableOut, referenceTable(record, i == 0, true)) << "record " << i;
        tableOut.resize(0);
        persianTable.append(tableOut, record);
        ASSERT_EQ(tableOut, referenceTable(record, i == 0, false, true)) << "record " << i;

        // And read back: the same texts, each lone half of a pair as U+FFFD.
        QJsonParseError error{};
        const QJsonObject object = QJsonDocument::fromJson(jsonOut, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << "record " << i;
        EXPECT_EQ(readBack(object.value(u"input"_s).toString()), readBack(record.input));
        const QJsonArray imperative = object.value(u"imperative"_s).toArray();
        ASSERT_EQ(imperative.size(), 2);
        EXPECT_EQ(readBack(imperative.at(0).toString()), readBack(record.imperative.singular));
        EXPECT_EQ(readBack(imperative.at(1).toString()), readBack(record.imperative.plural));
        const QJsonArray tenses = object.value(u"tenses"_s).toArray();
        ASSERT_EQ(tenses.size(), mrk::TenseCount);
        for (int tense = 0; tense < mrk::TenseCount; ++tense) {
            const QJsonArray forms = tenses.at(tense).toObject().value(u"forms"_s).toArray();
            ASSERT_EQ(forms.size(), record.grid.rowCount(tense));
            for (int row = 0; row < record.grid.rowCount(tense); ++row) {
                ASSERT_EQ(readBack(forms.at(row).toString()),
                          readBack(record.grid.text(tense, row)))
                    << "record " << i << ", tense " << tense << ", row " << row;
            }
        }
    }
}

TEST(FormatAgreement, RandomGridsAreWrittenAsTheReferencesWriteThem)
{
    Corpus corpus(20261230);
    std::vector<mrk::CliRecord> records(1500);
    for (mrk::CliRecord &record : records) {
        record.input = corpus.text(40);
        record.formRegister = mrk::Register(corpus.below(mrk::countOf<mrk::Register>));
        record.grid = corpus.grid();
        record.imperative = {corpus.text(12), corpus.text(20)};
        if (corpus.below(4) == 0)
            record.spellingNote = u"guessed: "_s + corpus.text(20);
        // A gloss, one the lexicon lacks (null), or none at all (the window register's).
        if (const int gloss = corpus.below(3); gloss == 0)
            record.gloss = corpus.text(20);
        else if (gloss == 1)
            record.gloss = QString();
    }
    expectSameRecords(records);
}

TEST(FormatAgreement, ConjugatedInputsAreWrittenAsTheReferencesWriteThem)
{
    Corpus corpus(1403);
    std::vector<mrk::CliRecord> records;
    mrk::JsonFormat fromPieces;
    QByteArray out;
    for (int list = 0; list < 40; ++list) {
        const mrk::VerbList verbs = mrk::readVerbList(corpus.verbList());
        for (int i = 0; i < 50; ++i) {
            const auto polarity = mrk::Polarity(corpus.below(2));
            mrk::CliRecord record;
            record.input = corpus.input();
            record.formRegister = mrk::Register::Window;
            const mrk::Conjugation conjugation(record.input, verbs);
            conjugation.fill(record.grid, {polarity});
            record.imperative = imperativeOf(conjugation, polarity);

            // The same record written from the pieces of its forms, as the runner has it.
            mrk::CliRecord piecesRecord;
            piecesRecord.input = record.input;
            piecesRecord.formRegister = mrk::Register::Window;
            piecesRecord.pieces = conjugation.pieces({polarity});
            out.resize(0);
            fromPieces.append(out, piecesRecord);
            ASSERT_EQ(out, referenceJson(record)) << "list " << list << ", input " << i;

            records.push_back(std::move(record));
        }
    }
    expectSameRecords(records);
}

// The runner gives both formats the pieces of the forms and of their IPA; what they write
// from them is what they write from the grids of the same forms, in every table and both
// scripts, with and without the imperative.
TEST(FormatAgreement, FormsAndTheirIpaFromPiecesAreWrittenAsFromGrids)
{
    Corpus corpus(3411);
    const mrk::SpellingTable spellings;
    const mrk::GrammarTable grammar;
    mrk::JsonFormat jsonFromGrid;
    mrk::JsonFormat jsonFromPieces;
    std::vector<std::pair<mrk::TableFormat, mrk::TableFormat>> tables;
    for (const bool imperative : {false, true}) {
        for (const auto script :
             {mrk::CliSettings::Script::Latin, mrk::CliSettings::Script::Persian})
            tables.emplace_back(mrk::TableFormat(imperative, script),
                                mrk::TableFormat(imperative, script));
    }
    QByteArray fromGrid;
    QByteArray fromPieces;
    for (int list = 0; list < 20; ++list) {
        const mrk::VerbList verbs = mrk::readVerbList(corpus.verbList());
        for (int i = 0; i < 30; ++i) {
            const mrk::TableKey table{mrk::Polarity(corpus.below(2)),
                                      mrk::Voice(corpus.below(mrk::countOf<mrk::Voice>)),
                                      mrk::Register(corpus.below(mrk::countOf<mrk::Register>))};
            const mrk::Script script = corpus.below(2) ? mrk::Script::Persian : mrk::Script::Latin;
            const QString input = corpus.input();
            const mrk::Conjugation conjugation(input, verbs, &spellings, &grammar,
                                               {table.formRegister});
            const mrk::Pronunciation said(conjugation);
            mrk::CliRecord grid;
            grid.input = input;
            grid.formRegister = table.formRegister;
            grid.voice = table.voice;
            conjugation.fill(grid.grid, table, script);
            using mrk::FormKey;
            grid.imperative = {
                conjugation.text({FormKey::ImperativeRow, FormKey::SecondSingular, table}, script),
                conjugation.text({FormKey::ImperativeRow, FormKey::SecondPlural, table}, script)};
            mrk::CliRecord::Pronounced &ipa = grid.ipa.emplace();
            said.fill(ipa.grid, table);
            ipa.imperative = {said.ipa({FormKey::ImperativeRow, FormKey::SecondSingular, table}),
                              said.ipa({FormKey::ImperativeRow, FormKey::SecondPlural, table})};

            mrk::CliRecord pieces;
            pieces.input = input;
            pieces.formRegister = table.formRegister;
            pieces.voice = table.voice;
            pieces.pieces = conjugation.pieces(table, script);
            mrk::Pronunciation::IpaTexts texts;
            pieces.ipaPieces = said.pieces(table, texts);
            ASSERT_TRUE(pieces.ipaPieces.has_value());

            SCOPED_TRACE(input.toStdString());
            fromGrid.resize(0);
            fromPieces.resize(0);
            jsonFromGrid.append(fromGrid, grid);
            jsonFromPieces.append(fromPieces, pieces);
            // From pieces a cell with no such form is null, from a grid an empty text.
            fromGrid.replace("\"\"", "null");
            QByteArray piecesJson = fromPieces;
            piecesJson.replace("\"\"", "null");
            ASSERT_EQ(piecesJson, fromGrid);
            // A table of the registers' IPA is written from grids, its columns as wide as
            // the vowels kept apart make them; their forms alone from pieces.
            if (mrk::Pronunciation::separatesVowels(table)) {
                grid.ipa.reset();
                pieces.ipaPieces.reset();
            }
            for (auto &[gridTable, piecesTable] : tables) {
                fromGrid.resize(0);
                fromPieces.resize(0);
                gridTable.append(fromGrid, grid);
                piecesTable.append(fromPieces, pieces);
                ASSERT_EQ(fromPieces, fromGrid);
            }
        }
    }
}

TEST(FormatAgreement, LinesFromStandardInputAreReadAsFromUtf8ReadsThem)
{
    // Bytes of every kind: valid UTF-8 of the corpus's texts, byte order marks at a
    // line's start and inside it, cut-off and overlong sequences, encoded surrogates,
    // stray continuation bytes, CR LF and LF endings.
    Corpus corpus(77);
    static const char *const pieces[] = {
        "\xef\xbb\xbf", "\xc3", "\xe2\x80", "\xf0\x9f\x98", "\xc0\xaf", "\xed\xa0\x80", "\x80",
        "\xff",         "1",    "2"};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray listBytes = "kardan,kon\r\nd\xe2\x9atan,d\xe2r\r\n"_ba;
    QFile listFile(dir.filePath(u"list.csv"_s));
    ASSERT_TRUE(listFile.open(QIODevice::WriteOnly));
    listFile.write(listBytes);
    listFile.close();
    const mrk::VerbList verbs = mrk::readVerbList(listBytes);

    struct Run
    {
        bool json;
        mrk::Polarity polarity;
        bool imperativeInTable;
    };
    for (const Run run :
         {Run{true, mrk::Polarity::Affirmative, false}, Run{true, mrk::Polarity::Negative, false},
          Run{false, mrk::Polarity::Affirmative, false},
          Run{false, mrk::Polarity::Negative, true}}) {
        const bool json = run.json;
        QByteArray in;
        QByteArray expected;
        bool first = true;
        for (int i = 0; i < 1000; ++i) {
            QByteArray line = corpus.input().toUtf8();
            for (int j = corpus.below(3); j > 0; --j)
                line.insert(corpus.below(int(line.size()) + 1), pieces[corpus.below(10)]);
            line.replace('\n', ' ').replace('\r', ' ');
            in += line + (corpus.below(2) == 0 ? "\n" : "\r\n");

            mrk::CliRecord record;
            record.input = QString::fromUtf8(line);
            record.formRegister = mrk::Register::Window;
            const QString typed = mrk::TransliterationKeys::mapTyped(record.input);
            record.verb = typed;
            if (mrk::InputCheck::verdict(typed) != mrk::InputCheck::Verdict::Accepted)
                continue; // told on standard error, not written
            const mrk::Conjugation conjugation(typed, verbs);
            conjugation.fill(record.grid, {run.polarity});
            record.imperative = imperativeOf(conjugation, run.polarity);
            expected += json ? referenceJson(record)
                             : referenceTable(record, first, run.imperativeInTable);
            first = false;
        }
        QBuffer input(&in);
        QByteArray outBytes;
        QByteArray errBytes;
        QBuffer out(&outBytes);
        QBuffer err(&errBytes);
        ASSERT_TRUE(input.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly)
                    && err.open(QIODevice::WriteOnly));
        // The reference is the main window's grid, which --register window gives.
        QStringList arguments{u"morvelka-cli"_s, u"--register"_s, u"window"_s, u"--verblist"_s,
                              listFile.fileName()};
        if (json)
            arguments.append(u"--json"_s);
        if (run.polarity == mrk::Polarity::Negative)
            arguments.append(u"--negative"_s);
        if (run.imperativeInTable)
            arguments.append(u"--imperative"_s);
        mrk::CliRunner(&input, &out, &err).run(arguments);
        EXPECT_EQ(outBytes, expected)
            << (json ? "JSON" : "tables") << ", polarity " << int(run.polarity);
    }
}

} // namespace
