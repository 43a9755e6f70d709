#pragma once

// The fixtures of whole paradigms written from grammar (fixtures/*-paradigms.txt): a block
// starts "== verb | polarity" or "== verb | polarity | script", then a line a tense, its
// caption and the forms of its persons, "+" standing for the zero-width non-joiner. Also
// the check of a table against a block, and how a failure shows a text.
#include "Conjugation.h"
#include "FormKey.h"

#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

// Test failures show a text as itself, not as its bytes.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace mrk::test {

struct FixtureParadigm
{
    QString verb;
    Polarity polarity = Polarity::Affirmative;
    bool persian = false;             // the block's script is persian
    QMap<QString, QStringList> forms; // caption (or "Imperative") to the persons' forms
};

// The blocks of the fixture of that name in MORVELKA_ENGINE_FIXTURES; none when it cannot
// be read.
inline QList<FixtureParadigm> readParadigmFixture(const QString &fileName)
{
    using namespace Qt::Literals::StringLiterals;
    QFile file(QStringLiteral(MORVELKA_ENGINE_FIXTURES) + u'/' + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<FixtureParadigm> paradigms;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u"== "_s)) {
            const QStringList head = line.mid(3).split(u" | "_s);
            paradigms.append(
                {head.value(0),
                 head.value(1) == u"negative"_s ? Polarity::Negative : Polarity::Affirmative,
                 head.value(2) == u"persian"_s,
                 {}});
            continue;
        }
        QStringList fields = line.split(u" | "_s);
        const QString caption = fields.takeFirst();
        for (QString &form : fields)
            form.replace(u'+', QChar(0x200C));
        if (!paradigms.isEmpty())
            paradigms.last().forms.insert(caption, fields);
    }
    return paradigms;
}

// The text that stands in a fixture for a cell with no form.
inline const QString NoFormInFixture = QStringLiteral("\u2014");

// Every cell of the paradigm's table in the voice and register, in its script, is the
// fixture's form, or has no form where the fixture says "—" (and then, where noted is
// asked for, says why).
inline void expectParadigm(const Conjugation &conjugation, const FixtureParadigm &expected,
                           Voice voice, Register reg, bool noted = false)
{
    const Script script = expected.persian ? Script::Persian : Script::Latin;
    for (int row = 0; row < FormKey::RowCount; ++row) {
        const QString caption = FormKey::rowCaption(row);
        const QStringList forms = expected.forms.value(caption);
        ASSERT_FALSE(forms.isEmpty()) << caption.toStdString();
        int column = 0;
        for (int person = 0; person < PersonCount; ++person) {
            const FormKey key(row, person, {expected.polarity, voice, reg});
            if (!key.exists())
                continue;
            SCOPED_TRACE(caption.toStdString() + ", person row " + std::to_string(person)
                         + (expected.persian ? ", persian" : ", latin"));
            ASSERT_LT(column, forms.size());
            const QString &form = forms.at(column++);
            if (form == NoFormInFixture) {
                EXPECT_EQ(conjugation.status(key), FormStatus::NoSuchForm);
                EXPECT_EQ(conjugation.text(key, script), QString());
                if (noted) {
                    EXPECT_FALSE(conjugation.note(key).isEmpty());
                }
            } else {
                EXPECT_EQ(conjugation.status(key), FormStatus::Formed);
                EXPECT_EQ(conjugation.text(key, script), form);
            }
        }
        EXPECT_EQ(column, forms.size()) << caption.toStdString();
    }
}

// A test's name for a block: verb_aff_la, bar_ga_tan_neg_fa.
inline std::string paradigmName(const FixtureParadigm &p)
{
    std::string name = p.verb.toStdString() + "_"
                       + (p.polarity == Polarity::Negative ? "neg" : "aff")
                       + (p.persian ? "_fa" : "_la");
    for (char &c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

} // namespace mrk::test
