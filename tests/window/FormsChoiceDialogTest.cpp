// The dialog Export… and Add to a deck… ask which forms to take in: its check boxes, by
// name, start from the suggestion, and OK needs a tense, a polarity, a voice and a
// register.
#include "FormsChoiceDialog.h"
#include "KardanForms.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

class FormsChoiceDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void startsFromTheSuggestionAndGivesTheChoice();
    void okNeedsOneOfEach();
};

void FormsChoiceDialogTest::startsFromTheSuggestionAndGivesTheChoice()
{
    const FormTable forms = kardan::forms(Register::Written);
    FormsSelection suggested = FormsSelection::whole(forms);
    suggested.rows[std::size_t(FormKey::ImperativeRow)] = false;
    FormsChoiceDialog dialog(u"Export Forms"_s, forms, suggested);
    QCOMPARE(dialog.windowTitle(), u"Export Forms"_s);
    QCOMPARE(dialog.selection(), suggested);
    auto *imperative = dialog.findChild<QCheckBox *>(u"chkRowImperative"_s);
    QVERIFY(imperative && !imperative->isChecked());
    QCOMPARE(imperative->accessibleName(), u"Imperative"_s);
    // A register the table was not made in cannot be chosen.
    QVERIFY(dialog.findChild<QCheckBox *>(u"chkWritten"_s)->isEnabled());
    QVERIFY(!dialog.findChild<QCheckBox *>(u"chkSpoken"_s)->isEnabled());

    dialog.findChild<QCheckBox *>(u"chkNegative"_s)->setChecked(false);
    dialog.findChild<QCheckBox *>(u"chkRowSimplePast"_s)->setChecked(false);
    FormsSelection expected = suggested;
    expected.polarities[std::size_t(Polarity::Negative)] = false;
    expected.rows[0] = false;
    QCOMPARE(dialog.selection(), expected);
}

void FormsChoiceDialogTest::okNeedsOneOfEach()
{
    const FormTable forms = kardan::forms(Register::Written);
    FormsChoiceDialog dialog(u"Add to a Deck"_s, forms, FormsSelection::whole(forms));
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QVERIFY(ok->isEnabled());
    dialog.findChild<QPushButton *>(u"cmdNoTenses"_s)->click();
    QVERIFY(!ok->isEnabled());
    QVERIFY(dialog.selection().isEmpty());
    dialog.findChild<QPushButton *>(u"cmdAllTenses"_s)->click();
    QVERIFY(ok->isEnabled());
    dialog.findChild<QCheckBox *>(u"chkActive"_s)->setChecked(false);
    dialog.findChild<QCheckBox *>(u"chkPassive"_s)->setChecked(false);
    QVERIFY(!ok->isEnabled());
}

} // namespace mrk

QTEST_MAIN(mrk::FormsChoiceDialogTest)
#include "FormsChoiceDialogTest.moc"
