#include "VerbList.h"

#include "Windows1252.h"

namespace mrk {

namespace {

// The field ends: the index of every separator, a comma or the CR of a CR LF pair taken
// from left to right.
template <typename Visit>
void forEachSeparator(QByteArrayView bytes, Visit visit)
{
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == ',') {
            visit(i, 1);
        } else if (c == '\r' && i + 1 < size && data[i + 1] == '\n') {
            visit(i, 2);
            ++i;
        }
    }
}

} // namespace

VerbList readVerbList(QByteArrayView bytes)
{
    VerbList fields;
    if (bytes.isEmpty())
        return fields;

    qsizetype count = 1;
    forEachSeparator(bytes, [&](qsizetype, qsizetype) { ++count; });
    fields.reserve(count);

    qsizetype fieldStart = 0;
    forEachSeparator(bytes, [&](qsizetype at, qsizetype length) {
        fields.append(Windows1252::decode(bytes.sliced(fieldStart, at - fieldStart)));
        fieldStart = at + length;
    });
    fields.append(Windows1252::decode(bytes.sliced(fieldStart)));
    return fields;
}

} // namespace mrk
