#pragma once

#include "DataFile.h"

#include "Lexicon.h"

#include <QString>

namespace mrk {

// The lexicon file beside the program, read whole, and the frequency file beside it.
// Like the grammar file it may be missing: verbs then have no gloss, every compound's
// grammar is the general rules' and no verb is commoner than another.
class LexiconFile
{
public:
    using Status = DataFile::Status;

    struct Result
    {
        Status status = Status::Missing; // the lexicon file's
        Lexicon lexicon;                 // empty unless loaded
        QString reason;                  // the system's reason when not loaded
        // The frequency file's: ranks only, added to the lexicon's where it has none.
        Status frequencyStatus = Status::Missing;
        QString frequencyReason;
        QList<qsizetype> frequencySkippedLines;
    };

    static constexpr const char16_t *FileName = u"lexicon.txt";
    // The ranks from counts of text, in the lexicon's format (rank lines), read from the
    // folder of the lexicon file.
    static constexpr const char16_t *FrequencyFileName = u"frequency.txt";
    // The largest file read: far above any real one, and the lexicon takes a few times
    // its size in memory.
    static constexpr qint64 MaxBytes = qint64(64) << 20;

    // "lexicon.txt" in the folder of the running executable (links resolved), never the
    // current folder. Needs a QCoreApplication.
    static QString defaultPath();

    static Result load(const QString &path);
    // Only what conjugating these infinitives needs (readLexiconOf()), and no ranks: the
    // frequency file is not read.
    static Result loadFor(const QString &path, const QStringList &infinitives);

    // What the window's user should know about the files just read (see
    // DataFile::problems).
    static QString problems(const Result &result);
};

} // namespace mrk
