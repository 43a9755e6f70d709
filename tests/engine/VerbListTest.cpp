// How the bytes of a verb list file read, including the forms that depart from one
// entry a line.
#include "StemRules.h"
#include "VerbList.h"
#include "Windows1252.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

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
{
};

TEST_P(ReadVerbList, GivesTheseFields)
{
    EXPECT_EQ(mrk::readVerbList(GetParam().bytes), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    Departures, ReadVerbList,
    testing::Values(
        ReadCase{"crlf_after_last_line", "raftan,row\r\nkardan,kon\r\n"_ba,
                 {u"raftan"_s, u"row"_s, u"kardan"_s, u"kon"_s, u""_s}},
        ReadCase{"no_crlf_after_last_line", "raftan,row\r\nkardan,kon"_ba,
                 {u"raftan"_s, u"row"_s, u"kardan"_s, u"kon"_s}},
        ReadCase{"nothing_after_comma", "kardan,\r\n"_ba, {u"kardan"_s, u""_s, u""_s}},
        ReadCase{"blank_line", "raftan,row\r\n\r\nkardan,kon"_ba,
                 {u"raftan"_s, u"row"_s, u""_s, u"kardan"_s, u"kon"_s}},
        ReadCase{"three_fields", "a,b,c\r\nd,e"_ba, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}},
        ReadCase{"bare_lf_stays_in_field", "raftan,row\nkardan,kon"_ba,
                 {u"raftan"_s, u"row\nkardan"_s, u"kon"_s}},
        ReadCase{"bare_cr_stays_in_field", "raftan,row\rkardan,kon"_ba,
                 {u"raftan"_s, u"row\rkardan"_s, u"kon"_s}},
        ReadCase{"cr_cr_lf_keeps_first_cr", "a,b\r\r\nc"_ba, {u"a"_s, u"b\r"_s, u"c"_s}},
        ReadCase{"lf_cr_is_no_pair", "a,b\n\rc"_ba, {u"a"_s, u"b\n\rc"_s}},
        ReadCase{"spaces_kept", " raftan , row \r\n"_ba, {u" raftan "_s, u" row "_s, u""_s}},
        ReadCase{"capitals_kept", "Raftan,Row"_ba, {u"Raftan"_s, u"Row"_s}},
        ReadCase{"quotes_are_characters", "\"a\",\"b\""_ba, {u"\"a\""_s, u"\"b\""_s}},
        ReadCase{"leading_and_double_comma", ",a,,b,"_ba, {u""_s, u"a"_s, u""_s, u"b"_s, u""_s}},
        ReadCase{"empty_file", ""_ba, {}},
        ReadCase{"only_crlf", "\r\n"_ba, {u""_s, u""_s}},
        ReadCase{"windows_1252_letters", "d\xe2\x9atan,d\xe2r\r\n"_ba,
                 {u"dâštan"_s, u"dâr"_s, u""_s}},
        ReadCase{"utf8_reads_as_other_characters", "d\xc3\xa2\xc5\xa1tan"_ba,
                 {u"dÃ¢Å¡tan"_s}},
        ReadCase{"nul_byte_is_a_character", QByteArray("a\0b,c", 5),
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
        return mrk::presentStem(verb, mrk::readVerbList(QByteArray(bytes)));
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

TEST(Windows1252, EncodesWhatItHoldsAndReferencesTheRest)
{
    EXPECT_EQ(mrk::Windows1252::encodeWithCharacterReferences(u"dâšt žâ"_s), "d\xe2\x9at \x9e\xe2"_ba);
    EXPECT_EQ(mrk::Windows1252::encodeWithCharacterReferences(u"ش"_s), "&#1588;"_ba);
    EXPECT_EQ(mrk::Windows1252::encodeWithCharacterReferences(u"a😀b"_s), "a&#128512;b"_ba);
    EXPECT_EQ(mrk::Windows1252::encodeWithCharacterReferences(u"€"_s), "\x80"_ba);
    EXPECT_EQ(mrk::Windows1252::byteFor(0x0161), 0x9A);
    // What the undefined bytes read as is written as a reference, never as those bytes.
    EXPECT_EQ(mrk::Windows1252::byteFor(0x0081), -1);
    EXPECT_EQ(mrk::Windows1252::encodeWithCharacterReferences(u"\u0081\u009d"_s), "&#129;&#157;"_ba);
    EXPECT_EQ(mrk::Windows1252::byteFor(0x0634), -1);
    EXPECT_EQ(mrk::Windows1252::byteFor(0x008A), -1); // 0x8A is Š, so U+008A has no byte
}

} // namespace
