#pragma once

#include "FormAnalysis.h"
#include "ReadVerb.h"
#include "ReaderGrammar.h"
#include "TextTokenizer.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

namespace mrk {

class FormIndex;

// Reads running Persian text: every verb form of a line, as whole forms, with its readings
// best first. It builds on Find, which knows every form of every listed verb, the forms of
// several words among them (خواهم رفت, رفته است, داشتم می‌رفتم, نوشته شد) and the compounds
// of the spelling table's words (کار کرد, امضا نخواهم کرد). On top of it the reader
//
// - joins the words of one form: the longest run of up to MaxFormWords words, with nothing
//   but spaces between them, that Find knows as one form; an enclitic written apart
//   (رفته ام) is tried joined (رفته‌ام);
// - puts the non-verbal word before its light verb: a compound Find knows (the lexicon),
//   or one it guesses from a light verb of reader.txt and the word before it, unless that
//   word cannot be one (a function word of reader.txt: a preposition, را, a pronoun; a
//   word ending in the ezafe; a verb form);
// - reads the copula: است, and the enclitics ‌ام, ‌ای, ‌است (-ست), ‌ایم, ‌اید, ‌اند on a noun
//   or an adjective (خسته‌ام), as budan; joined without a non-joiner (بیدارم, معتقدیم) on
//   a word the lexicon makes a predicate of (bidâr šodan, mo'taqed budan) at the end of a
//   clause, where the possessive -am would leave the clause without its verb, or before a
//   verb of its person (امیدوارم زود بیایم), which a possessive's noun does not take;
// - reads the modals of reader.txt (باید, نباید, شاید), the impersonal forms of its
//   impersonal verbs (می‌توان, نمی‌توان, بتوان), a pronoun enclitic on a verb (دیدمش,
//   گفتمت), the prohibitive with ma- (مکن), be- before a verb the written register writes
//   without it (بدارید), and the bare present stem as the imperative after a compound's
//   word (صبر کن);
// - names the formal register for the formal verbs and forms of reader.txt (نمود,
//   گردید, می‌باشد) and for ma- and be- above;
// - orders the readings: those that fit the words around them first (a light verb after a
//   compound's word: کنید is kardan's, not kandan's), then the forms of everyday prose
//   before the literary Simple Present, then the more common verb, then the register
//   (written, window, spoken). Readings of one verb, tense, person, polarity and voice are
//   given once, in the best register.
class TextReader
{
public:
    static constexpr int MaxFormWords = 4;
    // The most words between the progressive's داشتن and its verb (دارم نامه را می‌نویسم).
    static constexpr int MaxProgressiveGap = 6;

    TextReader(FormIndex &index, ReaderGrammar grammar);

    QList<ReadVerb> read(QStringView line);
    // The words of the line last read, which ReadVerb::words number.
    const QList<TextTokenizer::Word> &words() const
    {
        return m_line;
    }

private:
    // What one word is on its own.
    struct WordReading
    {
        enum Kind {
            None,
            Verb,     // a form of a verb, the analyses say which
            Enclitic, // a copula or perfect ending written apart: ام ای است ایم اید اند
            Copula,   // a copula on its own or on its host (است, خسته‌ام, کجاست)
            Modal,    // باید, شاید
            BareStem, // an imperative only after a compound's word (کن)
        };
        Kind kind = None;
        QList<FormAnalysis> analyses;
        bool formal = false;
        bool impersonal = false; // the stem alone, without person (می‌توان)
        bool withBe = false; // be- on a form written without it (بدارید): text is that form
        QString text;        // what the analyses were found for, when not the word itself
    };

    const QList<FormAnalysis> &found(const QString &text);
    const WordReading &wordReading(const QString &word);
    WordReading readWord(const QString &word);
    QList<FormAnalysis> copula(int person, bool negative, const QString &form);
    bool isVerbal(const WordReading &reading) const
    {
        return reading.kind == WordReading::Verb || reading.kind == WordReading::Enclitic
               || reading.kind == WordReading::Copula;
    }
    // The longest form of words from first on, as the count of its words and its analyses.
    struct Chain
    {
        qsizetype count = 0;
        QString text; // as Find knows it
        QList<FormAnalysis> analyses;
        bool formal = false;
        bool bare = false;
        bool impersonal = false;
        bool enclitic = false; // an ending alone, written apart from its host
        bool withBe = false;
    };
    Chain chainAt(qsizetype first);
    bool canBeCompoundWord(qsizetype at) const;
    // The copula joined without a non-joiner to a predicate (بیدارم); clauseEnd says
    // whether the word ends its clause.
    QList<FormAnalysis> joinedCopula(qsizetype at, bool &clauseEnd);
    void joinProgressives(QList<ReadVerb> &verbs) const;
    bool hasLightVerb(const QList<FormAnalysis> &analyses) const;
    // Forms written without be- read with it before them (دارید as بدارید): the
    // subjunctive, the 2nd persons' imperative, the literary Simple Past; written as form.
    static QList<FormAnalysis> withBe(const QList<FormAnalysis> &analyses, const QString &form);
    static QList<FormAnalysis> withoutBe(const QList<FormAnalysis> &analyses);
    // The form of the words first to last, the verb's own from verbFirst on.
    ReadVerb makeVerb(qsizetype first, qsizetype last, QList<ReadAnalysis> analyses, bool compound,
                      qsizetype verbFirst);
    void rank(QList<ReadAnalysis> &analyses, bool compound, const QString &text) const;
    ReadAnalysis readingOf(const FormAnalysis &analysis, bool formal) const;

    FormIndex &m_index;
    ReaderGrammar m_grammar;
    QList<TextTokenizer::Word> m_line;
    QStringView m_lineText; // while a line is read
    QHash<QString, QList<FormAnalysis>> m_found;
    QHash<QString, WordReading> m_readings;
};

} // namespace mrk
