// The verb's page: both polarities as tables of both scripts, Persian marked as such,
// everything escaped, a guessed spelling marked and explained.
#include "FormsHtml.h"
#include "KardanForms.h"
#include "PassiveExports.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::captionOf;
using mrk::FormCell;
using mrk::FormKey;
using mrk::FormsHtml;
using mrk::FormTable;
using mrk::nameOf;
using mrk::Polarities;
using mrk::Polarity;

namespace {

// fromUtf8 replaces a malformed sequence with U+FFFD, which encodes to other bytes than those it
// replaced, so the round trip shows whether the page was valid UTF-8. EXPECT is needed here, as
// ASSERT cannot be used in a function that returns a value.
QString page(const FormTable &forms)
{
    const QByteArray bytes = FormsHtml::build(forms);
    const QString text = QString::fromUtf8(bytes);
    EXPECT_EQ(text.toUtf8(), bytes) << "not UTF-8";
    return text;
}

qsizetype count(const QString &text, const QString &part)
{
    return text.count(part);
}

TEST(FormsHtml, KardanHasBothPolaritiesInBothScripts)
{
    const QString html = page(kardan::forms());

    EXPECT_TRUE(html.startsWith(u"<!DOCTYPE html>\n"_s));
    EXPECT_TRUE(html.contains(u"<meta charset=\"utf-8\">"_s));
    EXPECT_TRUE(html.contains(u"<title>Morvelka \u2014 kardan</title>"_s));
    EXPECT_EQ(count(html, u"<table>"_s), 2);
    EXPECT_LT(html.indexOf(u"<h2>Affirmative</h2>"_s), html.indexOf(u"<h2>Negative</h2>"_s));
    // A header row and fifteen rows a table; 86 forms a polarity, each in both scripts.
    EXPECT_EQ(count(html, u"<tr>"_s), 2 * 16);
    // 86 is 14 tenses times 6 persons plus 2 imperatives; a person without a form gets an empty td
    // and no div, or this count would be higher.
    EXPECT_EQ(count(html, u"<div lang=\"fa-Latn\">"_s), 2 * 86);
    EXPECT_EQ(count(html, u"<div lang=\"fa\" dir=\"rtl\">"_s), 2 * 86);
    EXPECT_TRUE(
        html.contains(u"<tr><th></th><th lang=\"fa-Latn\">man</th><th lang=\"fa-Latn\">to</th>"
                      u"<th lang=\"fa-Latn\">u</th><th lang=\"fa-Latn\">mâ</th>"
                      u"<th lang=\"fa-Latn\">šomâ</th><th lang=\"fa-Latn\">išân</th></tr>"_s));
    // This is the negative imperative. The four persons without a form keep their empty cells, so
    // nakon stays under "to" and nakonid under "šomâ".
    EXPECT_TRUE(
        html.contains(u"<tr><th>Imperative</th><td></td><td><div lang=\"fa-Latn\">nakon</div>"
                      u"<div lang=\"fa\" dir=\"rtl\">نکن</div></td><td></td><td></td>"
                      u"<td><div lang=\"fa-Latn\">nakonid</div><div lang=\"fa\" dir=\"rtl\">"
                      u"نکنید</div></td><td></td></tr>"_s));
    EXPECT_TRUE(
        html.contains(u"<td><div lang=\"fa-Latn\">karde ast</div><div lang=\"fa\" dir=\"rtl\">"
                      u"کرده است</div></td>"_s));
    // The asterisk is the mark of a guessed spelling, and this table has no guess set.
    EXPECT_FALSE(html.contains(u'*'));
    EXPECT_TRUE(html.endsWith(u"</body>\n</html>\n"_s));
}

// The page says which register its tables follow: the one the Forms window showed.
TEST(FormsHtml, SaysWhichRegisterItShows)
{
    FormTable forms = kardan::forms(mrk::Register::Written);
    EXPECT_TRUE(page(forms).contains(u"<h1 lang=\"fa-Latn\">kardan</h1>\n<p>The written "
                                     u"register.</p>\n"_s));
    const mrk::TableKey spoken{Polarity::Affirmative, mrk::Voice::Active, mrk::Register::Spoken};
    // Persons count from 0, so 2 is "u", and mikone is the spoken counterpart of mikonad. This one
    // cell is all that the spoken register gets.
    forms.setCell(FormKey(int(mrk::TenseId::PresentFuture), 2, spoken),
                  FormCell{u"mikone"_s, u"می\u200cکنه"_s});
    forms.setShownRegister(mrk::Register::Spoken);
    const QString html = page(forms);
    EXPECT_TRUE(html.contains(u"<p>The spoken register.</p>"_s));
    EXPECT_TRUE(html.contains(u"<div lang=\"fa-Latn\">mikone</div>"_s));
    // The written tables hold mikonad in several cells, also as part of nemikonad, so a single
    // written form used to fill a gap in the spoken tables could be caught here.
    EXPECT_FALSE(html.contains(u"mikonad"_s));
}

// Nothing typed into the input box or held in a verb list can add markup to the page.
// The meaning under the verb's heading, escaped like every text; none for a verb the
// lexicon does not gloss.
TEST(FormsHtml, TheGlossStandsUnderTheHeading)
{
    FormTable forms = kardan::forms(mrk::Register::Written);
    // Without a gloss the paragraph is left out altogether, not written empty.
    EXPECT_FALSE(page(forms).contains(u"class=\"gloss\""_s));
    forms.setGloss(u"to do, to make <things>"_s);
    EXPECT_TRUE(page(forms).contains(u"<h1 lang=\"fa-Latn\">kardan</h1>\n<p class=\"gloss\">to "
                                     u"do, to make &lt;things&gt;</p>\n<p>The written"_s));
}

// Markup is put into each kind of text this table takes: the verb, a form in both scripts, and the
// note on the spelling.
TEST(FormsHtml, EveryTextIsEscaped)
{
    FormTable forms(u"<b>dust</b> & \"dâštan\""_s);
    forms.setCell(FormKey(0, 0, {Polarity::Affirmative}), FormCell{u"a<i>m"_s, u"ب&ن"_s});
    forms.setSpellingGuessed(u"<script>x</script>"_s);
    const QString html = page(forms);

    EXPECT_TRUE(html.contains(
        u"<title>Morvelka \u2014 &lt;b&gt;dust&lt;/b&gt; &amp; &quot;dâštan&quot;</title>"_s));
    EXPECT_TRUE(html.contains(u"<div lang=\"fa-Latn\">a&lt;i&gt;m</div>"_s));
    // The ampersand is escaped and the guess mark follows the escaped text, since a guess is set.
    EXPECT_TRUE(html.contains(u"<div lang=\"fa\" dir=\"rtl\">ب&amp;ن*</div>"_s));
    EXPECT_TRUE(html.contains(u"&lt;script&gt;x&lt;/script&gt;"_s));
    // The closing bracket has to follow the name directly, so the page's own <body> does not match
    // the "b".
    const QRegularExpression tag(u"<(/?)(b|i|script)>"_s);
    EXPECT_FALSE(tag.match(html).hasMatch());
}

TEST(FormsHtml, GuessedSpellingIsMarkedAndExplained)
{
    FormTable forms = kardan::forms();
    // Row 8 is the Present-Future and person 0 is "man", so this "-" takes the place of nemikonam.
    forms.setCell(FormKey(8, 0, {Polarity::Negative}),
                  FormCell{u"-"_s, u"-"_s, mrk::FormStatus::NoPresentStem});
    forms.setSpellingGuessed(u"The spelling of kardan is not in the spelling list."_s);
    const QString html = page(forms);

    EXPECT_TRUE(html.contains(u"<p>* The spelling of kardan is not in the spelling list.</p>"_s));
    EXPECT_TRUE(html.contains(u"<div lang=\"fa\" dir=\"rtl\">کردم*</div>"_s));
    EXPECT_TRUE(html.contains(u"<div lang=\"fa\" dir=\"rtl\">-</div>"_s)) << "no mark on a \"-\"";
    // The mark goes on Persian forms and not on Latin ones: 172 Persian cells less the one "-"
    // make 171.
    EXPECT_EQ(count(html, u"*</div>"_s), 2 * 86 - 1);
}

TEST(FormsHtml, ThePassiveHasTablesOfItsOwnAfterTheActive)
{
    // This variable hides the helper page() for the rest of the test, so the bytes are converted
    // here directly.
    const QString page = QString::fromUtf8(FormsHtml::build(passive::writtenForms(u"neveštan"_s)));
    const qsizetype affirmative = page.indexOf(u"<h2>Affirmative</h2>"_s);
    // The variable shares its name with the namespace, but a name before :: is looked up among
    // namespaces and types, so passive::writtenForms below still works.
    const qsizetype passive = page.indexOf(u"<h2>Passive, Affirmative</h2>"_s);
    const qsizetype negative = page.indexOf(u"<h2>Passive, Negative</h2>"_s);
    // indexOf gives -1 for a missing heading. With this one at 0 or more, the two comparisons
    // after it prove that the passive headings exist as well as their order.
    EXPECT_GE(affirmative, 0);
    EXPECT_GT(passive, affirmative);
    EXPECT_GT(negative, passive);
    // The text from the first passive heading on leaves the active tables out of the search, and
    // the ">" in front makes the form start its cell.
    EXPECT_TRUE(page.mid(passive).contains(u">nevešte šodam</div>"_s));
    EXPECT_TRUE(page.mid(negative).contains(u">nevešte našodam</div>"_s));
    EXPECT_FALSE(page.contains(u"guess"_s));

    // None for an intransitive verb; a verb the data does not name has a guessed one.
    EXPECT_FALSE(FormsHtml::build(passive::writtenForms(u"raftan"_s)).contains("Passive"));
    const QString guessed = QString::fromUtf8(
        FormsHtml::build(passive::writtenForms(u"qalidan"_s)));
    EXPECT_TRUE(guessed.contains(u"<p>* The passive is a guess"_s));
    EXPECT_TRUE(guessed.contains(u"<h2>Passive, Affirmative</h2>"_s));
}

} // namespace
