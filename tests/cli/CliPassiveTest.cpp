// morvelka-cli --voice passive with the shipped data beside the program: the passive's
// forms in both scripts and polarities, the record's voice, the message and null forms of
// a verb with no passive, and a verb the grammar file does not name.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the command-line program as a child process in the passive voice and checks its exit code,
// standard output and standard error. runPassive hands back a PassiveRun whose output is already
// cut into non-empty lines; record parses one line as JSON, and form picks a single cell out of it
// by tense name and person index. The tests driven by a table of cases start a new process for
// each case and find a record by the position of its verb among the inputs, so they rely on one
// output line per input, in the order given.
struct PassiveRun
{
    int exitCode = -1;
    QList<QByteArray> lines;
    QByteArray err;
};

// The arguments go after "--voice passive", so a caller can still pass a second --voice. The
// checks inside are EXPECTs, because a gtest ASSERT can only be used in a function that returns
// void.
PassiveRun runPassive(const QStringList &arguments)
{
    QProcess process;
    process.start(QString::fromUtf8(MORVELKA_CLI),
                  QStringList{u"--voice"_s, u"passive"_s} + arguments);
    EXPECT_TRUE(process.waitForStarted());
    // Gives the child an end of input at once, so it could not hang on a read.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    PassiveRun run{process.exitCode(), process.readAllStandardOutput().split('\n'),
                   process.readAllStandardError()};
    // Splitting at each newline leaves an empty piece after the last one, and tables hold blank
    // lines too. With these gone, the size of a JSON run equals its number of records.
    run.lines.removeAll(QByteArray());
    return run;
}

// A line that is not JSON gives an empty object, so the lookups that follow find nothing and the
// expectations fail without a crash.
QJsonObject record(const QByteArray &line)
{
    return QJsonDocument::fromJson(line).object();
}

// The person counts from 0: 0 is the first person singular (šodam), 2 the third singular (šod) and
// 5 the third plural (bešan).
QJsonValue form(const QJsonObject &record, const QString &tense, int person)
{
    for (const QJsonValue &t : record.value(u"tenses"_s).toArray()) {
        if (t.toObject().value(u"name"_s).toString() == tense)
            return t.toObject().value(u"forms"_s).toArray().at(person);
    }
    // Undefined is not null to isNull(), so a test that expects a null cell fails if the whole
    // tense is absent from the record.
    return QJsonValue(QJsonValue::Undefined);
}

// One form of a record: the options of the run, the input, and the form in that cell.
struct PassiveCase
{
    // Only what the case adds: the test itself puts --json and the inputs around it.
    QStringList options;
    QString input;
    QString tense;
    int person;
    QString form;
};

