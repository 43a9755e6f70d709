#pragma once

#include "CliSettings.h"
#include "OutputFormat.h"
#include "TenseCatalogue.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace mrk {

// The readable tables: the input on a line of its own, then the four caption rows of the
// window, each a blank line, a line of tense captions and six lines, one a person, led by
// its pronoun. Columns are two spaces apart, each as wide as its widest text; no line ends
// in a space. A blank line stands between the tables of two records. With the imperative,
// a fifth group follows: a blank line, the caption "Imperative" and the lines of "to" and
// "šomâ", aligned like the others. With --ipa, each line of forms has a line under it with
// no pronoun, the pronunciation of each form in the form's column.
//
// In Persian script the forms are written in their logical order, padded after their
// text like any other, and the terminal's own bidirectional layout shows them; a column
// is as wide as its widest text in characters shown, the zero-width non-joiner and
// combining marks taking no room. A record whose spelling was guessed has the line that
// says so right after its input.
//
// Every control character of an input, a form or a note is shown escaped, as
// TerminalText writes it (\u001b for ESC), and takes the width of its escape.
//
// A record comes as a grid and an imperative, or, from the runner, as the pieces of its
// forms and of their IPA (writesFromPieces): then each of the verb's texts and each of
// its shape's literals is encoded and measured once, and a cell is its pieces' bytes
// one after another, its width theirs added up.
class TableFormat : public OutputFormat
{
public:
    explicit TableFormat(bool withImperative = false,
                         CliSettings::Script script = CliSettings::Script::Latin);

    void append(QByteArray &out, const CliRecord &record) override;
    bool writesFromPieces() const override
    {
        return true;
    }

    // One of a table's texts as it goes out: UTF-8, its control characters escaped, with
    // the width it takes.
    struct Piece
    {
        const char *data;
        qsizetype size;
        qsizetype width;
    };

private:
    // The lines before the tables: the verb, the voice, the notes.
    void appendHeading(QByteArray &out, const CliRecord &record);
    void appendGrid(QByteArray &out, const CliRecord &record);
    void appendPieces(QByteArray &out, const CliRecord &record);

    struct ShapeLiterals
    {
        bool done = false;
        QByteArray bytes; // every literal encoded, then room for a block copy
        std::vector<Piece> literals;
        // Every cell's run, which a shape keeps for the life of the program.
        std::array<std::array<FormPieces::Run, PersonCount>, FormKey::RowCount> runs;
    };
    // The shape's literals and runs, worked out the first time it comes.
    const ShapeLiterals &shapeOf(const FormPieces &pieces);
    // The entries of the pieces (the verb's texts, then the shape's literals) as they go
    // out, into entries; the verb's texts encoded into bytes. The pieces' shape.
    const ShapeLiterals &encode(const FormPieces &pieces, std::vector<Piece> &entries,
                                QByteArray &bytes);

    bool m_withImperative;
    bool m_shownWidths; // widths in characters shown rather than in UTF-16 code units
    bool m_first = true;
    QString m_table; // the last record's table, its room kept for the next
    // By shape id, forms and IPA alike; each where it was made, so that the one of the
    // forms stays while the IPA's is added.
    std::vector<std::unique_ptr<ShapeLiterals>> m_shapes;
    std::array<QByteArray, TenseCount> m_captions;  // in UTF-8
    std::array<QByteArray, PersonCount> m_pronouns; // in UTF-8
    qsizetype m_pronounWidth = 0;
    std::vector<Piece> m_formEntries;
    std::vector<Piece> m_ipaEntries;
    QByteArray m_formBytes; // the verb's texts of the record, encoded
    QByteArray m_ipaBytes;
};

} // namespace mrk
