// libFuzzer target: a spelling file, a verb list and an input text through the input
// check and the Persian writer.
#include "PersianScriptCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString failure = mrk::PersianScriptCheck::failure(QByteArrayView(data, qsizetype(size)));
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "fuzz_persian_script: %s\n", failure.toUtf8().constData());
        std::abort();
    }
    return 0;
}
