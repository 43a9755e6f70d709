// morvelka-cli --find: a form in either script to its verb, as a table and as JSON, from
// the arguments and from standard input; and a Persian-script infinitive conjugated.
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
    // Stays -1 unless the program ended normally, so a crash matches none of the exit codes the
    // tests expect.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// GoogleTest makes a new fixture for each test, so each has its own temporary folder and data
// files, removed with it.
class CliFindTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The verb list is in a single-byte encoding where 0x9a is š, with CRLF line ends; the two
        // files below are UTF-8. neveštan is in this list alone, which makes it the verb without a
        // gloss in the tests.
        listPath = write(u"verblist.csv"_s, "raftan,row\r\nkardan,kon\r\nga\x9a"
                                            "tan,gard\r\nneve\x9a"
                                            "tan,nevis\r\n");
        spellingPath = write(u"spelling.txt"_s, "verb\traftan\tرفتن\tرو\n"
                                                "verb\tkardan\tکردن\tکن\n"
                                                "word\tbar\tبر\n");
        // Glosses, a compound whose word spelling.txt lacks, and ranks: kandan, written
        // کندن like کردن's stem, is the rarer verb.
        lexiconPath = write(u"lexicon.txt"_s,
                            "verb\traftan\tرفتن\tto go, to leave\t1\n"
                            "verb\tkardan\tکردن\tto do, to make\t1\n"
                            "verb\tkandan\tکندن\tto dig, to pull out\t2\n"
                            "compound\tkâr kardan\tکار کردن\tto work\tintransitive\t-\t1\n"
                            "compound\tbâz kardan\tباز کردن\tto open\ttransitive\t-\t1\n"
                            "compound\tbâz šodan\tباز شدن\tto open (of itself), to be "
                            "opened\tintransitive\t-\t2\n"
                            "rank\tkardan\t1\nrank\tkandan\t900\n");
    }

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function
        // returning a path cannot do. The file is closed on return, so its bytes are on disk
        // before the program is started.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Runs the program with this test's three data files named ahead of the arguments given, feeds
    // it the input and waits for its end. A test that needs another verb list or spelling file
    // starts the process itself.
    CliRun run(QStringList arguments, const QByteArray &in = {})
    {
        arguments = QStringList{u"--verblist"_s, listPath,    u"--spelling"_s,
                                spellingPath,  u"--lexicon"_s, lexiconPath}
                    + arguments;
        QProcess process;
        process.start(QString::fromUtf8(MORVELKA_CLI), arguments);
        EXPECT_TRUE(process.waitForStarted());
        process.write(in);
        // Gives the program the end of its input: without it, a run that reads standard input
        // would wait for more until the time below ran out.
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QTemporaryDir dir;
    QString listPath;
    QString spellingPath;
    QString lexiconPath;
};

// Output is one JSON object a line, and the empty piece after the last newline is dropped. A line
// that is not JSON becomes an empty object, so it still counts as a record and fails on its
// values.
QList<QJsonObject> records(const QByteArray &out)
{
    QList<QJsonObject> list;
    for (const QByteArray &line : out.split('\n')) {
        if (!line.isEmpty())
            list.append(QJsonDocument::fromJson(line).object());
    }
    return list;
}

