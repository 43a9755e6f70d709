// The CLI's record writers on their own: one JSON record and one readable table of a
// conjugated verb, written again and again into the same buffer.
#include "CliRecord.h"
#include "JsonFormat.h"
#include "ParadigmBuilder.h"
#include "TableFormat.h"
#include "VerbList.h"

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

mrk::CliRecord recordOf(const QString &input)
{
    const mrk::VerbList list = mrk::readVerbList("dâštan,dâr\r\nkardan,kon\r\n"_ba);
    mrk::CliRecord record;
    record.input = input;
    mrk::conjugateVerb(input, list, record.grid);
    return record;
}

template <typename Format>
void writeRepeatedly(benchmark::State &state, const QString &input)
{
    const mrk::CliRecord record = recordOf(input);
    Format format;
    QByteArray out;
    out.reserve(64 * 1024);
    for (auto _ : state) {
        out.resize(0);
        format.append(out, record);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * out.size());
}

void BM_JsonRecordKardan(benchmark::State &state)
{
    writeRepeatedly<mrk::JsonFormat>(state, u"kardan"_s);
}
BENCHMARK(BM_JsonRecordKardan);

void BM_JsonRecordCompound(benchmark::State &state)
{
    writeRepeatedly<mrk::JsonFormat>(state, u"dust dâštan"_s);
}
BENCHMARK(BM_JsonRecordCompound);

void BM_TableRecordCompound(benchmark::State &state)
{
    writeRepeatedly<mrk::TableFormat>(state, u"dust dâštan"_s);
}
BENCHMARK(BM_TableRecordCompound);

} // namespace

BENCHMARK_MAIN();
