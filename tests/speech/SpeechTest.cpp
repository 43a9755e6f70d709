// Saying forms aloud: the phonemes eSpeak NG is given, the sound it makes of them and the
// WAV files it goes into.
#include "EspeakPhonemes.h"
#include "EspeakSynthesizer.h"
#include "Pronunciation.h"
#include "WavFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using mrk::EspeakPhonemes;
using mrk::Speech;

namespace {

// Checks the way from a stressed IPA form to sound and to a WAV file, one stage at a time. The
// phoneme and WAV tests need no speech engine: the first compares strings, the others build a
// Speech by hand. The tests between them share the Synthesis fixture, which turns forms into
// samples and skips when the engine is not available. Samples are 16-bit little-endian in one
// channel throughout, which both loudness() and the WAV header rely on.
TEST(EspeakPhonemesTest, eachLetterItsPhonemeAndTheStressOnTheVowel)
{
    // IPA puts the stress mark before the syllable, eSpeak NG before the vowel, so the mark has to
    // cross the consonants: in xɒˈhæm it passes h and gives xAh'am. A word without a mark, such as
    // kæɾd after it, gets % to keep it unstressed. Pairs like tʃ and dʒ are one sound, and the
    // stress passes them whole.
    const std::vector<std::pair<QString, QString>> cases{
        {u"ˈnemiɾævæm"_s, u"[[n'emiRavam]]"_s},
        {u"ˈmikonæm"_s, u"[[m'ikonam]]"_s},
        {u"xɒˈhæm kæɾd"_s, u"[[xAh'am %kaRd]]"_s},
        {u"kæɾˈdeæm"_s, u"[[kaRd'eam]]"_s},
        {u"ˈdɒɾæm ˈmiɾævæm"_s, u"[[d'ARam m'iRavam]]"_s},
        {u"ˈtʃæʃm"_s, u"[[tS'aSm]]"_s},
        {u"ʒɒˈle"_s, u"[[ZAl'e]]"_s},
        {u"ˈʔeʃɢ"_s, u"[[?'eSq1]]"_s},
        {u"ˈdʒɒji"_s, u"[[dZ'Aji]]"_s},
        {u"ˈɡol"_s, u"[[g'ol]]"_s},
    };
    for (const auto &[stressed, phonemes] : cases)
        EXPECT_EQ(EspeakPhonemes::of(stressed), phonemes) << stressed.toStdString();
}

// The loudness of the samples, as their root mean square.
double loudness(const Speech &speech)
{
    double sum = 0;
    const qsizetype count = speech.sampleCount();
    for (qsizetype i = 0; i < count; ++i) {
        // Each sample takes two bytes, hence 2 * i. It is widened to double before squaring, so a
        // long sum cannot overflow.
        const double s = qFromLittleEndian<qint16>(speech.samples.constData() + 2 * i);
        sum += s * s;
    }
    // Speech without samples has loudness 0 instead of a division by zero.
    return count > 0 ? std::sqrt(sum / double(count)) : 0.0;
}

// Holds a fresh synthesizer for each test. Skipping in SetUp() keeps the test's body from running,
// so the bodies need not ask whether the engine is there.
class Synthesis : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!m_synthesizer.isAvailable())
            GTEST_SKIP() << m_synthesizer.unavailableReason().toStdString();
    }
    mrk::EspeakSynthesizer m_synthesizer;
};

TEST_F(Synthesis, aFormIsHeardForAsLongAsItsSyllablesTake)
{
    // Persian speech runs at about four to seven syllables a second.
    const std::vector<std::pair<QString, int>> forms{{u"ˈnemiɾævæm"_s, 4},
                                                     {u"ˈkæɾdæm"_s, 2},
                                                     {u"xɒˈhæm kæɾd"_s, 3},
                                                     {u"ˈmixɒhæm ˈbekonæm"_s, 6}};
    for (const auto &[stressed, syllables] : forms) {
        const std::optional<Speech> speech = m_synthesizer.say(stressed);
        ASSERT_TRUE(speech) << stressed.toStdString();
        // Sound of the right length could still be silence. 300 is about one hundredth of a 16-bit
        // sample's full range.
        EXPECT_GT(loudness(*speech), 300.0) << stressed.toStdString();
        // The bounds are wider than natural speech, to allow for different voices: four syllables
        // must take between 0.5 and 2.5 seconds, two between 0.25 and 1.5.
        EXPECT_GT(speech->seconds(), syllables / 8.0) << stressed.toStdString();
        EXPECT_LT(speech->seconds(), syllables / 2.0 + 0.5) << stressed.toStdString();
    }
}

TEST_F(Synthesis, movingTheStressChangesTheSound)
{
    // The spoken perfect raftam and the simple past raftam differ by their stress alone.
    const auto perfect = m_synthesizer.say(u"ɾæfˈtæm"_s);
    const auto past = m_synthesizer.say(u"ˈɾæftæm"_s);
    ASSERT_TRUE(perfect && past);
    EXPECT_NE(perfect->samples, past->samples);
}

TEST(WavFileTest, theHeaderDescribesTheSamples)
{
    Speech speech;
    speech.sampleRate = 22050;
    speech.samples = QByteArray(2000, '\x10');
    const QByteArray wav = mrk::WavFile::bytes(speech);
    // ASSERT, because the checks below read at fixed offsets and need the 44 header bytes to be
    // there.
    ASSERT_EQ(wav.size(), 44 + 2000);
    EXPECT_EQ(wav.first(4), "RIFF");
    // The RIFF size leaves out the first eight bytes, the tag and the size itself: 2044 - 8 is
    // 2036.
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), 36u + 2000u);
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 20), 1);      // PCM
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 22), 1);      // one channel
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 24), 22050u); // rate
    EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 34), 16);     // bits
    EXPECT_EQ(wav.mid(36, 4), "data");
    // The data size counts bytes, not samples: 2000 bytes are 1000 samples.
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 40), 2000u);
}

TEST(WavFileTest, anUnwritablePathGivesAReasonAndNoFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Speech speech;
    speech.samples = QByteArray(100, '\x01');
    // A folder that is not there, and a folder standing where the file would go.
    const QString missing = dir.filePath(u"no-such-folder/out.wav"_s);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"taken.wav"_s));
    for (const QString &path : {missing, dir.filePath(u"taken.wav"_s)}) {
        const std::optional<QString> failed = mrk::WavFile::write(path, speech);
        ASSERT_TRUE(failed.has_value()) << path.toStdString();
        EXPECT_FALSE(failed->isEmpty());
    }
    // Unlike saving progress, writing a WAV file does not make the folder it is missing.
    EXPECT_FALSE(QFile::exists(missing));
    // Only files are listed, so the folder taken.wav does not count, but a partly written file
    // would.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

} // namespace
