// morvelka-cli as scripts use it: exit statuses, error lines, JSON Lines, standard input.
#include "Conjugation.h"
#include "PersonTables.h"
#include "TenseCatalogue.h"
#include "VerbList.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

#include <csignal>

using namespace Qt::Literals::StringLiterals;
using mrk::FormKey;

namespace {

// Outcome of one finished run. Both streams stay raw bytes, so a test can compare exact output,
// line ends included, and decode UTF-8 only where it needs letters.
struct CliRun
{
    // -1 also stands for a run that crashed, so a crash can't pass for one of the statuses 0 to 3
    // that the tests expect.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program once from start to end: sends all of the input, closes standard input, then
// collects the status and both streams. The checks inside are EXPECT_ because gtest's ASSERT_
// macros can't be used in a function that returns a value; after a failed start the caller still
// gets a CliRun. With an empty input the program meets the end of standard input at once.
CliRun runCli(const QStringList &arguments, const QByteArray &input = QByteArray(),
              const QString &program = QString::fromUtf8(MORVELKA_CLI),
              const QString &workingDirectory = QString())
{
    // Without a working directory the program inherits the test's own current folder.
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    // These runs pin the main window's forms, which --register window gives.
    process.start(program, QStringList{u"--register"_s, u"window"_s} + arguments);
    EXPECT_TRUE(process.waitForStarted());
    // write() only queues the bytes, and closeWriteChannel() takes effect once the queue has been
    // sent. Both streams are read into memory while waitForFinished() runs, so long output can't
    // fill a pipe and stall the program.
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    // exitCode() means something only after a normal exit, hence the test of exitStatus() first.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// Gives each test a temporary folder of its own with a two-verb list in it, so tests can add files
// there without meeting those of another test.
class Cli : public testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs without its list. The
    // file is flushed and closed when it goes out of scope at the end, before a program is started
    // on it.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        listPath = dir.filePath(u"list.csv"_s);
        QFile file(listPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(listBytes);
    }

    // Removes the folder and whatever a test has put in it when the fixture is destroyed.
    QTemporaryDir dir;
    QString listPath;
    // One verb a line, infinitive then present stem, in a single-byte encoding and not UTF-8: 0xE2
    // is â and 0x9A is š, so the first line reads dâštan,dâr. Tests also hand these bytes to
    // mrk::readVerbList() to compute what the program should print.
    const QByteArray listBytes = "d\xe2\x9atan,d\xe2r\r\nkardan,kon\r\n"_ba;
};

TEST_F(Cli, HelpPrintsUsageAndSucceeds)
{
    const CliRun r = runCli({u"--help"_s});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith("Usage: morvelka-cli"));
    EXPECT_TRUE(r.out.contains("--verblist FILE"));
    EXPECT_TRUE(r.out.contains("--json"));
}

TEST_F(Cli, UnknownOptionIsAUsageError)
{
    // The verb beside the unknown option is a good one, yet nothing may be printed for it: a usage
    // error stops the run before any input is answered.
    const CliRun r = runCli({u"--verbose"_s, u"kardan"_s});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("verbose")) << r.err.constData();
}

// Covers two ways a list can fail: a path that doesn't exist and a path that is a folder.
TEST_F(Cli, MissingOrUnreadableVerbListExitsTwoNamingPathAndReason)
{
    const QString missing = dir.filePath(u"none.csv"_s);
    const CliRun r = runCli({u"--verblist"_s, missing, u"kardan"_s});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    // One line break means one error line, with no usage text after it.
    EXPECT_EQ(r.err.count('\n'), 1);
    EXPECT_TRUE(r.err.contains(missing.toUtf8()));
    // This is the system's own wording for a missing file, passed on as the reason.
    EXPECT_TRUE(r.err.contains("No such file or directory")) << r.err.constData();

    // Only the status and the path are pinned for a folder; the wording of the reason is left
    // open.
    const CliRun folder = runCli({u"--verblist"_s, dir.path(), u"kardan"_s});
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_TRUE(folder.err.contains(dir.path().toUtf8()));
}

// A verb list or a spelling file beyond its documented limit is refused in one line, with
// the usual status, before any of it is read into memory.
TEST_F(Cli, DataFileOverItsLimitExitsTwoNamingTheLimit)
{
    const QString huge = dir.filePath(u"huge"_s);
    {
        QFile file(huge); // sparse: no room taken on the disk
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The cast comes before the shift because 30 << 30 doesn't fit an int. The result is
        // 32,212,254,720 bytes, far over both limits below, so one file serves both cases.
        ASSERT_TRUE(file.resize(qint64(30) << 30));
    }
    // Each case names the huge file in another role. The second gives the small fixture list as
    // the verb list, so that the spelling file is the only one that can be refused.
    const struct
    {
        QStringList arguments;
        QByteArray limit;
    } cases[] = {
        {{u"--verblist"_s, huge, u"kardan"_s}, "256 MiB"},
        {{u"--verblist"_s, listPath, u"--script"_s, u"persian"_s, u"--spelling"_s, huge,
          u"kardan"_s},
         "64 MiB"},
    };
    // The message must name both the file and the limit that applies to its role, so swapping the
    // two limits would fail here.
    for (const auto &c : cases) {
        const CliRun r = runCli(c.arguments);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
        EXPECT_TRUE(r.err.contains(huge.toUtf8())) << r.err.constData();
        EXPECT_TRUE(r.err.contains(QByteArray("Larger than the limit of ").append(c.limit)))
            << r.err.constData();
    }
}

// Checks the program's JSON against the library's own results for the same inputs and the same
// list bytes. It proves that the two agree, not that the forms are right; literal forms are pinned
// in other tests.
TEST_F(Cli, JsonGivesOneRecordPerAcceptedInputWithTheWholeGrid)
{
    const QStringList inputs{u"dust dâštan"_s, u"kardan"_s, u"xândan"_s};
    const CliRun r = runCli(QStringList{u"--json"_s, u"--verblist"_s, listPath} + inputs);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.isEmpty());
    const QList<QByteArray> lines = r.out.split('\n');
    // Each record ends in a line break, so three records split into four pieces, the last one
    // empty. The size is asserted because the loop below indexes the pieces.
    ASSERT_EQ(lines.size(), inputs.size() + 1);
    EXPECT_TRUE(lines.last().isEmpty());

    // Parsed from the same bytes that SetUp() wrote to listPath, so both sides work from one list.
    const mrk::VerbList list = mrk::readVerbList(listBytes);
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(lines[i], &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i].constData();
        const QJsonObject record = doc.object();
        // QJsonObject::keys() returns the keys sorted, so this pins which keys exist but not their
        // order in the text. The order is checked on the raw bytes in
        // JsonEscapesEveryCharacterAnInputCanHold.
        EXPECT_EQ(record.keys(),
                  (QStringList{u"imperative"_s, u"input"_s, u"register"_s, u"tenses"_s}));
        EXPECT_EQ(record.value(u"input"_s).toString(), inputs[i]);
        const QJsonArray tenses = record.value(u"tenses"_s).toArray();
        ASSERT_EQ(tenses.size(), mrk::TenseCount);
        const mrk::ConjugationGrid grid = mrk::Conjugation(inputs[i], list).grid();
        // The position in "tenses" must be the tense's number in the catalogue, as callers that
        // index the array rely on it.
        for (int t = 0; t < mrk::TenseCount; ++t) {
            const QJsonObject tense = tenses[t].toObject();
            EXPECT_EQ(tense.value(u"name"_s).toString(), mrk::TenseCatalogue::tense(t).caption);
            QStringList forms;
            for (const QJsonValue &form : tense.value(u"forms"_s).toArray())
                forms.append(form.toString());
            // Compares the whole column, so a missing, extra or misplaced person fails too.
            EXPECT_EQ(forms, grid.column(t)) << "tense " << t;
        }
        const mrk::Conjugation conjugation(inputs[i], list);
        // Array comparison keeps order: the singular comes first, then the plural.
        EXPECT_EQ(record.value(u"imperative"_s).toArray(),
                  (QJsonArray{conjugation.text({FormKey::ImperativeRow, FormKey::SecondSingular}),
                              conjugation.text({FormKey::ImperativeRow, FormKey::SecondPlural})}));
    }
    // The compound verb's stem came from the given list.
    EXPECT_TRUE(lines[0].contains(u"\"dust midâram\""_s.toUtf8()));
}

