#include "PersianScriptCheck.h"

#include "ConjugatePageCheck.h"
#include "Conjugation.h"
#include "InputCheck.h"
#include "PersianStems.h"
#include "PersonTables.h"
#include "SpellingTable.h"
#include "VerbModel.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// A form of a letter that stands for a plain one: in the presentation-form blocks and with
// a compatibility decomposition (the blocks also hold signs and unassigned points that
// have none, which are no letter's form and stay as the input had them).
bool isPresentationForm(char16_t c)
{
    return ((c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC))
           && QChar::decompositionTag(c) != QChar::NoDecomposition;
}

// One Persian form against the Latin form of the same cell and whether the model forms it.
// Where it does not, both are "-". Where it does, the Persian is never empty unless the
// Latin is (the bare verb "an") or the Persian past stem has no letters (an infinitive of
// the spelling file that is ن alone); and it is "-" only where the Latin is "-" once its
// spaces go: the Persian leaves out words with no letters, so the preverb "-" before a
// verb of nothing but spaces is "-" alone.
QString formFailure(const QString &persian, const QString &latin, bool formed, bool emptyPastStem)
{
    const QString pair = quoted(persian) + u" where the Latin has "_s + quoted(latin);
    if (!formed)
        return persian == u"-"_s && latin == u"-"_s ? QString() : u"not formed, "_s + pair;
    if (persian == u"-"_s && QString(latin).remove(u' ') != u"-"_s)
        return pair;
    if (persian.isEmpty() && !latin.isEmpty() && !emptyPastStem)
        return u"empty, "_s + pair;
    if (persian != persian.normalized(QString::NormalizationForm_C))
        return u"not NFC: "_s + quoted(persian);
    for (const QChar c : persian) {
        const char16_t u = c.unicode();
        if (u == 0x064A || u == 0x0649 || u == 0x0643 || isPresentationForm(u))
            return u"U+%1 in %2"_s.arg(int(u), 4, 16, QChar(u'0')).arg(quoted(persian));
    }
    return QString();
}

QString polarityFailure(const Conjugation &conjugation, bool emptyPastStem, Polarity polarity)
{
    const QString which = polarity == Polarity::Negative ? u"negative "_s : QString();
    const ConjugationGrid grid = conjugation.grid({polarity}, Script::Persian);
    const ConjugationGrid latin = conjugation.grid({polarity}, Script::Latin);
    for (int column = 0; column < TenseCount; ++column) {
        if (grid.rowCount(column) != PersonCount)
            return which + u"column %1 has %2 rows"_s.arg(column).arg(grid.rowCount(column));
        for (int row = 0; row < PersonCount; ++row) {
            const bool formed = conjugation.status({column, row, {polarity}}) == FormStatus::Formed;
            const QString failure = formFailure(grid.text(column, row), latin.text(column, row),
                                                formed, emptyPastStem);
            if (!failure.isEmpty())
                return which + u"column %1 row %2: "_s.arg(column).arg(row) + failure;
        }
    }
    for (const int person : {FormKey::SecondSingular, FormKey::SecondPlural}) {
        const FormKey key(FormKey::ImperativeRow, person, {polarity});
        const bool formed = conjugation.status(key) == FormStatus::Formed;
        const QString failure = formFailure(conjugation.text(key, Script::Persian),
                                            conjugation.text(key, Script::Latin), formed, false);
        if (!failure.isEmpty())
            return which + u"imperative: "_s + failure;
    }
    return QString();
}

} // namespace

PersianScriptCheck::Input PersianScriptCheck::split(QByteArrayView bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    if (zero < 0)
        return {QByteArrayView(), bytes};
    return {bytes.first(zero), bytes.sliced(zero + 1)};
}

QString PersianScriptCheck::failure(QByteArrayView bytes)
{
    const Input input = split(bytes);
    const ConjugatePageCheck::Input rest = ConjugatePageCheck::split(input.rest);
    if (InputCheck::rejection(rest.text).has_value())
        return QString();
    const VerbList list = readVerbList(rest.verbList);
    const SpellingTable spellings = readSpellingTable(input.spelling);

    const Conjugation persian(rest.text, list, spellings);
    const VerbModel model(rest.text, list);
    const bool emptyPastStem = PersianStems::find(model.preverb(), model.verb(),
                                                  model.presentStem(), spellings)
                                   .pastStem.isEmpty();
    for (const Polarity polarity : Polarities) {
        const QString failure = polarityFailure(persian, emptyPastStem, polarity);
        if (!failure.isEmpty())
            return failure;
    }

    if (persian.spellingGuessed() == persian.spellingNote().isEmpty())
        return persian.spellingGuessed()
                   ? u"guessed, with no note"_s
                   : u"not guessed, with the note "_s + quoted(persian.spellingNote());
    if (spellings.isEmpty() && !persian.spellingGuessed())
        return u"nothing guessed without a spelling file"_s;
    return QString();
}

} // namespace mrk
