#pragma once

#include "VerbForm.h"

#include <QString>
#include <QStringView>

#include <array>

namespace mrk {

class ParadigmModel;

// Writes verb forms in the project's Latin transliteration (â, š, ž, x): the words with
// one space between them, each word's parts joined with nothing between them, and the
// spelling that depends on a neighbouring part (see VerbForm): "ne" before "mi", "nay"
// before a vowel, "biy" before â, a and o, the present stem's "av" and glide before an
// ending.
class LatinWriter
{
public:
    explicit LatinWriter(const ParadigmModel &model);
    // The preverb's word (empty when none), the past stem and the present stem as the verb
    // list stores it.
    LatinWriter(const QString &preverb, const QString &pastStem, const QString &presentStem);
    // Its table points into its own texts.
    LatinWriter(const LatinWriter &) = delete;
    LatinWriter &operator=(const LatinWriter &) = delete;

    // The form's text; "-" for a form that is not formed.
    QString write(const VerbForm &form) const;
    // The same, written over text, whose room is reused when it holds enough.
    void write(const VerbForm &form, QString &text) const;

    // A stored present stem as written before a person ending: a final "ow" becomes "av"
    // (row: rav-am), then a final u or â takes the glide y (gu: guy-am, â: ây-am).
    static QString presentStemBeforeEnding(const QString &stem);

private:
    // A part's text is decided by its role and a key: for the negation, the subjunctive
    // prefix and the present stem, the role of the part after it in the word (NoNextPart
    // at the end of a word); for the endings and auxiliaries, their detail; else 0.
    static constexpr int RoleCount = int(VerbForm::Role::Copula) + 1;
    static constexpr int NoNextPart = RoleCount;
    static constexpr int KeyCount = RoleCount + 1;

    static constexpr bool dependsOnNext(VerbForm::Role role)
    {
        return role == VerbForm::Role::Negation || role == VerbForm::Role::Subjunctive
            || role == VerbForm::Role::PresentStem;
    }
    static constexpr std::size_t slot(VerbForm::Role role, int key)
    {
        return std::size_t(int(role) * KeyCount + key);
    }

    // Plain data: the table is zeroed once, the pieces of a form are left unset until used.
    struct Piece
    {
        const QChar *data;
        qsizetype size;
    };
    static constexpr QChar SpaceCharacter = u' ';

    QString m_preverb;
    QString m_pastStem;
    QString m_presentStem;
    QString m_presentStemBeforeEnding;
    std::array<Piece, RoleCount * KeyCount> m_texts{};
};

} // namespace mrk
