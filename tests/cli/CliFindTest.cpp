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
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class CliFindTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        listPath = write(u"verblist.csv"_s, "raftan,row\r\nkardan,kon\r\nga\x9a"
                                            "tan,gard\r\nneve\x9a"
                                            "tan,nevis\r\n");
        spellingPath = write(u"spelling.txt"_s, "verb\traftan\tرفتن\tرو\n"
                                                "verb\tkardan\tکردن\tکن\n"
                                                "word\tbar\tبر\n");
    }

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    CliRun run(QStringList arguments, const QByteArray &in = {})
    {
        arguments = QStringList{u"--verblist"_s, listPath, u"--spelling"_s, spellingPath}
                    + arguments;
        QProcess process;
        process.start(QString::fromUtf8(MORVELKA_CLI), arguments);
        EXPECT_TRUE(process.waitForStarted());
        process.write(in);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QTemporaryDir dir;
    QString listPath;
    QString spellingPath;
};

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
    const CliRun r = run({u"--find"_s, u"--json"_s, u"نمی\u200cروم"_s, u"bar gaštam"_s, u"کردن"_s,
                          u"nevaštan"_s, u"ketâb"_s});
    EXPECT_EQ(r.exitCode, 1); // two texts found nothing
    const QList<QJsonObject> found = records(r.out);
    ASSERT_EQ(found.size(), 5);

    // The written register first, then the main window's, which agree here. A negative
    // form is no progressive: Persian has no negative progressive.
    const QJsonArray nemiravam = found[0].value(u"analyses"_s).toArray();
    ASSERT_EQ(nemiravam.size(), 2);
    EXPECT_EQ(nemiravam[0].toObject(), (QJsonObject{{u"verb"_s, u"raftan"_s},
                                                    {u"infinitive"_s, u"رفتن"_s},
                                                    {u"tense"_s, u"Present-Future"_s},
                                                    {u"person"_s, u"1st person singular"_s},
                                                    {u"polarity"_s, u"negative"_s},
                                                    {u"register"_s, u"written"_s},
                                                    {u"voice"_s, u"active"_s},
                                                    {u"form"_s, u"نمی\u200cروم"_s}}));
    EXPECT_EQ(nemiravam[1].toObject().value(u"register"_s), u"window"_s);
    EXPECT_EQ(nemiravam[1].toObject().value(u"tense"_s), u"Present-Future"_s);

    // Written, window, then spoken, where the perfect is said like the past.
    const QJsonArray bargastam = found[1].value(u"analyses"_s).toArray();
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
    EXPECT_TRUE(kardan.value(u"person"_s).isNull());

    EXPECT_EQ(found[3].value(u"suggestions"_s).toArray(), QJsonArray{u"neveštan"_s});
    EXPECT_TRUE(found[4].value(u"analyses"_s).toArray().isEmpty());
}

TEST_F(CliFindTest, TheTableGivesOneAnalysisALineAndReadsStandardInput)
{
    const CliRun r = run({u"--find"_s}, "bekon\nnevaštan\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(
        QString::fromUtf8(r.out),
        u"bekon\tkardan\tImperative\t2nd person singular\taffirmative\twritten\tactive\tbekon\n"
        u"bekon\tkardan\tImperative\t2nd person singular\taffirmative\twindow\tactive\tbekon\n"
        u"nevaštan\tnot found\tdid you mean: neveštan\n"_s);
}

TEST_F(CliFindTest, APersianInfinitiveIsConjugatedAsTheVerbItSpells)
{
    const CliRun r = run({u"--json"_s, u"کردن"_s});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains("\"kardam\"")) << r.out.constData();
    EXPECT_EQ(QString::fromUtf8(r.err), u"morvelka-cli: \"کردن\": conjugated as kardan\n"_s);
}

} // namespace