TEST_F(Cli, JsonEscapesEveryCharacterAnInputCanHold)
{
    // Between them the inputs hold a quote, a backslash, a tab, a control character, a character
    // outside the 16-bit range, which is a surrogate pair in a QString, a slash, angle brackets
    // and š. Each must come back unchanged after parsing.
    const QStringList inputs{u"ka\"r\\dan"_s, u"a\tb\u0001c😀an"_s, u"</script> šan"_s};
    const CliRun r = runCli(QStringList{u"--json"_s, u"--verblist"_s, listPath} + inputs);
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.split('\n');
    ASSERT_EQ(lines.size(), inputs.size() + 1);
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        QJsonParseError error;
        const QJsonObject record = QJsonDocument::fromJson(lines[i], &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i].constData();
        EXPECT_EQ(record.value(u"input"_s).toString(), inputs[i]);
        // Looks at the 3rd person singular of the first tense, to see that the forms are escaped
        // as well as the input. The expected form is computed with an empty list although the
        // program has one, which works because the simple past of these inputs needs no listed
        // stem.
        EXPECT_EQ(record.value(u"tenses"_s)
                      .toArray()
                      .at(0)
                      .toObject()
                      .value(u"forms"_s)
                      .toArray()
                      .at(2)
                      .toString(),
                  mrk::Conjugation(inputs[i], {}).grid().text(0, 2));
    }
    // Keys stand in the order a reader expects.
    EXPECT_TRUE(lines[0].startsWith("{\"input\":"));
    // The comma in front is there because "register" stands between "input" and "tenses".
    EXPECT_TRUE(lines[0].contains(",\"tenses\":[{\"name\":\"Simple Past\",\"forms\":["));
    // The input has no known present stem, so both imperatives are "-". The brackets before them
    // close the last forms array, its tense and the list of tenses.
    EXPECT_TRUE(lines[0].endsWith("]}],\"imperative\":[\"-\",\"-\"]}"));
}

// One rejected input is enough for status 1, but the accepted one among them is still answered.
TEST_F(Cli, RejectedInputIsReportedAndTheRunGoesOn)
{
    // The last argument is an empty string. As an argument it counts as an input and is reported,
    // unlike a blank line on standard input, which is skipped.
    const CliRun r = runCli(
        {u"--json"_s, u"--verblist"_s, listPath, u"raft"_s, u"kardan"_s, u"raftam"_s, QString()});
    EXPECT_EQ(r.exitCode, 1);
    // The whole stream is compared, so the errors must come in input order, one line each, with
    // the reason that fits each input.
    EXPECT_EQ(r.err, "morvelka-cli: \"raft\": What you have entered is not a verb.\n"
                     "morvelka-cli: \"raftam\": Please insert infinitive form\n"
                     "morvelka-cli: \"\": The input box is empty.\n"_ba);
    EXPECT_EQ(r.out.count('\n'), 1);
    EXPECT_TRUE(r.out.startsWith("{\"input\":\"kardan\""));
}

TEST_F(Cli, StandardInputIsOneInputALine)
{
    // Blank lines, empty or of spaces, tabs and CRs alone, are no inputs.
    const QByteArray input = u"\nkardan\r\ndust dâštan\n\n  \r\n\t\n\r\nzadan"_s.toUtf8();
    // No verb is given as an argument, which is what makes the program read standard input. The
    // lines end in CR LF, in LF, and the last one in nothing at all.
    const CliRun r = runCli({u"--json"_s, u"--verblist"_s, listPath}, input);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, ""_ba);
    const QList<QByteArray> lines = r.out.split('\n');
    // Three records and the empty piece after the last line break; the blank lines add neither a
    // record nor an error.
    ASSERT_EQ(lines.size(), 4);
    // The CR of "kardan\r\n" must not be part of the input that the record repeats.
    const QStringList expected{u"kardan"_s, u"dust dâštan"_s, u"zadan"_s};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QJsonDocument::fromJson(lines[i]).object().value(u"input"_s).toString(),
                  expected[i]);

    // No input at all is a success with no output, not an error.
    const CliRun empty = runCli({u"--json"_s, u"--verblist"_s, listPath}, QByteArray());
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_TRUE(empty.out.isEmpty());
}

// Reads the plain table by line number, so it pins the layout as well as the forms.
TEST_F(Cli, TableGroupsTheTensesLikeTheWindow)
{
    const CliRun r = runCli({u"--verblist"_s, listPath, u"kardan"_s});
    EXPECT_EQ(r.exitCode, 0);
    const QString out = QString::fromUtf8(r.out);
    const QStringList lines = out.split(u'\n');
    EXPECT_EQ(lines.first(), u"kardan"_s);
    // Four groups: a blank line, a caption line, six person lines.
    ASSERT_GE(lines.size(), 1 + 4 * 8);
    const QStringList captionLines{lines[2], lines[10], lines[18], lines[26]};
    for (const auto &row : mrk::TenseCatalogue::captionRows()) {
        // The row's position is found by subtracting addresses, which is valid only while
        // captionRows() returns the same contiguous storage on every call. If it returned a copy,
        // the two pointers would belong to different arrays.
        const QString &captions = captionLines[&row - &mrk::TenseCatalogue::captionRows()[0]];
        // Each caption must start to the right of the one before. Starting at -1 also catches a
        // missing first caption, as indexOf() then returns -1, which isn't greater.
        qsizetype last = -1;
        for (int tense : row) {
            const qsizetype at = captions.indexOf(mrk::TenseCatalogue::tense(tense).caption);
            EXPECT_GT(at, last) << "tense " << tense;
            last = at;
        }
    }
    EXPECT_TRUE(lines[3].startsWith(u"man "_s));
    EXPECT_TRUE(lines[3].contains(u"kardam"_s));
    EXPECT_TRUE(lines[5].contains(u"karde ast"_s));
    EXPECT_TRUE(lines[8].startsWith(u"išân "_s));
    EXPECT_TRUE(lines[27].contains(u"xâham kard"_s) && lines[27].contains(u"mixâham bekonam"_s));
}

