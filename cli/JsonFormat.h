#pragma once

#include "OutputFormat.h"
#include "TenseCatalogue.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace mrk {

// JSON Lines: each record one object on one line,
// {"input":...,"tenses":[{"name":...,"forms":[six texts]}, fourteen tenses],
//  "imperative":[singular, plural]},
// and with --ipa a last key "ipa", {"tenses":[...],"imperative":[...]} in the same shape,
// keys in that order, no spaces, every character beyond ASCII as plain UTF-8; a cell that
// has no such form in Persian is null. A record in
// Persian script whose spelling was guessed ends in "spelling":"guessed"; every other
// record has no "spelling" key. A passive record has "voice":"passive" after its input
// (an active one no "voice" key), and ends in "passive":"guessed" when the grammar data
// does not say whether the verb is transitive, or, for a verb with no passive, in "note"
// and the reason ("raftan is intransitive: it has no passive"), its forms all null.
//
// A record comes as a grid and an imperative, or, from the runner, as the pieces of its
// forms in either script (writesFromPieces). From pieces, all of a record but its input
// and the verb's own texts is the same for every verb of a shape: it is escaped once for
// each shape, and a record copies it around its verb's texts.
class JsonFormat : public OutputFormat
{
public:
    JsonFormat();

    void append(QByteArray &out, const CliRecord &record) override;
    bool writesFromPieces() const override
    {
        return true;
    }

    // A JSON string literal of the text, in UTF-8, appended to out: '"', '\\' and the
    // control characters escaped, a lone half of a surrogate pair written as U+FFFD.
    static void appendString(QByteArray &out, const QString &text);

private:
    void appendGrid(QByteArray &out, const CliRecord &record);
    void appendPieces(QByteArray &out, const CliRecord &record);
    void appendIpa(QByteArray &out, const CliRecord::Pronounced &ipa);

    struct Bytes
    {
        const char *data;
        qsizetype size;
    };
    // The bytes of a record of one shape of verb after its input, as steps: a literal,
    // then one of the verb's own texts (FormPieces::verbText), or none at the end.
    // Made the first time a record of the shape comes.
    struct Step
    {
        const char *literal; // into the template's bytes
        qsizetype literalSize;
        int verbText; // -1 for none
    };
    struct RecordTemplate
    {
        bool done = false;
        QByteArray bytes; // every literal, then Pad bytes of nothing
        qsizetype literalSize = 0;
        std::vector<Step> steps;
        std::array<qsizetype, Conjugation::MaxVerbTexts> uses{}; // steps of each text
    };
    const RecordTemplate &templateOf(const FormPieces &pieces, Register formRegister, Voice voice);

    // What stands before each tense's forms, `{"name":"Simple Past","forms":[`, with the
    // comma before every tense but the first: the same for every record, so written once.
    std::array<QByteArray, TenseCount> m_tenseOpenings;
    qsizetype m_fixedSize = 0;               // the bytes of a record that are not its texts
    std::vector<RecordTemplate> m_templates; // by shape

    QByteArray m_verbBytes; // the record's own texts, escaped
};

} // namespace mrk
