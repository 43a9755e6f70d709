// The parts Find reads a form with: the stems a word may hold, the index from stems to
// verbs, and the nearest words to a misspelt one.
#include "FindText.h"
#include "FormSplitter.h"
#include "NearWords.h"
#include "StemIndex.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace mrk {
namespace {

TEST(FormSplitterTest, AWordIsTakenApartToTheStemsItMayHold)
{
    const struct
    {
        QString word; // as FindText compares it
        QStringList preverbs;
        QString stem;
    } cases[] = {
        {u"nemiravam"_s, {}, u"rav"_s},        // nemi-rav-am
        {u"bexor"_s, {}, u"xor"_s},            // the imperative's be-
        {u"nayâmadeam"_s, {}, u"âmad"_s},      // na-y-âmad-e-am
        {u"miâyam"_s, {}, u"â"_s},             // mi-â-y-am
        {u"rafte"_s, {}, u"raft"_s},           // the participle
        {u"miram"_s, {}, u"r"_s},              // speech's r of raftan
        {u"نمیروم"_s, {}, u"رو"_s},            // نمی-رو-م
        {u"نیامدم"_s, {}, u"آمد"_s},           // ن-ی-امد-م, آ written ا
        {u"نیومدم"_s, {}, u"اومد"_s},          // speech's اومد, its ا dropped
        {u"رفتهام"_s, {}, u"رفت"_s},           // the perfect, its ZWNJ dropped
        {u"برنمیگردم"_s, {u"بر"_s}, u"گرد"_s}, // a preverb before nemi-
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        const QStringList stems = FormSplitter::stemsOf(c.word, FindText::isPersian(c.word),
                                                        c.preverbs);
        EXPECT_TRUE(stems.contains(c.stem)) << stems.join(u' ').toStdString();
    }
    // Without the preverb named, nothing takes it off.
    EXPECT_FALSE(FormSplitter::stemsOf(u"برنمیگردم", true).contains(u"گرد"_s));
}

TEST(StemIndexTest, AStemGivesEveryVerbWrittenWithIt)
{
    StemIndex stems;
    stems.add(u"dâr", 3); // dâštan
    stems.add(u"dâr", 9); // dust dâštan
    stems.add(u"rav", 1);
    stems.add(u"rav", 1); // given twice, held once
    stems.finish();
    const auto verbsOf = [&](QStringView stem) {
        std::vector<std::uint32_t> verbs;
        stems.find(stem, verbs);
        std::sort(verbs.begin(), verbs.end());
        verbs.erase(std::unique(verbs.begin(), verbs.end()), verbs.end());
        return verbs;
    };
    EXPECT_EQ(verbsOf(u"dâr"), (std::vector<std::uint32_t>{3, 9}));
    EXPECT_EQ(verbsOf(u"rav"), (std::vector<std::uint32_t>{1}));
    EXPECT_TRUE(verbsOf(u"kon").empty());
    EXPECT_TRUE(verbsOf(u"da").empty());
}

TEST(NearWordsTest, TheWordsWithinSoManyLettersAreFound)
{
    NearWords words;
    const QString list[] = {u"neveštan"_s, u"xordan"_s, u"kardan"_s, u"raftan"_s, u"xândan"_s};
    for (std::uint32_t i = 0; i < std::size(list); ++i)
        words.add(list[i], i);
    const auto near = [&](QStringView text, int most) {
        std::vector<std::pair<std::uint32_t, int>> found;
        words.find(text, most,
                   [&](std::uint32_t verb, int distance) { found.emplace_back(verb, distance); });
        std::sort(found.begin(), found.end());
        return found;
    };
    using Found = std::vector<std::pair<std::uint32_t, int>>;
    EXPECT_EQ(near(u"xurdan", 1), (Found{{1, 1}}));
    EXPECT_EQ(near(u"xurdan", 2), (Found{{1, 1}, {2, 2}, {4, 2}}));
    EXPECT_EQ(near(u"nevaštan", 1), (Found{{0, 1}}));
    EXPECT_TRUE(near(u"ketâb", 2).empty());
    // The distance itself, letters inserted, deleted or replaced.
    EXPECT_EQ(FindText::distance(u"nemiravm", u"nemiravam", 2), 1);
    EXPECT_EQ(FindText::distance(u"xurdan", u"kardan", 2), 2);
    EXPECT_EQ(FindText::distance(u"ketâb", u"raftan", 2), 3); // more than most
}

} // namespace
} // namespace mrk
