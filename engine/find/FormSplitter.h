#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace mrk {

// A word of a form taken apart the way the grammar puts it together, to the stems it may
// hold: less a negative or durative prefix (nemi-, mi-, na-, ne-, be-, bi-, bo-; نمی، می،
// ن، ب), a personal ending of writing or of speech (-am, -i, -ad, -im, -id, -and, -e, -in,
// -an; م، ی، د، یم، ید، ند، ه، ین، ن and the perfect's ام، ای، ایم، اید، اند), the
// participle's e (ه) and the glide y (ی) that a prefix or an ending takes beside a vowel
// (nayâmad, miâyam, نیامد), and a preverb joined before them all (برنگشتم). Every way of taking a word apart is given, for the verbs'
// stems to tell which hold: the word is spelt as FindText compares it.
//
//     FormSplitter::stemsOf(u"nemiravam", false); // ..., "ravam", "rav", ...
//     FormSplitter::stemsOf(u"نیامدم", true);     // ..., "امد", "آمد", ...
class FormSplitter
{
public:
    // preverbs: those written joined before the prefixes (بر in برنمی‌گردم), as compared.
    static QStringList stemsOf(QStringView word, bool persian,
                               const QStringList &preverbs = QStringList());

    // Every part of the word of at least two letters, for suggestions: a stem misspelt
    // beside its affixes still holds the stem.
    static QStringList partsOf(QStringView word);
};

} // namespace mrk
