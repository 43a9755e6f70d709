// libFuzzer target: a file picked as a deck, and a verb's forms added to it.
#include "DeckCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString failure = mrk::DeckCheck::failure(QByteArrayView(data, qsizetype(size)));
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "fuzz_deck: %s\n", failure.toUtf8().constData());
        std::abort();
    }
    return 0;
}
