#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

namespace mrk {

class VerbListFile;

// The fields of the verb list file in file order, searched in pairs: an infinitive at an
// even index, its present stem right after it. Nothing guarantees an even count.
//
// The list keeps the file's bytes as they are and decodes a field only when it is asked
// for. Beside the bytes it holds the start of every 32nd field and a hash table from each
// infinitive (a field at an even index) to the first place it stands, so that finding a
// stem takes the same time in a list of ten entries as in one of a million.
class VerbList
{
public:
    VerbList() = default;

    // The list a file holding these fields, joined by commas, reads as. For lists written
    // out in code: every character must be one Windows-1252 holds, and no field may hold
    // a comma or a CR LF pair, since the file could not hold such a field either.
    VerbList(std::initializer_list<QString> fields);

    // Reads the file's bytes (see readVerbList) and keeps them: the list shares the array,
    // it does not copy it.
    static VerbList read(const QByteArray &bytes);

    // The list with more lines after its own, in the file's bytes ("rasânidan,rasân"): the
    // list's bytes are read again with them, not taken apart into texts. An odd last
    // field keeps its empty stem.
    VerbList withLines(QByteArrayView lines) const;

    // The number, from 1, of the first field of a file's bytes longer than limit; 0 when
    // none is.
    static qsizetype firstFieldLongerThan(QByteArrayView bytes, qsizetype limit);

    qsizetype size() const
    {
        return m_size;
    }
    bool isEmpty() const
    {
        return m_size == 0;
    }

    // Field i, decoded; 0 <= i < size(). Takes a scan of up to 31 fields.
    QString at(qsizetype i) const;
    QString first() const
    {
        return at(0);
    }
    QString last() const
    {
        return at(m_size - 1);
    }

    QStringList toStringList() const;
    QString join(QChar separator) const;

    // The stem as stored for the first field at an even index that equals verb, exactly
    // and case-sensitively: the field after it, or the empty text when that field is the
    // last of an odd-sized list. No value when no such field exists.
    std::optional<QString> storedStem(const QString &verb) const;

    // Every field in file order, as its bytes (Windows-1252, not decoded): for a pass over
    // a list of a million entries that decodes only what it needs.
    template <typename Visit>
    void forEachFieldBytes(Visit visit) const
    {
        qsizetype start = 0;
        for (qsizetype index = 0; index < m_size; ++index) {
            const qsizetype end = fieldEnd(start);
            visit(index, QByteArrayView(m_bytes.constData() + start, end - start));
            if (index + 1 < m_size)
                start = nextFieldStart(end);
        }
    }

    friend bool operator==(const VerbList &a, const VerbList &b);
    friend bool operator==(const VerbList &a, const QStringList &b);

private:
    friend class VerbListFile;

    static constexpr qsizetype CheckpointInterval = 32;

    VerbList(QByteArray bytes, qsizetype size);

    void buildIndex();
    void dropIndex();
    qsizetype fieldEnd(qsizetype start) const;
    qsizetype nextFieldStart(qsizetype end) const;
    bool endsField(qsizetype at) const;
    bool holdsAt(qsizetype start, QByteArrayView key) const;
    QString decoded(qsizetype start, qsizetype end) const;
    template <typename Visit>
    void forEachField(Visit visit) const;

    QByteArray m_bytes;
    qsizetype m_size = 0; // fields; the bytes alone cannot tell no field from one empty one
    QList<qsizetype> m_checkpoints; // byte where field k * CheckpointInterval starts
    QList<quint64> m_slots;         // hash table of infinitives, open addressing
    qsizetype m_longestInfinitive = 0;
    size_t m_seed = 0;
};

// Reads the file's bytes: every byte is one Windows-1252 character, every CR LF pair
// separates fields as a comma does, and empty fields are kept. No bytes, no fields.
VerbList readVerbList(QByteArrayView bytes);

} // namespace mrk
