// Find's list: a reading named once, its registers in a learner's words.
#include "FindReading.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::FindReading;
using mrk::FormAnalysis;
using mrk::FormKey;
using mrk::Polarity;
using mrk::Register;
using mrk::Voice;

namespace {

// Checks how the analyses of one searched text are folded into the lines Find shows, down to their
// exact wording. This helper builds an analysis of raftan in Latin script, always for person 0,
// which is why the expected lines say 1st person singular. The tests hand lists of these to
// FindReading::group, then read each line's description() and the analysis that shown() picks for
// it.
FormAnalysis reading(const QString &form, int row, Polarity polarity, Register reg,
                     Voice voice = Voice::Active)
{
    return {u"raftan"_s, u"رفتن"_s, FormKey(row, 0, {polarity, voice, reg}), false,
            mrk::Script::Latin, form};
}

TEST(FindReading, ReadingsThatDifferInTheirRegisterAloneAreOneLine)
{
    const int past = int(mrk::TenseId::SimplePast);
    // In speech the perfect sounds like the past, so raftam can be this tense too. The row
    // differs, so it stays a line of its own.
    const int perfect = int(mrk::TenseId::ReportedPast);
    const struct
    {
        const char *name;
        QList<FormAnalysis> analyses;
        QStringList lines;
        // The register of the analysis that stands for the first line. It is not simply the first
        // one given: with Window before Spoken, Spoken is expected, and Window only where it is
        // alone.
        Register shown;
    } cases[] = {
        {"written and the main window",
         {reading(u"raftam"_s, past, Polarity::Affirmative, Register::Written),
          reading(u"raftam"_s, past, Polarity::Affirmative, Register::Window)},
         {u"raftam: raftan, Simple Past, 1st person singular, affirmative, active, written; the "
          u"main window too"_s},
         Register::Written},
        {"every register, and speech's perfect apart",
         {reading(u"raftam"_s, past, Polarity::Affirmative, Register::Written),
          reading(u"raftam"_s, past, Polarity::Affirmative, Register::Window),
          reading(u"raftam"_s, past, Polarity::Affirmative, Register::Spoken),
          reading(u"raftam"_s, perfect, Polarity::Affirmative, Register::Spoken)},
         {u"raftam: raftan, Simple Past, 1st person singular, affirmative, active, written and "
          u"spoken; the main window too"_s,
          u"raftam: raftan, Reported Past, 1st person singular, affirmative, active, spoken"_s},
         Register::Written},
        {"the main window alone",
         {reading(u"miraftam"_s, past, Polarity::Affirmative, Register::Window)},
         {u"miraftam: raftan, Simple Past, 1st person singular, affirmative, active, the main "
          u"window only"_s},
         Register::Window},
        {"speech, shown in speech",
         {reading(u"miram"_s, int(mrk::TenseId::PresentFuture), Polarity::Affirmative,
                  Register::Window),
          reading(u"miram"_s, int(mrk::TenseId::PresentFuture), Polarity::Affirmative,
                  Register::Spoken)},
         {u"miram: raftan, Present-Future, 1st person singular, affirmative, active, spoken; the "
          u"main window too"_s},
         Register::Spoken},
        {"another polarity is another reading",
         {reading(u"x"_s, past, Polarity::Affirmative, Register::Written),
          reading(u"x"_s, past, Polarity::Negative, Register::Written)},
         {u"x: raftan, Simple Past, 1st person singular, affirmative, active, written"_s,
          u"x: raftan, Simple Past, 1st person singular, negative, active, written"_s},
         Register::Written},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<FindReading> readings = FindReading::group(c.analyses);
        QStringList lines;
        for (const FindReading &line : readings)
            lines.append(line.description());
        // Compares the number and order of the lines as well as their text.
        EXPECT_EQ(lines, c.lines);
        // Calling first() needs at least one line, so each case must hold at least one analysis.
        EXPECT_EQ(readings.first().shown().key.table.formRegister, c.shown);
    }
}

TEST(FindReading, AnInfinitiveIsNamedWithoutARegister)
{
    // The default key carries a register too, but the flag set to true must keep it, and the tense
    // and person, out of the description.
    FormAnalysis infinitive{u"raftan"_s, u"رفتن"_s, FormKey(), true, mrk::Script::Latin,
                            u"raftan"_s};
    const QList<FindReading> readings = FindReading::group({infinitive, infinitive});
    // The same analysis given twice must fold into one. The assertion also guards the first()
    // below.
    ASSERT_EQ(readings.size(), 1);
    EXPECT_EQ(readings.first().description(), u"raftan: raftan, Infinitive"_s);
}

} // namespace
