// morvelka-cli --script persian: the same records in Persian script, the spelling file it
// reads, what it says when a spelling was guessed, and the Latin left as it was.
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

// Runs the command-line program as a child process with Persian script output and compares its
// records, tables and messages with exact spellings. The fixture writes a small verb list and a
// spelling file into a temporary folder, new for each test, and persianArguments points a run at
// both. run returns the raw bytes of a finished process; record, forms and imperative turn a JSON
// line into string lists that can be compared whole. Tests about other spelling files write their
// own, and one copies the program into a separate folder to control which files lie beside it.
constexpr QChar Zwnj(0x200C);

struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The second parameter lets a test start a copy of the program from another folder. The default is
// the path the build passes in as MORVELKA_CLI.
CliRun run(const QStringList &arguments, const QString &program = QString::fromUtf8(MORVELKA_CLI))
{
    QProcess process;
    // These runs pin the main window's forms, which --register window gives.
    process.start(program, QStringList{u"--register"_s, u"window"_s} + arguments);
    EXPECT_TRUE(process.waitForStarted());
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    // A crashed process gives -1, so it cannot match an expected exit code of 0 or 2.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// "+" stands for the zero-width non-joiner, which does not show.
QString persian(const char16_t *text)
{
    return QString::fromUtf16(text).replace(u'+', Zwnj);
}

QJsonObject record(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    // Not fatal: the bad line is printed and an empty object goes back to the caller, whose own
    // expectations then fail as well.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.constData();
    return doc.object();
}

// Takes the tense by its position in the record, which must exist: 0 is the Simple Past, 8 the
// Present-Future, 10 the Present Subjunctive, 12 the Simple Future and 13 the Future Subjunctive.
// A null form comes out as an empty string.
QStringList forms(const QJsonObject &record, int tense)
{
    QStringList out;
    for (const QJsonValue &form :
         record.value(u"tenses"_s).toArray()[tense].toObject().value(u"forms"_s).toArray())
        out.append(form.toString());
    return out;
}

// The singular comes first and the plural second: بکن, then بکنید.
QStringList imperative(const QJsonObject &record)
{
    QStringList out;
    for (const QJsonValue &form : record.value(u"imperative"_s).toArray())
        out.append(form.toString());
    return out;
}

class CliPersian : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its files.
        ASSERT_TRUE(dir.isValid());
        // The list is in a single-byte encoding, not UTF-8: \xe2 is â and \x9a is š. The b of
        // xâbidan is written \x62 because a hex escape takes every hex digit after it, and a plain
        // b would be read as part of \xe2.
        listPath = write(u"list.csv"_s,
                         "kardan,kon\r\n\xe2madan,\xe2\r\nx\xe2\x62idan,x\xe2\x62\r\n"
                         "d\xe2\x9atan,d\xe2r\r\n");
        // Fields are separated by tabs: the kind of entry, the Latin, the Persian, and for a verb
        // its present stem. The "word" line spells the first part of the compound dust dâštan.
        spellingPath = write(u"spelling.txt"_s, "verb\tkardan\tکردن\tکن\n"
                                                "verb\tâmadan\tآمدن\tآ\n"
                                                "verb\tdâštan\tداشتن\tدار\n"
                                                "word\tdust\tدوست\n");
    }

    // Opening with WriteOnly empties a file that is already there. The QFile closes when the
    // function returns, so the bytes are on disk before a process is started on the path.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Usable only after SetUp, which fills in both paths.
    QStringList persianArguments() const
    {
        return {u"--script"_s, u"persian"_s,    u"--verblist"_s,
                listPath,      u"--spelling"_s, spellingPath};
    }

    // Deletes the folder and all that was written to it when the fixture of the test is destroyed.
    QTemporaryDir dir;
    QString listPath;
    QString spellingPath;
};

