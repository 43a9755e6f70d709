#pragma once

#include <QByteArrayView>
#include <QStringList>

namespace mrk {

// The fields of the verb list file in file order, searched in pairs: an infinitive at an
// even index, its present stem right after it. Nothing guarantees an even count.
using VerbList = QStringList;

// Reads the file's bytes: every byte is one Windows-1252 character, every CR LF pair
// separates fields as a comma does, and empty fields are kept. No bytes, no fields.
VerbList readVerbList(QByteArrayView bytes);

} // namespace mrk
