/*
 * Renders the forms as one HTML string and encodes it as UTF-8 at the end. build() writes the
 * head, the verb, its gloss and the notes on guesses, then walks voices, polarities, rows and
 * persons, with cellHtml() giving each existing form its cell. Whether the passive is shown and
 * whether a table is guessed are worked out before its cells, since they decide which tables
 * appear and which forms carry the star.
 */
#include "FormsHtml.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

QString escaped(const QString &text)
{
    return text.toHtmlEscaped(); // &, <, > and "
}

// The page's own look: a Persian face for the Persian forms, which read a size larger;
// a form is never broken across lines, the page scrolls instead.
const QString Style = uR"(<style>
body { font-family: sans-serif; margin: 1.5em; }
table { border-collapse: collapse; margin-bottom: 2em; }
th, td { border: 1px solid #999; padding: 0.3em 0.6em; vertical-align: top; }
th { background: #eee; text-align: left; }
td div { white-space: nowrap; }
[lang="fa"] { font-family: "Vazirmatn", "Noto Naskh Arabic", "Noto Sans Arabic", serif; font-size: 1.25em; text-align: right; }
</style>
)"_s;

QString cellHtml(const FormCell &cell, bool guessed)
{
    // A cell for which isFormed() is false gets no star, even in a guessed table. The star goes
    // inside the right-to-left block, so it follows the Persian text in reading order.
    const QString mark = guessed && cell.isFormed() ? u"*"_s : QString();
    return u"<td><div lang=\"fa-Latn\">"_s + escaped(cell.latin)
           + u"</div><div lang=\"fa\" dir=\"rtl\">"_s + escaped(cell.persian) + mark
           + u"</div></td>"_s;
}

} // namespace

QByteArray FormsHtml::build(const FormTable &forms)
{
    const PersonTable &pronouns = PersonTables::standard().pronouns;
    const QString verb = escaped(forms.input());

    // The charset named here has to agree with toUtf8() at the end, or a browser would misread the
    // Persian text.
    QString page = u"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"_s
                   + u"<title>Morvelka \u2014 "_s + verb + u"</title>\n"_s + Style
                   + u"</head>\n<body>\n<h1 lang=\"fa-Latn\">"_s + verb + u"</h1>\n"_s
                   + (forms.gloss().isEmpty()
                          ? QString()
                          : u"<p class=\"gloss\">"_s + escaped(forms.gloss()) + u"</p>\n"_s)
                   + u"<p>The "_s + nameOf(forms.shownRegister()) + u" register.</p>\n"_s;
    if (forms.spellingGuessed())
        page += u"<p>* "_s + escaped(forms.spellingNote()) + u"</p>\n"_s;

    // The passive after the active, for a verb of the written register that has one.
    const bool passive = forms.shownRegister() == Register::Written && forms.hasPassive();
    if (passive && forms.passiveGuessed())
        page += u"<p>* "_s + escaped(forms.passiveNote()) + u"</p>\n"_s;
    for (const Voice voice : Voices) {
        if (voice == Voice::Passive && !passive)
            continue;
        // A guessed spelling marks both voices, a guessed passive the passive alone: with a sure
        // spelling and a guessed passive, the active tables carry no star.
        const bool guessed = forms.spellingGuessed()
                             || (voice == Voice::Passive && forms.passiveGuessed());
        for (const Polarity polarity : Polarities) {
            const QString caption = voice == Voice::Active
                                        ? captionOf(polarity)
                                        : captionOf(voice) + u", "_s + captionOf(polarity);
            page += u"<h2>"_s + caption + u"</h2>\n<table>\n<tr><th></th>"_s;
            for (const QString &pronoun : pronouns)
                page += u"<th lang=\"fa-Latn\">"_s + escaped(pronoun) + u"</th>"_s;
            page += u"</tr>\n"_s;
            for (int row = 0; row < FormKey::RowCount; ++row) {
                page += u"<tr><th>"_s + escaped(FormKey::rowCaption(row)) + u"</th>"_s;
                for (int person = 0; person < PersonCount; ++person) {
                    // A person the row lacks still takes an empty cell, so that the persons after
                    // it stay under their own pronouns. forms.cell() is asked only for keys that
                    // exist.
                    if (FormKey::exists(row, person))
                        page += cellHtml(
                            forms.cell(FormKey(row, person, forms.shownTable(polarity, voice))),
                            guessed);
                    else
                        page += u"<td></td>"_s;
                }
                page += u"</tr>\n"_s;
            }
            page += u"</table>\n"_s;
        }
    }
    page += u"</body>\n</html>\n"_s;
    return page.toUtf8();
}

} // namespace mrk
