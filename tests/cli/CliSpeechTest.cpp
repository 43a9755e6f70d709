// morvelka-cli --ipa and --speak-to: the pronunciation beside the forms, and the forms
// said into WAV files.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/types.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Holds what a single launch of the program left behind. run() fills it with a brace list, so the
// order of the fields has to stay: status, standard output, standard error.
struct SpeechRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Gives each test its own temporary folder and a small verb list in it. GoogleTest builds a new
// fixture object per test, so files of one test can't be seen by another, and QTemporaryDir
// removes the folder when the object goes.
class CliSpeech : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        listPath = dir.filePath(u"list.csv"_s);
        QFile file(listPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Four verbs, a past infinitive and a present stem to a line, in UTF-8. A hex escape
        // swallows every hex digit that follows it, so a letter from a to f must not come straight
        // after one. The file is closed as SetUp returns, which puts the bytes on disk before a
        // program is started.
        file.write("kardan,kon\r\nraftan,row\r\nd\xc3\xa2\xc5\xa1tan,d\xc3\xa2r\r\nxordan,xor\r\n");
    }
    SpeechRun run(QStringList arguments, const QString &espeakData = QString()) const
    {
        // The two prepends go in backwards: the path first, then the option in front of it. A call
        // with --ipa and kardan therefore starts the program with --verblist, the path, --ipa,
        // kardan.
        arguments.prepend(listPath);
        arguments.prepend(u"--verblist"_s);
        QProcess process;
        if (!espeakData.isEmpty()) {
            // Starts from the environment of the test itself and changes a single variable in it,
            // so the program keeps all the others. With no path given the child simply inherits
            // the environment.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"ESPEAK_DATA_PATH"_s, espeakData);
            process.setProcessEnvironment(environment);
        }
        process.start(QString::fromUtf8(MORVELKA_CLI), arguments);
        // Waits up to 30 seconds. A timeout marks the test as failed but doesn't end it, since an
        // ASSERT can't be used in a function that returns a value.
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
    // Trimming first drops the newline after the last record; otherwise split would yield a third,
    // empty element and the count of two would be wrong.
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    // Works on the whole record and on its "ipa" object alike, because both hold "tenses" with
    // "forms" inside. That shared shape is what this test checks.
    const auto forms = [](const QJsonObject &record, int tense) {
        return record[u"tenses"_s].toArray()[tense].toObject()[u"forms"_s].toArray();
    };
    const QJsonObject kardan = QJsonDocument::fromJson(lines[0]).object();
    const QJsonObject ipa = kardan[u"ipa"_s].toObject();
    ASSERT_EQ(ipa[u"tenses"_s].toArray().size(), 14);
    EXPECT_EQ(ipa[u"tenses"_s].toArray()[0].toObject()[u"name"_s], u"Simple Past"_s);
    // The four forms put the stress in different places: on the first syllable of the simple past,
    // on the end of the participle in kardeam, on the prefix mi-, and on the auxiliary of the
    // future.
    EXPECT_EQ(forms(ipa, 0)[0], u"ˈkæɾdæm"_s);
    EXPECT_EQ(forms(ipa, 2)[0], u"kæɾˈdeʔæm"_s);
    EXPECT_EQ(forms(ipa, 8)[0], u"ˈmikonæm"_s);
    EXPECT_EQ(forms(ipa, 12)[0], u"xɒˈhæm kæɾd"_s);
    EXPECT_EQ(ipa[u"imperative"_s].toArray(), (QJsonArray{u"ˈbokon"_s, u"ˈbokonid"_s}));
    // The forms stay where they were.
    EXPECT_EQ(forms(kardan, 0)[0], u"kardam"_s);

    const QJsonObject compound = QJsonDocument::fromJson(lines[1]).object()[u"ipa"_s].toObject();
    // In a compound the stress moves to the word before the verb, so mikonam loses the mark it has
    // when it stands alone. Under negation, below, the mark goes to ne- or na- and kâr loses it.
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
    // Status 2 together with this message means there is no usable voice on the machine, so the
    // test is skipped. Status 2 for another reason isn't skipped and fails at the next assertion.
    if (first.exitCode == 2 && first.err.contains("cannot speak"))
        GTEST_SKIP() << first.err.constData();
    ASSERT_EQ(first.exitCode, 0) << first.err.constData();
    ASSERT_EQ(run({u"--speak-to"_s, persian, u"نمی\u200cروم"_s}).exitCode, 0);
    QFile a(latin);
    QFile b(persian);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray said = a.readAll();
    // A plain PCM WAV header takes 44 bytes, so a larger file has samples in it. Without this
    // check two files with no sound would pass as the same.
    EXPECT_GT(said.size(), 44);
    EXPECT_EQ(b.readAll(), said);
}

