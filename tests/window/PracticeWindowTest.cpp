// Practice from the Forms window: the Practice button and its key open a drill of the verb
// shown; a prompt, a right and a wrong answer with the form said aloud, the keyboard path,
// what a screen reader reads, and a corrupt progress file said once.
#include "PracticeWindow.h"
#include "FixedSynthesizer.h"
#include "FormsWindow.h"
#include "RaftanForms.h"
#include "RecordingAudioOutput.h"
#include "RecordingFileDialogs.h"
#include "RecordingMessageBoxes.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

class PracticeWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void thePracticeButtonOpensADrillOfTheVerbShown();
    void thePromptNamesTheGlossOfTheVerbShown();
    void aRightAnswerIsRight();
    void aWrongAnswerShowsAndSaysTheForm();
    void theKeyboardAloneDrills();
    void aScreenReaderReadsThePromptAndTheFeedback();
    void aCorruptProgressFileIsSaidOnce();

private:
    PracticeWindow *practice() const
    {
        return forms->findChild<PracticeWindow *>(u"frmPractice"_s);
    }
    template <typename T>
    T *control(const QString &name) const
    {
        return practice()->findChild<T *>(name);
    }
    // Opens Practice and narrows it to raftan's Present Subjunctive, šomâ, negative.
    void openOnNaravid();
    void answer(const QString &keys)
    {
        QTest::keyClicks(control<QLineEdit>(u"txtAnswer"_s), keys);
        QTest::keyClick(control<QLineEdit>(u"txtAnswer"_s), Qt::Key_Return);
    }

    RecordingMessageBoxes boxes;
    RecordingFileDialogs dialogs;
    QTemporaryDir m_settings;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<FixedSynthesizer> synthesizer;
    RecordingAudioOutput audio;
    std::unique_ptr<FormsWindow> forms;
};

void PracticeWindowTest::initTestCase()
{
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void PracticeWindowTest::init()
{
    // The progress of each test in a data folder of its own.
    m_data = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", m_data->path().toUtf8());
    boxes.shown.clear();
    synthesizer = std::make_unique<FixedSynthesizer>();
    audio = RecordingAudioOutput();
    forms = std::make_unique<FormsWindow>(boxes, dialogs);
    forms->setPractice([window = forms.get()] { window->openPractice(); });
    forms->setForms(raftan::forms());
    forms->setSpeech(synthesizer.get(), &audio);
    forms->show();
    forms->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(forms.get()));
}

void PracticeWindowTest::cleanup()
{
    forms.reset();
}

void PracticeWindowTest::openOnNaravid()
{
    QTest::mouseClick(forms->findChild<QAbstractButton *>(u"cmdPractice"_s), Qt::LeftButton);
    QVERIFY(practice() && practice()->isVisible());
    auto *tenses = control<QListWidget>(u"lstTenses"_s);
    for (int row = 0; row < tenses->count(); ++row)
        tenses->item(row)->setCheckState(
            row == columnOf(TenseId::PresentSubjunctive) ? Qt::Checked : Qt::Unchecked);
    for (int person = 0; person < PersonCount; ++person)
        control<QCheckBox>(u"chkPerson%1"_s.arg(person))->setChecked(person == 4);
    control<QCheckBox>(u"chkAffirmative"_s)->setChecked(false);
    QCOMPARE(control<QLabel>(u"lblPrompt"_s)->text(),
             u"raftan \u00b7 Present Subjunctive \u00b7 šomâ \u00b7 negative"_s);
}

void PracticeWindowTest::thePracticeButtonOpensADrillOfTheVerbShown()
{
    auto *button = forms->findChild<QAbstractButton *>(u"cmdPractice"_s);
    QVERIFY(button);
    QCOMPARE(button->text(), u"P&ractice"_s);
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(practice());
    QVERIFY(practice()->isVisible());
    QCOMPARE(practice()->windowTitle(), u"Morvelka \u2014 Practice"_s);
    QVERIFY(control<QLabel>(u"lblPrompt"_s)->text().startsWith(u"raftan \u00b7 "_s));
    QCOMPARE(control<QLabel>(u"lblScore"_s)->text(), u"Score: 0 of 0 right"_s);

    // Before any verb there is nothing to practise.
    forms->setForms(FormTable());
    QVERIFY(!button->isEnabled());
}

// The gloss the Forms window's table carries, from the lexicon, is the prompt's meaning.
void PracticeWindowTest::thePromptNamesTheGlossOfTheVerbShown()
{
    FormTable forms = raftan::forms();
    forms.setGloss(u"to go"_s);
    this->forms->setForms(forms);
    QTest::mouseClick(this->forms->findChild<QAbstractButton *>(u"cmdPractice"_s),
                      Qt::LeftButton);
    QVERIFY(practice());
    QVERIFY(control<QLabel>(u"lblPrompt"_s)->text().startsWith(u"raftan (to go) \u00b7 "_s));
}

