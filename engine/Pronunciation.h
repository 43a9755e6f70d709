#pragma once

#include "Conjugation.h"
#include "ConjugationGrid.h"
#include "FormKey.h"
#include "VerbList.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace mrk {

class Conjugation;
class FormIndex;

// How the forms of one verb are said: each form in Latin letters with the stress mark ˈ
// before each stressed syllable, and in IPA. The stress is placed from the parts of the
// form's model, by the rules of Standard Persian:
//
//   - a form is one verb, or two (the progressives: dâram + miravam; the Future
//     Subjunctive: mixâham + beravam); each verb has one stress;
//   - the negative prefix takes it (ˈnemikonam), else the non-verbal element of a compound
//     (ˈkâr mikonam), else the first prefix mi- or be- (ˈmikonam, ˈbekon), else the ending
//     after the future auxiliary (xâˈham kard), else the participle's -e (karˈdeam), else
//     the last syllable of the first stem (ˈkardam, xaˈridam);
//   - the personal endings and the copula ast are otherwise unstressed.
//
// Every part of a form is spelt as the Latin writer spells it, so the IPA follows the
// transliteration letter by letter (see LatinSounds).
class Pronunciation
{
public:
    // The verb as Conjugation takes it, in the window register.
    Pronunciation(const QString &input, const VerbList &list);
    // The verb of a conjugation, in every register it worked out; a form of another
    // register is no form.
    explicit Pronunciation(const Conjugation &conjugation);

    // The form with its stress marks, as it is said (the written register's be- before o
    // is bo-: ˈbokon): "-" where no present stem is known, the empty text where the table
    // has no such cell.
    QString stressed(const FormKey &key) const;
    // The same in IPA, written through the per-shape piece runs as the forms are.
    QString ipa(const FormKey &key) const;
    // Every tense of a table into the grid, six rows a column, written over in place.
    void fill(ConjugationGrid &grid, TableKey table = {}) const;
    // How many texts of its own a verb has in IPA: each Latin text in four versions of its
    // stress (see IpaWriter).
    static constexpr int IpaTextCount = 4 * Conjugation::LatinTextCount;
    // The IPA texts of a verb, one after another in one buffer.
    struct IpaTexts
    {
        QString said;
        std::array<QStringView, IpaTextCount> texts;
    };
    // A table's IPA as pieces, for a writer of another encoding, as Conjugation::pieces()
    // gives the forms: the texts the shape uses are said into texts, written over in place
    // so that their room serves the next verb, the others left empty. No value for a
    // register not worked out. The pieces point into texts. The written and spoken
    // registers keep the vowels that meet across a form's pieces apart (ɾæfˈteʔæm):
    // what is written from their pieces is then given to separateVowels().
    std::optional<FormPieces> pieces(TableKey table, IpaTexts &texts) const;
    // Whether a table's IPA written from pieces needs separateVowels() after it.
    static bool separatesVowels(TableKey table)
    {
        return table.formRegister != Register::Window;
    }
    // The IPA written in UTF-8 from a byte on, its meeting vowels kept apart by a glide or
    // a glottal stop, as fill() and ipa() give them.
    static void separateVowels(QByteArray &utf8, qsizetype from);

    // Any form typed or pasted, in either script ("nemiravam", "dust dâram", نمی‌روم), in
    // IPA: as the engine says its first reading in Find, else by the rules over the text's
    // own prefixes and endings.
    static QString ipaOfForm(const QString &form, FormIndex &index);
    // Those rules alone, on a transliterated text, its stress marked.
    static QString stressByPrefixes(const QString &form);

    // A stressed text in IPA, as the main window says it.
    static QString ipaOf(QStringView stressed);
    // A stressed form of a register in IPA: the written and spoken registers keep two
    // vowels apart with a glide or a glottal stop (mijɒmædæm, ɾæfˈteʔæm).
    static QString ipaOf(QStringView stressed, Register reg);

private:
    static constexpr int LatinTextCount = Conjugation::LatinTextCount;

    // One register's reading of the verb: its traits and the Latin writer's texts.
    struct Reading
    {
        std::uint32_t traits; // set with the texts
        std::array<QString, LatinTextCount> texts;
    };
    const Reading *reading(Register reg) const
    {
        const auto &r = m_readings[std::size_t(reg)];
        return r ? &*r : nullptr;
    }
    std::array<std::optional<Reading>, countOf<Register>> m_readings;
};

} // namespace mrk
