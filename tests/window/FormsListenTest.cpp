// The Forms window says its forms: the IPA switch, Listen from its button, its menu item
// and its key, a second Listen over the first, and Listen without a voice or a device.
#include "FixedSynthesizer.h"
#include "FormsWindow.h"
#include "KardanForms.h"
#include "PassiveExports.h"
#include "RecordingAudioOutput.h"
#include "RecordingFileDialogs.h"
#include "RecordingMessageBoxes.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

// Drives a shown Forms window whose voice, audio output, file dialogs and message boxes record
// what reaches them, so each test reads the outcome from those records and from the files written.
// A test picks a table and a cell, starts Listen or an export, and then compares the IPA said, the
// bytes played or the files in a temporary folder. Listen makes its sound away from the window, so
// its tests wait with QTRY macros, while exports are read as soon as their action returns. Each
// test gets a new window, voice and audio record, but the message boxes and the settings folder
// are shared by all.
class FormsListenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ipaSwitchShowsEachFormsPronunciation();
    void listenSaysTheCurrentForm_data();
    void listenSaysTheCurrentForm();
    void aSecondListenStopsTheFirst();
    void exportWithAudioWritesTheCsvAndASoundAForm();
    void listenSaysTheFormOfTheTableShown();
    void exportWithAudioWritesASoundForEveryRecord();
    void addingToADeckWithSoundsWritesTheirSounds();
    void exportWithAudioAsksBeforeReplacingAndNeverWritesThroughALink();
    void listenIsDisabledWithTheReason_data();
    void listenIsDisabledWithTheReason();

private:
    QTableView *table() const
    {
        return w->findChild<QTableView *>(u"grdForms"_s);
    }
    QAbstractButton *listenButton() const
    {
        return w->findChild<QAbstractButton *>(u"cmdListen"_s);
    }
    // Makes a cell current without a click, since the current cell is the one Listen says. The
    // index belongs to the table shown, so a test switches polarity or voice first and chooses
    // after.
    void choose(int row, int person)
    {
        table()->setCurrentIndex(table()->model()->index(row, person));
    }

    // Not renewed between tests: messages left by one test are still here in the next, which must
    // clear them before it counts.
    RecordingMessageBoxes boxes;
    RecordingFileDialogs dialogs;
    QTemporaryDir m_settings;
    // The window is given plain pointers to this and to audio, so both are declared before w and
    // are destroyed after it.
    std::unique_ptr<FixedSynthesizer> m_synthesizer;
    RecordingAudioOutput audio;
    std::unique_ptr<FormsWindow> w;
};