TEST_F(CliSpeech, tableHasTheIpaOnALineUnderEachRow)
{
    const SpeechRun r = run({u"--ipa"_s, u"--imperative"_s, u"kardan"_s});
    ASSERT_EQ(r.exitCode, 0);
    const QStringList lines = QString::fromUtf8(r.out).split(u'\n');
    // Matches the entire row, spacing included. indexOf gives -1 when the row is missing, so the
    // assertion has to come before at() is used with the index.
    const qsizetype man = lines.indexOf(
        u"man   kardam       mikardam        kardeam        mikardeam"_s);
    ASSERT_GE(man, 0) << r.out.constData();
    // The columns line up by characters, not by UTF-8 bytes: kardam has 6 letters and 7 spaces,
    // its IPA 7 characters and 6 spaces, 13 for both.
    EXPECT_EQ(lines.at(man + 1), u"      ˈkæɾdæm      ˈmikæɾdæm       kæɾˈdeʔæm      ˈmikæɾdeʔæm"_s);
    const qsizetype to = lines.lastIndexOf(u"to    bekon"_s);
    ASSERT_GE(to, 0);
    // The table spells bekon but the sound is bokon, so the IPA line can't be a letter by letter
    // copy of the row above it.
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
    // Two bytes a sample at 22050 samples a second make 44100 bytes a second. A quarter of that is
    // 11025, and with the header the file must be larger than 11069 bytes.
    EXPECT_GT(bytes.size(), 44 + 2 * 22050 / 4); // a quarter of a second at least

    const QString folder = dir.filePath(u"kardan"_s);
    ASSERT_EQ(run({u"--speak-to"_s, folder, u"kardan"_s}).exitCode, 0);
    const QStringList files = QDir(folder).entryList(QDir::Files);
    // Fourteen tenses in six persons and two imperatives: 86 files. The passive folder further
    // down has to hold 84, the same without the imperatives.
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
    // Compares the message only up to the colon, because the reason after it comes from the system
    // and may vary in wording.
    EXPECT_TRUE(
        r.err.startsWith(QByteArray("morvelka-cli: cannot write \"" + wav.toUtf8() + "\": ")))
        << r.err.constData();
    EXPECT_EQ(r.err.count('\n'), 1);
    EXPECT_FALSE(QFile::exists(wav));
    // The parent folder must still be absent: the program reports the missing folder and doesn't
    // create it.
    EXPECT_FALSE(QDir(dir.filePath(u"missing"_s)).exists());
}

