// The progress file: kept from one run to the next, written whole, and a file that holds
// no progress set aside with a message, once.
#include "ProgressFile.h"
#include "Drill.h"
#include "RaftanForms.h"
#include "TestFiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using mrk::LeitnerScheduler;
using mrk::ProgressFile;

namespace {

// Saves schedulers to temporary folders and loads them back, checking what survives and what
// becomes of a file that cannot be used. save() returns nothing on success and a reason on
// failure. load() returns a scheduler in every case tried here, with a message when it had to move
// something aside and start afresh. Tests that expect such a move pass their own time to load(),
// since the new name is built from it. bytesOf() reads files back raw, and gives empty bytes for
// one that cannot be opened.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ProgressFile, BoxesAreKeptFromOneRunToTheNext)
{
    QTemporaryDir dir;
    // The folder "sub" does not exist yet, so save() has to make it.
    const QString path = dir.filePath(u"sub/practice.json"_s);
    {
        // The first drill is gone before the file is loaded, so whatever is found afterwards came
        // from the disk.
        mrk::Drill drill({raftan::forms()}, mrk::DrillChoice());
        drill.next();
        drill.answer(u"wrong"_s);
        drill.next();
        drill.answer(drill.current()->asksCell ? QString() : u"x"_s);
        ASSERT_EQ(ProgressFile::save(path, drill.scheduler()), std::nullopt);
    }
    const ProgressFile::Loaded loaded = ProgressFile::load(path);
    EXPECT_TRUE(loaded.message.isEmpty());
    EXPECT_EQ(loaded.scheduler.step(), 2);
    EXPECT_EQ(loaded.scheduler.cards().size(), 2);
    // Both missed: box 1, each due two answers after it was answered.
    QList<qint64> due;
    for (const LeitnerScheduler::Card &card : loaded.scheduler.cards()) {
        EXPECT_EQ(card.box, 1);
        EXPECT_EQ(card.wrong, 1);
        due.append(card.due);
    }
    // The cards do not come in the order they were answered, so the due steps are sorted before
    // they are compared.
    std::sort(due.begin(), due.end());
    // Box 1 has a gap of 2, and the answer itself counts as the first step of it: 1 + 2 - 1 is 2,
    // and 2 + 2 - 1 is 3.
    EXPECT_EQ(due, (QList<qint64>{2, 3}));
    // The first cell missed is due again at the second answer: it is due now.
    mrk::Drill again({raftan::forms()}, mrk::DrillChoice(), loaded.scheduler);
    // Two answers are in, so the card due at 2 counts and the one due at 3 does not.
    EXPECT_EQ(again.dueCount(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(bytesOf(path)).object().value(u"answers"_s).toInt(), 2);
}

TEST(ProgressFile, TheFileIsWrittenWholeAndNothingElseIsLeft)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"practice.json"_s);
    LeitnerScheduler scheduler;
    scheduler.answered(u"raftan|written|active|negative|10|4"_s, false);
    ASSERT_EQ(ProgressFile::save(path, scheduler), std::nullopt);
    scheduler.answered(u"raftan|written|active|negative|10|4"_s, true);
    // The second save must replace an existing file, which the first did not have to do.
    ASSERT_EQ(ProgressFile::save(path, scheduler), std::nullopt);
    // A temporary file left behind by either save would show up in this listing.
    EXPECT_EQ(mrk::tests::entries(dir.path()), QStringList{u"practice.json"_s});
    EXPECT_EQ(bytesOf(path), ProgressFile::toJson(scheduler));
    const auto card = ProgressFile::load(path).scheduler.card(
        u"raftan|written|active|negative|10|4"_s);
    ASSERT_TRUE(card);
    // The miss put the cell in box 1 and the right answer moved it to box 2. Its due step is 5:
    // answer 2 plus the gap of 4, less one. The two ones count one right and one wrong answer.
    EXPECT_EQ(*card, (LeitnerScheduler::Card{2, 2 + 4 - 1, 1, 1}));

    // A folder that cannot be made leaves the file as it was and says why.
    mrk::tests::writeFile(dir.filePath(u"blocker"_s), "a file");
    // A plain file stands where the folder is needed, so making the folder fails whatever the
    // user's permissions are.
    EXPECT_NE(ProgressFile::save(dir.filePath(u"blocker/practice.json"_s), scheduler),
              std::nullopt);
    EXPECT_EQ(bytesOf(dir.filePath(u"blocker"_s)), "a file");
}

