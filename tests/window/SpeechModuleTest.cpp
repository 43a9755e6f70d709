// The window's voice and audio device come from a module loaded on first use: the program
// links neither eSpeak NG nor Qt Multimedia, the module beside it gives both, and a
// missing module gives a voice and a device that say why they are unavailable.
#include "SpeechModule.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

class SpeechModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void theProgramLinksNoSpeechLibrary();
    void theModuleBesideTheProgramGivesTheVoiceAndTheDevice();
    void aMissingModuleMakesListenUnavailableWithTheReason();
};

void SpeechModuleTest::theProgramLinksNoSpeechLibrary()
{
    QProcess ldd;
    ldd.start(u"ldd"_s, {QString::fromUtf8(MORVELKA_PROGRAM)});
    if (!ldd.waitForFinished(30000) || ldd.exitCode() != 0)
        QSKIP("ldd could not list the program's libraries");
    const QByteArray libraries = ldd.readAllStandardOutput();
    QVERIFY(libraries.contains("libQt6Widgets"));
    QVERIFY2(!libraries.contains("libespeak-ng"), libraries.constData());
    QVERIFY2(!libraries.contains("libQt6Multimedia"), libraries.constData());
    QVERIFY2(!libraries.contains("libpulse"), libraries.constData());
}

void SpeechModuleTest::theModuleBesideTheProgramGivesTheVoiceAndTheDevice()
{
    const SpeechModule::Parts parts = SpeechModule::load(QString::fromUtf8(MORVELKA_PROGRAM_DIR));
    QVERIFY(parts.synthesizer);
    QVERIFY(parts.audio);
    // Loaded: whatever is missing now is the voice data or a device, not the module.
    QVERIFY2(!parts.synthesizer->unavailableReason().contains(u"module"_s),
             qPrintable(parts.synthesizer->unavailableReason()));
    QVERIFY2(!parts.audio->unavailableReason().contains(u"module"_s),
             qPrintable(parts.audio->unavailableReason()));
    if (!parts.synthesizer->isAvailable())
        QSKIP("no voice data to say a form with");
    const std::optional<Speech> said = parts.synthesizer->say(u"ˈmikonæm"_s);
    QVERIFY(said.has_value());
    QVERIFY(said->seconds() > 0.2);
}

void SpeechModuleTest::aMissingModuleMakesListenUnavailableWithTheReason()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const SpeechModule::Parts parts = SpeechModule::load(empty.path());
    QVERIFY(parts.synthesizer && parts.audio);
    QVERIFY(!parts.synthesizer->isAvailable());
    QVERIFY(!parts.audio->isAvailable());
    QVERIFY2(parts.synthesizer->unavailableReason().startsWith(
                 u"The speech module could not be loaded"_s),
             qPrintable(parts.synthesizer->unavailableReason()));
    QCOMPARE(parts.audio->unavailableReason(), parts.synthesizer->unavailableReason());
    QVERIFY(!parts.synthesizer->say(u"ˈmikonæm"_s).has_value());
}

} // namespace mrk

QTEST_GUILESS_MAIN(mrk::SpeechModuleTest)
#include "SpeechModuleTest.moc"
