// The Persian spellings the window reads with its verb list: at start-up and on Reload
// Verblist, from spelling.txt beside the list, and never a reason to stop or to ask.
#include "WindowFixture.h"

#include "Conjugation.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using mrk::FormKey;
using mrk::Script;

namespace mrk {

class MainWindowSpellingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpReadsTheSpellingsBesideTheList();
    void reloadTakesInTheEditedSpellings();
    void aMissingSpellingFileStopsNothingAndLeavesEveryGuess();
    void anUnreadableSpellingFileKeepsTheSpellingsReadBefore();

private:
    void writeSpellings(const QByteArray &bytes) const;
    QString spellingPath() const
    {
        return QDir(f->folder()).filePath(u"spelling.txt"_s);
    }
    // The Simple Past, 1st person singular, as the window's list and spellings give it.
    QString persianSimplePast(const QString &input) const
    {
        const VerbList list = readVerbList(WindowFixture::standardVerbList());
        return Conjugation(input, list, f->window().spellings())
            .text(FormKey(TenseId::SimplePast, 0, {Polarity::Affirmative}), Script::Persian);
    }

    std::unique_ptr<WindowFixture> f;
};

void MainWindowSpellingTest::init()
{
    f = std::make_unique<WindowFixture>();
    writeSpellings("verb\traftan\tرفتن\tرو\n");
}

void MainWindowSpellingTest::cleanup()
{
    f.reset();
}

void MainWindowSpellingTest::writeSpellings(const QByteArray &bytes) const
{
    QFile file(spellingPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void MainWindowSpellingTest::startUpReadsTheSpellingsBesideTheList()
{
    QVERIFY(f->start());
    QCOMPARE(f->window().spellings().verbCount(), 1);
    QCOMPARE(persianSimplePast(u"raftan"_s), u"رفتم"_s);
    QVERIFY(f->boxes.shown.isEmpty());
}

void MainWindowSpellingTest::reloadTakesInTheEditedSpellings()
{
    QVERIFY(f->start());
    // Not in the file: guessed letter by letter, x as خ.
    QVERIFY(Conjugation(u"xâstan"_s, VerbList(), f->window().spellings()).spellingGuessed());

    writeSpellings("verb\traftan\tرفتن\tرو\nverb\txâstan\tخواستن\tخواه\n");
    f->click(u"cmdReload"_s);

    QCOMPARE(f->status(), u"Reloading finished!"_s);
    QVERIFY(f->boxes.shown.isEmpty());
    QCOMPARE(f->window().spellings().verbCount(), 2);
    const Conjugation xastan(u"xâstan"_s, VerbList(), f->window().spellings());
    QVERIFY(!xastan.spellingGuessed());
    QCOMPARE(xastan.text(FormKey(TenseId::SimplePast, 0, {Polarity::Affirmative}), Script::Persian),
             u"خواستم"_s);
}

void MainWindowSpellingTest::aMissingSpellingFileStopsNothingAndLeavesEveryGuess()
{
    QVERIFY(QFile::remove(spellingPath()));
    QVERIFY(f->start());
    QVERIFY(f->window().spellings().isEmpty());
    QVERIFY(f->boxes.shown.isEmpty());
    QVERIFY(f->endRequests.isEmpty());

    writeSpellings("verb\traftan\tرفتن\tرو\n");
    f->click(u"cmdReload"_s);
    QCOMPARE(f->window().spellings().verbCount(), 1);

    // Gone again: the spellings go with it, and the window goes on.
    QVERIFY(QFile::remove(spellingPath()));
    f->click(u"cmdReload"_s);
    QCOMPARE(f->status(), u"Reloading finished!"_s);
    QVERIFY(f->window().spellings().isEmpty());
    QVERIFY(f->boxes.shown.isEmpty());
    QVERIFY(f->endRequests.isEmpty());
    QVERIFY(f->conjugate(u"raftan"_s));
}

void MainWindowSpellingTest::anUnreadableSpellingFileKeepsTheSpellingsReadBefore()
{
    QVERIFY(f->start());
    // Reading /proc/self/mem from its start fails with an I/O error, for root too.
    QVERIFY(QFile::remove(spellingPath()));
    QVERIFY(QFile::link(u"/proc/self/mem"_s, spellingPath()));

    f->click(u"cmdReload"_s);

    QCOMPARE(f->status(), u"Reloading finished!"_s);
    QVERIFY(f->boxes.shown.isEmpty());
    QCOMPARE(persianSimplePast(u"raftan"_s), u"رفتم"_s);
    QCOMPARE(f->window().spellings().verbCount(), 1);
}

} // namespace mrk

QTEST_MAIN(mrk::MainWindowSpellingTest)
#include "MainWindowSpellingTest.moc"
