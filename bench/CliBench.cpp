// The CLI's record writers on their own: a JSON record written from the forms' pieces, as
// morvelka-cli --json writes it, and from a grid, and a readable table, each written again
// and again into the same buffer.
#include "CliRecord.h"
#include "Conjugation.h"
#include "JsonFormat.h"
#include "TableFormat.h"
#include "VerbList.h"

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const mrk::VerbList &verbs()
{
    static const mrk::VerbList list = mrk::readVerbList("dâštan,dâr\r\nkardan,kon\r\n"_ba);
    return list;
}

mrk::CliRecord recordOf(const QString &input)
{
    mrk::CliRecord record;
    record.input = input;
    const mrk::Conjugation conjugation(input, verbs());
    conjugation.fill(record.grid);
    record.imperative = {conjugation.text({mrk::FormKey::ImperativeRow, 1}),
                         conjugation.text({mrk::FormKey::ImperativeRow, 4})};
    return record;
}

template <typename Format>
void writeRepeatedly(benchmark::State &state, const mrk::CliRecord &record)
{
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

void BM_JsonRecordFromPieces(benchmark::State &state)
{
    const mrk::Conjugation conjugation(u"kardan"_s, verbs());
    mrk::CliRecord record;
    record.input = u"kardan"_s;
    record.pieces = conjugation.pieces();
    writeRepeatedly<mrk::JsonFormat>(state, record);
}
BENCHMARK(BM_JsonRecordFromPieces);

void BM_JsonRecordFromGrid(benchmark::State &state)
{
    writeRepeatedly<mrk::JsonFormat>(state, recordOf(u"dust dâštan"_s));
}
BENCHMARK(BM_JsonRecordFromGrid);

void BM_TableRecordCompound(benchmark::State &state)
{
    writeRepeatedly<mrk::TableFormat>(state, recordOf(u"dust dâštan"_s));
}
BENCHMARK(BM_TableRecordCompound);

} // namespace

BENCHMARK_MAIN();
