#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace mrk {

class Lexicon;

// The Persian spelling of a verb: its infinitive and its present stem. The past stem is
// the infinitive less its final ن. The present stem is written as the verb list stores
// the Latin one: without the glide ی after a final vowel letter (گو, آ, فرما), and the
// ow stems with و (رو, شو). It is empty when the line gave none.
struct VerbSpelling
{
    QString infinitive;
    QString presentStem;
};

// The Persian spellings read from the spelling file: verbs by their Latin infinitive,
// words (the first word of a compound verb, a verbal prefix) by their Latin text.
// Keys match exactly, case included, as in the verb list.
class SpellingTable
{
public:
    // Null when the file has no entry for the infinitive.
    const VerbSpelling *verb(const QString &latinInfinitive) const;
    // Null when the file has no entry for the word.
    const QString *word(const QString &latinWord) const;
    // The Persian of the words of a compound the lexicon lists (ظن for zan bordan), one a
    // word, from its own entry; empty when it lists none whose Persian has as many words.
    QStringList wordsOf(const QString &latinCompound) const;

    // The words, Latin text to Persian spelling: the file's own.
    const QHash<QString, QString> &words() const
    {
        return m_words;
    }
    // Each word the lexicon's compounds spell where the file has none (Lexicon::
    // completeSpellings()), with its Persian, in no set order: Find reads them only for
    // a text of more than one word.
    void forEachLexiconWord(
        const std::function<void(const QString &latin, const QString &persian)> &each) const;

    qsizetype verbCount() const
    {
        return m_verbs.size();
    }
    qsizetype wordCount() const
    {
        return m_words.size();
    }
    bool isEmpty() const
    {
        return m_verbs.isEmpty() && m_words.isEmpty() && !m_lexicon;
    }

    // Lines that were neither an entry nor a comment, by line number from 1, in file order.
    const QList<qsizetype> &skippedLines() const
    {
        return m_skippedLines;
    }

private:
    friend SpellingTable readSpellingTable(QByteArrayView bytes);
    friend class Lexicon; // adds the compounds' words where the file has none

    QHash<QString, VerbSpelling> m_verbs;
    QHash<QString, QString> m_words;
    // The lexicon that completes the spellings: its compounds' words and its causatives.
    std::shared_ptr<const Lexicon> m_lexicon;
    QList<qsizetype> m_skippedLines;
};

// Reads the spelling file's bytes: UTF-8 (a byte order mark at the start is allowed),
// one entry a line, LF or CR LF line ends, fields separated by one tab:
//
//     verb<TAB>kardan<TAB>کردن<TAB>کن
//     word<TAB>dust<TAB>دوست
//
// Blank lines and lines starting with "#" are comments. A verb line may leave out its
// present stem (three fields, or an empty fourth one); every other field must be there,
// not empty and not begin or end in white space, and a Persian infinitive ends in ن. A
// line that breaks these rules, is not valid UTF-8, holds a field longer than
// DataFile::MaxFieldBytes bytes, or holds an invisible format character (a bidi control
// such as U+202E, a zero width space or joiner; the zero width non-joiner U+200C is
// allowed) is skipped and counted. The first entry of a key wins; later ones are ignored, not counted.
//
// Persian fields are taken to the form the writer relies on: Arabic presentation forms
// become plain letters, Arabic ي ى and ك become Persian ی and ک, and the text is NFC.
// Latin keys are NFC.
SpellingTable readSpellingTable(QByteArrayView bytes);

} // namespace mrk
