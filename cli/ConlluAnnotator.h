#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace mrk {

class TextReader;
struct ReadAnalysis;

// Reads the verbs of a tokenised CoNLL-U file (the format of the Universal Dependencies
// treebanks) and writes it back with LEMMA and FEATS of the verbs' words filled in: the
// lexical verb of a form takes the past stem of its verb (کرد for کردن, as those treebanks
// write lemmas) and its Person, Number, Tense, Mood, Polarity, Voice and VerbForm; an
// auxiliary of the form takes its own. Every other byte stays as it was: comments, the
// lines of multiword tokens and empty nodes, the other columns, the line ends.
//
// A sentence is read as its tokens write it: a multiword token's surface form in place of
// its words, a space after each token but where MISC says SpaceAfter=No.
class ConlluAnnotator
{
public:
    explicit ConlluAnnotator(TextReader &reader)
        : m_reader(reader)
    {}

    QByteArray annotate(QByteArrayView conllu);

    // What a word is in its verb form: the verb that carries the meaning, that verb as
    // a participle before an auxiliary or šodan, or an auxiliary.
    enum class Role { Lexical, Participle, Auxiliary };
    // The FEATS of a word of a form read so, in the order CoNLL-U sorts them; the past
    // stem of a reading's verb.
    static QByteArray featsOf(const ReadAnalysis &analysis, Role role);
    static QString pastStemOf(const ReadAnalysis &analysis);

private:
    TextReader &m_reader;
};

} // namespace mrk
