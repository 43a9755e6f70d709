// How the bytes of a verb list file read, including the forms that depart from one
// entry a line.
#include "VerbList.h"
#include "LatinWriter.h"
#include "StemRules.h"
#include "Windows1252.h"

#include <QStringDecoder>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace {

struct ReadCase
{
    const char *name;
    QByteArray bytes;
    QStringList fields;
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReadVerbList : public testing::TestWithParam<ReadCase>
{};

TEST_P(ReadVerbList, GivesTheseFields)
{
    EXPECT_EQ(mrk::readVerbList(GetParam().bytes), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    Departures, ReadVerbList,
    testing::Values(
        ReadCase{"crlf_after_last_line",
                 "raftan,row\r\nkardan,kon\r\n"_ba,
                 {u"raftan"_s, u"row"_s, u"kardan"_s, u"kon"_s, u""_s}},
        ReadCase{"no_crlf_after_last_line",
                 "raftan,row\r\nkardan,kon"_ba,
                 {u"raftan"_s, u"row"_s, u"kardan"_s, u"kon"_s}},
        ReadCase{"nothing_after_comma", "kardan,\r\n"_ba, {u"kardan"_s, u""_s, u""_s}},
        ReadCase{"blank_line",
                 "raftan,row\r\n\r\nkardan,kon"_ba,
                 {u"raftan"_s, u"row"_s, u""_s, u"kardan"_s, u"kon"_s}},
        ReadCase{"three_fields", "a,b,c\r\nd,e"_ba, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}},
        ReadCase{"bare_lf_stays_in_field",
                 "raftan,row\nkardan,kon"_ba,
                 {u"raftan"_s, u"row\nkardan"_s, u"kon"_s}},
        ReadCase{"bare_cr_stays_in_field",
                 "raftan,row\rkardan,kon"_ba,
                 {u"raftan"_s, u"row\rkardan"_s, u"kon"_s}},
        ReadCase{"cr_cr_lf_keeps_first_cr", "a,b\r\r\nc"_ba, {u"a"_s, u"b\r"_s, u"c"_s}},
        ReadCase{"lf_cr_is_no_pair", "a,b\n\rc"_ba, {u"a"_s, u"b\n\rc"_s}},
        ReadCase{"spaces_kept", " raftan , row \r\n"_ba, {u" raftan "_s, u" row "_s, u""_s}},
        ReadCase{"capitals_kept", "Raftan,Row"_ba, {u"Raftan"_s, u"Row"_s}},
        ReadCase{"quotes_are_characters", "\"a\",\"b\""_ba, {u"\"a\""_s, u"\"b\""_s}},
        ReadCase{"leading_and_double_comma", ",a,,b,"_ba, {u""_s, u"a"_s, u""_s, u"b"_s, u""_s}},
        ReadCase{"empty_file", ""_ba, {}}, ReadCase{"only_crlf", "\r\n"_ba, {u""_s, u""_s}},
        ReadCase{
            "windows_1252_letters", "d\xe2\x9atan,d\xe2r\r\n"_ba, {u"dâštan"_s, u"dâr"_s, u""_s}},
        ReadCase{"utf8_reads_as_other_characters", "d\xc3\xa2\xc5\xa1tan"_ba, {u"dÃ¢Å¡tan"_s}},
        ReadCase{"nul_byte_is_a_character",
                 QByteArray("a\0b,c", 5),
                 {QStringView(u"a\0b", 3).toString(), u"c"_s}}),
    [](const testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

TEST(ReadVerbList, EveryByteIsOneWindows1252Character)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        if (b != ',' && b != '\r')
            all.append(char(b));
    }
    const mrk::VerbList fields = mrk::readVerbList(all);
    ASSERT_EQ(fields.size(), 1);
    const QString text = fields.first();
    ASSERT_EQ(text.size(), all.size());
    EXPECT_EQ(text.at(all.indexOf('\xe2')), QChar(0x00E2)); // â
    EXPECT_EQ(text.at(all.indexOf('\x9a')), QChar(0x0161)); // š
    EXPECT_EQ(text.at(all.indexOf('\x9e')), QChar(0x017E)); // ž
    EXPECT_EQ(text.at(all.indexOf('\x80')), QChar(0x20AC)); // €
    // The five bytes the code page leaves undefined read as the code points of their value.
    for (char undefined : {'\x81', '\x8d', '\x8f', '\x90', '\x9d'})
        EXPECT_EQ(text.at(all.indexOf(undefined)).unicode(), static_cast<unsigned char>(undefined));
    // Latin-1's upper half reads as itself.
    for (int b = 0xA0; b < 0x100; ++b)
        EXPECT_EQ(text.at(all.indexOf(char(b))).unicode(), b);
}

TEST(Windows1252, ReadsEveryDefinedByteAsQtsOwnConverterDoes)
{
    // Qt's converter needs its ICU support; the program's table does not, and this is the
    // check that the two agree wherever the code page defines a character.
    QStringDecoder decoder("windows-1252", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        GTEST_SKIP() << "this Qt has no Windows-1252 converter";
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QString expected = decoder.decode(QByteArrayView(&byte, 1));
        const QString read = mrk::Windows1252::decode(QByteArrayView(&byte, 1));
        ASSERT_EQ(read.size(), 1);
        if (expected.size() != 1 || expected.at(0) == QChar::ReplacementCharacter)
            EXPECT_EQ(read.at(0).unicode(), b) << "undefined byte " << b;
        else
            EXPECT_EQ(read, expected) << "byte " << b;
    }
}

TEST(ReadVerbList, StrayFieldsShiftLaterEntriesUntilEvenAgain)
{
    const auto stemOf = [](const char *bytes, const QString &verb) {
        return mrk::LatinWriter::presentStemBeforeEnding(
            mrk::storedPresentStem(verb, mrk::readVerbList(QByteArray(bytes))));
    };
    // One blank line: the later entry is out of step and never found.
    EXPECT_EQ(stemOf("raftan,row\r\n\r\nkardan,kon\r\n", u"kardan"_s), QString());
    // ...and its stem is compared as if it were an infinitive.
    EXPECT_EQ(stemOf("raftan,row\r\n\r\nkardan,kon\r\nx,y", u"kon"_s), u"x"_s);
    // Two blank lines put it back in step.
    EXPECT_EQ(stemOf("raftan,row\r\n\r\n\r\nkardan,kon\r\n", u"kardan"_s), u"kon"_s);
    // Bare LF line breaks join fields from the first break on.
    EXPECT_EQ(stemOf("raftan,row\nkardan,kon\n", u"kardan"_s), QString());
    EXPECT_EQ(stemOf("raftan,row\nkardan,kon\n", u"raftan"_s), u"row\nkardan"_s);
}

// The reading rule and the lookup written out plainly, to hold the list against: the CR LF
// pairs become commas, the text is split at every comma, and a lookup visits the even
// indexes from the start.
QStringList referenceFields(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    QString text = mrk::Windows1252::decode(bytes);
    text.replace(u"\r\n"_s, u","_s);
    return text.split(u',');
}

std::optional<QString> referenceStem(const QStringList &fields, const QString &verb)
{
    for (qsizetype i = 0; i < fields.size(); i += 2) {
        if (fields.at(i) == verb)
            return i + 1 < fields.size() ? fields.at(i + 1) : QString();
    }
    return std::nullopt;
}

// Random lists of the kinds an edited file holds: lines of an infinitive and a stem drawn
// from a few words (so that infinitives repeat), and now and then an empty field, a line
// with one field or three, a blank line, a bare CR or LF, runs of CR and LF, a capital,
// a space, a NUL byte and the bytes 0x80 to 0x9F.
class ListMaker
{
public:
    explicit ListMaker(unsigned seed)
        : m_random(seed)
    {}