TEST_F(CliFindTest, JsonGivesOneRecordATextWithEveryAnalysis)
{
    // A negative form with a zero-width non-joiner, a compound in Latin script, a Persian
    // infinitive, a misspelt infinitive and a word that is no verb here: one record each, in this
    // order.
    const CliRun r = run({u"--find"_s, u"--json"_s, u"نمی\u200cروم"_s, u"bar gaštam"_s, u"کردن"_s,
                          u"nevaštan"_s, u"ketâb"_s});
    EXPECT_EQ(r.exitCode, 1); // two texts found nothing
    const QList<QJsonObject> found = records(r.out);
    // Fatal, because the checks below index the records. The texts that found nothing have theirs
    // too.
    ASSERT_EQ(found.size(), 5);

    // The written register first, then the main window's, which agree here. A negative
    // form is no progressive: Persian has no negative progressive.
    const QJsonArray nemiravam = found[0].value(u"analyses"_s).toArray();
    ASSERT_EQ(nemiravam.size(), 2);
    // The whole object is compared, so a field added to or dropped from an analysis fails here.
    EXPECT_EQ(nemiravam[0].toObject(), (QJsonObject{{u"verb"_s, u"raftan"_s},
                                                    {u"infinitive"_s, u"رفتن"_s},
                                                    {u"tense"_s, u"Present-Future"_s},
                                                    {u"person"_s, u"1st person singular"_s},
                                                    {u"polarity"_s, u"negative"_s},
                                                    {u"register"_s, u"written"_s},
                                                    {u"voice"_s, u"active"_s},
                                                    {u"form"_s, u"نمی\u200cروم"_s},
                                                    {u"gloss"_s, u"to go, to leave"_s}}));
    EXPECT_EQ(nemiravam[1].toObject().value(u"register"_s), u"window"_s);
    EXPECT_EQ(nemiravam[1].toObject().value(u"tense"_s), u"Present-Future"_s);

    // Written, window, then spoken, where the perfect is said like the past.
    const QJsonArray bargastam = found[1].value(u"analyses"_s).toArray();
    // One analysis each for written and window, and two for spoken: the past and the perfect that
    // sounds like it.
    ASSERT_EQ(bargastam.size(), 4);
    for (const QJsonValue &analysis : bargastam)
        EXPECT_EQ(analysis.toObject().value(u"verb"_s), u"bar gaštan"_s);
    EXPECT_EQ(bargastam[0].toObject().value(u"tense"_s), u"Simple Past"_s);
    EXPECT_EQ(bargastam[1].toObject().value(u"register"_s), u"window"_s);
    EXPECT_EQ(bargastam[2].toObject().value(u"register"_s), u"spoken"_s);
    EXPECT_EQ(bargastam[3].toObject().value(u"tense"_s), u"Reported Past"_s);

    // The infinitive first; in speech کردن is also "they did" and "they have done".
    ASSERT_EQ(found[2].value(u"analyses"_s).toArray().size(), 3);
    const QJsonObject kardan = found[2].value(u"analyses"_s).toArray()[0].toObject();
    EXPECT_EQ(found[2].value(u"analyses"_s).toArray()[1].toObject().value(u"register"_s),
              u"spoken"_s);
    EXPECT_EQ(kardan.value(u"tense"_s), u"Infinitive"_s);
    // isNull() is true for an explicit null only; a missing key reads as undefined. The person
    // must therefore be present and null.
    EXPECT_TRUE(kardan.value(u"person"_s).isNull());

    // nevaštan differs from the listed neveštan by one vowel, near enough to be suggested but not
    // to be analysed.
    EXPECT_EQ(found[3].value(u"suggestions"_s).toArray(), QJsonArray{u"neveštan"_s});
    // A verb the lexicon does not gloss says so.
    EXPECT_TRUE(found[3].value(u"analyses"_s).toArray().isEmpty());
    EXPECT_TRUE(found[4].value(u"analyses"_s).toArray().isEmpty());
    EXPECT_TRUE(found[4].value(u"meanings"_s).toArray().isEmpty());
}

TEST_F(CliFindTest, AVerbTheLexiconDoesNotGlossHasANullGloss)
{
    // neveštan is in the verb list, so the form is found, but the lexicon has no line for it.
    const CliRun r = run({u"--find"_s, u"--json"_s, u"neveštam"_s});
    const QList<QJsonObject> found = records(r.out);
    ASSERT_EQ(found.size(), 1);
    const QJsonArray analyses = found[0].value(u"analyses"_s).toArray();
    ASSERT_FALSE(analyses.isEmpty());
    EXPECT_TRUE(analyses[0].toObject().contains(u"gloss"_s));
    EXPECT_TRUE(analyses[0].toObject().value(u"gloss"_s).isNull());
}

// Covers a gloss with and without "to", in other letter case, and by its second sense: "leave"
// finds raftan, glossed "to go, to leave". "To Open" is the case that tests order, with bâz kardan
// ahead of bâz šodan.
TEST_F(CliFindTest, EnglishFindsTheVerbsItMeansBestFirst)
{
    const struct
    {
        QString english;
        QStringList verbs; // in their order
    } cases[] = {
        {u"to go"_s, {u"raftan"_s}},
        {u"go"_s, {u"raftan"_s}},
        {u"To Open"_s, {u"bâz kardan"_s, u"bâz šodan"_s}},
        {u"leave"_s, {u"raftan"_s}},
        {u"work"_s, {u"kâr kardan"_s}},
        {u"to swim"_s, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.english.toStdString());
        const CliRun r = run({u"--find"_s, u"--json"_s, c.english});
        // A search that finds no verb exits with 1, yet still prints the one record asked for
        // below, with no meanings in it.
        EXPECT_EQ(r.exitCode, c.verbs.isEmpty() ? 1 : 0);
        const QList<QJsonObject> found = records(r.out);
        ASSERT_EQ(found.size(), 1);
        QStringList verbs;
        for (const QJsonValue &meaning : found[0].value(u"meanings"_s).toArray())
            verbs.append(meaning.toObject().value(u"verb"_s).toString());
        EXPECT_EQ(verbs, c.verbs);
    }
    // value(0) gives an empty object when there is no record, so a failure shows as a mismatch and
    // not as an index out of range.
    const QJsonObject open = records(run({u"--find"_s, u"--json"_s, u"to open"_s}).out).value(0);
    EXPECT_EQ(open.value(u"meanings"_s).toArray().at(0).toObject(),
              (QJsonObject{{u"verb"_s, u"bâz kardan"_s},
                           {u"infinitive"_s, u"باز کردن"_s},
                           {u"gloss"_s, u"to open"_s}}));
    // The table gives a line a verb.
    EXPECT_EQ(run({u"--find"_s, u"to work"_s}).out,
              "to work\tmeans\tkâr kardan\tکار کردن\tto work\n"_ba);
}