void FormsListenTest::initTestCase()
{
    // Settings in a folder of the test's own: the window keeps its place there.
    QVERIFY(m_settings.isValid());
    // Has to run before the first window is made, because setPath() does not reach QSettings
    // objects that already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void FormsListenTest::init()
{
    // The old voice can be replaced here only because cleanup() has already destroyed the window
    // that pointed to it.
    m_synthesizer = std::make_unique<FixedSynthesizer>();
    audio = RecordingAudioOutput();
    dialogs = RecordingFileDialogs();
    w = std::make_unique<FormsWindow>(boxes, dialogs);
    w->setForms(kardan::forms());
    w->setSpeech(m_synthesizer.get(), &audio);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void FormsListenTest::cleanup()
{
    // Runs after a failed test too, so no window outlives the voice that the next init() replaces.
    w.reset();
}

void FormsListenTest::ipaSwitchShowsEachFormsPronunciation()
{
    auto *ipa = w->findChild<QAbstractButton *>(u"chkIpa"_s);
    QVERIFY(!ipa->isChecked());
    // Reads the model rather than the painted cell: the role UserRole + 1 carries the line that
    // the IPA is added to.
    const auto latinLine = [&](int row, int person) {
        return table()->model()->index(row, person).data(Qt::UserRole + 1).toString();
    };
    QCOMPARE(latinLine(0, 0), u"kardam"_s);
    // A Qt button answers its Alt letter with an animated click, so the switch turns on a moment
    // later and has to be waited for.
    QTest::keyClick(table(), Qt::Key_I, Qt::AltModifier);
    QTRY_VERIFY(ipa->isChecked());
    QCOMPARE(latinLine(0, 0), u"kardam  /ˈkæɾdæm/"_s);
    QCOMPARE(latinLine(12, 0), u"xâham kard  /xɒˈhæm kæɾd/"_s);
    // Persian alone: the IPA stands where the Latin line would.
    QTest::mouseClick(w->findChild<QAbstractButton *>(u"optPersian"_s), Qt::LeftButton);
    QCOMPARE(latinLine(2, 0), u"/kæɾˈdeæm/"_s);
}

void FormsListenTest::listenSaysTheCurrentForm_data()
{
    // The Ctrl+L row also turns to the negative table: a Listen that ignored the polarity would
    // say ˈmikonæm there instead of ˈnemikonæm.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("ipa");
    QTest::newRow("the button") << u"button"_s << false << u"ˈmikonæm"_s;
    QTest::newRow("the context menu") << u"menu"_s << false << u"ˈmikonæm"_s;
    QTest::newRow("Ctrl+L") << u"key"_s << true << u"ˈnemikonæm"_s;
}

void FormsListenTest::listenSaysTheCurrentForm()
{
    QFETCH(QString, how);
    QFETCH(bool, negative);
    QFETCH(QString, ipa);
    if (negative)
        QTest::mouseClick(w->findChild<QAbstractButton *>(u"optNegative"_s), Qt::LeftButton);
    choose(8, 0); // Present-Future, man
    QVERIFY(listenButton()->isEnabled());
    if (how == u"button"_s) {
        QTest::mouseClick(listenButton(), Qt::LeftButton);
    } else if (how == u"menu"_s) {
        w->findChild<QAction *>(u"mnuListen"_s)->trigger();
    } else {
        // The key is pressed with the focus in the table, where someone moving through the forms
        // would press it.
        table()->setFocus();
        QTest::keyClick(table(), Qt::Key_L, Qt::ControlModifier);
    }
    // The sound is made away from the window, then played.
    QTRY_COMPARE(audio.played.size(), 1);
    QCOMPARE(m_synthesizer->saidSoFar(), QStringList{ipa});
    // The voice gives two bytes for each character of the IPA, so the length tells which form was
    // played: ˈmikonæm has 8 characters and gives 16 bytes.
    QCOMPARE(audio.played.first().samples.size(), 2 * ipa.size());
}

void FormsListenTest::aSecondListenStopsTheFirst()
{
    choose(0, 0);
    listenButton()->click();
    choose(12, 0);
    listenButton()->click();
    // Both forms are said even though the second Listen overtakes the first, so waiting for two
    // makes sure that the first sound has been made and could have been played by mistake.
    QTRY_COMPARE(m_synthesizer->saidSoFar().size(), 2);
    QTRY_VERIFY(!audio.played.isEmpty());
    // One more turn of the event loop lets a late first sound arrive before the plays are counted.
    QCoreApplication::processEvents();
    // The first sound, made after the second Listen, is dropped; the second plays.
    QCOMPARE(audio.played.size(), 1);
    // 11 characters give 22 bytes; the first form, ˈkæɾdæm, has 7 and would give 14.
    QCOMPARE(audio.played.last().samples.size(), 2 * u"xɒˈhæm kæɾd"_s.size());
    QCOMPARE(audio.events.first(), u"stop"_s);
    // One stop for each Listen: the output is silenced at once, not when the new sound is ready.
    QCOMPARE(audio.events.count(u"stop"_s), 2);
}

void FormsListenTest::exportWithAudioWritesTheCsvAndASoundAForm()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder does not exist yet, so the export has to make it. The CSV inside is named after
    // the verb, not after the folder.
    const QString folder = dir.filePath(u"kardan-audio"_s);
    dialogs.answer = FileDialogs::Choice{folder, QString()};
    w->findChild<QAction *>(u"cmdExportAudio"_s)->trigger();
    QVERIFY(boxes.shown.isEmpty());

    QFile csv(QDir(folder).filePath(u"kardan.csv"_s));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on each line and an empty piece after
    // the last, which is why the expected lines end in \r.
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QCOMPARE(lines.first(),
             "verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,gloss,sound\r");
    QCOMPARE(lines.at(1), "kardan,window,affirmative,active,Simple Past,man,kardam,کردم,known,"
                          "ˈkæɾdæm,,"
                          "[sound:kardan-affirmative-simple-past-1sg.wav]\r");
    // A sound for each of the 2 x 86 forms, each the form's IPA said, and one for each
    // record: the three negative tenses that share the forms of others are not records of
    // their own.
    const QStringList sounds = QDir(folder).entryList({u"*.wav"_s}, QDir::Files);
    // 14 full tenses of 6 persons and 2 imperatives make 86 forms, twice that is 172, and less the
    // 18 shared negatives it is 154.
    QCOMPARE(sounds.size(), 2 * (14 * 6 + 2) - 3 * 6);
    QCOMPARE(sounds.size(), lines.size() - 2); // the header and the empty line after the last
    QVERIFY(sounds.contains(u"kardan-negative-imperative-2pl.wav"_s));
    QVERIFY(m_synthesizer->saidSoFar().contains(u"ˈnækonid"_s));
    QFile wav(QDir(folder).filePath(u"kardan-negative-imperative-2pl.wav"_s));
    QVERIFY(wav.open(QIODevice::ReadOnly));
    // A WAV header of 44 bytes and 8 characters of two bytes each: 60 bytes.
    QCOMPARE(wav.size(), 44 + 2 * u"ˈnækonid"_s.size());
}

// The passive shown is the passive said, not the active behind it.
void FormsListenTest::listenSaysTheFormOfTheTableShown()
{
    const FormTable forms = passive::writtenForms(u"neveštan"_s);
    w->setForms(forms);
    QTest::mouseClick(w->findChild<QAbstractButton *>(u"optPassive"_s), Qt::LeftButton);
    choose(0, 0); // Simple Past, man: nevešte šodam
    QTest::mouseClick(listenButton(), Qt::LeftButton);
    QTRY_COMPARE(audio.played.size(), 1);
    const QString said =
        forms.cell(FormKey(0, 0, {Polarity::Affirmative, Voice::Passive, Register::Written})).ipa;
    // The expected IPA is looked up, not written out, so an empty cell must fail here rather than
    // match an empty sound.
    QVERIFY(!said.isEmpty());
    QCOMPARE(m_synthesizer->saidSoFar(), QStringList{said});
}

// Every record names a sound that is there: the passive's too, and those of every
// register chosen.
void FormsListenTest::exportWithAudioWritesASoundForEveryRecord()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    w->setForms(passive::writtenForms(u"neveštan"_s));
    const QString folder = dir.filePath(u"neveshtan-audio"_s);
    dialogs.answer = FileDialogs::Choice{folder, QString()};
    w->findChild<QAction *>(u"cmdExportAudio"_s)->trigger();
    QVERIFY(boxes.shown.isEmpty());

    QFile csv(QDir(folder).filePath(u"neveštan.csv"_s));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(csv.readAll());
    static const QRegularExpression sound(u"\\[sound:([^\\]]+)\\]"_s);
    int named = 0;
    int passives = 0;
    for (auto match = sound.globalMatch(text); match.hasNext();) {
        const QString name = match.next().captured(1);
        QVERIFY2(QFileInfo::exists(QDir(folder).filePath(name)), qPrintable(name));
        ++named;
        passives += name.contains(u"-passive-"_s) ? 1 : 0;
    }
    // Each record ends in one line break and so does the header, hence the one taken off.
    QCOMPARE(named, text.count(u"\r\n"_s) - 1);
    // Without this the loop would pass on an export that left the passive out.
    QVERIFY(passives > 0);
    QVERIFY(m_synthesizer->saidSoFar().contains(
        passive::writtenForms(u"neveštan"_s)
            .cell(FormKey(0, 0, {Polarity::Affirmative, Voice::Passive, Register::Written}))
            .ipa));
    // As every name was found on disk, equal counts also mean that no two records share a file and
    // that no sound is left without a record.
    QCOMPARE(QDir(folder).entryList({u"*.wav"_s}, QDir::Files).size(), named);
}

