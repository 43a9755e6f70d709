// morvelka-cli --practice as another front end drives it: the line protocol, the
// progress kept between runs in the user's data folder, and a corrupt progress file.
#include "TestFiles.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Drives the practice drill through standard input and output, as another program would. The
// fixture gives each test its own verb list and its own user data folder, so runs within one test
// share their saved progress while separate tests do not. run sends all the answers at once,
// closes the input and parses the JSON lines: the first holds the opening prompt, and each later
// one judges an answer and carries the next prompt. Tests without --json compare the plain text
// instead.
struct PracticeRun
{
    int exitCode = -1;
    QList<QJsonObject> lines;
    QByteArray out;
    QByteArray err;
};

class CliPractice : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        listPath = dir.filePath(u"list.csv"_s);
        mrk::tests::writeFile(listPath, "raftan,rav\r\nkardan,kon\r\n");
        // Only a path: the program has to create the folder when it saves, unless a test makes it
        // first.
        dataHome = dir.filePath(u"data"_s);
        progressPath = dataHome + u"/morvelka/practice.json"_s;
    }

    // Starts the program on the test's list with the given arguments and waits for it to finish.
    // The parsed lines are filled only when the arguments hold --json; otherwise the caller reads
    // the raw output.
    PracticeRun run(const QStringList &arguments, const QByteArray &input)
    {
        QProcess process;
        // Starts from the real environment, so the child keeps everything else it needs to run,
        // and changes one variable.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Keeps the drills away from the practice progress of whoever runs the tests.
        environment.insert(u"XDG_DATA_HOME"_s, dataHome);
        process.setProcessEnvironment(environment);
        // No gloss but a test's own: the shipped lexicon beside the program is not read.
        QStringList data{u"--verblist"_s, listPath};
        // A test that names its own lexicon is left alone; the others get an empty file.
        if (!arguments.contains(u"--lexicon"_s)) {
            const QString none = dir.filePath(u"no-glosses.txt"_s);
            mrk::tests::writeFile(none, "");
            data << u"--lexicon"_s << none;
        }
        process.start(QString::fromUtf8(MORVELKA_CLI), data + arguments);
        EXPECT_TRUE(process.waitForStarted());
        process.write(input);
        // QProcess closes the channel only after the bytes written above are sent. The end of
        // input is what ends a drill that has no --count.
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(30000));
        // A crash is reported as -1, so it is not mistaken for an exit code of the program.
        PracticeRun r{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                      {},
                      process.readAllStandardOutput(),
                      process.readAllStandardError()};
        for (const QByteArray &line : r.out.split('\n')) {
            if (line.isEmpty() || !arguments.contains(u"--json"_s))
                continue;
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(line, &error);
            // Shows the line that is not an object. The loop goes on, so the count of lines still
            // matches the output.
            EXPECT_TRUE(document.isObject()) << line.toStdString();
            r.lines.append(document.object());
        }
        return r;
    }

    // One cell: raftan's Present Subjunctive, šomâ, negative: naravid, نروید.
    const QStringList naravid{u"--practice"_s, u"--json"_s,  u"--seed"_s,
                              u"1"_s,          u"--tense"_s, u"present subjunctive"_s,
                              u"--person"_s,   u"2p"_s,      u"--polarity"_s,
                              u"negative"_s,   u"raftan"_s};
    QTemporaryDir dir;
    QString listPath;
    QString dataHome;
    QString progressPath;
};

} // namespace