TEST(CliPassive, GivesTheParticipleAndShodanInBothScriptsAndPolarities)
{
    // Each run gets all three verbs, whichever one the case looks at. "dorost kardan" is one
    // argument with a space in it; QProcess passes it whole.
    const QStringList inputs{u"neveštan"_s, u"xordan"_s, u"dorost kardan"_s};
    // A simple verb gives its participle and then šodan: neveštan, nevešte šodam. In a compound
    // šodan takes the place of kardan itself, so it is dorost šodam with no participle of kardan.
    // The negative prefix goes on šodan (našodam, nemišodam), but in the Simple Future on its
    // auxiliary: xorde naxâham šod.
    const PassiveCase cases[] = {
        {{}, u"neveštan"_s, u"Simple Past"_s, 0, u"nevešte šodam"_s},
        {{}, u"neveštan"_s, u"Simple Past"_s, 2, u"nevešte šod"_s},
        {{}, u"neveštan"_s, u"Present-Future"_s, 0, u"nevešte mišavam"_s},
        {{}, u"neveštan"_s, u"Reported Past"_s, 2, u"nevešte šode ast"_s},
        {{}, u"neveštan"_s, u"Present Subjunctive"_s, 0, u"nevešte šavam"_s},
        {{}, u"neveštan"_s, u"Simple Future"_s, 2, u"nevešte xâhad šod"_s},
        {{}, u"neveštan"_s, u"Future Subjunctive"_s, 0, u"mixâham nevešte šavam"_s},
        {{}, u"xordan"_s, u"Past Progressive"_s, 0, u"dâštam xorde mišodam"_s},
        {{}, u"dorost kardan"_s, u"Simple Past"_s, 0, u"dorost šodam"_s},
        {{}, u"dorost kardan"_s, u"Present-Future"_s, 2, u"dorost mišavad"_s},
        {{}, u"dorost kardan"_s, u"Reported Past"_s, 2, u"dorost šode ast"_s},
        {{}, u"dorost kardan"_s, u"Simple Future"_s, 0, u"dorost xâham šod"_s},
        {{u"--negative"_s}, u"neveštan"_s, u"Simple Past"_s, 0, u"nevešte našodam"_s},
        {{u"--negative"_s}, u"neveštan"_s, u"Past Imperfect"_s, 0, u"nevešte nemišodam"_s},
        {{u"--negative"_s}, u"xordan"_s, u"Simple Future"_s, 0, u"xorde naxâham šod"_s},
        {{u"--negative"_s}, u"dorost kardan"_s, u"Present-Future"_s, 2, u"dorost nemišavad"_s},
        {{u"--script"_s, u"persian"_s}, u"neveštan"_s, u"Simple Past"_s, 0, u"نوشته شدم"_s},
        {{u"--script"_s, u"persian"_s},
         u"neveštan"_s,
         u"Present-Future"_s,
         0,
         u"نوشته می\u200cشوم"_s},
        {{u"--script"_s, u"persian"_s}, u"neveštan"_s, u"Reported Past"_s, 2, u"نوشته شده است"_s},
        {{u"--script"_s, u"persian"_s}, u"neveštan"_s, u"Simple Future"_s, 2, u"نوشته خواهد شد"_s},
        {{u"--script"_s, u"persian"_s},
         u"dorost kardan"_s,
         u"Present-Future"_s,
         2,
         u"درست می\u200cشود"_s},
        {{u"--script"_s, u"persian"_s, u"--negative"_s},
         u"neveštan"_s,
         u"Pluperfect"_s,
         2,
         u"نوشته نشده بود"_s},
        {{u"--script"_s, u"persian"_s, u"--negative"_s},
         u"xordan"_s,
         u"Present-Future"_s,
         0,
         u"خورده نمی\u200cشوم"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(
            QString(c.options.join(u' ') + u' ' + c.input + u", "_s + c.tense).toStdString());
        const PassiveRun run = runPassive(QStringList{u"--json"_s} + c.options
                                          + QStringList(inputs));
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        // Fatal on purpose: the at() calls below need a line for each input.
        ASSERT_EQ(run.lines.size(), inputs.size());
        const QJsonObject r = record(run.lines.at(inputs.indexOf(c.input)));
        EXPECT_EQ(form(r, c.tense, c.person).toString(), c.form);
        // The passive has no imperative, and the record names its voice after its input.
        EXPECT_TRUE(r.value(u"imperative"_s).toArray().at(0).isNull());
        EXPECT_TRUE(run.lines.at(0).startsWith("{\"input\":\"neveštan\",\"gloss\":"_ba));
        EXPECT_TRUE(run.lines.at(0).contains(
            ",\"register\":\"written\",\"voice\":\"passive\",\"tenses\":"_ba));
        EXPECT_FALSE(r.contains(u"passive"_s)); // no guess: the data names these verbs
    }
}

TEST(CliPassive, SpeechGivesItsOwnShodanInBothScriptsAndPolarities)
{
    const QStringList inputs{u"neveštan"_s, u"dorost kardan"_s};
    const QStringList spoken{u"--register"_s, u"spoken"_s};
    // What differs from the written forms: mišavad shortens to miše, the third person of the
    // Reported Past drops its ast, and the subjunctive takes be- (bešan), which the written šavam
    // goes without.
    const PassiveCase cases[] = {
        {{}, u"neveštan"_s, u"Present-Future"_s, 2, u"nevešte miše"_s},
        {{}, u"neveštan"_s, u"Reported Past"_s, 2, u"nevešte šode"_s},
        {{}, u"neveštan"_s, u"Present Subjunctive"_s, 5, u"nevešte bešan"_s},
        {{}, u"dorost kardan"_s, u"Present-Future"_s, 0, u"dorost mišam"_s},
        {{u"--negative"_s}, u"dorost kardan"_s, u"Simple Past"_s, 2, u"dorost našod"_s},
        {{u"--script"_s, u"persian"_s}, u"neveštan"_s, u"Present-Future"_s, 2,
         u"نوشته می\u200cشه"_s},
        {{u"--script"_s, u"persian"_s, u"--negative"_s}, u"dorost kardan"_s,
         u"Present Subjunctive"_s, 2, u"درست نشه"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(
            QString(c.options.join(u' ') + u' ' + c.input + u", "_s + c.tense).toStdString());
        const PassiveRun run = runPassive(QStringList{u"--json"_s} + spoken + c.options
                                          + QStringList(inputs));
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
        ASSERT_EQ(run.lines.size(), inputs.size());
        const QJsonObject r = record(run.lines.at(inputs.indexOf(c.input)));
        EXPECT_EQ(r.value(u"register"_s).toString(), u"spoken"_s);
        EXPECT_EQ(r.value(u"voice"_s).toString(), u"passive"_s);
        EXPECT_EQ(form(r, c.tense, c.person).toString(), c.form);
        // Speech has no Simple Future, in the passive as in the active.
        EXPECT_TRUE(form(r, u"Simple Future"_s, 0).isNull());
    }
}

TEST(CliPassive, AnIntransitiveVerbIsSaidToHaveNoneAndItsFormsAreNull)
{
    const PassiveRun json = runPassive({u"--json"_s, u"raftan"_s, u"xordan"_s});
    // One verb without a passive makes the whole run exit with 1, even though the other verb gets
    // its forms.
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_EQ(json.err, "morvelka-cli: raftan is intransitive: it has no passive\n"_ba);
    ASSERT_EQ(json.lines.size(), 2);
    const QJsonObject raftan = record(json.lines.at(0));
    EXPECT_EQ(raftan.value(u"note"_s).toString(), u"raftan is intransitive: it has no passive"_s);
    // Counted because the loops would pass without checking anything if the array of tenses were
    // empty: 14 tenses of 6 persons must give 84 null cells.
    int forms = 0;
    for (const QJsonValue &tense : raftan.value(u"tenses"_s).toArray()) {
        for (const QJsonValue &cell : tense.toObject().value(u"forms"_s).toArray()) {
            EXPECT_TRUE(cell.isNull());
            ++forms;
        }
    }
    EXPECT_EQ(forms, 14 * 6);
    // The input after it is conjugated as ever.
    EXPECT_EQ(form(record(json.lines.at(1)), u"Simple Past"_s, 2).toString(), u"xorde šod"_s);

    // A table says it once, on standard error, and shows no table for it.
    const PassiveRun table = runPassive({u"raftan"_s});
    EXPECT_EQ(table.exitCode, 1);
    EXPECT_EQ(table.err, "morvelka-cli: raftan is intransitive: it has no passive\n"_ba);
    EXPECT_TRUE(table.lines.isEmpty());

    // dâštan "to have" has none either.
    const PassiveRun have = runPassive({u"dust dâštan"_s});
    EXPECT_EQ(have.exitCode, 1);
    // The message names the whole compound as it was typed. Only its start is pinned here.
    EXPECT_TRUE(have.err.contains("dust dâštan means"));
}

TEST(CliPassive, TheTableIsHeadedPassive)
{
    const PassiveRun run = runPassive({u"neveštan"_s});
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_GE(run.lines.size(), 3);
    // The verb and its gloss from the lexicon beside the program.
    EXPECT_TRUE(run.lines.at(0).startsWith("neveštan (to write")) << run.lines.at(0).constData();
    // Index 1 holds because runPassive took the blank lines out.
    EXPECT_EQ(run.lines.at(1), "Passive"_ba);
    EXPECT_TRUE(run.lines.at(3).contains("nevešte šodam"));
}

TEST(CliPassive, AVerbTheGrammarFileDoesNotNameHasAGuessedPassive)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString list = dir.filePath(u"list.csv"_s);
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("qalidan,qal\r\n");
    // Closing flushes the bytes to disk before the child process reads the list.
    file.close();
    const PassiveRun json = runPassive({u"--json"_s, u"--verblist"_s, list, u"qalidan"_s});
    EXPECT_EQ(json.exitCode, 0);
    ASSERT_EQ(json.lines.size(), 1);
    const QJsonObject r = record(json.lines.at(0));
    // The key appears only for a guess; the first test checks that it is absent for verbs the data
    // names.
    EXPECT_EQ(r.value(u"passive"_s).toString(), u"guessed"_s);
    // The participle follows from the infinitive: qalidan gives qalide, and mišavad is added as
    // for a known verb.
    EXPECT_EQ(form(r, u"Present-Future"_s, 2).toString(), u"qalide mišavad"_s);
    const PassiveRun table = runPassive({u"--verblist"_s, list, u"qalidan"_s});
    ASSERT_GE(table.lines.size(), 3);
    EXPECT_TRUE(table.lines.at(2).contains("guess"));
}

TEST(CliPassive, AnUnknownVoiceIsAUsageError)
{
    // The program receives "--voice passive --voice middle", and the error names the later value.
    const PassiveRun run = runPassive({u"--voice"_s, u"middle"_s, u"kardan"_s});
    // 2 marks a usage error, apart from the 1 given for a verb that has no passive.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("Unknown voice 'middle'"));
}

} // namespace
