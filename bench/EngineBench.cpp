// The window's paradigm (Conjugation::fill) with its stem at the end of a 1,000-entry
// list, affirmative and negative, the imperative, the reader on a 100,000-line list, and
// the page writer.
#include "Conjugation.h"
#include "HtmlPage.h"
#include "PersonTables.h"
#include "VerbList.h"

#include <benchmark/benchmark.h>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

// "verb0000an,stem0000" lines, CR LF after each, the last entry "kardan,kon".
QByteArray makeList(int entries)
{
    QByteArray bytes;
    for (int i = 0; i < entries - 1; ++i)
        bytes += "verb" + QByteArray::number(i).rightJustified(6, '0') + "an,stem"
                 + QByteArray::number(i) + "\r\n";
    bytes += "kardan,kon\r\n";
    return bytes;
}

// Conjugates one input again and again into the same grid.
void conjugateRepeatedly(benchmark::State &state, const mrk::VerbList &list, const QString &input,
                         mrk::Polarity polarity = mrk::Polarity::Affirmative)
{
    mrk::ConjugationGrid grid;
    for (auto _ : state) {
        mrk::Conjugation(input, list).fill(grid, {polarity});
        benchmark::DoNotOptimize(grid);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ConjugateVerbStemAtEnd(benchmark::State &state)
{
    conjugateRepeatedly(state, mrk::readVerbList(makeList(1000)), u"kardan"_s);
}
BENCHMARK(BM_ConjugateVerbStemAtEnd);

void BM_ConjugateNegativeStemAtEnd(benchmark::State &state)
{
    conjugateRepeatedly(state, mrk::readVerbList(makeList(1000)), u"kardan"_s,
                        mrk::Polarity::Negative);
}
BENCHMARK(BM_ConjugateNegativeStemAtEnd);

// Both numbers of the imperative, affirmative and negative: the lookup dominates.
void BM_ImperativeStemAtEnd(benchmark::State &state)
{
    const mrk::VerbList list = mrk::readVerbList(makeList(1000));
    const QString input = u"kardan"_s;
    for (auto _ : state) {
        const mrk::Conjugation conjugation(input, list);
        using mrk::FormKey;
        QString affirmative = conjugation.text({FormKey::ImperativeRow, FormKey::SecondPlural});
        QString negative = conjugation.text(
            {FormKey::ImperativeRow, FormKey::SecondPlural, {mrk::Polarity::Negative}});
        benchmark::DoNotOptimize(affirmative);
        benchmark::DoNotOptimize(negative);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ImperativeStemAtEnd);

// The same verb with its stem in the first entry: the difference is the lookup.
void BM_ConjugateVerbStemFirst(benchmark::State &state)
{
    conjugateRepeatedly(state, mrk::readVerbList("kardan,kon\r\n"_ba), u"kardan"_s);
}
BENCHMARK(BM_ConjugateVerbStemFirst);

void BM_ConjugateVerbCompound(benchmark::State &state)
{
    conjugateRepeatedly(state, mrk::readVerbList("dâštan,dâr\r\n"_ba), u"dust dâštan"_s);
}
BENCHMARK(BM_ConjugateVerbCompound);

// The floor under filling a grid: the 84 finished texts of kardan copied into the texts
// of a grid that already has room for them, each resized and copied whole. bench.sh
// gives the paradigm as a ratio to it, which a busy host changes less than either.
void BM_CopyFinishedForms(benchmark::State &state)
{
    const mrk::ConjugationGrid finished =
        mrk::Conjugation(u"kardan"_s, mrk::readVerbList(makeList(1000))).grid();
    mrk::ConjugationGrid grid;
    mrk::Conjugation(u"kardan"_s, mrk::readVerbList(makeList(1000))).fill(grid);
    for (auto _ : state) {
        for (int column = 0; column < mrk::TenseCount; ++column) {
            for (int row = 0; row < mrk::PersonCount; ++row) {
                const QString &from = finished.text(column, row);
                QString &to = grid.cell(column, row);
                to.resize(from.size());
                std::memcpy(static_cast<void *>(to.data()), from.constData(),
                            std::size_t(from.size()) * sizeof(QChar));
            }
        }
        benchmark::DoNotOptimize(grid);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CopyFinishedForms);

void BM_ReadVerbList100k(benchmark::State &state)
{
    const QByteArray bytes = makeList(100000);
    for (auto _ : state) {
        mrk::VerbList list = mrk::readVerbList(bytes);
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadVerbList100k)->Unit(benchmark::kMillisecond);

void BM_HtmlPage(benchmark::State &state)
{
    const mrk::VerbList list = mrk::readVerbList("dâštan,dâr\r\n"_ba);
    const QString input = QString::fromUtf8("dust dâštan");
    const mrk::ConjugationGrid grid = mrk::Conjugation(input, list).grid();
    const mrk::PersonTable &pronouns = mrk::PersonTables::standard().pronouns;
    for (auto _ : state) {
        QByteArray page = mrk::HtmlPage::build(input, grid, pronouns);
        benchmark::DoNotOptimize(page);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HtmlPage);

} // namespace

BENCHMARK_MAIN();