TEST_F(Cli, DefaultVerbListIsBesideTheProgramNotTheCurrentFolder)
{
    // The program is copied to a folder of its own so that the test decides which list lies beside
    // it, apart from the folder it is run in.
    QTemporaryDir programDir;
    const QString program = programDir.filePath(u"morvelka-cli"_s);
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(MORVELKA_CLI), program));
    ASSERT_TRUE(QFile::copy(listPath, programDir.filePath(u"verblist.csv"_s)));
    // The current folder has a list that must not be read.
    QFile decoy(dir.filePath(u"verblist.csv"_s));
    ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
    // A stem that differs from the fixture's kon shows which list was read: only kon can give
    // mikonam.
    decoy.write("kardan,xyz\r\n");
    // Closed here so that the bytes are on disk before the program runs.
    decoy.close();

    const CliRun r = runCli({u"--json"_s, u"kardan"_s}, QByteArray(), program, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_TRUE(r.out.contains("\"mikonam\""));

    // Through a symbolic link the list is still the one beside the program file.
    const QString link = dir.filePath(u"link-cli"_s);
    // The link lies in the same folder as the decoy. A program that looked beside the name it was
    // started by, and not beside the real file, would read the wrong stem.
    ASSERT_TRUE(QFile::link(program, link));
    const CliRun viaLink = runCli({u"--json"_s, u"kardan"_s}, QByteArray(), link, dir.path());
    EXPECT_TRUE(viaLink.out.contains("\"mikonam\"")) << viaLink.err.constData();

    // With its own list gone the program must fail and name the path beside it, though the current
    // folder still has a list it could have used: there is no falling back.
    ASSERT_TRUE(QFile::remove(programDir.filePath(u"verblist.csv"_s)));
    const CliRun missing = runCli({u"kardan"_s}, QByteArray(), program, dir.path());
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(programDir.filePath(u"verblist.csv"_s).toUtf8()));
}

// The digits 1, 2 and 3 stand for â, š and ž in arguments and on standard input alike, unless
// --literal-digits is given. The JSON record repeats the text as typed, while the forms and the
// table heading use the text as read.
TEST_F(Cli, DigitKeysTypeTheTransliterationLettersUnlessKeptLiteral)
{
    struct Case
    {
        QStringList arguments;
        // Used by the cases without a verb among their arguments; in the others the verb comes as
        // an argument and this stays empty.
        QByteArray standardInput;
        QString input;      // the record's "input": the text as given
        QString simplePast; // 1st person singular
        // Also the 1st person singular; "-" where no present stem is known.
        QString presentFuture;
    };
    // x1ndan is read as xândan, which gives xândam and, by the rule, mixânam. With
    // --literal-digits the 1 stays a plain character: the past is x1ndam, neither the rule nor the
    // list matches, and the present is "-".
    const Case cases[] = {
        // xândan's present stem comes from the -ândan rule, dâštan's from the list.
        {{u"x1ndan"_s}, {}, u"x1ndan"_s, u"xândam"_s, u"mixânam"_s},
        {{u"dust d12tan"_s}, {}, u"dust d12tan"_s, u"dust dâštam"_s, u"dust midâram"_s},
        {{u"pa3mordan"_s}, {}, u"pa3mordan"_s, u"pažmordam"_s, u"-"_s},
        {{}, "x1ndan\n", u"x1ndan"_s, u"xândam"_s, u"mixânam"_s},
        {{u"--literal-digits"_s, u"x1ndan"_s}, {}, u"x1ndan"_s, u"x1ndam"_s, u"-"_s},
        {{u"--literal-digits"_s}, "d12tan\n", u"d12tan"_s, u"d12tam"_s, u"-"_s},
    };
    for (const Case &c : cases) {
        const CliRun r = runCli(QStringList{u"--json"_s, u"--verblist"_s, listPath} + c.arguments,
                                c.standardInput);
        EXPECT_EQ(r.exitCode, 0) << r.err.constData();
        // The whole output parses as one document because each case gives a single record; the
        // line break after it is only white space to JSON.
        const QJsonObject record = QJsonDocument::fromJson(r.out).object();
        const QJsonArray tenses = record.value(u"tenses"_s).toArray();
        EXPECT_EQ(record.value(u"input"_s).toString(), c.input);
        EXPECT_EQ(tenses.at(0)[u"forms"_s][0].toString(), c.simplePast) << c.input.toStdString();
        // Index 8 is the present-future in catalogue order.
        EXPECT_EQ(tenses.at(8)[u"forms"_s][0].toString(), c.presentFuture) << c.input.toStdString();
    }

    // The table is headed by the verb as read, its digits read as letters, or kept as
    // typed with --literal-digits; an error line shows the text as given.
    const struct
    {
        QStringList arguments;
        QByteArray standardInput;
        QByteArray heading;
    } headed[] = {
        {{u"x1ndan"_s}, {}, u"xândan"_s.toUtf8()},
        {{}, "dust d12tan\n", u"dust dâštan"_s.toUtf8()},
        {{u"--literal-digits"_s, u"x1ndan"_s}, {}, "x1ndan"},
    };
    for (const auto &h : headed) {
        const CliRun table = runCli(QStringList{u"--verblist"_s, listPath} + h.arguments,
                                    h.standardInput);
        // The two line breaks pin the end of the heading and the blank line before the first
        // group, so nothing may follow the verb on its line.
        EXPECT_TRUE(table.out.startsWith(QByteArray(h.heading + "\n\n"))) << table.out.constData();
    }
    EXPECT_TRUE(
        runCli({u"--verblist"_s, listPath, u"x1ndan"_s}).out.contains(u"xândam"_s.toUtf8()));
    const CliRun rejected = runCli({u"--verblist"_s, listPath, u"x1n"_s, u"x1nda3"_s});
    EXPECT_EQ(rejected.exitCode, 1);
    EXPECT_EQ(rejected.err, "morvelka-cli: \"x1n\": What you have entered is not a verb.\n"
                            "morvelka-cli: \"x1nda3\": Please insert infinitive form\n"_ba);
}