TEST_F(CliPersian, JsonRecordsHoldTheFormsInPersianScript)
{
    const CliRun r = run(persianArguments()
                         + QStringList{u"--json"_s, u"kardan"_s, u"dust dâštan"_s});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();
    const QList<QByteArray> lines = r.out.split('\n');
    // Two records, and the empty piece after the last newline.
    ASSERT_EQ(lines.size(), 3);

    const QJsonObject kardan = record(lines[0]);
    // The input stays as given; nothing was guessed, so there is no "spelling" key.
    EXPECT_EQ(kardan.keys(),
              (QStringList{u"imperative"_s, u"input"_s, u"register"_s, u"tenses"_s}));
    EXPECT_EQ(kardan.value(u"input"_s).toString(), u"kardan"_s);
    EXPECT_EQ(forms(kardan, 0),
              (QStringList{u"کردم"_s, u"کردی"_s, u"کرد"_s, u"کردیم"_s, u"کردید"_s, u"کردند"_s}));
    // The endings hang on the participle by a non-joiner, except in the third person singular,
    // where است is a word of its own after a space.
    EXPECT_EQ(forms(kardan, 2),
              (QStringList{persian(u"کرده+ام"), persian(u"کرده+ای"), u"کرده است"_s,
                           persian(u"کرده+ایم"), persian(u"کرده+اید"), persian(u"کرده+اند")}));
    EXPECT_EQ(forms(kardan, 8).first(), persian(u"می+کنم"));
    EXPECT_EQ(forms(kardan, 13).last(), persian(u"می+خواهند بکنند"));
    EXPECT_EQ(imperative(kardan), (QStringList{u"بکن"_s, u"بکنید"_s}));

    const QJsonObject dust = record(lines[1]);
    EXPECT_EQ(forms(dust, 8).first(), persian(u"دوست می+دارم"));
    // The subjunctive of dâštan goes without the prefix ب that kardan has in بکنند.
    EXPECT_EQ(forms(dust, 10).first(), u"دوست دارم"_s);
    // The imperative of dâštan is made of its participle and باش, where kardan prefixes its
    // present stem.
    EXPECT_EQ(imperative(dust), (QStringList{u"دوست داشته باش"_s, u"دوست داشته باشید"_s}));
}

TEST_F(CliPersian, NegativeIsWrittenInPersianScriptToo)
{
    const CliRun r = run(persianArguments()
                         + QStringList{u"--json"_s, u"--negative"_s, u"âmadan"_s});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    const QJsonObject amadan = record(r.out.split('\n').first());
    // Before آ the negative prefix changes the spelling: the letter loses its madda and a ی comes
    // between, so ن and آمدم give نیامدم. After نمی, joined by a non-joiner, the آ stays as it is.
    EXPECT_EQ(forms(amadan, 0).first(), u"نیامدم"_s);
    EXPECT_EQ(forms(amadan, 1).first(), persian(u"نمی+آمدم"));
    EXPECT_EQ(forms(amadan, 10).first(), u"نیایم"_s);
    // In the Simple Future the auxiliary takes the negative and the verb itself is left unchanged.
    EXPECT_EQ(forms(amadan, 12).first(), u"نخواهم آمد"_s);
    EXPECT_EQ(imperative(amadan), (QStringList{u"نیا"_s, u"نیایید"_s}));
}

TEST_F(CliPersian, AGuessedSpellingIsMarkedOnTheRecordAndInTheTable)
{
    // xâbidan has a present stem in the list but no line in the spelling file.
    const CliRun json = run(persianArguments() + QStringList{u"--json"_s, u"xâbidan"_s});
    EXPECT_EQ(json.exitCode, 0) << json.err.constData();
    // Checked on the bytes, because the place of the key at the end of the record is lost once it
    // is parsed.
    EXPECT_TRUE(json.out.endsWith("],\"spelling\":\"guessed\"}\n")) << json.out.constData();
    const QJsonObject xabidan = record(json.out.trimmed());
    EXPECT_EQ(xabidan.value(u"spelling"_s).toString(), u"guessed"_s);
    // The guess writes x as خ: خابیدم, where the dictionary has خوابیدم.
    EXPECT_EQ(forms(xabidan, 0).first(), u"خابیدم"_s);

    const CliRun table = run(persianArguments() + QStringList{u"xâbidan"_s, u"kardan"_s});
    EXPECT_EQ(table.exitCode, 0);
    // In a table the note stands right under the name of the verb, before the blank line that
    // opens the forms.
    EXPECT_TRUE(table.out.startsWith(u"xâbidan\nThe Persian spelling of the verb and its present "
                                     u"stem is guessed from the Latin letters.\n\n"_s.toUtf8()))
        << table.out.constData();
    EXPECT_TRUE(table.out.contains("\n\nkardan\n\n")) << "no note for a verb the file has";
}