TEST_F(CliPractice, DrillsRaftanByTheLineProtocol)
{
    const PracticeRun r = run(naravid, "naravid\nنروید\nnaravim\nraftam\n");
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    // One line for the opening prompt and one for each of the four answers.
    ASSERT_EQ(r.lines.size(), 5);
    const QJsonObject prompt = r.lines[0].value(u"prompt"_s).toObject();
    EXPECT_EQ(prompt.value(u"verb"_s).toString(), u"raftan"_s);
    EXPECT_EQ(prompt.value(u"tense"_s).toString(), u"Present Subjunctive"_s);
    EXPECT_EQ(prompt.value(u"person"_s).toString(), u"šomâ"_s);
    EXPECT_EQ(prompt.value(u"polarity"_s).toString(), u"negative"_s);
    EXPECT_EQ(prompt.value(u"register"_s).toString(), u"written"_s);
    EXPECT_EQ(prompt.value(u"voice"_s).toString(), u"active"_s);

    struct Expected
    {
        QString answer;
        bool correct;
        QJsonValue differs;
    };
    // A wrong answer gets a hint when a single part is off: naravim differs from naravid in its
    // ending. raftam is another tense altogether, so there the value is null, as it is for a right
    // answer.
    const QList<Expected> answers{{u"naravid"_s, true, QJsonValue::Null},
                                  {u"نروید"_s, true, QJsonValue::Null},
                                  {u"naravim"_s, false, u"the ending"_s},
                                  {u"raftam"_s, false, QJsonValue::Null}};
    for (qsizetype i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(answers[i].answer.toStdString());
        const QJsonObject &line = r.lines[i + 1];
        EXPECT_EQ(line.value(u"answer"_s).toString(), answers[i].answer);
        EXPECT_EQ(line.value(u"correct"_s).toBool(), answers[i].correct);
        // The expected form is given in both scripts with every answer, right or wrong.
        EXPECT_EQ(line.value(u"form"_s).toString(), u"naravid"_s);
        EXPECT_EQ(line.value(u"persian"_s).toString(), u"نروید"_s);
        EXPECT_FALSE(line.value(u"ipa"_s).toString().isEmpty());
        // A missing key would be undefined, which does not equal null, so the record must hold
        // "differs" even when there is nothing to say.
        EXPECT_EQ(line.value(u"differs"_s), answers[i].differs);
        // The only cell chosen is asked again.
        EXPECT_EQ(line.value(u"next"_s).toObject(), prompt);
    }
}

TEST_F(CliPractice, EndsAfterCountPromptsWithANullNext)
{
    // Two answers are sent but only one is asked for: the second gets no line of its own.
    const PracticeRun r = run(naravid + QStringList{u"--count"_s, u"1"_s}, "naravid\nnaravid\n");
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.lines.size(), 2);
    EXPECT_TRUE(r.lines[1].value(u"correct"_s).toBool());
    // True only for a null written in the record; a key left out would be undefined and fail.
    EXPECT_TRUE(r.lines[1].value(u"next"_s).isNull());
}

TEST_F(CliPractice, TheSameSeedGivesTheSameDrill)
{
    // The progress file is named here so that the test can delete it between the two runs.
    const QStringList arguments{u"--practice"_s, u"--json"_s,     u"--seed"_s,
                                u"42"_s,         u"--progress"_s, dir.filePath(u"p.json"_s),
                                u"raftan"_s};
    const QByteArray answers = "a\nb\nc\nd\n";
    const PracticeRun first = run(arguments, answers);
    // Otherwise the second run would start from the answers saved by the first, and the seed alone
    // would not decide what is asked.
    QFile::remove(dir.filePath(u"p.json"_s));
    const PracticeRun second = run(arguments, answers);
    EXPECT_EQ(first.lines.size(), 5);
    EXPECT_EQ(first.out, second.out);
}