TEST(ProgressFile, ACorruptFileIsSetAsideWithAMessageOnce)
{
    // A fixed time makes the name of the file set aside predictable to the second.
    const QDateTime now(QDate(2027, 1, 4), QTime(13, 5, 0));
    // Three ways to hold no progress: JSON cut off in the middle, valid JSON that is not an
    // object, and a well-formed object whose box 9 lies beyond the top box, 5.
    for (const QByteArray &bytes :
         {"{\"version\": 1, \"answers\": 3, \"cel"_ba, "[1, 2]"_ba,
          "{\"version\": 1, \"answers\": 3, \"cells\": {\"a\": {\"box\": 9, \"due\": 1}}}"_ba}) {
        SCOPED_TRACE(bytes.toStdString());
        QTemporaryDir dir;
        const QString path = dir.filePath(u"practice.json"_s);
        mrk::tests::writeFile(path, bytes);
        const ProgressFile::Loaded loaded = ProgressFile::load(path, now);
        const QString aside = path + u".corrupt-20270104-130500"_s;
        // Only the two ends of the message are compared, because the reason between them differs
        // with each kind of damage.
        EXPECT_TRUE(loaded.message.startsWith(
            u"The practice progress in \"%1\" could not be read: "_s.arg(path)))
            << loaded.message.toStdString();
        EXPECT_TRUE(loaded.message.endsWith(
            u"It was set aside as \"%1\", and practice starts afresh."_s.arg(aside)))
            << loaded.message.toStdString();
        // With the bad file out of the way, progress may be saved under the usual name again.
        EXPECT_TRUE(loaded.writable);
        EXPECT_TRUE(loaded.scheduler.cards().isEmpty());
        // The file is moved with its bytes unchanged, so nothing the user had is lost.
        EXPECT_EQ(bytesOf(aside), bytes);
        EXPECT_FALSE(QFile::exists(path));
        // Once: the next run finds no file and starts afresh without a word.
        EXPECT_TRUE(ProgressFile::load(path, now).message.isEmpty());
    }
}

TEST(ProgressFile, TwoFilesSetAsideInOneSecondAreBothKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"practice.json"_s);
    const QDateTime now(QDate(2027, 1, 4), QTime(13, 5, 0));
    mrk::tests::writeFile(path, "first");
    ProgressFile::load(path, now);
    mrk::tests::writeFile(path, "second");
    // The name for this second is already taken by "first", so the next gets the suffix -2 instead
    // of overwriting it.
    const ProgressFile::Loaded loaded = ProgressFile::load(path, now);
    EXPECT_TRUE(loaded.message.contains(u".corrupt-20270104-130500-2"_s))
        << loaded.message.toStdString();
    EXPECT_EQ(bytesOf(path + u".corrupt-20270104-130500"_s), "first");
    EXPECT_EQ(bytesOf(path + u".corrupt-20270104-130500-2"_s), "second");
}

TEST(ProgressFile, AFolderInItsPlaceIsSetAsideToo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"practice.json"_s);
    // A folder is made under the file's own name. It must not be mistaken for a missing file,
    // which would load without a message.
    ASSERT_TRUE(QDir().mkpath(path));
    const ProgressFile::Loaded loaded = ProgressFile::load(
        path, QDateTime(QDate(2027, 1, 4), QTime(9, 0)));
    EXPECT_TRUE(loaded.message.contains(u"it is not a file"_s));
    EXPECT_TRUE(QFileInfo(path + u".corrupt-20270104-090000"_s).isDir());
}

TEST(ProgressFile, TheDefaultIsInTheUsersDataFolder)
{
    QTemporaryDir dir;
    // The variable belongs to the whole process, so its value is kept and put back after the
    // check.
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    // EXPECT rather than ASSERT: a failure here still lets the line that puts the variable back
    // run.
    EXPECT_EQ(ProgressFile::defaultPath(), dir.path() + u"/morvelka/practice.json"_s);
    qputenv("XDG_DATA_HOME", old);
}
