// morvelka-cli --read: the verbs of running text from standard input and from files, as a
// table and as JSON, and --conllu, a treebank's file written back with its verbs filled in.
// It reads the data files that ship beside the program.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

CliRun run(const QStringList &arguments, const QByteArray &in = {})
{
    QProcess process;
    process.start(QString::fromUtf8(MORVELKA_CLI), arguments);
    EXPECT_TRUE(process.waitForStarted());
    process.write(in);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

QList<QJsonObject> records(const QByteArray &out)
{
    QList<QJsonObject> list;
    for (const QByteArray &line : out.split('\n')) {
        if (!line.isEmpty())
            list.append(QJsonDocument::fromJson(line).object());
    }
    return list;
}

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(MORVELKA_CLI_FIXTURES) + u'/' + QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(CliReadTest, JsonNamesEachVerbOfTheSentenceWithItsFirstReading)
{
    const QString line = u"فردا نامه را امضا نخواهم کرد، ولی تا جایی که بتوانم به تو کمک "
                         u"می\u200cکنم."_s;
    const CliRun r = run({u"--read"_s, u"--json"_s}, line.toUtf8() + '\n');
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<QJsonObject> recs = records(r.out);
    ASSERT_EQ(recs.size(), 1);
    EXPECT_EQ(recs[0][u"line"_s].toInt(), 1);
    const QJsonArray verbs = recs[0][u"verbs"_s].toArray();
    ASSERT_EQ(verbs.size(), 3);
    struct Want
    {
        QString text, verb, infinitive, tense, person, polarity;
    };
    const QList<Want> wants{{u"امضا نخواهم کرد"_s, u"emzâ kardan"_s, u"امضا کردن"_s,
                             u"Simple Future"_s, u"1st person singular"_s, u"negative"_s},
                            {u"بتوانم"_s, u"tavânestan"_s, u"توانستن"_s, u"Present Subjunctive"_s,
                             u"1st person singular"_s, u"affirmative"_s},
                            {u"کمک می\u200cکنم"_s, u"komak kardan"_s, u"کمک کردن"_s,
                             u"Present-Future"_s, u"1st person singular"_s, u"affirmative"_s}};
    const QList<uint> points = line.toUcs4();
    for (qsizetype k = 0; k < wants.size(); ++k) {
        const QJsonObject verb = verbs[k].toObject();
        const int start = verb[u"start"_s].toInt();
        const int end = verb[u"end"_s].toInt();
        EXPECT_EQ(verb[u"text"_s].toString(), wants[k].text);
        EXPECT_EQ(QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData() + start),
                                    end - start),
                  wants[k].text);
        const QJsonObject best = verb[u"analyses"_s].toArray().first().toObject();
        EXPECT_EQ(best[u"verb"_s].toString(), wants[k].verb);
        EXPECT_EQ(best[u"infinitive"_s].toString(), wants[k].infinitive);
        EXPECT_EQ(best[u"tense"_s].toString(), wants[k].tense);
        EXPECT_EQ(best[u"person"_s].toString(), wants[k].person);
        EXPECT_EQ(best[u"polarity"_s].toString(), wants[k].polarity);
        EXPECT_EQ(best[u"register"_s].toString(), u"written"_s);
        EXPECT_EQ(best[u"voice"_s].toString(), u"active"_s);
        // Each of the three is in the lexicon that ships, with its meaning.
        EXPECT_TRUE(best[u"gloss"_s].isString());
        EXPECT_FALSE(best[u"gloss"_s].toString().isEmpty());
        EXPECT_FALSE(best[u"form"_s].toString().isEmpty());
    }
}

// šodan in the place of kardan makes both the šodan compound and the passive of the kardan
// one; the šodan compound, active, is the first reading. The indefinite on a compound's
// word still reads as the compound (نگاهی کرد: negâh kardan).
TEST(CliReadTest, TheSodanCompoundComesBeforeTheKardanPassive)
{
    const CliRun r = run({u"--read"_s, u"--json"_s},
                         u"جلسه برگزار شد و کار تمام شد. او نگاهی کرد.\n"_s.toUtf8());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QList<QJsonObject> recs = records(r.out);
    ASSERT_EQ(recs.size(), 1);
    const QJsonArray verbs = recs[0][u"verbs"_s].toArray();
    QStringList firsts;
    for (const QJsonValue &verb : verbs) {
        const QJsonObject best = verb.toObject()[u"analyses"_s].toArray().first().toObject();
        firsts.append(best[u"verb"_s].toString() + u' ' + best[u"voice"_s].toString());
    }
    EXPECT_EQ(firsts, (QStringList{u"bargozâr šodan active"_s, u"tamâm šodan active"_s,
                                   u"negâh kardan active"_s}));
}