// می‌کند is mikonad of kardan and mikanad of kandan: the commoner verb reads first.
TEST_F(CliFindTest, TheCommonerVerbsReadingsComeFirst)
{
    // kandan stands first in both files, so kardan can lead the result only by being the commoner
    // verb, not by its place in a file. The lexicon ranks kardan 1 and kandan 900.
    const QString shared = write(u"verblist-kandan.csv"_s, "kandan,kan\r\nkardan,kon\r\n");
    // Both present stems are written کن, which is what makes the one Persian form belong to two
    // verbs.
    const QString spelled = write(u"spelling-kandan.txt"_s, "verb\tkandan\tکندن\tکن\n"
                                                            "verb\tkardan\tکردن\tکن\n");
    QProcess process;
    // Started directly, since run() would name the fixture's own verb list and spellings, where
    // kandan is absent.
    process.start(QString::fromUtf8(MORVELKA_CLI),
                  {u"--verblist"_s, shared, u"--spelling"_s, spelled, u"--lexicon"_s, lexiconPath,
                   u"--find"_s, u"--json"_s, u"می\u200cکند"_s});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QJsonArray analyses =
        records(process.readAllStandardOutput()).value(0).value(u"analyses"_s).toArray();
    // At least two, as a verb may have a reading in more than one register. The first must be
    // kardan's and the last kandan's.
    ASSERT_GE(analyses.size(), 2);
    EXPECT_EQ(analyses.first().toObject().value(u"verb"_s), u"kardan"_s);
    EXPECT_EQ(analyses.last().toObject().value(u"verb"_s), u"kandan"_s);
    EXPECT_EQ(analyses.first().toObject().value(u"gloss"_s), u"to do, to make"_s);
}

// spelling.txt has no line for kâr: the lexicon's Persian makes the compound found.
TEST_F(CliFindTest, ACompoundOfTheLexiconIsFoundInEitherScript)
{
    for (const QString &form : {u"کار کردم"_s, u"kâr kardam"_s}) {
        SCOPED_TRACE(form.toStdString());
        const QJsonArray analyses = records(run({u"--find"_s, u"--json"_s, form}).out)
                                        .value(0)
                                        .value(u"analyses"_s)
                                        .toArray();
        // Fatal, so that a form not found stops the test before the first analysis is read.
        ASSERT_FALSE(analyses.isEmpty());
        EXPECT_EQ(analyses[0].toObject().value(u"verb"_s), u"kâr kardan"_s);
        EXPECT_EQ(analyses[0].toObject().value(u"tense"_s), u"Simple Past"_s);
        EXPECT_EQ(analyses[0].toObject().value(u"gloss"_s), u"to work"_s);
    }
}

TEST_F(CliFindTest, TheTableGivesOneAnalysisALineAndReadsStandardInput)
{
    // No text follows --find, so the texts are read from standard input, one a line.
    const CliRun r = run({u"--find"_s}, "bekon\nnevaštan\n");
    // One text that is not found is enough for 1, though bekon was found.
    EXPECT_EQ(r.exitCode, 1);
    // The output is compared whole. The columns are the text, verb, tense, person, polarity,
    // register, voice, form and gloss; bekon has a line for each of two registers, and the text
    // not found has a single line with its suggestion.
    EXPECT_EQ(
        QString::fromUtf8(r.out),
        u"bekon\tkardan\tImperative\t2nd person singular\taffirmative\twritten\tactive\tbekon"
        u"\tto do, to make\n"
        u"bekon\tkardan\tImperative\t2nd person singular\taffirmative\twindow\tactive\tbekon"
        u"\tto do, to make\n"
        u"nevaštan\tnot found\tdid you mean: neveštan\n"_s);
}

TEST_F(CliFindTest, APersianInfinitiveIsConjugatedAsTheVerbItSpells)
{
    // No --find here: the Persian infinitive is taken as a verb to conjugate, and spelling.txt
    // leads from کردن to kardan.
    const CliRun r = run({u"--json"_s, u"کردن"_s});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains("\"kardam\"")) << r.out.constData();
    // The note on which verb was taken goes to standard error, which keeps standard output pure
    // JSON. The comparison is exact, so any further message fails it.
    EXPECT_EQ(QString::fromUtf8(r.err), u"morvelka-cli: \"کردن\": conjugated as kardan\n"_s);
}

} // namespace