    QByteArray list()
    {
        QByteArray bytes;
        const int lines = pick(0, chance(5) ? 3000 : 60);
        for (int line = 0; line < lines; ++line) {
            const int fields = chance(85) ? 2 : pick(0, 3);
            for (int f = 0; f < fields; ++f) {
                if (f > 0)
                    bytes += ',';
                bytes += word();
            }
            bytes += lineEnd();
        }
        if (chance(30) && !bytes.isEmpty())
            bytes.chop(pick(1, 2)); // no CR LF after the last line, or half of one
        return bytes;
    }

    QByteArray word()
    {
        static const char *const words[] = {
            "raftan",    "row", "kardan", "kon",    "goftan",  "gu",       "d\xe2\x9atan", "d\xe2r",
            "x\xe2ndan", "an",  "ow",     "Raftan", "raftan ", "\x81\x8d", "\x80\x9f",     ""};
        if (chance(70))
            return QByteArray(words[pick(0, int(std::size(words)) - 1)]);
        QByteArray random;
        for (int n = pick(0, 8); n > 0; --n) {
            static const char letters[] = {'a',    'n',    'r',    ' ',    '\r',   '\n',   '\0',
                                           '\x80', '\x8a', '\x9a', '\x9d', '\x9f', '\xe2', '\xff'};
            random += letters[pick(0, int(std::size(letters)) - 1)];
        }
        return random;
    }

