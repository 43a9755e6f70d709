// libFuzzer target: a verb list and a pasted text through Find.
#include "FindCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString failure = mrk::FindCheck::failure(QByteArrayView(data, qsizetype(size)));
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "fuzz_find: %s\n", failure.toUtf8().constData());
        std::abort();
    }
    return 0;
}
