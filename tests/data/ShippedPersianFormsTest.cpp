// The verbs that ship beside the program, in Persian script: every form of every verb of
// verblist.csv, written from spelling.txt, is a well-formed Persian text, and none of it
// is guessed.
#include "Conjugation.h"
#include "SpellingTable.h"
#include "TenseCatalogue.h"
#include "VerbList.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using mrk::FormKey;
using mrk::Polarity;
using mrk::Script;

namespace {

constexpr QChar Zwnj(0x200C);

QByteArray readAll(const char *path)
{
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Shipped
{
    mrk::VerbList list;
    mrk::SpellingTable spellings;
    QStringList words;       // the Latin words of the spelling file's word lines
    QStringList wholeInputs; // the verbs typed with the words before them (bar xâstan)
    // The files less their whole inputs' lines.
    mrk::VerbList listWithoutWholeInputs;
    mrk::SpellingTable spellingsWithoutWholeInputs;
};

const Shipped &shipped()
{
    static const Shipped data = [] {
        const QByteArray spellingBytes = readAll(MORVELKA_SPELLING);
        const QByteArray listBytes = readAll(MORVELKA_VERBLIST);
        QStringList words;
        QStringList wholeInputs;
        QByteArray spellingsWithout;
        for (const QByteArray &line : spellingBytes.split('\n')) {
            const QList<QByteArray> fields = line.trimmed().split('\t');
            if (fields.size() == 3 && fields.at(0) == "word")
                words.append(QString::fromUtf8(fields.at(1)));
            const bool whole = fields.size() > 1 && fields.at(0) == "verb"
                               && fields.at(1).contains(' ');
            if (whole)
                wholeInputs.append(QString::fromUtf8(fields.at(1)));
            else
                spellingsWithout.append(line).append('\n');
        }
        QByteArray listWithout;
        for (const QByteArray &line : listBytes.split('\n')) {
            if (!line.isEmpty() && !line.left(line.indexOf(',')).contains(' '))
                listWithout.append(line).append('\n');
        }
        return Shipped{mrk::readVerbList(listBytes),
                       mrk::readSpellingTable(spellingBytes),
                       words,
                       wholeInputs,
                       mrk::readVerbList(listWithout),
                       mrk::readSpellingTable(spellingsWithout)};
    }();
    return data;
}

// The letters of Persian: the alphabet's 32, آ and the forms of the hamze. No Arabic ي or
// ك, no presentation forms, no Latin.
bool isPersianLetter(QChar c)
{
    static const QString letters = u"ءآأؤئابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی"_s;
    return letters.contains(c);
}

// Letters that never join the next one: a non-joiner after them would mark nothing.
bool isNonJoining(QChar c)
{
    static const QString letters = u"ءآأؤادذرزژو"_s;
    return letters.contains(c);
}

// What is wrong with a form, or the empty text.
QString formFault(const QString &form)
{
    if (form == u"-"_s)
        return QString();
    if (form.isEmpty())
        return u"empty"_s;
    if (form != form.normalized(QString::NormalizationForm_C))
        return u"not NFC"_s;
    for (const QString &word : form.split(u' ')) {
        if (word.isEmpty())
            return u"a space at an end or a doubled space"_s;
        if (word.front() == Zwnj || word.back() == Zwnj)
            return u"a non-joiner at a word's edge"_s;
        for (qsizetype i = 0; i < word.size(); ++i) {
            const QChar c = word.at(i);
            if (c == Zwnj) {
                if (word.at(i - 1) == Zwnj)
                    return u"a doubled non-joiner"_s;
                if (isNonJoining(word.at(i - 1)))
                    return u"a non-joiner after a letter that joins nothing"_s;
            } else if (!isPersianLetter(c)) {
                return u"the character U+%1"_s.arg(int(c.unicode()), 4, 16, QChar(u'0'));
            }
        }
    }
    return QString();
}

// Every form of the input in both polarities, the imperatives included, checked; the
// Latin forms beside them decide where "-" belongs.
void expectWellFormed(const QString &input)
{
    const Shipped &data = shipped();
    const mrk::Conjugation persian(input, data.list, data.spellings);
    EXPECT_FALSE(persian.spellingGuessed())
        << input.toStdString() << ": " << persian.spellingNote().toStdString();
    for (const Polarity polarity : {Polarity::Affirmative, Polarity::Negative}) {
        const mrk::ConjugationGrid grid = persian.grid({polarity}, Script::Persian);
        const mrk::ConjugationGrid latin = mrk::Conjugation(input, data.list).grid({polarity});
        QStringList forms;
        QStringList latinForms;
        for (int column = 0; column < mrk::TenseCount; ++column) {
            forms += grid.column(column);
            latinForms += latin.column(column);
        }
        for (const int person : {FormKey::SecondSingular, FormKey::SecondPlural}) {
            const FormKey key(FormKey::ImperativeRow, person, {polarity});
            forms << persian.text(key, Script::Persian);
            latinForms << persian.text(key, Script::Latin);
        }
        ASSERT_EQ(forms.size(), latinForms.size());
        for (qsizetype i = 0; i < forms.size(); ++i) {
            const QString &form = forms.at(i);
            const std::string shown = input.toStdString() + ": " + form.toStdString();
            EXPECT_EQ(formFault(form), QString()) << shown;
            EXPECT_EQ(form == u"-"_s, latinForms.at(i) == u"-"_s) << shown;
        }
    }
}

class ShippedPersianForms : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_GT(shipped().list.size(), 100) << MORVELKA_VERBLIST;
        ASSERT_GT(shipped().spellings.verbCount(), 100) << MORVELKA_SPELLING;
    }
};