    // What a verb may be: any field, a field with a character more or less, a character
    // Windows-1252 lacks, or a comma or CR LF pair that no field can hold.
    QString verbLike(const QStringList &fields)
    {
        QString verb = fields.isEmpty() || chance(20) ? mrk::Windows1252::decode(word())
                                                      : fields.at(pick(0, int(fields.size()) - 1));
        switch (pick(0, 9)) {
        case 0: verb += u'n'; break;
        case 1: verb.chop(1); break;
        case 2:
            verb += u"\u0634"_s; // ش
            break;
        case 3: verb.insert(0, chance(50) ? u","_s : u"\r\n"_s); break;
        default: break;
        }
        return verb;
    }

private:
    QByteArray lineEnd()
    {
        if (chance(90))
            return "\r\n"_ba;
        static const char *const ends[] = {"", "\r", "\n", "\r\r\n", "\r\n\r\n", "\n\r", ","};
        return QByteArray(ends[pick(0, int(std::size(ends)) - 1)]);
    }

    int pick(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }
    bool chance(int percent)
    {
        return pick(1, 100) <= percent;
    }

    std::mt19937 m_random;
};

TEST(VerbListLookup, FindsWhatAPlainScanFinds)
{
    ListMaker maker(20261230);
    for (int run = 0; run < 1000; ++run) {
        const QByteArray bytes = maker.list();
        const QStringList fields = referenceFields(bytes);
        const mrk::VerbList list = mrk::readVerbList(bytes);
        SCOPED_TRACE("list " + std::to_string(run) + ": " + bytes.left(200).toStdString());

        ASSERT_EQ(list.size(), fields.size());
        ASSERT_EQ(list.toStringList(), fields);
        for (qsizetype i = 0; i < fields.size(); i += 1 + qsizetype(fields.size() > 500) * 6)
            ASSERT_EQ(list.at(i), fields.at(i)) << "field " << i;

        QStringList verbs = fields.mid(0, 200);
        for (int n = 0; n < 60; ++n)
            verbs.append(maker.verbLike(fields));
        for (const QString &verb : std::as_const(verbs)) {
            ASSERT_EQ(list.storedStem(verb), referenceStem(fields, verb))
                << "verb " << verb.toStdString();
        }
    }
}

TEST(VerbListLookup, FirstOfManyEntriesOfOneInfinitiveWins)
{
    // Far more entries than the hash table takes in one batch, most of them for a few
    // infinitives: every infinitive's first stem is the one given.
    QByteArray bytes;
    for (int i = 0; i < 5000; ++i)
        bytes += "verb" + QByteArray::number(i % 37) + "an,stem" + QByteArray::number(i) + "\r\n";
    const mrk::VerbList list = mrk::readVerbList(bytes);
    for (int v = 0; v < 37; ++v) {
        EXPECT_EQ(list.storedStem(u"verb%1an"_s.arg(v)), u"stem%1"_s.arg(v));
        EXPECT_EQ(mrk::LatinWriter::presentStemBeforeEnding(
                      mrk::storedPresentStem(u"verb%1an"_s.arg(v), list)),
                  u"stem%1"_s.arg(v));
    }
    EXPECT_EQ(list.storedStem(u"verb37an"_s), std::nullopt);
}

TEST(VerbList, FieldsOfAListWrittenInCodeAreTheFileFieldsJoinedByCommas)
{
    const mrk::VerbList written{u"dâštan"_s, u"dâr"_s, QString(), u" kon "_s, u"Šž€"_s};
    EXPECT_EQ(written, mrk::readVerbList("d\xe2\x9atan,d\xe2r,, kon ,\x8a\x9e\x80"_ba));
    EXPECT_EQ(written.size(), 5);
    EXPECT_EQ(written.first(), u"dâštan"_s);
    EXPECT_EQ(written.at(3), u" kon "_s);
    EXPECT_EQ(written.last(), u"Šž€"_s);
    EXPECT_EQ(written.join(u'|'), u"dâštan|dâr|| kon |Šž€"_s);
    EXPECT_EQ(written.storedStem(u"dâštan"_s), u"dâr"_s);
    EXPECT_EQ(written.storedStem(u"Šž€"_s), QString()); // the last field of an odd count

    // One empty field is a list no file gives, and still a list of one field.
    const mrk::VerbList one{QString()};
    EXPECT_EQ(one.size(), 1);
    EXPECT_FALSE(one.isEmpty());
    EXPECT_EQ(one.toStringList(), QStringList{QString()});
    EXPECT_NE(one, mrk::VerbList());
    EXPECT_TRUE(mrk::VerbList().isEmpty());
}

TEST(VerbList, ListsWithTheSameFieldsAreEqualWhateverTheirSeparators)
{
    EXPECT_EQ(mrk::readVerbList("a,b\r\nc"_ba), mrk::readVerbList("a\r\nb,c"_ba));
    EXPECT_NE(mrk::readVerbList("a,b\r\nc"_ba), mrk::readVerbList("a,b\r\nc\r\n"_ba));
    EXPECT_NE(mrk::readVerbList("a,b"_ba), mrk::readVerbList("a,c"_ba));
    EXPECT_NE(mrk::readVerbList("a,b"_ba), (QStringList{u"a"_s, u"B"_s}));
}

TEST(VerbList, ManyFieldsReadBackInOrder)
{
    // Fields of every length from 0 to 99, well past the points the list starts its scans at.
    QByteArray bytes;
    QStringList expected;
    for (int i = 0; i < 100; ++i) {
        bytes += QByteArray(i, 'a') + (i % 3 == 0 ? "\r\n" : ",");
        expected.append(QString(i, u'a'));
    }
    expected.append(QString());
    const mrk::VerbList list = mrk::readVerbList(bytes);
    ASSERT_EQ(list.size(), 101);
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        EXPECT_EQ(list.at(i), expected.at(i)) << i;
}

TEST(Windows1252, EncodesWhatItHoldsAndReferencesTheRest)
{
    EXPECT_EQ(mrk::Windows1252::encodeWithCharacterReferences(u"dâšt žâ"_s),
              "d\xe2\x9at \x9e\xe2"_ba);
    EXPECT_EQ(mrk::Windows1252::encodeWithCharacterReferences(u"ش"_s), "&#1588;"_ba);
    EXPECT_EQ(mrk::Windows1252::encodeWithCharacterReferences(u"a😀b"_s), "a&#128512;b"_ba);
    EXPECT_EQ(mrk::Windows1252::encodeWithCharacterReferences(u"€"_s), "\x80"_ba);
    EXPECT_EQ(mrk::Windows1252::byteFor(0x0161), 0x9A);
    // What the undefined bytes read as is written as a reference, never as those bytes.
    EXPECT_EQ(mrk::Windows1252::byteFor(0x0081), -1);
    EXPECT_EQ(mrk::Windows1252::encodeWithCharacterReferences(u"\u0081\u009d"_s),
              "&#129;&#157;"_ba);
    EXPECT_EQ(mrk::Windows1252::byteFor(0x0634), -1);
    EXPECT_EQ(mrk::Windows1252::byteFor(0x008A), -1); // 0x8A is Š, so U+008A has no byte
}

} // namespace
