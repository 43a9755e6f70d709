// The Forms window's table model: a well-behaved Qt model whatever it is switched to, and
// what a cell without a form shows.
#include "FormsTableModel.h"
#include "KardanForms.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

class FormsTableModelTest : public QObject
{
    Q_OBJECT

private slots:
    void staysAWellBehavedModelThroughEverySwitch();
    void cellsWithoutAFormSayWhy();
};

void FormsTableModelTest::staysAWellBehavedModelThroughEverySwitch()
{
    FormsTableModel model;
    // Each change is checked as it happens: rows, columns, headers, data, signals.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setForms(kardan::forms());
    for (const Polarity polarity : Polarities) {
        model.setPolarity(polarity);
        for (const auto show :
             {FormTable::Show::Latin, FormTable::Show::Persian, FormTable::Show::Both})
            model.setScript(show);
    }
    FormTable guessed = kardan::forms();
    guessed.setSpellingGuessed(u"The Persian spelling of the verb is guessed."_s);
    model.setForms(guessed);
    model.setForms(FormTable());
    QCOMPARE(model.rowCount(), FormKey::RowCount);
    QCOMPARE(model.columnCount(), PersonCount);
    // The 1st person has no imperative: no data, and nothing to select.
    const QModelIndex none = model.index(FormKey::ImperativeRow, 0);
    QVERIFY(!model.data(none, Qt::DisplayRole).isValid());
    QCOMPARE(model.flags(none), Qt::NoItemFlags);
}

void FormsTableModelTest::cellsWithoutAFormSayWhy()
{
    FormTable forms = kardan::forms();
    // No present stem: the writers' "-", shown once though both scripts have it.
    const FormKey noStem(TenseId::PresentFuture, 0);
    forms.setCell(noStem, FormCell{u"-"_s, u"-"_s, FormStatus::NoPresentStem});
    // No such form in Persian: a dash of its own, and nothing marked as guessed.
    const FormKey noForm(TenseId::SimplePast, 2);
    forms.setCell(noForm, FormCell{QString(), QString(), FormStatus::NoSuchForm});
    forms.setSpellingGuessed(u"The Persian spelling of the verb is guessed."_s);
    FormsTableModel model;
    model.setForms(forms);

    QCOMPARE(model.data(model.index(noStem.row, noStem.person), Qt::DisplayRole).toString(),
             u"-"_s);
    QVERIFY(!model.data(model.index(noStem.row, noStem.person), Qt::ToolTipRole).isValid());
    const QModelIndex none = model.index(noForm.row, noForm.person);
    QCOMPARE(model.data(none, Qt::DisplayRole).toString(), u"\u2014"_s);
    QVERIFY(!model.data(none, FormsTableModel::PersianRole).isValid());
    QVERIFY(!model.data(none, Qt::ToolTipRole).isValid());
    QCOMPARE(model.data(none, Qt::AccessibleTextRole).toString(),
             u"Simple Past, u: no such form"_s);
    // A formed cell beside them is marked as guessed as before.
    QCOMPARE(model.data(model.index(0, 0), FormsTableModel::PersianRole).toString(), u"کردم*"_s);
}

} // namespace mrk

QTEST_MAIN(mrk::FormsTableModelTest)
#include "FormsTableModelTest.moc"
