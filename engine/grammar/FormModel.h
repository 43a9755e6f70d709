#pragma once

#include "FormKey.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <span>

namespace mrk {

// One conjugated form as a model: what it is made of, not how it is spelt.
//
// A form is a sequence of words; the words are written with one space between them. Each
// word is a sequence of typed parts, written one after the other with nothing between
// them. A part names its role and, where the role needs one, a detail (a person row, an
// auxiliary). The stems are named by role only: a writer is given the texts of the stems
// and of the preverb in its own script, and decides every letter, including those that
// depend on a neighbouring part:
//
//   Preverb        the non-verbal element of a compound verb ("dust" of dust dâštan), always
//                  a word of its own, always the first word it stands in. Detail
//                  JoinedPreverb: a verbal prefix (bar, dar, bâz) that Persian script joins
//                  to the word after it (برگشتم, برمی‌گردم, برخواهم گشت); the Latin keeps
//                  the space.
//   Negation       the negative prefix. Latin: "ne" before Durative, "nay" before a stem that
//                  begins with a vowel (â, a, e, i, o, u), "na" otherwise.
//   Durative       the aspect prefix "mi".
//   Subjunctive    the prefix "be" of the subjunctive and the imperative. Latin: "biy"
//                  before a stem that begins with â, a or o, "be" otherwise.
//   PastStem       the past stem (kard).
//   PresentStem    the present stem as the verb list stores it (row, gu, â). Latin: before a
//                  person ending, a final "ow" is written "av" and a final u or â takes the
//                  glide y (rav-am, guy-am, ây-am); with no ending after it, it is written as
//                  stored (berow, begu, biyâ).
//   Participle     the "e" that makes the past participle of the stem or auxiliary before it.
//   PastEnding     a person ending of the past tenses; detail: the person row (0 to 5). The
//                  3rd person singular has none (written as nothing).
//   PresentEnding  a person ending of the present tenses; detail: the person row.
//   Auxiliary      an auxiliary verb's stem; detail: an Auxiliary.
//   Copula         "ast", the 3rd person singular of the reported tenses, a word of its own.
//   Imperative     the spoken 2nd person singular imperative as said, its prefix included
//                  (boro, biyâ, bokon): a verb's own text.
//
// The spoken register's endings are the person row plus SpokenEnding (-am -i -e -im -in
// -an; past -am -i, none, -im -in -an), or plus SpokenEndingAfterA after a spoken stem
// that ends in â (-m -y -d -im -in -n: mixâm, miyâd, mixâim). Its durative has the detail
// GlidedDurative before a stem that begins with a vowel (miyâm, miyumadam), and
// DurativeBeforeGlideLost before a present stem whose first y it takes in (vâmisam).
//
// The verb's model (VerbModel) has already made every choice that depends on the identity of the verb (no
// "mi" in the Present-Future of dâštan alone, no "be" for the stems bâš and dâr, the
// imperative of dâštan on its participle): those show as parts present or absent, never as
// a writer's guess. A form with no words is no form at all, and its status says why.
class FormModel
{
public:
    enum class Role : std::uint8_t {
        Preverb,
        Negation,
        Durative,
        Subjunctive,
        PastStem,
        PresentStem,
        Participle,
        PastEnding,
        PresentEnding,
        Auxiliary,
        Copula,
        Imperative,
    };

    enum class Auxiliary : std::uint8_t {
        Bud,   // bud, the past stem of budan (Pluperfect; with Participle, bude)
        Bash,  // bâš, the present stem of budan (Past Subjunctive, the imperative of dâštan)
        Xah,   // xâh, the present stem of xâstan (Simple Future, Future Subjunctive)
        Dasht, // dâšt, the past stem of dâštan (Past Progressive)
        Dar,   // dâr, the present stem of dâštan (Present Progressive)
        Hast,  // hast, the present of budan in the written register (hastam), past endings
        Nist,  // nist, its negative (nistam), past endings
        Shod,  // šod, the past stem of šodan (the passive: nevešte šod; with Participle, šode)
        Shav,  // šav, the present stem of šodan (nevešte mišavad)
        Xa,    // xâ, the spoken present stem of xâstan (the spoken Future Subjunctive)
        Sh,    // š, the spoken present stem of šodan (the spoken passive: nevešte miše)
    };
    // The detail of a Preverb part that Persian script joins to the word after it.
    static constexpr int JoinedPreverb = 1;
    // The spoken register's details (see above).
    static constexpr int SpokenEnding = 6;
    static constexpr int SpokenEndingAfterA = 12;
    static constexpr int EndingDetailCount = 18;
    static constexpr int GlidedDurative = 1;
    static constexpr int DurativeBeforeGlideLost = 2;

    // Parts and words are plain data, left unset until written: a form is built in a few
    // nanoseconds, and only the parts a word holds are ever read.
    struct Part
    {
        Role role;
        std::uint8_t detail; // the person row of an ending, the Auxiliary of an auxiliary

        bool operator==(const Part &other) const = default;
    };

    static constexpr int MaxParts = 5; // a word: Negation, Durative, stem, Participle, ending
    // Preverb, stem + Participle, šod + Participle, bud + Participle, Copula (the passive)
    static constexpr int MaxWords = 5;

    struct Word
    {
        std::array<Part, MaxParts> parts;
        std::uint8_t size;

        std::span<const Part> view() const
        {
            return {parts.data(), size};
        }
        bool operator==(const Word &other) const;
    };

    // Formed when the form has words; else why the verb has no such form.
    bool isFormed() const
    {
        return m_status == FormStatus::Formed;
    }
    FormStatus status() const
    {
        return m_status;
    }
    static FormModel unformed(FormStatus why)
    {
        FormModel form;
        form.m_status = why;
        return form;
    }
    std::span<const Word> words() const
    {
        return {m_words.data(), m_size};
    }

    // Building: word() starts a new word, part() adds a part to the last word started.
    FormModel &word()
    {
        assert(m_size < MaxWords);
        m_words[m_size++].size = 0;
        return *this;
    }
    FormModel &part(Role role, int detail = 0)
    {
        assert(m_size > 0);
        Word &last = m_words[m_size - 1];
        assert(last.size < MaxParts);
        last.parts[last.size++] = Part{role, static_cast<std::uint8_t>(detail)};
        return *this;
    }
    FormModel &part(Auxiliary auxiliary)
    {
        return part(Role::Auxiliary, int(auxiliary));
    }

    // Speech's perfect is stressed on its ending (raftam, raf-TAM, against the Simple
    // Past's RAF-tam) where no prefix, preverb or participle takes the stress first.
    bool endingStressed() const
    {
        return m_endingStressed;
    }
    FormModel &stressEnding()
    {
        m_endingStressed = true;
        return *this;
    }

    bool operator==(const FormModel &other) const;

private:
    std::array<Word, MaxWords> m_words;
    std::uint8_t m_size = 0;
    FormStatus m_status = FormStatus::Formed;
    bool m_endingStressed = false;
};

} // namespace mrk
