#pragma once

#include "OutputFormat.h"
#include "Pronunciation.h"
#include "TenseCatalogue.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <vector>

namespace mrk {

// JSON Lines: each record one object on one line,
// {"input":...,"gloss":...,"register":...,"tenses":[{"name":...,"forms":[six texts]},
//  fourteen tenses],
//  "imperative":[singular, plural]},
// and with --ipa a last key "ipa", {"tenses":[...],"imperative":[...]} in the same shape,
// keys in that order, the gloss the verb's English senses or null (and no "gloss" key in
// the window register, which gives the main window's forms alone), no spaces, every character beyond ASCII as plain UTF-8; a cell that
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
    // The most texts of its own a verb has in a script, the IPA's included.
    static constexpr int MaxVerbTexts = std::max(Conjugation::MaxVerbTexts,
                                                 Pronunciation::IpaTextCount);

    void appendGrid(QByteArray &out, const CliRecord &record);
    void appendPieces(QByteArray &out, const CliRecord &record);
    void appendIpa(QByteArray &out, const CliRecord::Pronounced &ipa);
    void appendIpaPieces(QByteArray &out, const FormPieces &pieces);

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
        int verbText; // MaxVerbTexts, an empty text, for none
    };
    struct RecordTemplate
    {
        bool done = false;
        QByteArray bytes; // every literal, then Pad bytes of nothing
        qsizetype literalSize = 0;
        std::vector<Step> steps;
        std::array<qsizetype, MaxVerbTexts> uses{}; // steps of each text
    };
    // The forms of a record, after its input: its register, voice, tenses and imperative.
    const RecordTemplate &templateOf(const FormPieces &pieces, Register formRegister, Voice voice);
    // The "ipa" object that ends a record, in the shape of its forms, every cell a string.
    const RecordTemplate &ipaTemplateOf(const FormPieces &pieces);
    // The template of a shape: opening, the tenses and the imperative (a cell with no such
    // form null when nulls is set), then closing.
    void makeTemplate(RecordTemplate &t, const FormPieces &pieces, QByteArrayView opening,
                      bool nulls, QByteArrayView closing) const;
    // The verb's texts escaped into m_verbBytes, each with Pad bytes readable after it, and
    // an empty one after them at verbs[MaxVerbTexts]; the room the template takes with them.
    qsizetype escapeVerbTexts(const FormPieces &pieces, const RecordTemplate &t, Bytes *verbs);
    // The template's steps around the verb's texts at p, which has Pad bytes of room
    // beyond them; the end of what was written.
    static char *writeSteps(char *p, const RecordTemplate &t, const Bytes *verbs);

    // What stands before each tense's forms, `{"name":"Simple Past","forms":[`, with the
    // comma before every tense but the first: the same for every record, so written once.
    std::array<QByteArray, TenseCount> m_tenseOpenings;
    qsizetype m_fixedSize = 0;               // the bytes of a record that are not its texts
    std::vector<RecordTemplate> m_templates; // by shape
    std::vector<RecordTemplate> m_ipaTemplates;

    QByteArray m_verbBytes; // the record's own texts, escaped
};

} // namespace mrk