// Pins negative forms as literals, for a compound verb, a verb that starts with a vowel and a
// plain one.
TEST_F(Cli, NegativeGivesEveryFormAndTheImperativeInTheNegative)
{
    const QString path = dir.filePath(u"negative.csv"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A list of its own, as the fixture's lacks âmadan. The stem of âmadan is the single letter â,
    // which shows what the prefixes do before a vowel.
    file.write("d\xe2\x9atan,d\xe2r\r\n\xe2madan,\xe2\r\nkardan,kon\r\n");
    file.close();

    const CliRun r = runCli({u"--negative"_s, u"--json"_s, u"--verblist"_s, path, u"dust dâštan"_s,
                             u"âmadan"_s, u"kardan"_s});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.split('\n');
    ASSERT_EQ(lines.size(), 4);
    // The 1st and 3rd person singular of every tense, then the imperative.
    struct Expected
    {
        QString input;
        // A table with too few rows would still compile and leave null pointers at its end, so a
        // new tense in the catalogue needs a row for each verb here.
        std::array<std::pair<const char16_t *, const char16_t *>, mrk::TenseCount> tenses;
        QJsonArray imperative;
    };
    // The prefix is na- before a consonant (nakardam), nay- before â (nayâmadam) and ne- before
    // mi- (nemikardam). It goes on the auxiliary in naxâham kard. The last tense negates mixâham
    // and leaves the verb affirmative: nemixâham bekonam. A compound's first word stays in front,
    // except there: dust nadâštam but nemixâham dust dâram. Tenses 7, 9 and 11 have the same
    // negative forms as 1, 8 and 10.
    const Expected expected[] = {
        {u"dust dâštan"_s,
         {{{u"dust nadâštam", u"dust nadâšt"},
           {u"dust nemidâštam", u"dust nemidâšt"},
           {u"dust nadâšteam", u"dust nadâšte ast"},
           {u"dust nemidâšteam", u"dust nemidâšte ast"},
           {u"dust nadâšte budam", u"dust nadâšte bud"},
           {u"dust nadâšte budeam", u"dust nadâšte bude ast"},
           {u"dust nadâšte bâšam", u"dust nadâšte bâšad"},
           {u"dust nemidâštam", u"dust nemidâšt"},
           {u"dust nemidâram", u"dust nemidârad"},
           {u"dust nemidâram", u"dust nemidârad"},
           {u"dust nadâram", u"dust nadârad"},
           {u"dust nadâram", u"dust nadârad"},
           {u"dust naxâham dâšt", u"dust naxâhad dâšt"},
           {u"nemixâham dust dâram", u"nemixâhad dust dârad"}}},
         {u"dust nadâšte bâš"_s, u"dust nadâšte bâšid"_s}},
        {u"âmadan"_s,
         {{{u"nayâmadam", u"nayâmad"},
           {u"nemiâmadam", u"nemiâmad"},
           {u"nayâmadeam", u"nayâmade ast"},
           {u"nemiâmadeam", u"nemiâmade ast"},
           {u"nayâmade budam", u"nayâmade bud"},
           {u"nayâmade budeam", u"nayâmade bude ast"},
           {u"nayâmade bâšam", u"nayâmade bâšad"},
           {u"nemiâmadam", u"nemiâmad"},
           {u"nemiâyam", u"nemiâyad"},
           {u"nemiâyam", u"nemiâyad"},
           {u"nayâyam", u"nayâyad"},
           {u"nayâyam", u"nayâyad"},
           {u"naxâham âmad", u"naxâhad âmad"},
           {u"nemixâham biyâyam", u"nemixâhad biyâyad"}}},
         {u"nayâ"_s, u"nayâyid"_s}},
        {u"kardan"_s,
         {{{u"nakardam", u"nakard"},
           {u"nemikardam", u"nemikard"},
           {u"nakardeam", u"nakarde ast"},
           {u"nemikardeam", u"nemikarde ast"},
           {u"nakarde budam", u"nakarde bud"},
           {u"nakarde budeam", u"nakarde bude ast"},
           {u"nakarde bâšam", u"nakarde bâšad"},
           {u"nemikardam", u"nemikard"},
           {u"nemikonam", u"nemikonad"},
           {u"nemikonam", u"nemikonad"},
           {u"nakonam", u"nakonad"},
           {u"nakonam", u"nakonad"},
           {u"naxâham kard", u"naxâhad kard"},
           {u"nemixâham bekonam", u"nemixâhad bekonad"}}},
         {u"nakon"_s, u"nakonid"_s}},
    };
    for (int i = 0; i < 3; ++i) {
        const QJsonObject record = QJsonDocument::fromJson(lines[i]).object();
        const Expected &e = expected[i];
        // Adds the verb to each failure message, as the tense number alone wouldn't tell which of
        // the three failed.
        SCOPED_TRACE(e.input.toStdString());
        EXPECT_EQ(record.value(u"input"_s).toString(), e.input);
        const QJsonArray tenses = record.value(u"tenses"_s).toArray();
        ASSERT_EQ(tenses.size(), mrk::TenseCount);
        for (int t = 0; t < mrk::TenseCount; ++t) {
            // The same names as the affirmative: only the forms are negative.
            EXPECT_EQ(tenses[t][u"name"_s].toString(), mrk::TenseCatalogue::tense(t).caption);
            const QJsonArray forms = tenses[t][u"forms"_s].toArray();
            // Asserted because the next lines index the persons: 0 is the 1st singular and 2 the
            // 3rd singular.
            ASSERT_EQ(forms.size(), mrk::PersonCount);
            EXPECT_EQ(forms[0].toString(), QString::fromUtf16(e.tenses[t].first)) << "tense " << t;
            EXPECT_EQ(forms[2].toString(), QString::fromUtf16(e.tenses[t].second)) << "tense " << t;
        }
        EXPECT_EQ(record.value(u"imperative"_s).toArray(), e.imperative);
    }
}

TEST_F(Cli, TheTableShowsTheImperativeOnlyWhenAskedAndTheNegativeInTheSameShape)
{
    // The run without options is the base that the two others are compared with.
    const CliRun plain = runCli({u"--verblist"_s, listPath, u"kardan"_s});
    EXPECT_FALSE(plain.out.contains("Imperative"));

    // The expected text is the plain output with the new group appended, so the option must leave
    // every byte before it unchanged.
    const CliRun imperative = runCli({u"--imperative"_s, u"--verblist"_s, listPath, u"kardan"_s});
    EXPECT_EQ(imperative.exitCode, 0);
    // The tables as before, then one more group for the imperative.
    EXPECT_EQ(imperative.out,
              plain.out + "\n      Imperative\nto    bekon\n"_ba + u"šomâ  bekonid\n"_s.toUtf8());

    // Here the plain output can't be compared byte by byte, since the longer negative forms widen
    // the columns.
    const CliRun negative = runCli(
        {u"--negative"_s, u"--imperative"_s, u"--verblist"_s, listPath, u"kardan"_s});
    const QStringList lines = QString::fromUtf8(negative.out).split(u'\n');
    const QStringList plainLines = QString::fromUtf8(plain.out).split(u'\n');
    // The four extra lines are the imperative's blank line, its caption and its two persons.
    ASSERT_EQ(lines.size(), plainLines.size() + 4);
    // The same captions on the same lines (spaced to the wider forms), the negative forms
    // under them.
    for (int line : {2, 10, 18, 26})
        EXPECT_EQ(lines[line].simplified(), plainLines[line].simplified());
    // The space after the form shows that it is padded up to the next column.
    EXPECT_TRUE(lines[3].startsWith(u"man   nakardam "_s)) << lines[3].toStdString();
    EXPECT_TRUE(lines[27].contains(u"naxâham kard"_s)
                && lines[27].contains(u"nemixâham bekonam"_s));
    // The last five pieces are that group and the empty piece after the final line break.
    EXPECT_EQ(lines.mid(lines.size() - 5),
              (QStringList{QString(), u"      Imperative"_s, u"to    nakon"_s, u"šomâ  nakonid"_s,
                           QString()}));
}

TEST_F(Cli, VersionIsTheProjectVersion)
{
    // A verb is given along with the option, and must not be answered: the version is all that is
    // printed.
    for (const QString &option : {u"--version"_s, u"-v"_s}) {
        const CliRun r = runCli({option, u"kardan"_s});
        EXPECT_EQ(r.exitCode, 0);
        // The version macro is a string literal that the compiler joins to its neighbours, so the
        // output is compared whole.
        EXPECT_EQ(r.out, "morvelka-cli " MORVELKA_PROJECT_VERSION "\n");
        EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();
    }
}

TEST_F(Cli, HelpNamesTheDigitKeysAndEveryOption)
{
    // All three spellings must give the same usage line and name the same options.
    for (const QString &option : {u"--help"_s, u"-h"_s, u"--help-all"_s}) {
        const CliRun r = runCli({option});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.out.startsWith("Usage: morvelka-cli [options] [INPUT...]\n"))
            << r.out.constData();
        for (const char *text : {"--verblist <FILE>", "--json", "--literal-digits", "--negative",
                                 "--imperative", "--version", "1, 2 and 3"})
            EXPECT_TRUE(r.out.contains(text)) << text;
    }
}