void PracticeWindowTest::aRightAnswerIsRight()
{
    openOnNaravid();
    answer(u"naravid"_s);
    QCOMPARE(control<QLabel>(u"lblFeedback"_s)->text(), u"Right: naravid (نروید)."_s);
    QCOMPARE(control<QLabel>(u"lblScore"_s)->text(), u"Score: 1 of 1 right"_s);
    QCOMPARE(control<QLabel>(u"lblDue"_s)->text(), u"0 cells due"_s);
    QVERIFY(audio.played.isEmpty());
    // The boxes are in the user's data folder.
    QVERIFY(QFile::exists(m_data->path() + u"/morvelka/practice.json"_s));
}

void PracticeWindowTest::aWrongAnswerShowsAndSaysTheForm()
{
    openOnNaravid();
    answer(u"raftam"_s);
    QCOMPARE(control<QLabel>(u"lblFeedback"_s)->text(),
             u"Not right. The answer is naravid (نروید), /ˈnæɾævid/."_s);
    QCOMPARE(control<QLabel>(u"lblScore"_s)->text(), u"Score: 0 of 1 right"_s);
    // Said aloud, away from the window, then played.
    QTRY_COMPARE(audio.played.size(), 1);
    QCOMPARE(synthesizer->saidSoFar(), QStringList{u"ˈnæɾævid"_s});

    // A near miss says what differs.
    QTest::mouseClick(control<QPushButton>(u"cmdNext"_s), Qt::LeftButton);
    answer(u"naravim"_s);
    QCOMPARE(control<QLabel>(u"lblFeedback"_s)->text(),
             u"Nearly: the ending differs. The answer is naravid (نروید), /ˈnæɾævid/."_s);
}

void PracticeWindowTest::theKeyboardAloneDrills()
{
    // Alt+R in the Forms window opens Practice with the keyboard in the answer box.
    auto *table = forms->findChild<QWidget *>(u"grdForms"_s);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_R, Qt::AltModifier);
    // A mnemonic presses its button as a click would, a moment later.
    QTRY_VERIFY(practice() && practice()->isVisible());
    practice()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(practice()));
    openOnNaravid();
    auto *box = control<QLineEdit>(u"txtAnswer"_s);
    QCOMPARE(QApplication::focusWidget(), box);
    // Enter checks; Enter again asks the next prompt, the box emptied for it.
    answer(u"NARAVID"_s);
    QVERIFY(control<QLabel>(u"lblFeedback"_s)->text().startsWith(u"Right"_s));
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(box->text().isEmpty());
    QVERIFY(control<QLabel>(u"lblFeedback"_s)->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), box);
    // Tab goes on to Check and Next.
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(u"cmdCheck"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(u"cmdNext"_s));
    // The keys 1, 2 and 3 type â, š and ž in the answer box.
    box->setFocus();
    QTest::keyClicks(box, u"x1"_s);
    QCOMPARE(box->text(), u"xâ"_s);
}

void PracticeWindowTest::aScreenReaderReadsThePromptAndTheFeedback()
{
    openOnNaravid();
    const QString prompt = u"raftan \u00b7 Present Subjunctive \u00b7 šomâ \u00b7 negative"_s;
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(
        control<QLabel>(u"lblPrompt"_s));
    QVERIFY(label);
    QCOMPARE(label->text(QAccessible::Name), prompt);
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(
        control<QLineEdit>(u"txtAnswer"_s));
    QCOMPARE(box->text(QAccessible::Name), u"Answer"_s);
    QCOMPARE(box->text(QAccessible::Description), prompt);
    answer(u"naravid"_s);
    QAccessibleInterface *feedback = QAccessible::queryAccessibleInterface(
        control<QLabel>(u"lblFeedback"_s));
    QCOMPARE(feedback->text(QAccessible::Name), u"Right: naravid (نروید)."_s);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(practice());
    QCOMPARE(window->role(), QAccessible::Window);
}

void PracticeWindowTest::aCorruptProgressFileIsSaidOnce()
{
    const QString folder = m_data->path() + u"/morvelka"_s;
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + u"/practice.json"_s);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not progress");
    file.close();
    QTest::mouseClick(forms->findChild<QAbstractButton *>(u"cmdPractice"_s), Qt::LeftButton);
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown.first().title, u"Morvelka \u2014 Practice"_s);
    QVERIFY(boxes.shown.first().text.contains(u"could not be read: it is not JSON"_s));
    QCOMPARE(QDir(folder).entryList({u"practice.json.corrupt-*"_s}, QDir::Files).size(), 1);
    // Opened again, nothing more is said.
    QTest::mouseClick(forms->findChild<QAbstractButton *>(u"cmdPractice"_s), Qt::LeftButton);
    QCOMPARE(boxes.shown.size(), 1);
}

} // namespace mrk

QTEST_MAIN(mrk::PracticeWindowTest)
#include "PracticeWindowTest.moc"
