// The forms written from the runs kept for a verb's shape against the same forms written
// one by one from the verb's own model, in both scripts: the same texts and statuses for
// every cell, whichever verb of the shape came first, and for random inputs and lists.
#include "Conjugation.h"
#include "ConjugationGrid.h"
#include "LatinWriter.h"
#include "PersianStems.h"
#include "PersianWriter.h"
#include "PersonTables.h"
#include "VerbList.h"
#include "VerbModel.h"
#include "Windows1252.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using mrk::FormKey;
using mrk::Polarity;
using mrk::Script;

namespace {

// Each cell from the runs against the model's form written directly.
void expectSameAsWrittenDirectly(const QString &input, const mrk::VerbList &list)
{
    const mrk::SpellingTable spellings; // every spelling guessed
    const mrk::VerbModel model(input, list);
    const mrk::LatinWriter latin(model.preverb(), model.pastStem(), model.presentStem());
    const mrk::PersianWriter persian(
        mrk::PersianStems::find(model.preverb(), model.verb(), model.presentStem(), spellings),
        model.presentStem());
    const mrk::Conjugation conjugation(input, list, spellings);
    for (const Polarity polarity : mrk::Polarities) {
        for (const Script script : {Script::Latin, Script::Persian}) {
            const auto direct = [&](const FormKey &key) {
                const mrk::FormModel form = model.form(key);
                return script == Script::Latin ? latin.write(form) : persian.write(form);
            };
            const mrk::ConjugationGrid grid = conjugation.grid({polarity}, script);
            for (int row = 0; row < FormKey::RowCount; ++row) {
                for (int person = 0; person < mrk::PersonCount; ++person) {
                    const FormKey key(row, person, {polarity});
                    if (!key.exists())
                        continue;
                    ASSERT_EQ(conjugation.text(key, script), direct(key))
                        << input.toStdString() << ", row " << row << ", person " << person;
                    ASSERT_EQ(conjugation.status(key), model.form(key).status());
                    if (!key.isImperative()) {
                        ASSERT_EQ(grid.text(row, person), direct(key));
                    }
                }
            }
        }
    }
}

TEST(ShapePieces, EveryShapeOfVerbInAnyOrderIsWrittenAsItsModelSaysWhicheverCameFirst)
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

TEST(ShapePieces, RandomInputsAndListsAreWrittenAsTheirModelsSay)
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
