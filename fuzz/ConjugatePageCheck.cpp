#include "ConjugatePageCheck.h"
#include "LatinWriter.h"

#include "CodePage1252.h"
#include "Conjugation.h"
#include "HtmlPage.h"
#include "InputCheck.h"
#include "PageMarkup.h"
#include "PersonTables.h"
#include "StemRules.h"
#include "TenseCatalogue.h"

#include <QList>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

constexpr int PageLines = 37;
constexpr std::array<int, 3> FirstPersonLine = {11, 20, 29};

// The lines that hold neither the title nor a person row: the same on every page.
bool isFixedLine(int line)
{
    return (line >= 1 && line <= 4) || (line >= 6 && line <= 10) || (line >= 17 && line <= 19)
           || (line >= 26 && line <= 28) || (line >= 35 && line <= 37);
}

// The page's lines without their CR LF, or an empty list with the reason in error.
QList<QByteArray> pageLines(const QByteArray &page, QString &error)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype at; (at = page.indexOf("\r\n", start)) >= 0; start = at + 2) {
        const QByteArray line = page.sliced(start, at - start);
        if (line.contains('\r') || line.contains('\n')) {
            error = u"line %1 holds a bare CR or LF"_s.arg(lines.size() + 1);
            return {};
        }
        lines.append(line);
    }
    if (start != page.size()) {
        error = u"the page ends in a line without CR LF"_s;
        return {};
    }
    if (lines.size() != PageLines) {
        error = u"the page has %1 lines"_s.arg(lines.size());
        return {};
    }
    return lines;
}

const QList<QByteArray> &referenceLines()
{
    static const QList<QByteArray> lines = [] {
        const QString verb = u"kardan"_s;
        QString error;
        return pageLines(HtmlPage::build(verb, mrk::Conjugation(verb, VerbList()).grid(),
                                         PersonTables::standard().pronouns),
                         error);
    }();
    return lines;
}