// Talks to the program line by line, which runCli() can't do because it closes standard input
// before it reads anything. A program that held its answers in a buffer until the end of input
// would fail here after the time limit.
TEST_F(Cli, EachLineOfAPipeIsAnsweredBeforeTheNextIsSent)
{
    QProcess process;
    process.start(QString::fromUtf8(MORVELKA_CLI), {u"--json"_s, u"--verblist"_s, listPath});
    ASSERT_TRUE(process.waitForStarted());
    // Waits for the program's answer to the line just sent, with the pipe still open.
    auto answer = [&process](QProcess::ProcessChannel channel) {
        // Chooses the stream that bytesAvailable(), waitForReadyRead() and readLine() refer to
        // from here on.
        process.setReadChannel(channel);
        QByteArray line;
        // readLine() can return part of a line when the rest hasn't arrived, so pieces are joined
        // until a line break is seen. A timeout or the end of the program ends the loop with what
        // there is, and the caller's comparison fails.
        while (!line.endsWith('\n')
               && (process.bytesAvailable() > 0 || process.waitForReadyRead(30000)))
            line += process.readLine();
        return line;
    };
    process.write("kardan\n");
    EXPECT_TRUE(answer(QProcess::StandardOutput).startsWith("{\"input\":\"kardan\""));
    process.write("raft\n");
    // Errors must come out at once too, before the next line is sent.
    EXPECT_EQ(answer(QProcess::StandardError),
              "morvelka-cli: \"raft\": What you have entered is not a verb.\n");
    process.write("zadan\r\n");
    EXPECT_TRUE(answer(QProcess::StandardOutput).startsWith("{\"input\":\"zadan\""));
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    // The rejected line sets the status of the whole run, although a later line was accepted.
    EXPECT_EQ(process.exitCode(), 1);
}

TEST_F(Cli, HelpGivesEveryExitStatusAndSaysBlankLinesAreSkipped)
{
    const CliRun r = runCli({u"--help"_s});
    // The fragments that start with a line break and two spaces pin the layout of the status list.
    // The limits of 65536 bytes and 80 characters are those that
    // ALineTooLongIsRejectedByItsBeginningAndTheNextIsAnswered tries out.
    for (const char *text : {"Exit status:", "\n  0  every input", "\n  1  an input was rejected",
                             "\n  2  a usage error", "\n  3  standard output or standard error",
                             "write error: REASON", "a blank line", "is skipped",
                             "longer than 65536 bytes", "\\u001b for ESC", "80 characters"})
        EXPECT_TRUE(r.out.contains(text)) << text;
}

TEST_F(Cli, AFullDiskIsAWriteErrorThatEndsTheRun)
{
    // The records, the help and the version alike.
    for (const QStringList &arguments :
         {QStringList{u"--verblist"_s, listPath, u"kardan"_s, u"zadan"_s},
          QStringList{u"--json"_s, u"--verblist"_s, listPath}, QStringList{u"--help"_s},
          QStringList{u"--version"_s}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        QProcess process;
        // On Linux every write to this device fails as if the disk were full, so the error comes
        // without filling one.
        process.setStandardOutputFile(u"/dev/full"_s);
        process.start(QString::fromUtf8(MORVELKA_CLI), arguments);
        ASSERT_TRUE(process.waitForStarted());
        // Only the case without a verb or a help or version option takes its inputs from here.
        process.write("kardan\nzadan\n");
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        // 3 is kept for write errors, apart from 1 for a rejected input and 2 for a usage error.
        EXPECT_EQ(process.exitCode(), 3);
        // Compared whole: two verbs are asked for, but the first failed write ends the run, so the
        // message appears once.
        EXPECT_EQ(process.readAllStandardError(),
                  "morvelka-cli: write error: No space left on device\n");
    }
}

TEST_F(Cli, AClosedPipeWithSigpipeIgnoredIsAWriteErrorThatEndsTheRun)
{
    // As "| head -c 10" in a shell that ignores SIGPIPE: the reader takes ten bytes and
    // goes, and every later write fails. The run must stop there, not answer the rest.
    QProcess head;
    QProcess cli;
    // Joins the program's output straight to head's input, and has to be set before either process
    // starts.
    cli.setStandardOutputProcess(&head);
    // Runs in the child before the program is loaded, and an ignored signal stays ignored across
    // that step. With the default action the signal would kill the program, and there would be no
    // exit status or message to check.
    cli.setChildProcessModifier([] { std::signal(SIGPIPE, SIG_IGN); });
    head.start(u"head"_s, {u"-c"_s, u"10"_s});
    cli.start(QString::fromUtf8(MORVELKA_CLI), {u"--verblist"_s, listPath});
    ASSERT_TRUE(head.waitForStarted() && cli.waitForStarted());
    // Far more answers than the pipe can hold before head has gone.
    cli.write(QByteArray("kardan\n").repeated(20000));
    cli.closeWriteChannel();
    ASSERT_TRUE(cli.waitForFinished(30000));
    ASSERT_TRUE(head.waitForFinished(30000));
    // The first ten bytes of the first table: the verb, and its gloss where the lexicon
    // beside the program has one.
    const QByteArray first = head.readAllStandardOutput();
    EXPECT_EQ(first.size(), 10);
    EXPECT_TRUE(first.startsWith("kardan")) << first.constData();
    // A normal exit shows that the program met the failed write itself and wasn't ended by the
    // signal.
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cli.exitCode(), 3);
    EXPECT_EQ(cli.readAllStandardError(), "morvelka-cli: write error: Broken pipe\n");
}

