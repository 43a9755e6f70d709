#pragma once

#include "LeitnerScheduler.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace mrk {

// The learner's progress between runs: every box of the drill's scheduler, in a small JSON
// file in the user's data folder, shared by the window and morvelka-cli. It is written
// whole to a new file that then takes the old one's place (QSaveFile), so that a crash
// leaves the old progress or the new, never a part of either.
//
// A file that cannot be read, or holds no progress, is not written over: it is set aside
// under its name with ".corrupt-" and the date and time (practice.json.corrupt-20270104-
// 130500), and the load says so, once, since the next finds no file there.
class ProgressFile
{
public:
    // XDG_DATA_HOME/morvelka/practice.json (~/.local/share/morvelka/practice.json).
    static QString defaultPath();

    struct Loaded
    {
        LeitnerScheduler scheduler;
        // Empty unless the file was set aside: what happened, in one line.
        QString message;
        // False when a file that could not be read could not be set aside either: the
        // progress of this run is then not saved over it.
        bool writable = true;
    };
    // No file is no progress yet.
    static Loaded load(const QString &path, const QDateTime &now = QDateTime::currentDateTime());
    // Nothing, or why the file could not be written.
    static std::optional<QString> save(const QString &path, const LeitnerScheduler &scheduler);

    static QByteArray toJson(const LeitnerScheduler &scheduler);
    // No value when the bytes are no progress; why in reason.
    static std::optional<LeitnerScheduler> fromJson(const QByteArray &bytes, QString *reason);
};

} // namespace mrk