// A lone half of a surrogate pair names no character; a page can only show U+FFFD for it.
QString showable(const QString &text)
{
    QString shown = text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        if (c.isHighSurrogate() && i + 1 < shown.size() && shown.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// The title: between its tags a text that shows the input exactly.
QString titleFailure(const QByteArray &line, const QString &title)
{
    const QByteArray open = "<title>"_ba;
    const QByteArray close = "</title>"_ba;
    if (line.size() < open.size() + close.size() || !line.startsWith(open) || !line.endsWith(close))
        return u"line 5 is not <title>...</title>"_s;
    const QByteArray inner = line.sliced(open.size(), line.size() - open.size() - close.size());
    const PageMarkup::Line markup = PageMarkup::split(inner);
    if (!markup.error.isEmpty() || !markup.tags.isEmpty())
        return u"the title holds markup: %1"_s.arg(QString::fromLatin1(inner));
    const PageMarkup::Text text = PageMarkup::shownText(inner);
    if (!text.error.isEmpty())
        return u"the title holds %1"_s.arg(text.error);
    if (text.shown != showable(title))
        return u"the title shows %1 for the input %2"_s.arg(quoted(text.shown), quoted(title));
    return QString();
}

// A person row: exactly the row's tags, and between them the pronoun and the forms.
QString personRowFailure(const QByteArray &line, int lineNumber, std::span<const int> columns,
                         const ConjugationGrid &grid, int row)
{
    QList<QByteArray> tags = {"<tr>"_ba, "<td class=\"tdHeader\">"_ba, "</td>"_ba};
    QList<QString> shown = {QString(), QString(),
                            PersonTables::standard().pronouns[std::size_t(row)], QString()};
    for (const int tense : columns) {
        tags << "<td>"_ba
             << "</td>"_ba;
        shown << showable(grid.text(tense, row)) << QString();
    }
    tags << "</tr>"_ba;

    const PageMarkup::Line markup = PageMarkup::split(line);
    const QString where = u"line %1: "_s.arg(lineNumber);
    if (!markup.error.isEmpty())
        return where + markup.error;
    if (markup.tags != tags)
        return where + u"the tags are not those of a row of %1 forms"_s.arg(columns.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const PageMarkup::Text text = PageMarkup::shownText(markup.texts.at(i));
        if (!text.error.isEmpty())
            return where + text.error;
        if (text.shown != shown.at(i))
            return where
                   + u"shows %1 where %2 belongs"_s.arg(quoted(text.shown), quoted(shown.at(i)));
    }
    return QString();
}

QString pageFailure(const QByteArray &page, const QString &title, const ConjugationGrid &grid)
{
    for (qsizetype i = 0; i < page.size(); ++i) {
        const auto byte = static_cast<unsigned char>(page.at(i));
        if (!CodePage1252::isDefined(byte))
            return u"byte 0x%1 at offset %2 is not Windows-1252"_s.arg(int(byte), 2, 16).arg(i);
    }
    QString error;
    const QList<QByteArray> lines = pageLines(page, error);
    if (!error.isEmpty())
        return error;
    const QList<QByteArray> &reference = referenceLines();
    if (reference.size() != PageLines)
        return u"the page of kardan itself has no 37 lines"_s;
    for (int n = 1; n <= PageLines; ++n) {
        if (isFixedLine(n) && lines.at(n - 1) != reference.at(n - 1))
            return u"fixed line %1 differs: %2"_s.arg(n).arg(QString::fromLatin1(lines.at(n - 1)));
    }
    if (const QString failure = titleFailure(lines.at(4), title); !failure.isEmpty())
        return failure;
    const auto &tables = TenseCatalogue::pageTables();
    for (std::size_t t = 0; t < tables.size(); ++t) {
        for (int row = 0; row < PersonCount; ++row) {
            const int n = FirstPersonLine[t] + row;
            const QString failure = personRowFailure(lines.at(n - 1), n, tables[t], grid, row);
            if (!failure.isEmpty())
                return failure;
        }
    }
    return QString();
}

// The verb of an input as a user is told it is found: the words of the text in lower case,
// spaces at either end not counting, less the first word when there are several. A run
// of spaces after the first word leaves the extra spaces in front of the verb.
QString verbOf(const QString &input)
{
    QStringList words = input.toLower().split(u' ');
    while (!words.isEmpty() && words.first().isEmpty())
        words.removeFirst();
    while (!words.isEmpty() && words.last().isEmpty())
        words.removeLast();
    if (words.size() > 1)
        words.removeFirst();
    return words.join(u' ');
}

// The negative grid: six rows in every column, "-" in the tenses that need a present stem
// exactly when the verb has none, and every other cell a form (never empty) that is not
// the affirmative one. A formed cell may itself read "-" (the past of the verb "-an"), so
// the dash is told by the tense and the stem, not by the text.
QString negativeFailure(const QString &text, const VerbList &list,
                        const ConjugationGrid &affirmative, const QString &present)
{
    const ConjugationGrid negative = mrk::Conjugation(text, list).grid({Polarity::Negative});
    for (int column = 0; column < TenseCount; ++column) {
        if (negative.rowCount(column) != PersonCount)
            return u"negative column %1 has %2 rows"_s.arg(column).arg(negative.rowCount(column));
        for (int row = 0; row < PersonCount; ++row) {
            const QString &form = negative.text(column, row);
            const QString &positive = affirmative.text(column, row);
            const QString where = u"negative column %1 row %2: "_s.arg(column).arg(row);
            if (form.isEmpty())
                return where + u"empty"_s;
            const bool dash = present.isEmpty() && TenseCatalogue::tense(column).needsPresentStem;
            if (dash != (form == u"-"_s && positive == u"-"_s))
                return where
                       + u"%1 where the affirmative has %2"_s.arg(quoted(form), quoted(positive));
            if (!dash && form == positive)
                return where + u"the same as the affirmative, %1"_s.arg(quoted(form));
        }
    }
    return QString();
}

// The imperatives: "-" exactly when there is no present stem, else four forms, none empty,
// the negatives other than the affirmatives.
QString imperativeFailure(const QString &text, const VerbList &list, const QString &present)
{
    const Conjugation conjugation(text, list);
    const auto imperative = [&](int person, Polarity polarity) {
        return conjugation.text({FormKey::ImperativeRow, person, {polarity}});
    };
    const QString all[] = {imperative(FormKey::SecondSingular, Polarity::Affirmative),
                           imperative(FormKey::SecondPlural, Polarity::Affirmative),
                           imperative(FormKey::SecondSingular, Polarity::Negative),
                           imperative(FormKey::SecondPlural, Polarity::Negative)};
    for (const QString &form : all) {
        if (form.isEmpty())
            return u"an imperative is empty"_s;
        if ((form == u"-"_s) != present.isEmpty())
            return u"the imperative %1 with the present stem %2"_s.arg(quoted(form),
                                                                       quoted(present));
    }
    // all[]: affirmative singular and plural, then negative singular and plural.
    if (!present.isEmpty() && (all[0] == all[2] || all[1] == all[3]))
        return u"the negative imperative is the affirmative one"_s;
    if (!present.isEmpty() && all[0] == all[1])
        return u"the singular imperative is the plural one"_s;
    return QString();
}

} // namespace

ConjugatePageCheck::Input ConjugatePageCheck::split(QByteArrayView bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    if (zero < 0)
        return {QByteArrayView(), QString::fromUtf8(bytes)};
    const QByteArrayView list = bytes.first(zero);
    const QByteArrayView rest = bytes.sliced(zero + 1);
    if (rest.isEmpty() || rest.front() != '\0')
        return {list, QString::fromUtf8(rest)};
    const QByteArrayView utf16 = rest.sliced(1);
    QString text(utf16.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto low = static_cast<unsigned char>(utf16[2 * i]);
        const auto high = static_cast<unsigned char>(utf16[2 * i + 1]);
        text[i] = QChar(char16_t(low | (high << 8)));
    }
    return {list, text};
}

QString ConjugatePageCheck::failure(QByteArrayView bytes)
{
    const Input input = split(bytes);
    const VerbList list = readVerbList(input.verbList);

    // What Conjugate relies on: the check lets through exactly the texts of more than four
    // characters that end in "an", and tells the user why it refuses any other.
    const std::optional<QString> rejection = InputCheck::rejection(input.text);
    const bool infinitive = input.text.size() > 4 && input.text.last(2) == u"an"_s;
    if (rejection.has_value() == infinitive) {
        return (infinitive ? u"the input check refused %1"_s : u"the input check let %1 through"_s)
            .arg(quoted(input.text));
    }
    if (rejection.has_value())
        return rejection->isEmpty()
                   ? u"the input check refused %1 without a message"_s.arg(quoted(input.text))
                   : QString();

    const ConjugationGrid grid = mrk::Conjugation(input.text, list).grid();
    for (int column = 0; column < TenseCount; ++column) {
        if (grid.rowCount(column) != PersonCount)
            return u"column %1 has %2 rows"_s.arg(column).arg(grid.rowCount(column));
    }

    bool dashes = true;
    for (const int column : TenseCatalogue::presentStemTenses()) {
        for (const QString &form : grid.column(column))
            dashes = dashes && form == u"-"_s;
    }
    const QString present = mrk::LatinWriter::presentStemBeforeEnding(
        mrk::storedPresentStem(verbOf(input.text), list));
    if (present.isEmpty() != dashes) {
        return present.isEmpty() ? u"no present stem, yet the present tenses hold forms"_s
                                 : u"the present stem %1, yet the present tenses hold \"-\""_s.arg(
                                     quoted(present));
    }

    if (const QString failure = negativeFailure(input.text, list, grid, present);
        !failure.isEmpty())
        return failure;
    if (const QString failure = imperativeFailure(input.text, list, present); !failure.isEmpty())
        return failure;

    const QByteArray page = HtmlPage::build(input.text, grid, PersonTables::standard().pronouns);
    return pageFailure(page, input.text, grid);
}

} // namespace mrk