// A line over the limit is reported by its first 80 characters, and reading picks up again at the
// line after it.
TEST_F(Cli, ALineTooLongIsRejectedByItsBeginningAndTheNextIsAnswered)
{
    // Ten megabytes of one line; a line of 65536 bytes is still an input.
    const QByteArray longest = QByteArray(65536 - 6, 'z') + "kardan";
    // The long line is 10,485,760 letters and "an", so it would be an infinitive by its ending;
    // only its length can be the reason to reject it.
    const QByteArray input = "kardan\n" + QByteArray(10 << 20, 'k') + "an\r\n" + longest
                             + "\r\nkardan";
    const CliRun r = runCli({u"--json"_s, u"--verblist"_s, listPath}, input);
    EXPECT_EQ(r.exitCode, 1);
    // The single message shows that the skipped rest of the line isn't taken as further inputs.
    EXPECT_EQ(r.err, "morvelka-cli: \"" + QByteArray(80, 'k')
                         + "\u2026\": line longer than 65536 bytes, skipped\n");
    const QList<QByteArray> records = r.out.split('\n');
    // Three records and an empty piece: the line before the long one, the one at the limit, and
    // the last, which has no line break.
    ASSERT_EQ(records.size(), 4);
    EXPECT_TRUE(records[0].startsWith("{\"input\":\"kardan\","));
    EXPECT_TRUE(records[1].startsWith(QByteArray("{\"input\":\"" + longest + "\",")));
    EXPECT_TRUE(records[2].startsWith("{\"input\":\"kardan\","));
}

// Covers the accepted inputs, which are shown in the tables, and the rejected one, which is quoted
// in the error line.
TEST_F(Cli, NoControlCharacterOfTheInputsReachesATerminal)
{
    // ESC [ 2 J clears the screen, BEL rings, CSI (U+009B) starts a command in one.
    const CliRun r = runCli(
        {u"--verblist"_s, listPath, u"\u001b[2Jkardan"_s, u"ra\u0007ft"_s, u"ka\u009b1mrdan"_s});
    EXPECT_EQ(r.exitCode, 1);
    for (const QByteArray &bytes : {r.out, r.err}) {
        // Decoded before the search because U+009B is two bytes in UTF-8, and a byte of that value
        // can also be part of an ordinary letter.
        const QString text = QString::fromUtf8(bytes);
        // Allows the line break and no other control character: below U+0020, or from U+007F to
        // U+009F. A tab would fail as well.
        EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](QChar c) {
            return c != u'\n' && (c < u'\x20' || (c >= u'\x7f' && c <= u'\x9f'));
        })) << bytes.constData();
    }
    // The table is headed by the input as read: its digit 2 is the key of š.
    EXPECT_TRUE(r.out.startsWith(u"\\u001b[šJkardan\n"_s.toUtf8()));
    EXPECT_TRUE(r.out.contains(u"\nka\\u009bâmrdan\n"_s.toUtf8()));
    EXPECT_EQ(r.err, "morvelka-cli: \"ra\\u0007ft\": Please insert infinitive form\n");
}

TEST_F(Cli, NoControlCharacterOfAPathReachesATerminal)
{
    // ESC ] 0 ; … BEL retitles a terminal; a path is shown whole, escaped as the forms are.
    const QString hostile = dir.filePath(u"x\u001b]0;T\u0007"_s);
    // The same test as for inputs: a line break is the one control character allowed.
    const auto clean = [](const QByteArray &bytes) {
        const QString text = QString::fromUtf8(bytes);
        return std::none_of(text.begin(), text.end(), [](QChar c) {
            return c != u'\n' && (c < u'\x20' || (c >= u'\x7f' && c <= u'\x9f'));
        });
    };
    // The escapes are written out here as visible text, a backslash and five characters each, in
    // place of the raw ESC and BEL in the path.
    const QByteArray shown = QDir::toNativeSeparators(dir.path()).toUtf8() + "/x\\u001b]0;T\\u0007";
    // No file of that name exists yet, so each option fails to open it and ends the run with
    // status 2.
    for (const QString &option : {u"--grammar"_s, u"--spelling"_s, u"--verblist"_s}) {
        QStringList arguments{option, hostile, u"--script"_s, u"persian"_s, u"kardan"_s};
        // The other two options get a good verb list, so the path under test is the only thing
        // that can fail.
        if (option != u"--verblist"_s)
            arguments << u"--verblist"_s << listPath;
        const CliRun r = runCli(arguments);
        EXPECT_EQ(r.exitCode, 2) << option.toStdString();
        EXPECT_TRUE(clean(r.err)) << r.err.constData();
        EXPECT_TRUE(r.err.contains(QByteArray("\"" + shown + "\""))) << r.err.constData();
    }
    // A file that is read, with a line skipped, is named the same way.
    {
        // Now the file is created, and closed by the end of this block, so that the next run can
        // read it.
        QFile grammar(hostile);
        ASSERT_TRUE(grammar.open(QIODevice::WriteOnly));
        grammar.write("no such kind\n");
    }
    const CliRun skipped = runCli(
        {u"--grammar"_s, hostile, u"--verblist"_s, listPath, u"kardan"_s});
    // A grammar line of an unknown kind is a warning and not a failure: the line is skipped and
    // the verb is still answered.
    EXPECT_EQ(skipped.exitCode, 0);
    EXPECT_TRUE(clean(skipped.err)) << skipped.err.constData();
    EXPECT_TRUE(skipped.err.contains(QByteArray("\"" + shown + "\": line skipped")))
        << skipped.err.constData();
}

} // namespace

namespace {

// The records of a run without --register, by input: modern written Persian is the default.
QHash<QString, QJsonObject> writtenRecords(const QStringList &arguments)
{
    // Starts the program directly because runCli() would add --register window. No verb list is
    // named either, so the data files beside the program are used. Callers may still pass a
    // --register of their own.
    QProcess process;
    process.start(QString::fromUtf8(MORVELKA_CLI), QStringList{u"--json"_s} + arguments);
    EXPECT_TRUE(process.waitForStarted());
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    // Status 0 is required, so a single rejected input fails the test and shows the error text.
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    QHash<QString, QJsonObject> records;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty()) {
            const QJsonObject record = QJsonDocument::fromJson(line).object();
            // The key is the input as given, in Latin letters even when the forms are in Persian
            // script. The same input given twice would leave one entry.
            records.insert(record.value(u"input"_s).toString(), record);
        }
    }
    return records;
}

// Finds a tense by its caption and returns one person's form: 0 to 2 are the singular persons, 3
// to 5 the plural.
QJsonValue form(const QJsonObject &record, const QString &tense, int person)
{
    for (const QJsonValue &t : record.value(u"tenses"_s).toArray()) {
        if (t.toObject().value(u"name"_s).toString() == tense)
            return t.toObject().value(u"forms"_s).toArray().at(person);
    }
    // Undefined and not null, since a JSON null is a real answer meaning that the verb has no such
    // form. A mistyped caption therefore fails an isNull() check and doesn't pass it by accident.
    return QJsonValue(QJsonValue::Undefined);
}

} // namespace

