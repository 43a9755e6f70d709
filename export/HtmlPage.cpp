/*
 * Builds a complete HTML page as bytes, one line of markup at a time. build() writes the head,
 * then a table for each list of tenses from the catalogue, made of one headerRow() and a
 * personRow() for each person; both walk the same columns, so headers and cells match. The title,
 * headers, pronouns and forms go through safeText(), which escapes and encodes them, while the
 * fixed markup is plain ASCII and needs no encoding.
 */
#include "HtmlPage.h"

#include "TenseCatalogue.h"
#include "Windows1252.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// Text from the input box or the lists, made safe to stand between tags. Line breaks
// become references too, so that every row stays on its own line.
QByteArray safeText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    // Going through the text once keeps the ampersand of a reference just added from being escaped
    // in its turn.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': escaped += u"&amp;"_s; break;
        case u'<': escaped += u"&lt;"_s; break;
        case u'>': escaped += u"&gt;"_s; break;
        case u'\r': escaped += u"&#13;"_s; break;
        case u'\n': escaped += u"&#10;"_s; break;
        default: escaped += c; break;
        }
    }
    // Encoding comes after the escaping because it can add numeric references of its own, whose
    // ampersands must stay as they are.
    return Windows1252::encodeWithCharacterReferences(escaped);
}

void appendLine(QByteArray &page, const QByteArray &line)
{
    page += line;
    page += "\r\n"_ba;
}

QByteArray headerRow(std::span<const int> columns)
{
    // The blank first cell stands over the pronouns, which personRow() puts at the start of each
    // row.
    QByteArray row = "<tr><td class=\"tdHeader\">&nbsp;</td>"_ba;
    for (const int tense : columns)
        row += "<td class=\"tdHeader\">"_ba + safeText(TenseCatalogue::tense(tense).header)
               + "</td>"_ba;
    return row + "</tr>"_ba;
}

QByteArray personRow(std::span<const int> columns, const ConjugationGrid &grid,
                     const QString &pronoun, int row)
{
    QByteArray line = "<tr><td class=\"tdHeader\">"_ba + safeText(pronoun) + "</td>"_ba;
    // value() keeps a short column from breaking the page: a missing row is an empty cell.
    for (const int tense : columns)
        line += "<td>"_ba + safeText(grid.column(tense).value(row)) + "</td>"_ba;
    return line + "</tr>"_ba;
}

} // namespace

QByteArray HtmlPage::build(const QString &title, const ConjugationGrid &grid,
                           const PersonTable &pronouns)
{
    QByteArray page;
    page.reserve(4096);
    appendLine(page, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"_ba);
    appendLine(page, "<html>"_ba);
    appendLine(page, "<head>"_ba);
    appendLine(page,
               "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"_ba);
    appendLine(page, "<title>"_ba + safeText(title) + "</title>"_ba);
    appendLine(page, "<link rel=\"StyleSheet\" href=\"save.css\" type=\"text/css\">"_ba);
    appendLine(page, "</head>"_ba);
    appendLine(page, "<body>"_ba);
    // With three tables and six persons this comes to 37 lines: 8 up to the opening of the body, 9
    // for each table (its two tags, the header and six rows) and 2 to close.
    for (const std::span<const int> columns : TenseCatalogue::pageTables()) {
        appendLine(page, "<table>"_ba);
        appendLine(page, headerRow(columns));
        // One index picks both the pronoun and the form, so the pronouns and the grid's columns
        // must keep the same order of persons.
        for (int row = 0; row < PersonCount; ++row)
            appendLine(page, personRow(columns, grid, pronouns[std::size_t(row)], row));
        appendLine(page, "</table>"_ba);
    }
    appendLine(page, "</body>"_ba);
    appendLine(page, "</html>"_ba);
    return page;
}

} // namespace mrk
