// Every form the engine writes is found again: for a verb of each class, each cell of
// each table in each script goes into Find and comes back among its readings.
#include "Conjugation.h"
#include "FindText.h"
#include "FormIndex.h"
#include "GrammarTable.h"
#include "SpellingTable.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace mrk {
namespace {

// Conjugates nine verbs with the engine, searches for every text that comes out, and requires the
// cell it came from among the readings. The engine and the index are built from the same list,
// spellings and grammar, so a failure points to a disagreement between the two rather than to
// their data. The loops run through script, register, voice, polarity, row and person. A second
// part searches for infinitives, affirmative and negative, whose texts are written out by hand.
TEST(FindRoundTrip, EveryCellOfEveryTableOfEachClassOfVerbIsFoundAgain)
{
    // Infinitive and present stem alternate, and the loop below steps by two, so an entry without
    // its stem would shift every later verb. Compounds are listed with the stem of their last
    // word, such as kon for dorost kardan.
    const VerbList list{
        u"raftan"_s,        u"row"_s,   // simple, a spoken stem of its own
        u"âmadan"_s,        u"â"_s,     // a stem that begins with a vowel
        u"bar gaštan"_s,    u"gard"_s,  // a preverb joined in Persian
        u"dorost kardan"_s, u"kon"_s,   // a compound of kardan, its passive with šodan
        u"dust dâštan"_s,   u"dâr"_s,   // a "have" compound of dâštan
        u"negah dâštan"_s,  u"dâr"_s,   // a "hold" compound
        u"budan"_s,         u"bâš"_s,   // hastam, nistam
        u"xâbândan"_s,      u"xâbân"_s, // a causative
        u"pičidan"_s,       u"pič"_s,   // one the user added: its Persian is guessed
    };
    // Compounds have no verb line of their own: their Persian is put together from a word line and
    // the simple verb's line, as bar and gaštan give برگشتن. pičidan is left out on purpose, so
    // that its Persian has to be guessed.
    const SpellingTable spellings = readSpellingTable("verb\traftan\tرفتن\tرو\n"
                                                      "verb\tâmadan\tآمدن\tآ\n"
                                                      "verb\tgaštan\tگشتن\tگرد\n"
                                                      "verb\tkardan\tکردن\tکن\n"
                                                      "verb\tdâštan\tداشتن\tدار\n"
                                                      "verb\tbudan\tبودن\tباش\n"
                                                      "verb\txâbândan\tخواباندن\tخوابان\n"
                                                      "word\tbar\tبر\n"
                                                      "word\tdorost\tدرست\n"
                                                      "word\tdust\tدوست\n"
                                                      "word\tnegah\tنگه\n"_ba);
    // The last three lines give speech stems and forms that cannot be derived from the written
    // ones, such as the r of raftan in miram beside the written miravam. Without them the spoken
    // tables would hold only forms close to the written ones.
    const GrammarTable grammar = readGrammarTable("preverb\tbar\tبر\tdrop-be\n"
                                                  "have\tdust\n"
                                                  "hold\tnegah\n"
                                                  "stative\tdâštan\n"
                                                  "stative\tbudan\n"
                                                  "transitivity\traftan\tintransitive\n"
                                                  "transitivity\tâmadan\tintransitive\n"
                                                  "transitivity\tbar gaštan\tintransitive\n"
                                                  "transitivity\tdorost kardan\ttransitive\n"
                                                  "transitivity\tbudan\tintransitive\n"
                                                  "transitivity\txâbândan\ttransitive\n"
                                                  "spoken-stem\traftan\tr\tر\n"
                                                  "spoken-past-stem\tâmadan\tumad\tاومد\n"
                                                  "spoken-imperative\traftan\tboro\tبرو\n"_ba);
    // One index serves all the searches. It is built at the first of them, so the cost of building
    // is paid once.
    FormIndex index(list, spellings, grammar);
    int tried = 0;
    for (qsizetype field = 0; field < list.size(); field += 2) {
        // Asks for all the registers, because the loops below read cells from each of them.
        const Conjugation conjugation(list.at(field), list, &spellings, &grammar, Registers);
        const QString verb = conjugation.verb();
        for (const Script script : {Script::Latin, Script::Persian}) {
            const auto found = [&](const QString &text, const auto &reading) {
                const FindResult result = index.find(text);
                // A text may have several readings, in other tenses or registers, so it is enough
                // that one of them fits; its place in the list is not checked here.
                return std::any_of(result.analyses.cbegin(), result.analyses.cend(),
                                   [&](const FormAnalysis &analysis) {
                                       // Holds for pičidan too: even a guessed Persian infinitive
                                       // must not be empty.
                                       return analysis.verb == verb
                                              && !analysis.infinitivePersian.isEmpty()
                                              && reading(analysis);
                                   });
            };
            for (const Register formRegister : Registers) {
                for (const Voice voice : Voices) {
                    for (const Polarity polarity : Polarities) {
                        for (int row = 0; row < FormKey::RowCount; ++row) {
                            for (int person = 0; person < PersonCount; ++person) {
                                const FormKey key(row, person, {polarity, voice, formRegister});
                                // Not every combination is a form. Keys that do not exist, and
                                // cells the verb does not form, are passed over before their text
                                // is asked for.
                                if (!key.exists() || conjugation.status(key) != FormStatus::Formed)
                                    continue;
                                const QString text = conjugation.text(key, script);
                                // Counts only the cells really searched for, once in each script,
                                // for the check after the loops.
                                ++tried;
                                const TenseId tense = TenseId(row);
                                const bool progressive = tense == TenseId::PresentProgressive
                                                         || tense == TenseId::PastProgressive;
                                // Persian has no negative progressive: such a form is read
                                // as the tense it is the form of, never as a progressive.
                                if (progressive && polarity == Polarity::Negative) {
                                    // The table and person must agree while the row must differ:
                                    // nemiravam, taken from the Present Progressive's row, has to
                                    // come back as the Present-Future.
                                    EXPECT_TRUE(found(text, [&](const FormAnalysis &a) {
                                        return a.key.table == key.table && a.key.person == person
                                               && a.key.row != row;
                                    })) << text.toStdString();
                                    // The check below wants the very same row, which such a cell
                                    // cannot give.
                                    continue;
                                }
                                // The infinitive has to be ruled out because it can share its text
                                // with a form: in speech درست کردن is also "they fixed". Without
                                // that condition the infinitive's reading might stand in for the
                                // cell's. Comparing the form as well makes sure that Find gives
                                // back the engine's own spelling.
                                EXPECT_TRUE(found(text,
                                                  [&](const FormAnalysis &a) {
                                                      return a.key == key && !a.infinitive
                                                             && a.form == text;
                                                  }))
                                    << verb.toStdString() << ": " << text.toStdString() << " ("
                                    << key.row << ", " << key.person << ", "
                                    << nameOf(formRegister).toStdString() << ", "
                                    << nameOf(voice).toStdString() << ", "
                                    << nameOf(polarity).toStdString() << ")";
                            }
                        }
                    }
                }
            }
        }
    }
    // Keeps the test from passing on loops that skip nearly everything: more than 9,000 searches,
    // over 500 on average for each verb in each script.
    EXPECT_GT(tried, 9 * 2 * 500);

    // The infinitive, and the negative one, na- where the Simple Past takes it, in either
    // script; the Persian infinitive is the one every analysis of the verb names.
    const struct
    {
        QString verb;
        QString persian;
        // The prefix goes on the verb and not on the word before it (bar nagaštan), and takes a y
        // before a vowel: na + âmadan is nayâmadan.
        QString negative;
        QString persianNegative;
    } infinitives[] = {
        {u"raftan"_s, u"رفتن"_s, u"naraftan"_s, u"نرفتن"_s},
        {u"âmadan"_s, u"آمدن"_s, u"nayâmadan"_s, u"نیامدن"_s},
        {u"bar gaštan"_s, u"برگشتن"_s, u"bar nagaštan"_s, u"برنگشتن"_s},
        {u"dorost kardan"_s, u"درست کردن"_s, u"dorost nakardan"_s, u"درست نکردن"_s},
        {u"dust dâštan"_s, u"دوست داشتن"_s, u"dust nadâštan"_s, u"دوست نداشتن"_s},
        {u"budan"_s, u"بودن"_s, u"nabudan"_s, u"نبودن"_s},
        {u"xâbândan"_s, u"خواباندن"_s, u"naxâbândan"_s, u"نخواباندن"_s},
    };
    for (const auto &c : infinitives) {
        SCOPED_TRACE(c.verb.toStdString());
        // Four searches for each verb, each text paired with the polarity its reading must carry.
        for (const auto &[text, polarity] :
             {std::pair{c.verb, Polarity::Affirmative}, std::pair{c.persian, Polarity::Affirmative},
              std::pair{c.negative, Polarity::Negative},
              std::pair{c.persianNegative, Polarity::Negative}}) {
            const FindResult result = index.find(text);
            // Stops before first() is called on an empty list.
            ASSERT_FALSE(result.analyses.isEmpty()) << text.toStdString();
            const FormAnalysis &first = result.analyses.first();
            // Here the order does matter: the infinitive must come before any finite form with the
            // same letters.
            EXPECT_TRUE(first.infinitive) << first.description().toStdString();
            EXPECT_EQ(first.verb, c.verb);
            EXPECT_EQ(first.key.table.polarity, polarity);
            EXPECT_EQ(first.form, text);
            // The affirmative infinitive is expected for the negative texts too: نرفتن still names
            // رفتن.
            EXPECT_EQ(first.infinitivePersian, c.persian);
        }
    }
}

} // namespace
} // namespace mrk