TEST_F(CliPersian, SpellingOptionReadsThatFileInsteadOfTheOneBesideTheProgram)
{
    // This file does have xâbidan, with the و that the guess leaves out, so the mark disappears
    // and the forms change.
    const QString other = write(u"other.txt"_s, "verb\txâbidan\tخوابیدن\tخواب\n");
    const CliRun r = run({u"--script"_s, u"persian"_s, u"--verblist"_s, listPath, u"--spelling"_s,
                          other, u"--json"_s, u"xâbidan"_s});
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    const QJsonObject xabidan = record(r.out.trimmed());
    EXPECT_FALSE(xabidan.contains(u"spelling"_s));
    EXPECT_EQ(forms(xabidan, 0).first(), u"خوابیدم"_s);
    EXPECT_EQ(forms(xabidan, 8).first(), persian(u"می+خوابم"));
}

TEST_F(CliPersian, ASpellingFileNamedButNotReadableStopsTheRun)
{
    // Only a path: nothing creates the file.
    const QString missing = dir.filePath(u"none.txt"_s);
    const CliRun r = run({u"--script"_s, u"persian"_s, u"--verblist"_s, listPath, u"--spelling"_s,
                          missing, u"kardan"_s});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    // Exactly one line, so the message is neither repeated nor followed by a usage text.
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    EXPECT_TRUE(r.err.startsWith("morvelka-cli: spelling file not found: \"")) << r.err.constData();
    EXPECT_TRUE(r.err.contains(missing.toUtf8()));

    // A folder given as the spelling file stops the run too. The file beside the program is
    // treated more gently: a folder in its place brings only a warning.
    const CliRun folder = run({u"--script"_s, u"persian"_s, u"--verblist"_s, listPath,
                               u"--spelling"_s, dir.path(), u"kardan"_s});
    EXPECT_EQ(folder.exitCode, 2);
}

TEST_F(CliPersian, SkippedLinesOfTheSpellingFileAreNamedAndTheRunGoesOn)
{
    const QString path = write(u"broken.txt"_s, "verb\tkardan\tکردن\tکن\nverb kardan\n# note\n"
                                                "word\tdust\n");
    const CliRun r = run({u"--script"_s, u"persian"_s, u"--verblist"_s, listPath, u"--spelling"_s,
                          path, u"--json"_s, u"kardan"_s});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err,
              u"morvelka-cli: \"%1\": lines skipped, not an entry: 2, 4\n"_s.arg(path).toUtf8());
    EXPECT_EQ(forms(record(r.out.trimmed()), 0).first(), u"کردم"_s);
}

TEST_F(CliPersian, TheFileBesideTheProgramIsReadAndMayBeMissing)
{
    // A folder of its own, so that the test decides which data files the program finds beside it.
    QTemporaryDir programDir;
    const QString program = programDir.filePath(u"morvelka-cli"_s);
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(MORVELKA_CLI), program));
    // These runs pass no --verblist, so the list must lie beside the copy under this name.
    ASSERT_TRUE(QFile::copy(listPath, programDir.filePath(u"verblist.csv"_s)));

    // Missing: every spelling is guessed, and the run succeeds.
    const CliRun missing = run({u"--script"_s, u"persian"_s, u"--json"_s, u"kardan"_s}, program);
    EXPECT_EQ(missing.exitCode, 0) << missing.err.constData();
    EXPECT_TRUE(missing.err.isEmpty()) << missing.err.constData();
    const QJsonObject guessed = record(missing.out.trimmed());
    EXPECT_EQ(guessed.value(u"spelling"_s).toString(), u"guessed"_s);
    EXPECT_EQ(forms(guessed, 0).first(), u"کردم"_s); // the guess is right for kardan

    // A folder where the file should be: named, and the spellings guessed.
    ASSERT_TRUE(QDir(programDir.path()).mkdir(u"spelling.txt"_s));
    const CliRun folder = run({u"--script"_s, u"persian"_s, u"--json"_s, u"kardan"_s}, program);
    EXPECT_EQ(folder.exitCode, 0);
    EXPECT_TRUE(folder.err.startsWith("morvelka-cli: cannot read spelling file: \""))
        << folder.err.constData();
    EXPECT_TRUE(folder.err.endsWith("; spellings are guessed\n")) << folder.err.constData();
    EXPECT_EQ(record(folder.out.trimmed()).value(u"spelling"_s).toString(), u"guessed"_s);
    // QFile::copy does not overwrite, so the folder has to go before the real file can take its
    // name.
    ASSERT_TRUE(QDir(programDir.path()).rmdir(u"spelling.txt"_s));

    ASSERT_TRUE(QFile::copy(spellingPath, programDir.filePath(u"spelling.txt"_s)));
    const CliRun found = run({u"--script"_s, u"persian"_s, u"--json"_s, u"kardan"_s}, program);
    EXPECT_EQ(found.exitCode, 0);
    EXPECT_FALSE(record(found.out.trimmed()).contains(u"spelling"_s));
}