TEST(CliReadTest, EveryLineHasItsRecordThoseWithoutVerbsAndBlankOnesToo)
{
    const CliRun r = run({u"--read"_s, u"--json"_s},
                         "\xf0\x9f\x98\x80 \xd8\xb1\xd9\x81\xd8\xaa\xd9\x85\r\n" // 😀 رفتم
                         "\n"
                         "hello, world\n"
                         "\xff\xfe \xd8\xb1\xd9\x81\xd8\xaa\n"); // bytes that are no UTF-8
    EXPECT_EQ(r.exitCode, 0);
    const QList<QJsonObject> recs = records(r.out);
    ASSERT_EQ(recs.size(), 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(recs[k][u"line"_s].toInt(), k + 1);
    const QJsonObject first = recs[0][u"verbs"_s].toArray().first().toObject();
    EXPECT_EQ(first[u"start"_s].toInt(), 2); // the emoji is one code point
    EXPECT_EQ(first[u"end"_s].toInt(), 6);
    EXPECT_TRUE(recs[1][u"verbs"_s].toArray().isEmpty());
    EXPECT_TRUE(recs[2][u"verbs"_s].toArray().isEmpty());
    EXPECT_EQ(recs[3][u"verbs"_s].toArray().first().toObject()[u"text"_s].toString(), u"رفت"_s);
}

TEST(CliReadTest, TheTableGivesEachVerbALineAndReadsEveryFileGiven)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(u"text.txt"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(u"او کار کرد.\nمن خسته\u200cام.\n"_s.toUtf8());
    file.close();
    const CliRun r = run({u"--read"_s, file.fileName(), dir.filePath(u"missing.txt"_s)});
    EXPECT_EQ(r.exitCode, 2); // one file could not be read
    EXPECT_TRUE(r.err.contains("missing.txt")) << r.err.toStdString();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(u"1:3-10\tکار کرد\tkâr kardan\tکار کردن\tSimple Past\t3rd "
                                    u"person singular\taffirmative\twritten\tactive"_s.toUtf8()))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(u"2:3-10\tخسته\u200cام\tbudan\tبودن\tPresent-Future\t1st "
                                    u"person singular"_s.toUtf8()))
        << lines[1].toStdString();
}

TEST(CliReadTest, ALineOfAMegabyteIsReadAndAnswered)
{
    QByteArray text;
    while (text.size() < 1024 * 1024)
        text += u"او رفت و "_s.toUtf8();
    const CliRun r = run({u"--read"_s, u"--json"_s}, text + '\n');
    EXPECT_EQ(r.exitCode, 0);
    const QList<QJsonObject> recs = records(r.out);
    ASSERT_EQ(recs.size(), 1);
    EXPECT_GT(recs[0][u"verbs"_s].toArray().size(), 50000);
}

TEST(CliReadTest, ConlluComesBackByteForByteWithTheVerbsLemmasAndFeatures)
{
    // The expected file is the input with, by hand, the LEMMA and FEATS of the verbs' words
    // filled in: the future's auxiliary and its verb, a verb with a pronoun enclitic inside
    // a multiword token, a perfect's participle and its ending; the compound's word, the
    // empty node and the sentence with no verb stay as they are.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const bool crlf : {false, true}) {
        QByteArray input = fixture("read.conllu");
        QByteArray expected = fixture("read.expected.conllu");
        if (crlf) {
            input.replace("\n", "\r\n");
            expected.replace("\n", "\r\n");
        }
        const QString path = dir.filePath(crlf ? u"crlf.conllu"_s : u"lf.conllu"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(input);
        file.close();
        const CliRun r = run({u"--read"_s, u"--conllu"_s, path});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, expected) << (crlf ? "CR LF" : "LF");
    }
}

TEST(CliReadTest, AConlluFileThatCannotBeReadIsAFileError)
{
    const CliRun r = run({u"--read"_s, u"--conllu"_s, u"/nonexistent/file.conllu"_s});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("/nonexistent/file.conllu"));
}

} // namespace
