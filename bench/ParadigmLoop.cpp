// A fixed number of paradigms in a loop, for callgrind: bench.sh counts the instructions
// of two runs of different lengths, and their difference over the difference in paradigms
// is what one paradigm costs, start-up left out. The same 1,000-entry list as
// engine_bench, the stem in its last entry.
//
//   paradigm_loop affirmative|negative|written|spoken|persian|ipa|json|persian-json|table COUNT
//
// affirmative and negative conjugate the input and fill a grid, as the window does;
// written and spoken do the same in those registers, with the grammar of the word;
// persian does the same in Persian script, its spellings looked up too; ipa fills a grid
// with the IPA of a conjugation made once, the cost of saying a paradigm alone. json and
// persian-json write the record from the forms' pieces, as morvelka-cli --json does in
// either script, and table from the grid, each writer alone, its record made once.
#include "CliRecord.h"
#include "Conjugation.h"
#include "GrammarTable.h"
#include "JsonFormat.h"
#include "Pronunciation.h"
#include "SpellingTable.h"
#include "TableFormat.h"
#include "VerbList.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray makeList(int entries)
{
    QByteArray bytes;
    for (int i = 0; i < entries - 1; ++i)
        bytes += "verb" + QByteArray::number(i).rightJustified(6, '0') + "an,stem"
                 + QByteArray::number(i) + "\r\n";
    bytes += "kardan,kon\r\n";
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: paradigm_loop "
                             "affirmative|negative|written|spoken|persian|ipa|json|persian-json|"
                             "table COUNT\n");
        return 2;
    }
    const char *mode = argv[1];
    const int count = std::atoi(argv[2]);
    const mrk::VerbList list = mrk::readVerbList(makeList(1000));
    const mrk::SpellingTable spellings = mrk::readSpellingTable("verb\tkardan\tکردن\tکن\n"_ba);
    const QString input = u"kardan"_s;

    if (std::strcmp(mode, "affirmative") == 0 || std::strcmp(mode, "negative") == 0) {
        const mrk::Polarity polarity = std::strcmp(mode, "negative") == 0
                                           ? mrk::Polarity::Negative
                                           : mrk::Polarity::Affirmative;
        mrk::ConjugationGrid grid;
        for (int i = 0; i < count; ++i)
            mrk::Conjugation(input, list).fill(grid, {polarity});
        return grid.text(0, 0)
                       == (polarity == mrk::Polarity::Negative ? u"nakardam"_s : u"kardam"_s)
                   ? 0
                   : 1;
    }
    if (std::strcmp(mode, "written") == 0 || std::strcmp(mode, "spoken") == 0) {
        // The shipped grammar's lines for the verb: its spoken stem and prefix.
        const mrk::GrammarTable grammar = mrk::readGrammarTable(
            "spoken-keeps\tkardan\nspoken-prefix\tkardan\tbo\nstative\tdânestan\n"_ba);
        const bool spoken = std::strcmp(mode, "spoken") == 0;
        const mrk::Register reg = spoken ? mrk::Register::Spoken : mrk::Register::Written;
        mrk::ConjugationGrid grid;
        for (int i = 0; i < count; ++i)
            mrk::Conjugation(input, list, nullptr, &grammar, {reg})
                .fill(grid, {mrk::Polarity::Affirmative, mrk::Voice::Active, reg});
        return grid.text(int(mrk::TenseId::PresentFuture), 2)
                       == (spoken ? u"mikone"_s : u"mikonad"_s)
                   ? 0
                   : 1;
    }
    if (std::strcmp(mode, "persian") == 0) {
        mrk::ConjugationGrid grid;
        for (int i = 0; i < count; ++i)
            mrk::Conjugation(input, list, spellings).fill(grid, {}, mrk::Script::Persian);
        return grid.text(0, 0) == u"کردم"_s ? 0 : 1;
    }

    if (std::strcmp(mode, "ipa") == 0) {
        const mrk::Conjugation conjugation(input, list);
        mrk::ConjugationGrid grid;
        for (int i = 0; i < count; ++i)
            mrk::Pronunciation(conjugation).fill(grid);
        return grid.text(0, 0) == u"ˈkæɾdæm"_s ? 0 : 1;
    }

    // A writer alone: the record is conjugated once and written count times.
    const mrk::Conjugation conjugation(input, list, spellings);
    mrk::CliRecord record;
    record.input = input;
    conjugation.fill(record.grid);
    record.imperative = {conjugation.text({mrk::FormKey::ImperativeRow, 1}),
                         conjugation.text({mrk::FormKey::ImperativeRow, 4})};
    QByteArray out;
    out.reserve(64 * 1024);
    qsizetype written = 0;
    if (std::strcmp(mode, "json") == 0 || std::strcmp(mode, "persian-json") == 0) {
        const bool persian = std::strcmp(mode, "persian-json") == 0;
        record.pieces = conjugation.pieces({}, persian ? mrk::Script::Persian : mrk::Script::Latin);
        mrk::JsonFormat format;
        for (int i = 0; i < count; ++i) {
            out.resize(0);
            format.append(out, record);
            written += out.size();
        }
    } else if (std::strcmp(mode, "table") == 0) {
        mrk::TableFormat format;
        for (int i = 0; i < count; ++i) {
            out.resize(0);
            format.append(out, record);
            written += out.size();
        }
    } else {
        return 2;
    }
    return written > 0 ? 0 : 1;
}
