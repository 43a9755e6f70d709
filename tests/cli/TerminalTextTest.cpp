// Text from the inputs and the data files made safe to show on a terminal.
#include "TerminalText.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString escaped(const QString &text)
{
    QString out = u"["_s;
    mrk::TerminalText::appendEscaped(out, text);
    return out + u']';
}

TEST(TerminalText, ControlCharactersAreShownByTheirCodes)
{
    const struct
    {
        QString text;
        QString shown;
        qsizetype controls;
    } cases[] = {
        {u"\u001b[31mkardan"_s, uR"([\u001b[31mkardan])"_s, 1}, // ESC
        {u"kardan\u0007"_s, uR"([kardan\u0007])"_s, 1},         // BEL
        {QString(QChar(0)) + u"\t\r\n"_s, uR"([\u0000\u0009\u000d\u000a])"_s, 4},
        {u"\u001f \u007f"_s, uR"([\u001f \u007f])"_s, 2},             // the last C0 and DEL
        {u"\u0080\u009bJ\u0085"_s, uR"([\u0080\u009bJ\u0085])"_s, 3}, // C1: CSI, NEL
        // Printable text stays as it is: the letters of the transliteration, the non-joiner
        // and no-break space, Persian letters and a backslash.
        {u"dâštan ž x \u200c\u00a0 کردن \\u"_s, u"[dâštan ž x \u200c\u00a0 کردن \\u]"_s, 0},
        {QString(), u"[]"_s, 0},
        // Each side of both ranges, within eight units and beyond them.
        {u"\u001f\u0020\u007e\u007f\u009f\u00a0\uff1f\u8000kk\u009fk\u0000"_s,
         uR"([\u001f ~\u007f\u009f)"_s + u"\u00a0\uff1f\u8000"_s + uR"(kk\u009fk\u0000])"_s, 5},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(escaped(c.text), c.shown) << qPrintable(c.shown);
        EXPECT_EQ(mrk::TerminalText::controlCount(c.text), c.controls) << qPrintable(c.shown);
    }
}

TEST(TerminalText, AMessageQuotesAtMostEightyCharacters)
{
    const QString eighty = QString(76, u'k') + u"rdan"_s;
    EXPECT_EQ(mrk::TerminalText::quoted(eighty), eighty);
    EXPECT_EQ(mrk::TerminalText::quoted(QString(eighty + u'x')), eighty + u'…');
    EXPECT_EQ(mrk::TerminalText::quoted(u"raft"_s), u"raft"_s);
    // A character beyond the basic plane counts once and is never cut in two.
    const QString emoji = u"\U0001F600"_s;
    EXPECT_EQ(mrk::TerminalText::quoted(emoji.repeated(81)), emoji.repeated(80) + u'…');
    EXPECT_EQ(mrk::TerminalText::quoted(QString(QString(79, u'k') + emoji + u'x')),
              QString(79, u'k') + emoji + u'…');
    // The characters are counted before their escapes: ESC is one of the eighty.
    EXPECT_EQ(mrk::TerminalText::quoted(QString(u"\u001b"_s + QString(80, u'k'))),
              uR"(\u001b)"_s + QString(79, u'k') + u'…');
}

TEST(TerminalText, ControlCharactersAreCountedInTextsOfAnyLength)
{
    for (const qsizetype size : {7, 8, 9, 16, 8 * 0x7fff, 8 * 0x7fff + 1, 300001}) {
        QString text(size, QChar(0x1b));
        EXPECT_EQ(mrk::TerminalText::controlCount(text), size) << size;
        text.fill(u'k');
        text[size - 1] = QChar(0x85);
        text[size / 2] = QChar(0x07);
        EXPECT_EQ(mrk::TerminalText::controlCount(text), 2) << size;
    }
}

} // namespace