TEST_F(ShippedPersianForms, EveryVerbOfTheListIsWellFormedPersian)
{
    const mrk::VerbList &list = shipped().list;
    for (qsizetype i = 0; i + 1 < list.size(); i += 2) {
        // A whole input is written as its words before the verb give it (see below).
        if (!list.at(i).contains(u' '))
            expectWellFormed(list.at(i));
    }
}

TEST_F(ShippedPersianForms, WholeInputsLeaveTheWindowsPersianAsItWas)
{
    // The spelling of "bar xâstan" as a whole is there for the registers that look the
    // whole input up; this reading takes bar before the verb xâstan, as it always did.
    const Shipped &data = shipped();
    ASSERT_FALSE(data.wholeInputs.isEmpty());
    for (const QString &input : data.wholeInputs) {
        SCOPED_TRACE(input.toStdString());
        const mrk::Conjugation shown(input, data.list, data.spellings);
        const mrk::Conjugation before(input, data.listWithoutWholeInputs,
                                      data.spellingsWithoutWholeInputs);
        EXPECT_EQ(shown.spellingNote(), before.spellingNote());
        for (const Polarity polarity : {Polarity::Affirmative, Polarity::Negative}) {
            for (int row = 0; row < mrk::FormKey::RowCount; ++row) {
                for (int person = 0; person < mrk::PersonCount; ++person) {
                    const mrk::FormKey key(row, person, {polarity});
                    EXPECT_EQ(shown.text(key, mrk::Script::Persian),
                              before.text(key, mrk::Script::Persian));
                }
            }
        }
    }
}

TEST_F(ShippedPersianForms, EveryWordOfTheSpellingFileStandsWellBeforeAVerb)
{
    ASSERT_GT(shipped().words.size(), 50);
    for (const QString &word : shipped().words)
        expectWellFormed(word + u" kardan"_s);
}

// The checks themselves: each fault they name is found.
TEST(PersianFormFaults, AreFound)
{
    EXPECT_EQ(formFault(u"می\u200cکنم"_s), QString());
    EXPECT_EQ(formFault(u"کرده\u200cام"_s), QString());
    EXPECT_EQ(formFault(u"-"_s), QString());
    EXPECT_NE(formFault(QString()), QString());
    EXPECT_NE(formFault(u"mikonam"_s), QString());
    EXPECT_NE(formFault(u"می\u200c\u200cکنم"_s), QString());
    EXPECT_NE(formFault(u"می\u200c کنم"_s), QString());
    EXPECT_NE(formFault(u"کرده  است"_s), QString());
    EXPECT_NE(formFault(u"\u0643نم"_s), QString());       // Arabic kaf
    EXPECT_NE(formFault(u"\u0627\u0653مد"_s), QString()); // not NFC
    EXPECT_NE(formFault(u"آ\u200cمد"_s), QString());      // non-joiner after آ
}

} // namespace
