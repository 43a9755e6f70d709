// Find on the shipped verb list, for callgrind: bench.sh counts the instructions of runs
// that differ in one thing, and their difference is what that thing costs.
//
//   find_loop VERBLIST SPELLINGS GRAMMAR none|build|search|search-joined|misspelt|first COUNT
//
// none reads the files alone; build also builds the stem indexes once; search builds them
// and then looks up COUNT texts a learner meets, in both scripts; search-joined looks up
// forms of prefixed verbs the list does not hold (برگشتم); misspelt looks up forms that
// are no form, and their suggestions; first looks up each text of search once, so that
// every verb it meets is conjugated for the first time. build prints the number of stems
// indexed and the bytes the indexes take.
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
        std::fprintf(stderr, "usage: find_loop VERBLIST SPELLINGS GRAMMAR "
                             "none|build|search|search-joined|misspelt|first COUNT\n");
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
    const QString joined[] = {
        u"\u0628\u0631\u06af\u0634\u062a\u0645"_s,                   // برگشتم
        u"\u0628\u0631\u0645\u06cc\u200c\u062f\u0627\u0631\u0645"_s, // برمی‌دارم
        u"bar gardam"_s};
    // Misspelt forms a learner types, each with a suggestion.
    const QString misspelt[] = {u"nemiravm"_s,
                                u"\u0646\u0645\u06cc\u200c\u0631\u0648\u0645\u0645"_s, u"kardamm"_s,
                                u"mikhorm"_s, u"nevaštan"_s};
    const bool compounds = std::strcmp(mode, "search-joined") == 0;
    const bool wrong = std::strcmp(mode, "misspelt") == 0;
    const QString *chosen = compounds ? joined : wrong ? misspelt : texts;
    const int textCount = compounds ? int(std::size(joined))
                          : wrong   ? int(std::size(misspelt))
                                    : int(std::size(texts));
    const int runs = std::strcmp(mode, "first") == 0 ? textCount : count;
    qsizetype found = 0;
    for (int i = 0; i < runs; ++i) {
        const mrk::FindResult result = index.find(chosen[i % textCount]);
        found += result.analyses.size() + result.suggestions.size();
    }
    return found > 0 ? 0 : 1;
}
