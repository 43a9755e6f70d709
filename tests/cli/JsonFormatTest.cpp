// The JSON Lines records, written in-process: the exact bytes of a record, and the
// escapes of every kind of character an input or a form can hold.
#include "JsonFormat.h"
#include "KardanRecord.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The first append() goes into an empty buffer, so the whole output can be compared byte for byte.
// The forms of each tense follow the person order of kardanRecord(), singular before plural, and
// the imperative comes after all the tenses.
TEST(JsonFormat, KardanIsOneLineWithItsFourteenTensesInOrder)
{
    // The adjacent raw literals join into one string, so the breaks between them add no bytes. The
    // line end needs an ordinary literal, because \n inside a raw one would be a backslash and an
    // n.
    const QByteArray expected =
        R"({"input":"kardan","register":"window","tenses":[{"name":"Simple Past","forms":[)"
        R"("kardam","kardi","kard",)"
        R"("kardim","kardid","kardand"]},{"name":"Past Imperfect","forms":["mikardam",)"
        R"("mikardi","mikard","mikardim","mikardid","mikardand"]},{"name":"Reported Past",)"
        R"("forms":["kardeam","kardei","karde ast","kardeim","kardeid","kardeand"]},)"
        R"({"name":"Reported Past Imperfect","forms":["mikardeam","mikardei","mikarde ast",)"
        R"("mikardeim","mikardeid","mikardeand"]},{"name":"Pluperfect","forms":["karde budam",)"
        R"("karde budi","karde bud","karde budim","karde budid","karde budand"]},)"
        R"({"name":"Reported Pluperfect","forms":["karde budeam","karde budei",)"
        R"("karde bude ast","karde budeim","karde budeid","karde budeand"]},)"
        R"({"name":"Past Subjunctive","forms":["karde bâšam","karde bâši","karde bâšad",)"
        R"("karde bâšim","karde bâšid","karde bâšand"]},{"name":"Past Progressive",)"
        R"("forms":["dâštam mikardam","dâšti mikardi","dâšt mikard","dâštim mikardim",)"
        R"("dâštid mikardid","dâštand mikardand"]},{"name":"Present-Future","forms":["mikonam",)"
        R"("mikoni","mikonad","mikonim","mikonid","mikonand"]},{"name":"Present Progressive",)"
        R"("forms":["dâram mikonam","dâri mikoni","dârad mikonad","dârim mikonim",)"
        R"("dârid mikonid","dârand mikonand"]},{"name":"Present Subjunctive",)"
        R"("forms":["bekonam","bekoni","bekonad","bekonim","bekonid","bekonand"]},)"
        R"({"name":"Simple Present","forms":["konam","koni","konad","konim","konid","konand"]},)"
        R"({"name":"Simple Future","forms":["xâham kard","xâhi kard","xâhad kard","xâhim kard",)"
        R"("xâhid kard","xâhand kard"]},{"name":"Future Subjunctive",)"
        R"("forms":["mixâham bekonam","mixâhi bekoni","mixâhad bekonad","mixâhim bekonim",)"
        R"("mixâhid bekonid","mixâhand bekonand"]}],"imperative":["bekon","bekonid"]})"
        "\n";
    mrk::JsonFormat format;
    QByteArray out;
    format.append(out, kardanRecord());
    EXPECT_EQ(out, expected);

    // The next record follows on the next line, with nothing between the two.
    format.append(out, kardanRecord());
    // The second record lands after the first and equals it, so append() must extend the buffer
    // rather than replace it, and must carry nothing over from one record to the next.
    EXPECT_EQ(out, expected + expected);
}

TEST(JsonFormat, StringsEscapeWhatJsonRequiresAndKeepTheRestAsUtf8)
{
    struct Case
    {
        // The text holds UTF-16 units, which lets a case carry half a surrogate pair; the expected
        // JSON holds the UTF-8 bytes with their surrounding quotes.
        QString text;
        QByteArray json;
    };
    const Case cases[] = {
        {QString(), R"("")"},
        {u"dust dâštan"_s, "\"dust d\xc3\xa2\xc5\xa1tan\""},
        {u"ka\"r\\dan"_s, R"("ka\"r\\dan")"},
        {u"a\nb\rc\td"_s, R"("a\nb\rc\td")"},
        {QString(QChar(u'\0')) + u"\u0001\u001f\u007f"_s, "\"\\u0000\\u0001\\u001f\x7f\""},
        {u"</script> /"_s, R"("</script> /")"},
        // Persian letters and the zero-width non-joiner of می‌کنم: two and three bytes.
        {u"می\u200cکنم"_s, "\"\xd9\x85\xdb\x8c\xe2\x80\x8c\xda\xa9\xd9\x86\xd9\x85\""},
        {u"😀an"_s, "\"\xf0\x9f\x98\x80\x61n\""},
        // A lone half of a surrogate pair, at the end or before another character.
        {QString(QChar(0xd83d)), "\"\xef\xbf\xbd\""},
        {QString(QChar(0xde00)) + u'a', "\"\xef\xbf\xbd\x61\""},
        {QString(QChar(0xd83d)) + QChar(0xd83d) + QChar(0xde00),
         "\"\xef\xbf\xbd\xf0\x9f\x98\x80\""},
    };
    for (const Case &c : cases) {
        // The bracket stands for output already written: appendString() has to leave it in place
        // and add its quotes after it.
        QByteArray out = "[";
        mrk::JsonFormat::appendString(out, c.text);
        EXPECT_EQ(out, "[" + c.json) << c.text.toStdString();
    }
}

} // namespace
