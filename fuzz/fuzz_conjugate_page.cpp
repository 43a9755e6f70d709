// libFuzzer target: a verb list and an input text through the input check, Conjugate and
// the saved page.
#include "ConjugatePageCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString failure = mrk::ConjugatePageCheck::failure(QByteArrayView(data, qsizetype(size)));
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "fuzz_conjugate_page: %s\n", failure.toUtf8().constData());
        std::abort();
    }
    return 0;
}
