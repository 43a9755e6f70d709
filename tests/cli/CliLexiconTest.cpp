// morvelka-cli with a lexicon: the gloss of every record, in JSON and in the readable
// table, and null for a verb the lexicon lacks; a compound's passive decided by its own
// transitivity, said with its reason; --lexicon that names a file that cannot be read.
// The verb list, spellings and grammar are the shipped ones beside the program.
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
    QList<QByteArray> lines; // of standard output, without the last empty one
    QByteArray err;
};

class CliLexicon : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        lexiconPath = dir.filePath(u"lexicon.txt"_s);
        QFile file(lexiconPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("verb\traftan\tرفتن\tto go, to leave\t1\n"
                   "verb\tkardan\tکردن\tto do, to make\t1\n"
                   "compound\tkâr kardan\tکار کردن\tto work\tintransitive\t-\t1\n"
                   "compound\tdorost kardan\tدرست کردن\tto make, to repair\ttransitive\t-\t1\n"
                   "compound\tharf zadan\tحرف زدن\tto talk\tintransitive\t-\t1\n");
    }

    CliRun run(const QStringList &arguments)
    {
        QProcess process;
        process.start(QString::fromUtf8(MORVELKA_CLI),
                      QStringList{u"--lexicon"_s, lexiconPath} + arguments);
        EXPECT_TRUE(process.waitForStarted());
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(30000));
        QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, lines,
                process.readAllStandardError()};
    }

    QTemporaryDir dir;
    QString lexiconPath;
};

QJsonObject record(const QByteArray &line)
{
    return QJsonDocument::fromJson(line).object();
}

TEST_F(CliLexicon, EveryJsonRecordGivesItsVerbsGlossAfterTheInput)
{
    const CliRun r = run({u"--json"_s, u"raftan"_s, u"kâr kardan"_s, u"neveštan"_s});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    ASSERT_EQ(r.lines.size(), 3);
    EXPECT_TRUE(r.lines[0].startsWith("{\"input\":\"raftan\",\"gloss\":\"to go, to leave\","));
    EXPECT_EQ(record(r.lines[1]).value(u"gloss"_s), u"to work"_s);
    // The lexicon has no entry for neveštan: its gloss is null, not left out.
    EXPECT_TRUE(r.lines[2].startsWith("{\"input\":\"neveštan\",\"gloss\":null,"));
    // In Persian script and in speech too.
    const CliRun persian = run({u"--json"_s, u"--script"_s, u"persian"_s, u"kâr kardan"_s});
    EXPECT_EQ(record(persian.lines.value(0)).value(u"gloss"_s), u"to work"_s);
    const CliRun spoken = run({u"--json"_s, u"--register"_s, u"spoken"_s, u"raftan"_s});
    EXPECT_EQ(record(spoken.lines.value(0)).value(u"gloss"_s), u"to go, to leave"_s);
}

TEST_F(CliLexicon, TheTableGivesTheGlossAfterTheVerb)
{
    const CliRun r = run({u"kâr kardan"_s, u"neveštan"_s});
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_FALSE(r.lines.isEmpty());
    EXPECT_EQ(r.lines.first(), "kâr kardan (to work)"_ba);
    EXPECT_TRUE(r.lines.contains("neveštan"_ba)) << "no brackets for a verb with no gloss";
}

// The main window's forms alone: the window register's records are as they were.
TEST_F(CliLexicon, TheWindowRegisterGivesNoGloss)
{
    const CliRun json = run({u"--register"_s, u"window"_s, u"--json"_s, u"raftan"_s});
    EXPECT_FALSE(record(json.lines.value(0)).contains(u"gloss"_s));
    const CliRun table = run({u"--register"_s, u"window"_s, u"raftan"_s});
    EXPECT_EQ(table.lines.value(0), "raftan"_ba);
}

// The passive is the whole input's: kâr kardan and harf zadan take no object, so they have
// none, though kardan and zadan alone are transitive; dorost kardan has dorost šod.
TEST_F(CliLexicon, ACompoundsPassiveIsDecidedByItsOwnTransitivity)
{
    const struct
    {
        QString input;
        QByteArray said; // on standard error; empty for a passive
        QString form;    // 3rd singular Simple Past
        QString persian;
    } cases[] = {
        {u"kâr kardan"_s, "morvelka-cli: kâr kardan is intransitive: it has no passive\n", {}, {}},
        {u"harf zadan"_s, "morvelka-cli: harf zadan is intransitive: it has no passive\n", {}, {}},
        {u"kardan"_s,
         "morvelka-cli: kardan has no passive in modern Persian: šodan carries its passive "
         "sense\n",
         {},
         {}},
        {u"dorost kardan"_s, {}, u"dorost šod"_s, u"درست شد"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        const CliRun latin = run({u"--voice"_s, u"passive"_s, u"--json"_s, c.input});
        EXPECT_EQ(latin.exitCode, c.said.isEmpty() ? 0 : 1);
        EXPECT_EQ(latin.err, c.said);
        const QJsonObject r = record(latin.lines.value(0));
        const QJsonValue simplePast =
            r.value(u"tenses"_s).toArray()[0].toObject().value(u"forms"_s)[2];
        if (c.said.isEmpty()) {
            EXPECT_EQ(simplePast.toString(), c.form);
            EXPECT_FALSE(r.contains(u"passive"_s)) << "no guess: the lexicon names it";
        } else {
            EXPECT_TRUE(simplePast.isNull());
            EXPECT_EQ(r.value(u"note"_s).toString().toUtf8() + '\n',
                      c.said.sliced(QByteArray("morvelka-cli: ").size()));
        }
        const CliRun persian = run(
            {u"--voice"_s, u"passive"_s, u"--json"_s, u"--script"_s, u"persian"_s, c.input});
        const QJsonValue persianPast = record(persian.lines.value(0))
                                           .value(u"tenses"_s)
                                           .toArray()[0]
                                           .toObject()
                                           .value(u"forms"_s)[2];
        EXPECT_EQ(persianPast.toString(), c.persian);
    }
}

// A compound of kardan found in its formal style, with namudan, has its meaning.
TEST_F(CliLexicon, FindGivesAFormalPartnerTheMeaningOfItsCompound)
{
    const CliRun found = run({u"--find"_s, u"--json"_s, u"کار نمودم"_s});
    ASSERT_EQ(found.exitCode, 0) << found.err.constData();
    ASSERT_EQ(found.lines.size(), 1);
    const QJsonArray analyses = record(found.lines[0])[u"analyses"_s].toArray();
    ASSERT_FALSE(analyses.isEmpty());
    const QJsonObject first = analyses[0].toObject();
    EXPECT_EQ(first[u"verb"_s].toString(), u"kâr namudan"_s);
    EXPECT_EQ(first[u"infinitive"_s].toString(), u"کار نمودن"_s);
    EXPECT_EQ(first[u"gloss"_s].toString(), u"to work"_s);
    EXPECT_EQ(first[u"tense"_s].toString(), u"Simple Past"_s);
}

TEST_F(CliLexicon, ALexiconNamedThatCannotBeReadStopsTheRun)
{
    QProcess process;
    process.start(QString::fromUtf8(MORVELKA_CLI),
                  {u"--lexicon"_s, dir.filePath(u"none.txt"_s), u"raftan"_s});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().startsWith("morvelka-cli: lexicon file not found"));
}

} // namespace
