// libFuzzer target: any bytes as the verb list file.
#include "VerbListCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString failure = mrk::VerbListCheck::failure(QByteArrayView(data, qsizetype(size)));
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "fuzz_verblist: %s\n", failure.toUtf8().constData());
        std::abort();
    }
    return 0;
}
