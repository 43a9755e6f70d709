#pragma once

#include "FormKey.h"
#include "FormTable.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace mrk {

class FormIndex;

// Whether a typed answer is a cell's form. The answer may be in the Latin transliteration
// or in Persian script, and is compared as Find compares texts (FindText): capitals, the
// keys 1, 2 and 3, the ASCII spellings sh, kh, zh and aa, and in Persian the ZWNJ, space
// or nothing after می and نمی are all one spelling. With Find's index, every other text
// Find takes for the same verb and cell counts as right too (a joined preverb written
// apart). An answer close to the form is a near miss, and says which part of it differs:
// the prefix (mi-, na-, be-), the stem, or the ending, found by aligning the answer with
// the form in the answer's script and placing the difference around the verb's stem.
class AnswerChecker
{
public:
    enum class Outcome { Right, NearMiss, Wrong, Empty };

    struct Verdict
    {
        Outcome outcome = Outcome::Empty;
        // For a near miss: "the ending", "the prefix and the stem"...
        QString difference;

        bool isRight() const
        {
            return outcome == Outcome::Right;
        }
    };

    // The index Find searches, to accept every text it reads as the cell; none by default.
    void setFormIndex(FormIndex *index)
    {
        m_index = index;
    }

    // The answer to the verb's cell, whose form is given; stems: the verb's stems in either
    // script (raft, rav, رفت, رو), to tell the stem from what is around it.
    Verdict check(QStringView answer, const QString &verb, const FormKey &key, const FormCell &cell,
                  const QStringList &stems = {}) const;

    // Which parts of the right form the answer differs in, both as Find compares them.
    static QString differenceOf(const QString &answer, const QString &right,
                                const QStringList &stems);

    // The verb's stems as its table writes them: the past stem of the Simple Past's 3rd
    // singular and the present stem of the Present-Future's 1st singular, in each script,
    // of the register asked about.
    static QStringList stemsOf(const FormTable &forms, Register formRegister);

private:
    FormIndex *m_index = nullptr;
};

} // namespace mrk