// A deck with sounds takes the new records' sounds beside it.
void FormsListenTest::addingToADeckWithSoundsWritesTheirSounds()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString deck = dir.filePath(u"deck.csv"_s);
    QFile file(deck);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The deck is a header alone, with no gloss column, unlike a new export's; a record added to
    // it must still end with its sound.
    file.write("verb,register,polarity,voice,tense,person,latin,persian,spelling,ipa,sound\r\n");
    file.close();
    FormsSelection chosen = FormsSelection::whole(kardan::forms());
    // Only the tenses are narrowed to the first row; both polarities stay chosen, which gives the
    // 12 sounds counted below.
    chosen.rows.fill(false);
    chosen.rows[0] = true;
    dialogs.chosen = chosen;
    dialogs.openAnswer = deck;

    w->findChild<QAction *>(u"cmdAddToDeck"_s)->trigger();

    QVERIFY(boxes.shown.isEmpty());
    const QStringList sounds = QDir(dir.path()).entryList({u"*.wav"_s}, QDir::Files);
    QCOMPARE(sounds.size(), 2 * 6); // the Simple Past, both polarities
    QVERIFY(sounds.contains(u"kardan-negative-simple-past-3pl.wav"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains(",[sound:kardan-negative-simple-past-3pl.wav]\r\n"));
}

