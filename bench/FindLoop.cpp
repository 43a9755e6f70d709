// Find on the shipped verb list, for callgrind: bench.sh counts the instructions of runs
// that differ in one thing, and their difference is what that thing costs.
//
//   find_loop VERBLIST SPELLINGS GRAMMAR none|build|search|search-joined COUNT
//
// none reads the files alone; build also builds the index once; search builds it and
// then looks up COUNT texts a learner meets, in both scripts, found and not; search-joined
// looks up forms of prefixed verbs the list does not hold (برگشتم). build prints
// the number of forms indexed and the bytes the index takes.
#include "FormIndex.h"
#include "GrammarFile.h"
#include "SpellingFile.h"
#include "VerbListFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: find_loop VERBLIST SPELLINGS GRAMMAR none|build|search|search-joined COUNT\n");
        return 2;
    }
    const char *mode = argv[4];
    const int count = std::atoi(argv[5]);
    mrk::VerbListFile::Result list = mrk::VerbListFile::load(QString::fromLocal8Bit(argv[1]));
    mrk::SpellingFile::Result spellings = mrk::SpellingFile::load(QString::fromLocal8Bit(argv[2]));
    mrk::GrammarFile::Result grammar = mrk::GrammarFile::load(QString::fromLocal8Bit(argv[3]));
    mrk::FormIndex index(std::move(list.list), std::move(spellings.table),
                         std::move(grammar.table));
    if (std::strcmp(mode, "none") == 0)
        return 0;
    index.build();
    if (std::strcmp(mode, "build") == 0) {
        std::printf("%lld %lld\n", static_cast<long long>(index.stemCount()),
                    static_cast<long long>(index.memoryBytes()));
        return 0;
    }
    // The texts a learner meets most: simple verbs' forms, one of two words.
    const QString texts[] = {u"nemiravam"_s, u"\u0646\u0645\u06cc\u200c\u0631\u0648\u0645"_s,
                             u"kardam"_s,    u"xâham raft"_s,
                             u"mikhoram"_s,  u"bexor"_s};
    // A prefixed verb the list does not hold, its preverb joined: taken apart and tried.
    const QString joined[] = {u"\u0628\u0631\u06af\u0634\u062a\u0645"_s, // برگشتم
                              u"\u0628\u0631\u0645\u06cc\u200c\u062f\u0627\u0631\u0645"_s, // برمی‌دارم
                              u"bar gardam"_s};
    const bool compounds = std::strcmp(mode, "search-joined") == 0;
    const int textCount = compounds ? int(std::size(joined)) : int(std::size(texts));
    qsizetype found = 0;
    for (int i = 0; i < count; ++i)
        found += index.find(compounds ? joined[i % textCount] : texts[i % textCount]).analyses.size();
    return found > 0 ? 0 : 1;
}
