#pragma once

// The fixtures of whole paradigms written from grammar (fixtures/*-paradigms.txt): a block
// starts "== verb | polarity" or "== verb | polarity | script", then a line a tense, its
// caption and the forms of its persons, "+" standing for the zero-width non-joiner.
#include "FormKey.h"

#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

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

} // namespace mrk::test
