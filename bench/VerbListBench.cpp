// The verb list at scale: the present stem lookup with its entry first or last in lists of
// 1,000 and 1,000,000 entries, and the reader on lists of 100,000 and 1,000,000 lines.
//
// Run with --peak-rss, it reports instead the peak resident memory (getrusage ru_maxrss)
// of three child processes: one that only starts QtCore, one that loads a 1,000,000-entry
// list, and one that loads it and then reloads it the way the window's Reload Verblist does.
#include "LatinWriter.h"
#include "StemRules.h"
#include "VerbList.h"
#include "VerbListFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int PeakEntries = 1000000;

// Line i of a generated list: "verb0000000an,stem0", CR LF after it. The last line is
// "kardan,kon", so the verb at the end of the list is "kardan".
QByteArray listLine(int i, int entries)
{
    if (i == entries - 1)
        return "kardan,kon\r\n"_ba;
    return "verb" + QByteArray::number(i).rightJustified(7, '0') + "an,stem" + QByteArray::number(i)
           + "\r\n";
}

QByteArray makeList(int entries)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(entries) * 26);
    for (int i = 0; i < entries; ++i)
        bytes += listLine(i, entries);
    return bytes;
}

// Lists are made once per size: a 1,000,000-entry list takes a while to build.
const mrk::VerbList &listOf(int entries)
{
    static std::map<int, mrk::VerbList> lists;
    auto it = lists.find(entries);
    if (it == lists.end())
        it = lists.emplace(entries, mrk::readVerbList(makeList(entries))).first;
    return it->second;
}

void lookUp(benchmark::State &state, const QString &verb, const QString &expected)
{
    const mrk::VerbList &list = listOf(int(state.range(0)));
    if (mrk::LatinWriter::presentStemBeforeEnding(mrk::storedPresentStem(verb, list)) != expected) {
        state.SkipWithError("the list gives another stem");
        return;
    }
    for (auto _ : state) {
        QString stem = mrk::LatinWriter::presentStemBeforeEnding(
            mrk::storedPresentStem(verb, list));
        benchmark::DoNotOptimize(stem);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LookupFirstEntry(benchmark::State &state)
{
    lookUp(state, u"verb0000000an"_s, u"stem0"_s);
}
BENCHMARK(BM_LookupFirstEntry)->Arg(1000)->Arg(PeakEntries);

void BM_LookupLastEntry(benchmark::State &state)
{
    lookUp(state, u"kardan"_s, u"kon"_s);
}
BENCHMARK(BM_LookupLastEntry)->Arg(1000)->Arg(PeakEntries);

void BM_ReadVerbList(benchmark::State &state)
{
    const QByteArray bytes = makeList(int(state.range(0)));
    for (auto _ : state) {
        mrk::VerbList list = mrk::readVerbList(bytes);
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadVerbList)->Arg(100000)->Arg(PeakEntries)->Unit(benchmark::kMillisecond);

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // KiB on Linux
}

// One child process of --peak-rss: prints its own peak in KiB, or -1 when the list did
// not load or did not give the last verb's stem.
int peakChild(int argc, char *argv[], const QString &mode, const QString &path)
{
    QCoreApplication app(argc, argv);
    bool ok = true;
    if (mode != u"bare"_s) {
        mrk::VerbListFile::Result loaded = mrk::VerbListFile::load(path);
        ok = loaded.status == mrk::VerbListFile::Status::Loaded;
        mrk::VerbList list = std::move(loaded.list);
        if (ok && mode == u"reload"_s)
            ok = mrk::VerbListFile::reload(path, list).status == mrk::VerbListFile::Status::Loaded;
        ok = ok
             && mrk::LatinWriter::presentStemBeforeEnding(mrk::storedPresentStem(u"kardan"_s, list))
                    == u"kon"_s;
    }
    std::printf("%ld\n", ok ? peakKiB() : -1L);
    return ok ? 0 : 1;
}

long runChild(const QString &mode, const QString &path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {u"--peak-child"_s, mode, path});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toLong();
}

int peakRss(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"verblist.csv"_s);
    {
        // Written line by line, so that this process stays small while its children run.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < PeakEntries; ++i)
            file.write(listLine(i, PeakEntries));
    }
    const double size = double(QFile(path).size()) / 1e6;
    const long bare = runChild(u"bare"_s, path);
    const long load = runChild(u"load"_s, path);
    const long reload = runChild(u"reload"_s, path);
    if (bare < 0 || load < 0 || reload < 0) {
        std::fprintf(stderr, "a child process failed\n");
        return 1;
    }
    const auto mib = [](long kib) { return double(kib) / 1024.0; };
    std::printf("peak resident memory, %d entries (%.1f MB)\n", PeakEntries, size);
    std::printf("  %-34s %8.1f MiB\n", "bare QtCore process", mib(bare));
    std::printf("  %-34s %8.1f MiB  (%.1f MiB above bare)\n", "after loading the list", mib(load),
                mib(load - bare));
    std::printf("  %-34s %8.1f MiB  (%.1f MiB above bare)\n", "after loading and reloading it",
                mib(reload), mib(reload - bare));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--peak-rss") == 0)
        return peakRss(argc, argv);
    if (argc >= 4 && std::strcmp(argv[1], "--peak-child") == 0)
        return peakChild(argc, argv, QString::fromLocal8Bit(argv[2]),
                         QString::fromLocal8Bit(argv[3]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