void FormsListenTest::exportWithAudioAsksBeforeReplacingAndNeverWritesThroughALink()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(u"kardan-audio"_s);
    QVERIFY(QDir().mkpath(folder));
    // A QVERIFY that fails in here leaves only the lambda: the failure is recorded, but the test
    // goes on.
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Returns a text of its own for a file that cannot be opened, so that a missing file is not
    // taken for an empty one.
    const auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    };
    const QString csv = QDir(folder).filePath(u"kardan.csv"_s);
    write(csv, "mine");
    dialogs.questions.clear();
    boxes.shown.clear();
    dialogs.answer = FileDialogs::Choice{folder, QString()};

    // Declined: nothing in the folder changes, nothing is said.
    dialogs.replace = false;
    w->findChild<QAction *>(u"cmdExportAudio"_s)->trigger();
    QCOMPARE(dialogs.questions.size(), 1);
    QVERIFY(dialogs.questions.first().text.contains(QDir::toNativeSeparators(folder)));
    QVERIFY(dialogs.questions.first().text.contains(u"kardan.csv"_s));
    QCOMPARE(read(csv), "mine");
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{u"kardan.csv"_s});
    // The question comes before the voice is used, so declining costs no synthesis.
    QVERIFY(m_synthesizer->saidSoFar().isEmpty());

    // Accepted, with a link planted under one of the names: the file it points to stays.
    const QString outside = dir.filePath(u"outside"_s);
    write(outside, "keep");
    const QString planted = QDir(folder).filePath(u"kardan-affirmative-simple-past-1sg.wav"_s);
    // A relative target is resolved from the link's own folder, so this one leads to the file
    // beside kardan-audio.
    QVERIFY(QFile::link(u"../outside"_s, planted));
    dialogs.replace = true;
    w->findChild<QAction *>(u"cmdExportAudio"_s)->trigger();
    QCOMPARE(dialogs.questions.size(), 2);
    // The two are kardan.csv and the link, which counts as a file already there.
    QVERIFY(dialogs.questions.last().text.contains(u"2 of the files"_s));
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(boxes.shown.first().text.contains(u"is a link"_s));
    QCOMPARE(read(outside), "keep");
    QVERIFY(QFileInfo(planted).isSymLink());
    // Though replacing was accepted, the refused link leaves the earlier CSV as it was too.
    QCOMPARE(read(csv), "mine");
}

void FormsListenTest::listenIsDisabledWithTheReason_data()
{
    // An empty reason means that the part is available, so each row takes away just one of the
    // two.
    QTest::addColumn<QString>("voice");
    QTest::addColumn<QString>("device");
    QTest::newRow("no voice data") << u"eSpeak NG's data is missing"_s << QString();
    QTest::newRow("no audio device") << QString() << u"No audio output device was found."_s;
}

void FormsListenTest::listenIsDisabledWithTheReason()
{
    QFETCH(QString, voice);
    QFETCH(QString, device);
    m_synthesizer->reason = voice;
    audio.reason = device;
    // init() gave the window both parts while they could be used; handing them over again makes it
    // take up the reasons.
    w->setSpeech(m_synthesizer.get(), &audio);
    QVERIFY(!listenButton()->isEnabled());
    QVERIFY(!w->findChild<QAction *>(u"mnuListen"_s)->isEnabled());
    QCOMPARE(listenButton()->toolTip(),
             u"Listen is not available: "_s + (voice.isEmpty() ? device : voice));
    // Called directly, past the disabled button and menu item: listen() itself must play nothing.
    w->listen();
    QCOMPARE(audio.played.size(), 0);
    // Export with audio writes files and plays nothing, so it needs the voice but stays enabled
    // without a device.
    QCOMPARE(w->findChild<QAction *>(u"cmdExportAudio"_s)->isEnabled(), voice.isEmpty());
    // The rest of the window works as before.
    QVERIFY(w->findChild<QAbstractButton *>(u"cmdExport"_s)->isEnabled());
}

} // namespace mrk

// Makes a main() with a QApplication, which widgets need. The .moc is included below because the
// Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(mrk::FormsListenTest)
#include "FormsListenTest.moc"
