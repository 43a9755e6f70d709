// The forms written from the runs kept for a verb's shape against the same forms written
// one by one from the verb's own model: the same texts for every cell and imperative,
// whichever verb of the shape came first, and for random inputs and lists.
#include "ParadigmPieces.h"
#include "ConjugationGrid.h"
#include "LatinWriter.h"
#include "ParadigmBuilder.h"
#include "ParadigmModel.h"
#include "PersonTables.h"
#include "VerbList.h"
#include "Windows1252.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using mrk::GrammaticalNumber;
using mrk::Polarity;

namespace {

// Each cell and imperative from the runs against the model's form written directly.
void expectSameAsWrittenDirectly(const QString &input, const mrk::VerbList &list)
{
    const mrk::ParadigmModel model(input, list);
    const mrk::LatinWriter writer(model);
    const mrk::ParadigmPieces pieces(model);
    for (const Polarity polarity : {Polarity::Affirmative, Polarity::Negative}) {
        mrk::ConjugationGrid grid;
        pieces.fill(grid, polarity);
        for (int column = 0; column < mrk::TenseCount; ++column) {
            ASSERT_EQ(grid.rowCount(column), mrk::PersonCount);
            for (int row = 0; row < mrk::PersonCount; ++row) {
                const auto tense = static_cast<mrk::TenseId>(column);
                ASSERT_EQ(grid.text(column, row), writer.write(model.form(tense, row, polarity)))
                    << input.toStdString() << ", tense " << column << ", row " << row;
            }
        }
        for (const auto number : {GrammaticalNumber::Singular, GrammaticalNumber::Plural}) {
            ASSERT_EQ(pieces.imperativeText(number, polarity),
                      writer.write(model.imperative(number, polarity)))
                << input.toStdString();
        }
    }
}

TEST(ParadigmPieces, EveryShapeOfVerbInAnyOrderIsWrittenAsItsModelSaysWhicheverCameFirst)
{
    // One word or a compound; a present stem from the list, from a suffix rule or none;
    // dâštan, budan and others; stems that begin with a vowel, end in one, or in "ow".
    const mrk::VerbList list{u"kardan"_s, u"kon"_s, u"âmadan"_s,  u"â"_s,  u"oftâdan"_s, u"oft"_s,
                             u"raftan"_s, u"row"_s, u"goftan"_s,  u"gu"_s, u"dâštan"_s,  u"dâr"_s,
                             u"budan"_s,  u"bâš"_s, u"istâdan"_s, u"ist"_s};
    std::vector<QString> inputs;
    for (const QString &verb :
         {u"kardan"_s, u"âmadan"_s, u"oftâdan"_s, u"raftan"_s, u"goftan"_s, u"dâštan"_s, u"budan"_s,
          u"istâdan"_s, u"xândan"_s, u"tarsânidan"_s, u"neveštan"_s, u"an"_s}) {
        inputs.push_back(verb);
        inputs.push_back(u"dust "_s + verb);
        inputs.push_back(u"bar  "_s + verb);
    }
    QRandomGenerator random(5);
    for (int round = 0; round < 4; ++round) {
        std::shuffle(inputs.begin(), inputs.end(), random);
        for (const QString &input : inputs)
            expectSameAsWrittenDirectly(input, list);
    }
}

TEST(ParadigmPieces, RandomInputsAndListsAreWrittenAsTheirModelsSay)
{
    QRandomGenerator random(1403);
    // Vowels and consonants, the letters that decide "nay", "biy", "av" and the glide, and
    // characters no verb has.
    const char16_t letters[] = {u'a', u'\u00e2', u'e',      u'i', u'o', u'u', u'k',  u'r',
                                u'd', u'n',      u'\u0161', u'w', u' ', u'"', u'\\', u'\u00e9'};
    const auto text = [&](int maxLength) {
        QString out;
        for (int i = int(random.bounded(maxLength + 1)); i > 0; --i)
            out += QChar(letters[random.bounded(int(std::size(letters)))]);
        return out;
    };
    for (int i = 0; i < 400; ++i) {
        QStringList fields;
        for (int field = int(random.bounded(10)); field > 0; --field)
            fields.append(random.bounded(3) == 0 ? text(6) + u"an"_s : text(5));
        QString csv;
        for (qsizetype field = 0; field + 1 < fields.size(); field += 2)
            csv += fields.at(field) + u',' + fields.at(field + 1) + u"\r\n"_s;
        const mrk::VerbList list = mrk::readVerbList(
            mrk::Windows1252::encodeWithCharacterReferences(csv));
        for (int j = 0; j < 5; ++j) {
            const QString input = random.bounded(2) == 0 && !fields.isEmpty()
                                      ? fields.at(random.bounded(int(fields.size())))
                                      : text(4) + u' ' + text(6) + u"an"_s;
            expectSameAsWrittenDirectly(input, list);
        }
    }
}

} // namespace
