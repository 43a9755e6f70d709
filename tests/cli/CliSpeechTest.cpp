// morvelka-cli --ipa and --speak-to: the pronunciation beside the forms, and the forms
// said into WAV files.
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

struct SpeechRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class CliSpeech : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        listPath = dir.filePath(u"list.csv"_s);
        QFile file(listPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kardan,kon\r\nraftan,row\r\nd\xc3\xa2\xc5\xa1tan,d\xc3\xa2r\r\nxordan,xor\r\n");
    }
    SpeechRun run(QStringList arguments) const
    {
        arguments.prepend(listPath);
        arguments.prepend(u"--verblist"_s);
        QProcess process;
        process.start(QString::fromUtf8(MORVELKA_CLI), arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    QTemporaryDir dir;
    QString listPath;
};

TEST_F(CliSpeech, jsonHoldsTheIpaInTheShapeOfTheForms)
{
    const SpeechRun r = run({u"--ipa"_s, u"--json"_s, u"kardan"_s, u"kâr kardan"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    const auto forms = [](const QJsonObject &record, int tense) {
        return record[u"tenses"_s].toArray()[tense].toObject()[u"forms"_s].toArray();
    };
    const QJsonObject kardan = QJsonDocument::fromJson(lines[0]).object();
    const QJsonObject ipa = kardan[u"ipa"_s].toObject();
    ASSERT_EQ(ipa[u"tenses"_s].toArray().size(), 14);
    EXPECT_EQ(ipa[u"tenses"_s].toArray()[0].toObject()[u"name"_s], u"Simple Past"_s);
    EXPECT_EQ(forms(ipa, 0)[0], u"ˈkæɾdæm"_s);
    EXPECT_EQ(forms(ipa, 2)[0], u"kæɾˈdeʔæm"_s);
    EXPECT_EQ(forms(ipa, 8)[0], u"ˈmikonæm"_s);
    EXPECT_EQ(forms(ipa, 12)[0], u"xɒˈhæm kæɾd"_s);
    EXPECT_EQ(ipa[u"imperative"_s].toArray(), (QJsonArray{u"ˈbokon"_s, u"ˈbokonid"_s}));
    // The forms stay where they were.
    EXPECT_EQ(forms(kardan, 0)[0], u"kardam"_s);

    const QJsonObject compound = QJsonDocument::fromJson(lines[1]).object()[u"ipa"_s].toObject();
    EXPECT_EQ(forms(compound, 8)[0], u"ˈkɒɾ mikonæm"_s);

    const SpeechRun negative = run({u"--ipa"_s, u"--json"_s, u"--negative"_s, u"kâr kardan"_s});
    const QJsonObject said = QJsonDocument::fromJson(negative.out).object()[u"ipa"_s].toObject();
    EXPECT_EQ(forms(said, 8)[0], u"kɒɾ ˈnemikonæm"_s);
    EXPECT_EQ(forms(said, 0)[0], u"kɒɾ ˈnækæɾdæm"_s);
}

TEST_F(CliSpeech, aFormInPersianScriptIsSaidAsItsTransliterationIs)
{
    // Found through Find, نمی‌روم is raftan's nemiravam, and says the same sound.
    const QString latin = dir.filePath(u"latin.wav"_s);
    const QString persian = dir.filePath(u"persian.wav"_s);
    const SpeechRun first = run({u"--speak-to"_s, latin, u"nemiravam"_s});
    if (first.exitCode == 2 && first.err.contains("cannot speak"))
        GTEST_SKIP() << first.err.constData();
    ASSERT_EQ(first.exitCode, 0) << first.err.constData();
    ASSERT_EQ(run({u"--speak-to"_s, persian, u"نمی\u200cروم"_s}).exitCode, 0);
    QFile a(latin);
    QFile b(persian);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray said = a.readAll();
    EXPECT_GT(said.size(), 44);
    EXPECT_EQ(b.readAll(), said);
}

TEST_F(CliSpeech, tableHasTheIpaOnALineUnderEachRow)
{
    const SpeechRun r = run({u"--ipa"_s, u"--imperative"_s, u"kardan"_s});
    ASSERT_EQ(r.exitCode, 0);
    const QStringList lines = QString::fromUtf8(r.out).split(u'\n');
    const qsizetype man = lines.indexOf(
        u"man   kardam       mikardam        kardeam        mikardeam"_s);
    ASSERT_GE(man, 0) << r.out.constData();
    EXPECT_EQ(lines.at(man + 1), u"      ˈkæɾdæm      ˈmikæɾdæm       kæɾˈdeʔæm      ˈmikæɾdeʔæm"_s);
    const qsizetype to = lines.lastIndexOf(u"to    bekon"_s);
    ASSERT_GE(to, 0);
    EXPECT_EQ(lines.at(to + 1), u"      ˈbokon"_s);
    EXPECT_FALSE(run({u"kardan"_s}).out.contains("ˈ"));
}

TEST_F(CliSpeech, speakToWritesAWavFileOrAFolderOfThem)
{
    const QString wav = dir.filePath(u"out.wav"_s);
    const SpeechRun one = run({u"--speak-to"_s, wav, u"nemiravam"_s});
    if (one.exitCode == 2 && one.err.contains("cannot speak"))
        GTEST_SKIP() << one.err.constData();
    ASSERT_EQ(one.exitCode, 0) << one.err.constData();
    QFile file(wav);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("RIFF"));
    EXPECT_GT(bytes.size(), 44 + 2 * 22050 / 4); // a quarter of a second at least

    const QString folder = dir.filePath(u"kardan"_s);
    ASSERT_EQ(run({u"--speak-to"_s, folder, u"kardan"_s}).exitCode, 0);
    const QStringList files = QDir(folder).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 14 * 6 + 2);
    EXPECT_TRUE(files.contains(u"simple-past-1sg.wav"_s));
    EXPECT_TRUE(files.contains(u"imperative-2pl.wav"_s));

    // The passive's forms, xorde šodam and the rest, not copies of the active's: Persian
    // has no passive imperative. (kardan itself has no passive: šodan carries it.)
    const QString active = dir.filePath(u"xordan"_s);
    ASSERT_EQ(run({u"--speak-to"_s, active, u"xordan"_s}).exitCode, 0);
    const QString passive = dir.filePath(u"xordan-passive"_s);
    ASSERT_EQ(run({u"--voice"_s, u"passive"_s, u"--speak-to"_s, passive, u"xordan"_s}).exitCode, 0);
    const QStringList passives = QDir(passive).entryList(QDir::Files);
    EXPECT_EQ(passives.size(), 14 * 6);
    EXPECT_FALSE(passives.contains(u"imperative-2pl.wav"_s));
    const auto bytesOf = [](const QString &path) {
        QFile sound(path);
        return sound.open(QIODevice::ReadOnly) ? sound.readAll() : QByteArray();
    };
    const QByteArray xordam = bytesOf(QDir(active).filePath(u"simple-past-1sg.wav"_s));
    const QByteArray xordeSodam = bytesOf(QDir(passive).filePath(u"simple-past-1sg.wav"_s));
    EXPECT_GT(xordeSodam.size(), xordam.size()); // three syllables more than xordam's two
}

TEST_F(CliSpeech, anUnwritablePathIsAClearErrorAndNoFile)
{
    const QString wav = dir.filePath(u"missing/out.wav"_s);
    const SpeechRun r = run({u"--speak-to"_s, wav, u"nemiravam"_s});
    if (r.err.contains("cannot speak"))
        GTEST_SKIP() << r.err.constData();
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(
        r.err.startsWith(QByteArray("morvelka-cli: cannot write \"" + wav.toUtf8() + "\": ")))
        << r.err.constData();
    EXPECT_EQ(r.err.count('\n'), 1);
    EXPECT_FALSE(QFile::exists(wav));
    EXPECT_FALSE(QDir(dir.filePath(u"missing"_s)).exists());
}

} // namespace
