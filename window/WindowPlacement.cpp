#include "WindowPlacement.h"

#include <algorithm>

namespace mrk {

namespace {

// The start of a length centred in a span, moved back so that it does not run past the
// span's end, and never before the span's start.
int centred(int start, int span, int length)
{
    const int position = start + (span - length) / 2;
    return std::max(start, std::min(position, start + span - length));
}

} // namespace

QPoint WindowPlacement::startPosition(const QRect &available, const QSize &frame)
{
    return QPoint(centred(available.x(), available.width(), frame.width()),
                  centred(available.y(), available.height(), frame.height()));
}

} // namespace mrk
