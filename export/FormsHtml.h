#pragma once

#include "FormTable.h"

#include <QByteArray>

namespace mrk {

// A verb's forms as a page to read, print or keep: UTF-8 HTML with a style of its own, so
// that it needs no other file. One table a polarity, a row a tense and the imperative, a
// column a person; each cell the Latin form over the Persian one. Every text is escaped,
// and every Persian text is marked lang="fa" dir="rtl". Under the verb's heading, its
// gloss (<p class="gloss">to go</p>) where the lexicon has one. A guessed spelling is marked "*"
// after the Persian form and explained above the tables. A verb of the written register
// that has a passive has its tables after the active's, headed "Passive, Affirmative" and
// "Passive, Negative"; a guessed passive is marked and explained as a guessed spelling is.
class FormsHtml
{
public:
    static QByteArray build(const FormTable &forms);
};

} // namespace mrk