TEST_F(CliPractice, ProgressIsKeptInTheUsersDataFolderBetweenRuns)
{
    // A wrong answer, to give the cell a card with a mistake on it.
    run(naravid, "raftam\n");
    ASSERT_TRUE(QFile::exists(progressPath));
    QFile file(progressPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject first = QJsonDocument::fromJson(file.readAll()).object();
    // The same QFile is opened again below to read the new contents, which fails on a file that is
    // still open.
    file.close();
    EXPECT_EQ(first.value(u"answers"_s).toInt(), 1);
    // The key of a cell joins verb, register, voice and polarity with the indexes of tense and
    // person, both counted from 0: 10 is the Present Subjunctive and 4 is šomâ, the second person
    // plural.
    const QString cell = u"raftan|written|active|negative|10|4"_s;
    // A key that is missing anywhere on this path reads as 0, so the test fails if the cell was
    // saved under another name.
    EXPECT_EQ(first.value(u"cells"_s).toObject().value(cell).toObject().value(u"box"_s).toInt(), 1);

    run(naravid, "naravid\n");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject second = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(second.value(u"answers"_s).toInt(), 2);
    const QJsonObject card = second.value(u"cells"_s).toObject().value(cell).toObject();
    // The right answer in the second run moves the card from box 1 to box 2, and the mistake of
    // the first run stays counted beside it.
    EXPECT_EQ(card.value(u"box"_s).toInt(), 2);
    EXPECT_EQ(card.value(u"wrong"_s).toInt(), 1);
    EXPECT_EQ(card.value(u"right"_s).toInt(), 1);
}

TEST_F(CliPractice, ACorruptProgressFileIsSetAsideAndSaidOnce)
{
    // The program has not run yet in this test, so the folder for the broken file must be made
    // here.
    ASSERT_TRUE(QDir().mkpath(dataHome + u"/morvelka"_s));
    // JSON cut off in the middle of a key, as a write that stopped halfway would leave it.
    mrk::tests::writeFile(progressPath, "{\"version\": 1, \"ans");
    const PracticeRun r = run(naravid, "naravid\n");
    EXPECT_EQ(r.exitCode, 0);
    const QString err = QString::fromUtf8(r.err);
    EXPECT_TRUE(err.startsWith(u"morvelka-cli: The practice progress in \""_s + progressPath
                               + u"\" could not be read: it is not JSON"_s))
        << r.err.toStdString();
    EXPECT_TRUE(err.contains(u"It was set aside as \""_s + progressPath + u".corrupt-"_s));
    // Matched by pattern, since the end of the name is not fixed here.
    const QStringList aside =
        QDir(dataHome + u"/morvelka"_s).entryList({u"practice.json.corrupt-*"_s}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(dataHome + u"/morvelka/"_s + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The file set aside keeps its bytes unchanged, so what it held can still be recovered by
    // hand.
    EXPECT_EQ(kept.readAll(), "{\"version\": 1, \"ans");
    // The new progress is saved, and the next run has nothing to say.
    const PracticeRun again = run(naravid, "naravid\n");
    EXPECT_TRUE(again.err.isEmpty()) << again.err.toStdString();
}

TEST_F(CliPractice, AFormIsGivenAndItsTenseAndPersonAsked)
{
    QStringList arguments = naravid;
    arguments << u"--ask"_s << u"cell"_s;
    // With "--ask cell" the question is turned round: the form is shown, and the answer is a tense
    // and a person.
    const PracticeRun r = run(arguments, "present subjunctive 2p\nsimple past 2p\n");
    ASSERT_EQ(r.lines.size(), 3);
    const QJsonObject prompt = r.lines[0].value(u"prompt"_s).toObject();
    EXPECT_EQ(prompt.value(u"ask"_s).toString(), u"cell"_s);
    EXPECT_EQ(prompt.value(u"form"_s).toString(), u"naravid"_s);
    // The prompt must not give away what it asks for, so the tense is there but null.
    EXPECT_TRUE(prompt.value(u"tense"_s).isNull());
    EXPECT_TRUE(r.lines[1].value(u"correct"_s).toBool());
    EXPECT_FALSE(r.lines[2].value(u"correct"_s).toBool());
}

TEST_F(CliPractice, TheTerminalDrillSaysRightAndTheScore)
{
    // No --json, so the output is compared as text. The person is given by its pronoun, which
    // picks the same cell as 2p elsewhere, and the answer in capitals still counts as right.
    const PracticeRun r = run({u"--practice"_s, u"--seed"_s, u"1"_s, u"--tense"_s,
                               u"present subjunctive"_s, u"--person"_s, u"šomâ"_s, u"--polarity"_s,
                               u"negative"_s, u"raftan"_s},
                              "NARAVID\n");
    EXPECT_EQ(r.exitCode, 0);
    // After the answer the same cell is asked again, and the input ends at that second prompt. The
    // closing line counts only prompts that were answered, hence 1 and not 2.
    EXPECT_EQ(QString::fromUtf8(r.out),
              u"raftan \u00b7 Present Subjunctive \u00b7 šomâ \u00b7 negative\n> "
              u"Right: naravid (نروید).\n1 of 1 right, 0 due\n\n"
              u"raftan \u00b7 Present Subjunctive \u00b7 šomâ \u00b7 negative\n> "
              u"\nPractised 1 prompt, 1 right.\n"_s);
}

TEST_F(CliPractice, ChoicesThatNameNothingAreUsageErrors)
{
    // Each of these has a value its option does not know: "present", for one, begins the names of
    // two tenses but is not the name of either.
    for (const QStringList &arguments :
         {QStringList{u"--tense"_s, u"present"_s}, QStringList{u"--person"_s, u"4s"_s},
          QStringList{u"--polarity"_s, u"no"_s}, QStringList{u"--seed"_s, u"x"_s},
          QStringList{u"--ask"_s, u"why"_s}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const PracticeRun r = run(
            QStringList{u"--practice"_s} + arguments + QStringList{u"raftan"_s}, {});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.startsWith("morvelka-cli: ")) << r.err.toStdString();
        // The choices are checked before the drill begins, so not even a first prompt is printed.
        EXPECT_TRUE(r.out.isEmpty());
    }
    // Both choices are valid, but the imperative has no first person singular, so no cell is left.
    // That exits with 1, not 2, and a JSON reader still gets one record, with a null prompt.
    const PracticeRun none = run({u"--practice"_s, u"--json"_s, u"--tense"_s, u"imperative"_s,
                                  u"--person"_s, u"1s"_s, u"raftan"_s},
                                 "x\n");
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "{\"prompt\":null}\n");
    EXPECT_TRUE(none.err.contains("nothing to practise"));
}

TEST_F(CliPractice, EverySpellingFindTakesForTheCellIsRight)
{
    // bar gaštan, to return: Persian joins the preverb (برگشتم); Find takes it written apart
    // too, and joined in Latin.
    mrk::tests::writeFile(listPath, "ga\x9atan,gard\r\n");
    const PracticeRun r = run({u"--practice"_s, u"--json"_s, u"--tense"_s, u"simple past"_s,
                               u"--person"_s, u"1s"_s, u"--polarity"_s, u"affirmative"_s,
                               u"bar gaštan"_s},
                              "bar gaštam\nbargaštam\nبرگشتم\nبر گشتم\nbar gaštim\n");
    ASSERT_EQ(r.lines.size(), 6);
    EXPECT_EQ(r.lines[1].value(u"form"_s).toString(), u"bar gaštam"_s);
    EXPECT_EQ(r.lines[1].value(u"persian"_s).toString(), u"برگشتم"_s);
    // The first four answers are spellings of the one form: apart and joined, in Latin and in
    // Persian.
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(r.lines[i].value(u"correct"_s).toBool()) << i;
    EXPECT_FALSE(r.lines[5].value(u"correct"_s).toBool());
    // Written apart like the first answer, so the ending alone is at fault.
    EXPECT_EQ(r.lines[5].value(u"differs"_s).toString(), u"the ending"_s);
}

TEST_F(CliPractice, TheHelpNamesTheDrillAndItsOptions)
{
    const PracticeRun r = run({u"--help"_s}, {});
    EXPECT_EQ(r.exitCode, 0);
    // Pins the placeholder of an option along with its name, and the name of the progress file.
    for (const char *option :
         {"--practice", "--tense <TENSES>", "--person <PERSONS>", "--polarity <POLARITY>",
          "--seed <N>", "--count <N>", "--progress <FILE>", "--ask <WHAT>", "--most <N>",
          "practice.json"})
        EXPECT_TRUE(r.out.contains(option)) << option;
}

// The lexicon names each prompt's verb's meaning, and with no verb named the commonest
// verbs of the list are drilled: kardan, one of the commonest verbs, before a rare one the
// list holds first.
TEST_F(CliPractice, PromptsNameTheGlossAndTheCommonestVerbsComeFirst)
{
    const QString lexicon = dir.filePath(u"lexicon.txt"_s);
    // A verb line gives the Latin, the Persian and the meaning. The rank lines order the verbs, a
    // lower number being commoner: kardan is 1, raftan 2 and zistan 900.
    mrk::tests::writeFile(lexicon, "verb\traftan\tرفتن\tto go\t1\n"
                                   "verb\tkardan\tکردن\tto do, to make\t1\n"
                                   "verb\tzistan\tزیستن\tto live\t3\n"
                                   "rank\tkardan\t1\nrank\traftan\t2\nrank\tzistan\t900\n");
    mrk::tests::writeFile(listPath, "zistan,zi\r\nraftan,rav\r\nkardan,kon\r\n");
    // run sees --lexicon among the arguments and does not add its empty one.
    const PracticeRun r = run(naravid + QStringList{u"--lexicon"_s, lexicon}, "naravid\n");
    ASSERT_FALSE(r.lines.isEmpty()) << r.err.toStdString();
    const QJsonObject prompt = r.lines[0].value(u"prompt"_s).toObject();
    EXPECT_EQ(prompt.value(u"gloss"_s).toString(), u"to go"_s);
    // In the text of the prompt the meaning follows the verb in brackets; without a lexicon entry
    // the verb stands alone.
    EXPECT_EQ(prompt.value(u"text"_s).toString(),
              u"raftan (to go) \u00b7 Present Subjunctive \u00b7 šomâ \u00b7 negative"_s);

    // No verb is named, and "--most 1" leaves only the one with the best rank. The list begins
    // with zistan, so a drill that took its first entry would fail here.
    const PracticeRun most = run({u"--practice"_s, u"--json"_s, u"--seed"_s, u"1"_s, u"--most"_s,
                                  u"1"_s, u"--lexicon"_s, lexicon},
                                 "x\n");
    ASSERT_FALSE(most.lines.isEmpty()) << most.err.toStdString();
    EXPECT_EQ(most.lines[0].value(u"prompt"_s).toObject().value(u"verb"_s).toString(),
              u"kardan"_s);
}
