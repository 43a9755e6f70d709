#pragma once

#include "FormModel.h"
#include "ShapePieces.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <span>

namespace mrk {

// Writes verb forms in the project's Latin transliteration (â, š, ž, x): the words with
// one space between them, each word's parts joined with nothing between them, and the
// spelling that depends on a neighbouring part (see FormModel): "ne" before "mi", "nay"
// before a vowel, "biy" before â, a and o, the present stem's "av" and glide before an
// ending.
//
// A form's text is a run of pieces, one a part and one a space between words. Which piece
// a part takes depends on the form alone (its role, its detail, the parts beside it), never
// on the verb; most pieces hold the same text for every verb (the endings, "mi", "e", the
// auxiliaries), and the rest hold the verb's own texts (its preverb and stems, and the
// prefixes spelt after a stem's first letter). So the runs of a verb's forms serve every
// verb of the same shape (ShapePieces), and writing a form is copying its pieces.
class LatinWriter
{
public:
    // The preverb's word (empty when none), the past stem and the present stem as the verb
    // list stores it.
    LatinWriter(const QString &preverb, const QString &pastStem, const QString &presentStem);

    // The form's text: "-" for a form with no present stem, nothing for no such form.
    QString write(const FormModel &form) const;
    // The same, written over text, whose room is reused when it holds enough.
    void write(const FormModel &form, QString &text) const;

    // The pieces of a form, in order: indices below PieceCount. A form with no present
    // stem is the one piece "-", one with no such form no piece at all.
    static constexpr int MaxPieces = FormModel::MaxWords * (FormModel::MaxParts + 1);
    struct PieceRun
    {
        std::array<std::uint8_t, MaxPieces> pieces;
        std::uint8_t size;

        std::span<const std::uint8_t> view() const
        {
            return {pieces.data(), size};
        }
    };
    static PieceRun pieces(const FormModel &form);
    // The text of a run of pieces, written over text like write().
    void write(std::span<const std::uint8_t> pieces, QString &text) const;

    // The texts a piece can hold that differ from verb to verb.
    enum class VerbText : std::uint8_t {
        Preverb,
        PastStem,
        PresentStem,             // as stored, at a word's end (berow, begu)
        PresentStemBeforeEnding, // rav-am, guy-am
        NegationBeforePastStem,  // na, nay
        NegationBeforePresentStem,
        SubjunctiveBeforePastStem, // be, biy
        SubjunctiveBeforePresentStem,
        Imperative, // spoken: boro, biyâ, bokon
        // The stems after na- or be-, which the written register spells as the Persian
        // script does where a stem begins with i: bâystam, nâystâdam (بایستم، نایستادم).
        PastStemAfterPrefix,
        PresentStemAfterPrefix,
        PresentStemBeforeEndingAfterPrefix,
        // be- before a present stem at a word's end (berow), the same letters as before one
        // with an ending (beravam), but said bo- where that stem's vowel is o (ˈboɾow).
        SubjunctiveBeforeStemAtEnd,
        // The past stem after mi-: speech drops the first vowel of some (mindâxtam), and
        // the first y of ysâd (vâmisâdam).
        PastStemAfterDurative,
    };
    static constexpr int VerbTextCount = int(VerbText::PastStemAfterDurative) + 1;

    // The verb's texts by VerbText, into texts (VerbTextCount of them).
    // In the written register the imperative's stem drops the glide of an -i stem (bezi,
    // begeri), or keeps the one of a u stem where imperativeKeepsGlide (bešuy).
    static void verbTexts(const QString &preverb, const QString &pastStem,
                          const QString &presentStem, QString *texts,
                          Register reg = Register::Window, bool imperativeKeepsGlide = false);
    // The same for the spoken register: its stems, its prefix (be, bo, biy) and its
    // imperative; the present stem at a word's end is the imperative's (naro, nayâ), and
    // a stem in â takes no glide (mixâm, mixâim).
    static void spokenVerbTexts(const QString &preverb, const QString &pastStem,
                                const QString &presentStem, const SpokenTexts &spoken,
                                QString *texts);
    // The form's pieces for ShapePieces; no text trait changes them.
    static void written(const FormModel &form, std::uint32_t textTraits, WrittenForm &out);

    // The verb's text a piece holds, or -1 for a piece that holds the same for every verb,
    // which fixedPiece() gives.
    static int verbTextOf(int piece);
    static QStringView fixedPiece(int piece);
    QStringView verbText(VerbText text) const
    {
        return m_verbTexts[std::size_t(text)];
    }
    QStringView piece(int index) const
    {
        const int own = verbTextOf(index);
        return own < 0 ? fixedPiece(index) : QStringView(m_verbTexts[std::size_t(own)]);
    }

    // A stored present stem as written before a person ending: a final "ow" becomes "av"
    // (row: rav-am), then a final u or â takes the glide y (gu: guy-am, â: ây-am).
    static QString presentStemBeforeEnding(const QString &stem);

    // A word with the subjunctive's prefix before it: begardam, biyandâzam.
    static QString withSubjunctivePrefix(QStringView word);

private:
    // A part's piece is decided by its role and a key: for the negation, the subjunctive
    // prefix and the present stem, the role of the part after it in the word (NoNextPart
    // at the end of a word); for the endings and auxiliaries, their detail; else 0. A stem
    // after na- or be- has keys of its own: AfterPrefix for a past stem (AfterPrefix + 1
    // after mi-), and for a present
    // stem AfterPrefix at a word's end, AfterPrefix + 1 before an ending; be- before a
    // present stem at a word's end has the key AfterPrefix. A present stem after a mi-
    // that takes in its first y (vâmisam) has the keys of one after na-.
    static constexpr int RoleCount = int(FormModel::Role::Imperative) + 1;
    static constexpr int NoNextPart = RoleCount;
    static constexpr int AfterPrefix = NoNextPart + 1;
    static constexpr int KeyCount = AfterPrefix + 2 > FormModel::EndingDetailCount
                                        ? AfterPrefix + 2
                                        : FormModel::EndingDetailCount;

    static constexpr bool dependsOnNext(FormModel::Role role)
    {
        return role == FormModel::Role::Negation || role == FormModel::Role::Subjunctive
               || role == FormModel::Role::PresentStem;
    }
    static constexpr std::size_t slot(FormModel::Role role, int key)
    {
        return std::size_t(int(role) * KeyCount + key);
    }
    // Two pieces beyond the parts': the space between words and the "-".
    static constexpr std::size_t SpaceSlot = RoleCount * KeyCount;
    static constexpr std::size_t DashSlot = SpaceSlot + 1;
    static constexpr std::size_t SlotCount = DashSlot + 1;

    struct Pieces;
    static const Pieces &table();

    std::array<QString, VerbTextCount> m_verbTexts;

public:
    static constexpr int PieceCount = int(SlotCount);
    static_assert(PieceCount <= 256, "a piece's index is a byte");
};

} // namespace mrk
