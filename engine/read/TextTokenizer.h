#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace mrk {

// The words of a line of running text, where they stand in it. A word is a run of letters
// and their marks (short vowels, tatweel) with the zero width non-joiners inside it (می‌روم
// is one word, the non-joiner that ends a word is not its own); digits, punctuation, spaces,
// bidi controls and any other character stand between words. A word is Persian when its
// letters are of the Arabic script; Latin and other letters make words too, which the
// reader leaves alone. Offsets are given both in UTF-16 units, for the text's own
// functions, and in Unicode code points, as a file's readers count them.
class TextTokenizer
{
public:
    struct Word
    {
        QString text;
        qsizetype start = 0; // in UTF-16 units
        qsizetype end = 0;   // exclusive
        qsizetype codePointStart = 0;
        qsizetype codePointEnd = 0;
        bool persian = false;
        // Only spaces (or nothing) stand between this word and the one before: they may
        // be parts of one verb form. A punctuation mark, a digit or another character
        // between them breaks it.
        bool joinedToPrevious = false;
    };

    static QList<Word> words(QStringView line);
};

} // namespace mrk