// What is at a path, a link not followed.
QString kindOf(const QString &path)
{
    const QFileInfo info(path);
    // Links are answered here, before stat, which follows them and would describe the target. A
    // dangling link therefore counts as a link, not as nothing.
    if (info.isSymLink())
        return u"link"_s;
    // The word struct is needed, since stat is also the name of the function called below.
    struct stat state
    {};
    if (::stat(QFile::encodeName(path).constData(), &state) != 0)
        return u"nothing"_s;
    if (S_ISFIFO(state.st_mode))
        return u"pipe"_s;
    return S_ISREG(state.st_mode) ? u"file"_s : u"other"_s;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(CliSpeech, speakToReplacesOnlyAnOrdinaryFileAndNeverALinkInItsFolder)
{
    if (run({u"--speak-to"_s, dir.filePath(u"probe.wav"_s), u"nemiravam"_s})
            .err.contains("cannot speak"))
        GTEST_SKIP() << "no voice";
    // A named link to a pipe (as to a device) leaves the pipe a pipe, and says so.
    const QString pipe = dir.filePath(u"pipe"_s);
    // An ordinary open of a pipe for writing waits until a reader comes, and this pipe has none.
    // The program has to find out what the link leads to before it opens it that way, or the run
    // would hang until the timeout.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString toPipe = dir.filePath(u"to-pipe.wav"_s);
    ASSERT_TRUE(QFile::link(pipe, toPipe));
    const SpeechRun refused = run({u"--speak-to"_s, toPipe, u"nemiravam"_s});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("not an ordinary file")) << refused.err.constData();
    EXPECT_EQ(kindOf(pipe), u"pipe"_s);
    // Checks the link as well as its target: a file written under a temporary name and renamed
    // into place would leave the pipe intact but replace the link.
    EXPECT_EQ(kindOf(toPipe), u"link"_s);
    // A dangling link is left too.
    const QString dangling = dir.filePath(u"dangling.wav"_s);
    ASSERT_TRUE(QFile::link(dir.filePath(u"nowhere"_s), dangling));
    EXPECT_EQ(run({u"--speak-to"_s, dangling, u"nemiravam"_s}).exitCode, 2);
    // Opening a dangling link for writing can create its target, so the test looks at the target's
    // name and not just at the status.
    EXPECT_EQ(kindOf(dir.filePath(u"nowhere"_s)), u"nothing"_s);

    // A named link to an ordinary file is written through, as an editor does.
    const QString real = dir.filePath(u"real"_s);
    {
        QFile file(real);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    const QString toReal = dir.filePath(u"to-real.wav"_s);
    ASSERT_TRUE(QFile::link(real, toReal));
    ASSERT_EQ(run({u"--speak-to"_s, toReal, u"nemiravam"_s}).exitCode, 0);
    // The link survives and the sound is in its target, so the old contents were replaced without
    // putting a new file where the link was.
    EXPECT_EQ(kindOf(toReal), u"link"_s);
    EXPECT_TRUE(contentsOf(real).startsWith("RIFF"));

    // In a folder the program names the files: a link planted there is never followed.
    const QString folder = dir.filePath(u"raftan"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString elsewhere = dir.filePath(u"elsewhere"_s);
    {
        QFile file(elsewhere);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    const QString planted = QDir(folder).filePath(u"simple-past-1sg.wav"_s);
    // A relative target is resolved from the folder that holds the link, so this one leads out of
    // raftan to the file elsewhere. The link bears the name of a file that the run for raftan has
    // to write.
    ASSERT_TRUE(QFile::link(u"../elsewhere"_s, planted));
    const SpeechRun folderRun = run({u"--speak-to"_s, folder, u"raftan"_s});
    EXPECT_EQ(folderRun.exitCode, 2);
    EXPECT_TRUE(folderRun.err.contains("is a link")) << folderRun.err.constData();
    EXPECT_EQ(contentsOf(elsewhere), "keep");
    EXPECT_EQ(kindOf(planted), u"link"_s);
}

TEST_F(CliSpeech, aTextWithNoSoundOfMorvelkasIsRefusedAndWritesNothing)
{
    if (run({u"--speak-to"_s, dir.filePath(u"probe.wav"_s), u"nemiravam"_s})
            .err.contains("cannot speak"))
        GTEST_SKIP() << "no voice";
    // Another script, signs only, an emoji, and brackets that would end eSpeak's
    // phoneme input and let the rest be read as text.
    for (const QString &text :
         {u"سلام"_s, u"!!!"_s, u"\U0001F600"_s, u"ra]]ftam"_s, u"raftam]] [[salAm"_s}) {
        const QString wav = dir.filePath(u"said.wav"_s);
        const SpeechRun r = run({u"--speak-to"_s, wav, text});
        // Status 1 stands for an input that is refused, as against 2 for a voice or a file that
        // can't be used. All the texts share one path, which the probe above didn't use, so a file
        // there can only come from this loop.
        EXPECT_EQ(r.exitCode, 1) << text.toStdString();
        EXPECT_TRUE(r.err.contains("could not be said")) << r.err.constData();
        EXPECT_FALSE(QFile::exists(wav)) << text.toStdString();
    }
}

TEST_F(CliSpeech, speakToAFolderHonoursTheVoiceTheRegisterAndAPersianInfinitive)
{
    const QString written = dir.filePath(u"written"_s);
    const SpeechRun first = run({u"--speak-to"_s, written, u"raftan"_s});
    if (first.err.contains("cannot speak"))
        GTEST_SKIP() << first.err.constData();
    ASSERT_EQ(first.exitCode, 0) << first.err.constData();
    const QString file = u"present-future-1sg.wav"_s; // miravam, spoken miram
    const QString spoken = dir.filePath(u"spoken"_s);
    ASSERT_EQ(run({u"--speak-to"_s, spoken, u"--register"_s, u"spoken"_s, u"raftan"_s}).exitCode,
              0);
    // The two folders have the same file names, so the same tense and person can be compared
    // across registers. Equal bytes would mean that --register had no effect on the sound.
    EXPECT_NE(contentsOf(QDir(spoken).filePath(file)), contentsOf(QDir(written).filePath(file)));

    const QString persian = dir.filePath(u"persian"_s);
    ASSERT_EQ(run({u"--speak-to"_s, persian, u"رفتن"_s}).exitCode, 0);
    // The infinitive in Persian script must lead to the same verb, with the same file names and
    // the same bytes as raftan gave.
    EXPECT_EQ(contentsOf(QDir(persian).filePath(file)), contentsOf(QDir(written).filePath(file)));

    // xordam and xorde šodam differ; raftan has no passive, said as for the forms.
    const QString active = dir.filePath(u"active"_s);
    const QString passive = dir.filePath(u"passive"_s);
    ASSERT_EQ(run({u"--speak-to"_s, active, u"xordan"_s}).exitCode, 0);
    ASSERT_EQ(run({u"--speak-to"_s, passive, u"--voice"_s, u"passive"_s, u"xordan"_s}).exitCode, 0);
    const QString past = u"simple-past-1sg.wav"_s;
    EXPECT_NE(contentsOf(QDir(active).filePath(past)), contentsOf(QDir(passive).filePath(past)));
    const SpeechRun none = run(
        {u"--speak-to"_s, dir.filePath(u"none"_s), u"--voice"_s, u"passive"_s, u"raftan"_s});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains("no passive")) << none.err.constData();
}

TEST_F(CliSpeech, damagedVoiceDataMakesSpeechUnavailableWithoutACrash)
{
    // A copy of the voice data whose phoneme table is cut short.
    const QString installed = u"/usr/lib/x86_64-linux-gnu/espeak-ng-data"_s;
    if (!QFileInfo(installed).isDir())
        GTEST_SKIP() << "no espeak-ng-data where Debian puts it";
    const QString data = dir.filePath(u"voice/espeak-ng-data"_s);
    ASSERT_TRUE(QDir().mkpath(data));
    // These files are copied, not linked, because phontab is cut below and a resize through a link
    // would change the installed data. The folders lang and voices are only read, so links will do
    // for them.
    for (const QString &name :
         {u"phontab"_s, u"phonindex"_s, u"phondata"_s, u"intonations"_s, u"fa_dict"_s})
        ASSERT_TRUE(QFile::copy(installed + u'/' + name, data + u'/' + name));
    for (const QString &sub : {u"lang"_s, u"voices"_s})
        QFile::link(installed + u'/' + sub, data + u'/' + sub);
    QFile phontab(data + u"/phontab"_s);
    ASSERT_TRUE(phontab.resize(100));

    const QString wav = dir.filePath(u"damaged.wav"_s);
    // The path handed over is the folder that contains espeak-ng-data, not that folder itself.
    // There is no skip for "cannot speak" here, since that message is the expected result.
    const SpeechRun r = run({u"--speak-to"_s, wav, u"nemiravam"_s}, dir.filePath(u"voice"_s));
    EXPECT_EQ(r.exitCode, 2) << r.err.constData();
    EXPECT_TRUE(r.err.startsWith("morvelka-cli: cannot speak: ")) << r.err.constData();
    EXPECT_TRUE(r.err.contains("damaged")) << r.err.constData();
    EXPECT_FALSE(QFile::exists(wav));
}

} // namespace