// The shipped data beside the program: the verb list, spelling.txt and grammar.txt.
TEST(CliWrittenRegister, IsTheDefaultInBothScriptsAndPolarities)
{
    const QStringList inputs{u"bar gaštan"_s, u"dust dâštan"_s,  u"dâštan"_s,
                             u"budan"_s,      u"negah dâštan"_s, u"bar xâstan"_s};
    // Covers two prefixed verbs, two compounds of dâštan that behave differently, and dâštan and
    // budan by themselves.
    const auto persian = writtenRecords(QStringList{u"--script"_s, u"persian"_s} + inputs);
    ASSERT_EQ(persian.size(), inputs.size());
    EXPECT_EQ(form(persian[u"bar gaštan"_s], u"Simple Past"_s, 0), u"برگشتم"_s);
    EXPECT_EQ(form(persian[u"bar gaštan"_s], u"Present-Future"_s, 0), u"برمی\u200cگردم"_s);
    EXPECT_EQ(form(persian[u"bar gaštan"_s], u"Present Subjunctive"_s, 0), u"برگردم"_s);
    EXPECT_EQ(form(persian[u"bar gaštan"_s], u"Simple Future"_s, 0), u"برخواهم گشت"_s);
    EXPECT_EQ(persian[u"bar gaštan"_s].value(u"imperative"_s).toArray().at(0), u"برگرد"_s);
    // dust dâštan takes no mi- and builds its subjunctive with bâšam, while negah dâštan below
    // takes mi- and has a simple subjunctive. The rule thus depends on the whole compound, not on
    // dâštan alone.
    EXPECT_EQ(form(persian[u"dust dâštan"_s], u"Present-Future"_s, 0), u"دوست دارم"_s);
    EXPECT_EQ(form(persian[u"dust dâštan"_s], u"Past Imperfect"_s, 0), u"دوست داشتم"_s);
    EXPECT_EQ(form(persian[u"dust dâštan"_s], u"Present Subjunctive"_s, 0), u"دوست داشته باشم"_s);
    // Null says that the tense doesn't exist for this verb, unlike the "-" that the window
    // register prints for an unknown stem.
    EXPECT_TRUE(form(persian[u"dust dâštan"_s], u"Present Progressive"_s, 0).isNull());
    EXPECT_TRUE(form(persian[u"dâštan"_s], u"Past Progressive"_s, 2).isNull());
    EXPECT_EQ(persian[u"dâštan"_s].value(u"imperative"_s).toArray().at(0), u"داشته باش"_s);
    EXPECT_EQ(form(persian[u"budan"_s], u"Present-Future"_s, 0), u"هستم"_s);
    EXPECT_EQ(form(persian[u"budan"_s], u"Past Imperfect"_s, 0), u"بودم"_s);
    EXPECT_EQ(form(persian[u"negah dâštan"_s], u"Present-Future"_s, 0), u"نگه می\u200cدارم"_s);
    EXPECT_EQ(form(persian[u"negah dâštan"_s], u"Present Subjunctive"_s, 0), u"نگه دارم"_s);
    EXPECT_EQ(form(persian[u"bar xâstan"_s], u"Simple Past"_s, 0), u"برخاستم"_s);
    EXPECT_EQ(form(persian[u"bar xâstan"_s], u"Present-Future"_s, 0), u"برمی\u200cخیزم"_s);
    EXPECT_EQ(persian[u"bar xâstan"_s].value(u"imperative"_s).toArray().at(0), u"برخیز"_s);

    const auto negative = writtenRecords(QStringList{u"--negative"_s} + inputs);
    EXPECT_EQ(form(negative[u"budan"_s], u"Present-Future"_s, 2), u"nist"_s);
    // The written register has nadâram where the window register has nemidâram, as in the negative
    // test above.
    EXPECT_EQ(form(negative[u"dust dâštan"_s], u"Present-Future"_s, 0), u"dust nadâram"_s);
    EXPECT_EQ(form(negative[u"bar gaštan"_s], u"Present Subjunctive"_s, 0), u"bar nagardam"_s);
    // The imperative differs in the same way: negah nadâr here, but dust nadâšte bâš for dust
    // dâštan in the window register.
    EXPECT_EQ(negative[u"negah dâštan"_s].value(u"imperative"_s).toArray().at(0), u"negah nadâr"_s);
}

TEST(CliWrittenRegister, GuessedStemIsSaidAndTheWindowRegisterKeepsItsForms)
{
    // The verb's stem isn't known, so it is guessed by dropping -idan: sekiz, which gives
    // misekizam. The record marks this under "spelling".
    const auto written = writtenRecords({u"sekizidan"_s});
    EXPECT_EQ(form(written[u"sekizidan"_s], u"Present-Future"_s, 0), u"misekizam"_s);
    EXPECT_EQ(written[u"sekizidan"_s].value(u"spelling"_s), u"guessed"_s);

    const auto window = writtenRecords(
        {u"--register"_s, u"window"_s, u"sekizidan"_s, u"dust dâštan"_s});
    EXPECT_EQ(form(window[u"sekizidan"_s], u"Present-Future"_s, 0), u"-"_s);
    // The window register doesn't guess: it gives "-" and leaves the key out altogether.
    EXPECT_FALSE(window[u"sekizidan"_s].contains(u"spelling"_s));
    // The same verb gives dust dâram in the written register, so this shows that the two registers
    // differ by rule and not only in guessed stems.
    EXPECT_EQ(form(window[u"dust dâštan"_s], u"Present-Future"_s, 0), u"dust midâram"_s);
    // Every record names its register, after its input.
    EXPECT_EQ(written[u"sekizidan"_s].value(u"register"_s), u"written"_s);
    EXPECT_EQ(window[u"sekizidan"_s].value(u"register"_s), u"window"_s);
}

