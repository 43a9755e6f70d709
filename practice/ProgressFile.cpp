/*
 * Carries a scheduler's cards and answer count to and from a JSON file. load() reads the bytes and
 * hands them to fromJson(), and a file that fails at any step is renamed out of the way with the
 * reason put into a message. save() writes what toJson() makes. The caller has to look at
 * Loaded::writable before saving, since save() does not know of it.
 */
#include "ProgressFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// fromJson() accepts this number alone, so raising it makes load() set existing files aside unless
// the older layout is read as well.
constexpr int Version = 1;

} // namespace

QString ProgressFile::defaultPath()
{
    // The generic folder, not the program's own: the window and the CLI share the file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + u"/morvelka/practice.json"_s;
}

QByteArray ProgressFile::toJson(const LeitnerScheduler &scheduler)
{
    QJsonObject cells;
    // The hash has no fixed order, but QJsonObject sorts its keys, so equal progress gives equal
    // bytes.
    for (auto it = scheduler.cards().cbegin(); it != scheduler.cards().cend(); ++it) {
        cells.insert(it.key(), QJsonObject{{u"box"_s, it->box},
                                           {u"due"_s, double(it->due)},
                                           {u"right"_s, it->right},
                                           {u"wrong"_s, it->wrong}});
    }
    // The count is written as a double, like due above, which holds whole numbers exactly up to
    // 2^53.
    const QJsonObject root{
        {u"version"_s, Version}, {u"answers"_s, double(scheduler.step())}, {u"cells"_s, cells}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<LeitnerScheduler> ProgressFile::fromJson(const QByteArray &bytes, QString *reason)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (document.isNull()) {
        *reason = u"it is not JSON (%1)"_s.arg(error.errorString());
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    // A missing version reads as 0 and is refused, and so is valid JSON that is an array.
    if (!document.isObject() || root.value(u"version"_s).toInt() != Version
        || !root.value(u"answers"_s).isDouble() || !root.value(u"cells"_s).isObject()) {
        *reason = u"it holds no practice progress"_s;
        return std::nullopt;
    }
    QHash<QString, LeitnerScheduler::Card> cards;
    const QJsonObject cells = root.value(u"cells"_s).toObject();
    for (auto it = cells.constBegin(); it != cells.constEnd(); ++it) {
        const QJsonObject cell = it.value().toObject();
        const int box = cell.value(u"box"_s).toInt();
        // One bad cell refuses the whole file. A box that is missing, or no whole number such as
        // 2.5, reads as 0 and fails the range check, which keeps answered() within Gaps. Missing
        // right and wrong counts are let through as 0.
        if (!it.value().isObject() || box < 1 || box > LeitnerScheduler::BoxCount
            || !cell.value(u"due"_s).isDouble()) {
            *reason = u"the cell \"%1\" holds no box"_s.arg(it.key());
            return std::nullopt;
        }
        cards.insert(it.key(), {box, qint64(cell.value(u"due"_s).toDouble()),
                                cell.value(u"right"_s).toInt(), cell.value(u"wrong"_s).toInt()});
    }
    LeitnerScheduler scheduler;
    scheduler.restore(std::move(cards), qint64(root.value(u"answers"_s).toDouble()));
    return scheduler;
}

ProgressFile::Loaded ProgressFile::load(const QString &path, const QDateTime &now)
{
    Loaded loaded;
    const QFileInfo info(path);
    if (!info.exists())
        return loaded;
    QString reason;
    QFile file(path);
    if (!info.isFile())
        reason = u"it is not a file"_s;
    else if (!file.open(QIODevice::ReadOnly))
        reason = file.errorString();
    else if (const std::optional<LeitnerScheduler> read = fromJson(file.readAll(), &reason)) {
        loaded.scheduler = *read;
        return loaded;
    }
    // Closed before the rename, because some platforms refuse to rename an open file.
    file.close();
    // A name no file has yet: two set aside in one second are both kept.
    QString aside = path + u".corrupt-"_s + now.toString(u"yyyyMMdd-HHmmss"_s);
    // The first name tried after the plain one ends in -2, the last in -99. If that is taken too,
    // QFile::rename does not overwrite it but fails, and the progress is marked as not writable.
    for (int n = 2; QFileInfo::exists(aside) && n < 100; ++n)
        aside = path + u".corrupt-"_s + now.toString(u"yyyyMMdd-HHmmss"_s) + u'-'
                + QString::number(n);
    const QString shown = QDir::toNativeSeparators(path);
    if (QFile::rename(path, aside)) {
        // All the values go into one arg() call, so a "%2" within the path is not itself replaced.
        loaded.message = u"The practice progress in \"%1\" could not be read: %2. It was set "
                         u"aside as \"%3\", and practice starts afresh."_s.arg(
                             shown, reason, QDir::toNativeSeparators(aside));
    } else {
        loaded.writable = false;
        loaded.message = u"The practice progress in \"%1\" could not be read: %2. It could not "
                         u"be set aside either, so this session's progress is not saved."_s.arg(
                             shown, reason);
    }
    return loaded;
}

std::optional<QString> ProgressFile::save(const QString &path, const LeitnerScheduler &scheduler)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return u"the folder \"%1\" could not be made"_s.arg(QDir::toNativeSeparators(folder));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = toJson(scheduler);
    // A short write skips commit(), and the QSaveFile then drops its temporary file, leaving the
    // old progress in place.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace mrk