TEST_F(CliPersian, LatinIsTheDefaultAndItsOutputStaysAsItWas)
{
    for (const QStringList &options :
         {QStringList{}, QStringList{u"--json"_s}, QStringList{u"--negative"_s, u"--imperative"_s},
          QStringList{u"--json"_s, u"--negative"_s}}) {
        // raftan is not in this list, so the comparison also covers a verb whose present stem the
        // list does not give.
        const QStringList inputs{u"--verblist"_s, listPath,         u"kardan"_s,
                                 u"xâbidan"_s,    u"dust dâštan"_s, u"raftan"_s};
        const CliRun plain = run(options + inputs);
        const CliRun latin = run(options + QStringList{u"--script"_s, u"latin"_s} + inputs);
        // A spelling file, even a missing one, plays no part in the Latin.
        const CliRun withSpelling = run(
            options + QStringList{u"--spelling"_s, dir.filePath(u"none"_s)} + inputs);
        EXPECT_EQ(plain.exitCode, 0);
        // Neither the JSON key nor the note of the table may turn up in Latin output.
        EXPECT_FALSE(plain.out.contains("spelling"));
        EXPECT_EQ(latin.out, plain.out) << options.join(u' ').toStdString();
        EXPECT_EQ(latin.exitCode, plain.exitCode);
        EXPECT_EQ(withSpelling.out, plain.out);
        // Standard error is compared as well: in Persian script a missing file named this way ends
        // the run with a message.
        EXPECT_EQ(withSpelling.err, plain.err);
    }
}

TEST_F(CliPersian, AnUnknownScriptIsAUsageError)
{
    const CliRun r = run({u"--script"_s, u"arabic"_s, u"--verblist"_s, listPath, u"kardan"_s});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.startsWith("morvelka-cli: Unknown script 'arabic': use latin or persian.\n"))
        << r.err.constData();

    // The option stands last with no value after it, which is a usage error like a wrong value.
    const CliRun noValue = run({u"kardan"_s, u"--script"_s});
    EXPECT_EQ(noValue.exitCode, 2);
}

// Columns line up in the characters a terminal shows: the non-joiner takes no room.
TEST_F(CliPersian, TableColumnsAreAsWideAsTheirTextsShow)
{
    const CliRun r = run(persianArguments() + QStringList{u"kardan"_s});
    EXPECT_EQ(r.exitCode, 0);
    const QStringList lines = QString::fromUtf8(r.out).split(u'\n');
    // The first group: its caption line and the six persons, whose forms from the second
    // column on hold non-joiners (می‌کردم, کرده‌ام).
    ASSERT_GT(lines.size(), 9);
    const QString caption = lines.at(2);
    // The offset at which each column begins in the caption. The search includes the two spaces
    // before the name, and adding 2 steps over them: a match at 20 gives a start of 22.
    QList<qsizetype> starts;
    for (const QString &name :
         {u"Past Imperfect"_s, u"Reported Past"_s, u"Reported Past Imperfect"_s})
        starts.append(caption.indexOf(u"  "_s + name + u' ') + 2);
    // This name may end the caption with no space after it, so it is looked up again without one.
    starts.last() = caption.indexOf(u"Reported Past Imperfect"_s);
    for (int person = 0; person < 6; ++person) {
        QString line = lines.at(3 + person);
        ASSERT_TRUE(line.contains(Zwnj)) << line.toStdString();
        // With the non-joiners gone, an index into the line is the column in which a character
        // shows.
        line.remove(Zwnj);
        for (const qsizetype start : starts) {
            // A name that was not found gives -1 + 2 = 1, or -1 for the last one, and is stopped
            // here before it is used as an offset.
            ASSERT_GT(start, 2) << caption.toStdString();
            // The text must begin exactly under its caption: the two characters before the start
            // are spaces, and the one at the start is not.
            EXPECT_EQ(line.mid(start - 2, 3).first(2), u"  "_s) << line.toStdString();
            EXPECT_NE(line.at(start), u' ') << line.toStdString() << " at " << start;
        }
    }
}

TEST_F(CliPersian, HelpNamesTheScriptAndSpellingOptions)
{
    const CliRun r = run({u"--help"_s});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains("--script <SCRIPT>"));
    EXPECT_TRUE(r.out.contains("--spelling <FILE>"));
    EXPECT_TRUE(r.out.contains("spelling.txt"));
}

} // namespace