// The spoken forms of the shipped grammar.txt, in both scripts and polarities.
TEST(CliSpokenRegister, GivesTheContractedFormsInBothScriptsAndPolarities)
{
    const QStringList inputs{u"raftan"_s, u"goftan"_s,     u"âmadan"_s,
                             u"kardan"_s, u"tavânestan"_s, u"budan"_s};
    const QStringList spoken{u"--register"_s, u"spoken"_s};
    const auto latin = writtenRecords(spoken + inputs);
    ASSERT_EQ(latin.size(), inputs.size());
    EXPECT_EQ(latin[u"raftan"_s].value(u"register"_s), u"spoken"_s);
    // The 3rd person singular ends in -e on a shortened stem, and the reported past below drops
    // the ast that the other registers add.
    EXPECT_EQ(form(latin[u"raftan"_s], u"Present-Future"_s, 2), u"mire"_s);
    EXPECT_EQ(form(latin[u"raftan"_s], u"Reported Past"_s, 2), u"rafte"_s);
    EXPECT_EQ(latin[u"raftan"_s].value(u"imperative"_s).toArray().at(0), u"boro"_s);
    // This register has no simple future, so the form is null.
    EXPECT_TRUE(form(latin[u"raftan"_s], u"Simple Future"_s, 0).isNull());
    EXPECT_EQ(form(latin[u"goftan"_s], u"Present Subjunctive"_s, 0), u"begam"_s);
    EXPECT_EQ(form(latin[u"âmadan"_s], u"Present-Future"_s, 2), u"miyâd"_s);
    // The past stem changes too, from âmad to umad, so the contractions aren't limited to the
    // present.
    EXPECT_EQ(form(latin[u"âmadan"_s], u"Simple Past"_s, 0), u"umadam"_s);
    // The 2nd person plural ends in -in where the written form has -id, and budan below loses the
    // final d of the 3rd plural.
    EXPECT_EQ(form(latin[u"kardan"_s], u"Present-Future"_s, 4), u"mikonin"_s);
    EXPECT_EQ(form(latin[u"tavânestan"_s], u"Present-Future"_s, 0), u"mitunam"_s);
    EXPECT_EQ(form(latin[u"budan"_s], u"Present-Future"_s, 5), u"hastan"_s);

    const auto persian = writtenRecords(spoken + QStringList{u"--script"_s, u"persian"_s} + inputs);
    EXPECT_EQ(form(persian[u"raftan"_s], u"Present-Future"_s, 0), u"می\u200cرم"_s);
    // No non-joiner here, unlike the form of raftan above: mi- and the shortened stem are written
    // as one word.
    EXPECT_EQ(form(persian[u"âmadan"_s], u"Present-Future"_s, 0), u"میام"_s);
    EXPECT_EQ(persian[u"âmadan"_s].value(u"imperative"_s).toArray().at(0), u"بیا"_s);

    const auto negative = writtenRecords(spoken + QStringList{u"--negative"_s} + inputs);
    EXPECT_EQ(form(negative[u"raftan"_s], u"Present-Future"_s, 0), u"nemiram"_s);
    EXPECT_EQ(form(negative[u"raftan"_s], u"Present Subjunctive"_s, 0), u"naram"_s);
    // The negative imperative takes na- in place of the prefix of boro, giving naro.
    EXPECT_EQ(negative[u"raftan"_s].value(u"imperative"_s).toArray().at(0), u"naro"_s);
    EXPECT_EQ(form(negative[u"tavânestan"_s], u"Present-Future"_s, 0), u"nemitunam"_s);
    // budan has the same negative 3rd person singular, nist, as in the written register.
    EXPECT_EQ(form(negative[u"budan"_s], u"Present-Future"_s, 2), u"nist"_s);
}

// The shipped data's rules for the verbs their words change, in both scripts: formal prose
// gives a compound of kardan no be- (estefâde konid), speech's endings after a stem in â
// keep their vowel (mixâim), and the verbs with forms of their own.
TEST(CliRegisters, FollowTheShippedGrammarOfTheWords)
{
    const QStringList inputs{u"estefâde kardan"_s, u"tamâm šodan"_s, u"harf zadan"_s,
                             u"farâ gereftan"_s,   u"istâdan"_s,     u"šostan"_s,
                             u"tavânestan"_s,      u"geristan"_s};
    const auto latin = writtenRecords(inputs);
    ASSERT_EQ(latin.size(), inputs.size());
    // Number 0 is the singular and 1 the plural.
    const auto imperative = [](const QHash<QString, QJsonObject> &records, const QString &verb,
                               int number) {
        return records[verb].value(u"imperative"_s).toArray().at(number);
    };
    // No be- for a compound of kardan or šodan, but harf zadan and farâ gereftan keep it, so being
    // a compound isn't enough to drop it.
    EXPECT_EQ(form(latin[u"estefâde kardan"_s], u"Present Subjunctive"_s, 4), u"estefâde konid"_s);
    EXPECT_EQ(imperative(latin, u"estefâde kardan"_s, 1), u"estefâde konid"_s);
    EXPECT_EQ(form(latin[u"tamâm šodan"_s], u"Present Subjunctive"_s, 2), u"tamâm šavad"_s);
    EXPECT_EQ(form(latin[u"harf zadan"_s], u"Present Subjunctive"_s, 0), u"harf bezanam"_s);
    EXPECT_EQ(form(latin[u"farâ gereftan"_s], u"Present Subjunctive"_s, 0), u"farâ begiram"_s);
    // istâdan has irregular forms, bâystam and bâyst, which the usual be- and stem wouldn't give.
    EXPECT_EQ(form(latin[u"istâdan"_s], u"Present Subjunctive"_s, 0), u"bâystam"_s);
    EXPECT_EQ(imperative(latin, u"istâdan"_s, 0), u"bâyst"_s);
    EXPECT_EQ(imperative(latin, u"šostan"_s, 0), u"bešuy"_s);
    // The verb has no imperative, and that is a null rather than "-" or an empty string.
    EXPECT_TRUE(imperative(latin, u"tavânestan"_s, 0).isNull());
    EXPECT_EQ(imperative(latin, u"geristan"_s, 0), u"begeri"_s);

    const auto persian = writtenRecords(QStringList{u"--script"_s, u"persian"_s} + inputs);
    EXPECT_EQ(form(persian[u"estefâde kardan"_s], u"Present Subjunctive"_s, 4), u"استفاده کنید"_s);
    EXPECT_EQ(form(persian[u"farâ gereftan"_s], u"Present Subjunctive"_s, 0), u"فرا بگیرم"_s);
    // farâ is joined to the verb in the simple past but stands apart before the be- of the
    // subjunctive above, so the spacing depends on the form as well as on the verb.
    EXPECT_EQ(form(persian[u"farâ gereftan"_s], u"Simple Past"_s, 0), u"فراگرفتم"_s);
    EXPECT_EQ(imperative(persian, u"šostan"_s, 0), u"بشوی"_s);

    const QStringList said{u"xâstan"_s, u"tarsândan"_s, u"šenidan"_s, u"âmuxtan"_s};
    const auto spoken = writtenRecords(QStringList{u"--register"_s, u"spoken"_s} + said);
    EXPECT_EQ(form(spoken[u"xâstan"_s], u"Present-Future"_s, 3), u"mixâim"_s);
    EXPECT_EQ(form(spoken[u"xâstan"_s], u"Present-Future"_s, 4), u"mixâin"_s);
    // -ând- becomes -und- in speech, so tarsândam turns into tarsundam.
    EXPECT_EQ(form(spoken[u"tarsândan"_s], u"Simple Past"_s, 0), u"tarsundam"_s);
    // The stem loses its first vowel after mi-, and the imperative below has the short stem šno.
    EXPECT_EQ(form(spoken[u"šenidan"_s], u"Present-Future"_s, 0), u"mišnavam"_s);
    EXPECT_EQ(imperative(spoken, u"šenidan"_s, 0), u"bešno"_s);
    const auto spokenPersian = writtenRecords(
        QStringList{u"--register"_s, u"spoken"_s, u"--script"_s, u"persian"_s} + said);
    // Unlike âmadan in the spoken test above, this verb keeps its full stem after mi-, so an
    // initial â alone doesn't bring about the contraction.
    EXPECT_EQ(form(spokenPersian[u"âmuxtan"_s], u"Present-Future"_s, 0), u"می‌آموزم"_s);
}
