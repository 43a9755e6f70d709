// More Forms in the main window: the button in the fourth row, the Forms window it opens
// for the verb last conjugated, kept up to date by Conjugate, and what the Forms window
// copies and exports of a real conjugation.
#include "WindowFixture.h"

#include "FormsExport.h"
#include "FormsTableModel.h"
#include "FormsWindow.h"
#include "KardanForms.h"
#include "ListBox.h"
#include "MainWindowLayout.h"
#include "MoreForms.h"
#include "ProductTexts.h"
#include "RecordingFileDialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using mrk::captionOf;
using mrk::FormKey;
using mrk::nameOf;
using mrk::Polarities;
using mrk::Polarity;

namespace mrk {

namespace {

// Windows-1252, as the program folder holds it.
const QByteArray TheVerbList = "kardan,kon\r\nd\xe2\x9atan,d\xe2r\r\nraftan,row\r\n";
// UTF-8; raftan is left out, so that its spelling is guessed.
const QByteArray Spellings = "verb\tkardan\tکردن\tکن\n"
                             "verb\tdâštan\tداشتن\tدار\n"
                             "word\tdust\tدوست\n";
// The grammar of the word: the spoken stem and imperative of raftan.
const QByteArray Grammar = "spoken-stem\traftan\tr\tر\n"
                           "spoken-imperative\traftan\tboro\tبرو\n";

constexpr int FooterTop = 7275; // twips

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class MoreFormsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonStandsInTheFreeSpaceOfTheFourthRow();
    void mainWindowsControlsStayWhereTheyWere();
    void buttonComesAfterReloadInTheTabOrder();
    void openingBeforeAnyConjugateOpensFind();
    void openingShowsTheVerbLastConjugated();
    void nextConjugateUpdatesTheOpenWindow();
    void closedWindowShowsTheLatestVerbWhenOpenedAgain();
    void switchesAndCopiesOfAConjugatedVerb();
    void formsThatDifferFromTheMainWindowAreMarked();
    void exportedCsvIsTheKardanFile();
    void spokenSwitchShowsAndExportsTheSpokenForms();
    void exportIntoAFolderThatCannotBeWrittenSaysWhy();
    void verbMissingFromTheSpellingFileIsMarkedGuessed();
    void spellingsReloadedWithTheVerbListShowAtTheNextConjugate();
    void findTakesAPastedFormToItsVerb();
    void findOffersTheNearestFormsToChoose();
    void findSearchesTheVerbListReloadedLast();
    void theLexiconReloadedWithTheVerbListGivesTheGlossAndTakesEnglish();
    void voiceSwitchShowsThePassiveOfAVerbThatHasOne();

private:
    QPushButton *formsButton() const
    {
        return f->button(u"cmdForms"_s);
    }
    FormsWindow *forms() const
    {
        return f->window().moreForms().window();
    }
    QTableView *table() const
    {
        return forms()->findChild<QTableView *>(u"grdForms"_s);
    }
    QString cell(int row, int person, int role) const
    {
        return table()->model()->index(row, person).data(role).toString();
    }

    QTemporaryDir m_settings;
    RecordingFileDialogs dialogs;
    std::unique_ptr<WindowFixture> f;
};

void MoreFormsTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QString::fromUtf16(ProductTexts::ApplicationTitle));
    QCoreApplication::setApplicationName(QString::fromUtf16(ProductTexts::ApplicationTitle));
    QVERIFY(m_settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void MoreFormsTest::init()
{
    QSettings().clear();
    dialogs.asked.clear();
    dialogs.answer.reset();
    f = std::make_unique<WindowFixture>(TheVerbList);
    QFile spelling(QDir(f->folder()).filePath(u"spelling.txt"_s));
    QVERIFY(spelling.open(QIODevice::WriteOnly));
    QCOMPARE(spelling.write(Spellings), Spellings.size());
    spelling.close();
    QFile grammar(QDir(f->folder()).filePath(u"grammar.txt"_s));
    QVERIFY(grammar.open(QIODevice::WriteOnly));
    QCOMPARE(grammar.write(Grammar), Grammar.size());
    grammar.close();
    QVERIFY(f->start());
    f->window().moreForms().setFileDialogs(dialogs);
}

void MoreFormsTest::cleanup()
{
    f.reset();
}

void MoreFormsTest::buttonStandsInTheFreeSpaceOfTheFourthRow()
{
    QPushButton *button = formsButton();
    QVERIFY(button);
    QCOMPARE(button->text(), u"More Forms"_s);
    QPushButton *save = f->button(u"cmdSave"_s);
    QCOMPARE(button->size(), save->size());
    QCOMPARE(button->font(), save->font());
    QCOMPARE(button->y(), save->y());
    QVERIFY(button->x() > f->tenseList(13)->geometry().right());
    QVERIFY(button->geometry().right() < save->x());
    QVERIFY(button->geometry().bottom() < f->label(u"lblStatus"_s)->y());
    QVERIFY(!button->isDefault() && !button->autoDefault());
}

// The 48 controls of the design and the timer, and the room the status line grows into.
void MoreFormsTest::mainWindowsControlsStayWhereTheyWere()
{
    QCOMPARE(f->window().size(), QSize(702, 508));
    QCOMPARE(MainWindowLayout::placements().size(), 48u);
    QVERIFY(f->timer1());
    const QRect button = formsButton()->geometry();
    for (const ControlPlacement &p : MainWindowLayout::placements()) {
        const QString name = QString::fromUtf16(p.name);
        const auto *control = f->window().findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        const QRect designed = MainWindowLayout::pixels(p);
        // Labels size themselves to their captions, and the footer's stand one after
        // another on their line: those keep their top (and, but in the footer, their
        // left edge); every other control keeps its whole rectangle.
        const bool footer = p.top == FooterTop;
        if (qobject_cast<const QLabel *>(control) && footer)
            QCOMPARE(control->y(), designed.y());
        else if (qobject_cast<const QLabel *>(control))
            QCOMPARE(control->pos(), designed.topLeft());
        else
            QCOMPARE(control->geometry(), designed);
        if (p.strip < 0)
            QVERIFY2(!control->geometry().intersects(button), qPrintable(name));
    }
    // The status line widens to the right from its left edge: a long message passes
    // below the button.
    f->window().showStatus(QString(120, u'x'));
    QVERIFY(!f->label(u"lblStatus"_s)->geometry().intersects(button));
}

void MoreFormsTest::buttonComesAfterReloadInTheTabOrder()
{
    f->button(u"cmdReload"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), formsButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f->tenseList(13));
}

void MoreFormsTest::openingBeforeAnyConjugateOpensFind()
{
    // A learner who typed a form the input check rejects is told to use Find: More Forms
    // opens for it, with nothing to export yet.
    f->type(u"nemiravam"_s);
    f->click(u"cmdConjugate"_s);
    QCOMPARE(f->boxes.shown.size(), 1);
    QVERIFY(f->boxes.shown.first().text.contains(u"Use More Forms \u2192 Find"_s));
    f->click(u"cmdForms"_s);

    QCOMPARE(f->boxes.shown.size(), 1); // no second message
    QVERIFY(forms());
    QVERIFY(forms()->isVisible());
    QCOMPARE(forms()->windowTitle(), u"Morvelka"_s);
    QVERIFY(!forms()->findChild<QPushButton *>(u"cmdExport"_s)->isEnabled());
    QVERIFY(!forms()->findChild<QPushButton *>(u"cmdAddToDeck"_s)->isEnabled());
    QCOMPARE(forms()->focusWidget(), forms()->findChild<QLineEdit *>(u"txtFind"_s));
}

void MoreFormsTest::openingShowsTheVerbLastConjugated()
{
    QVERIFY(f->conjugate(u"kardan"_s));
    f->txtIn()->setText(u"raftan"_s); // changed after conjugating: not what was conjugated
    f->click(u"cmdForms"_s);

    QVERIFY(f->boxes.shown.isEmpty());
    QVERIFY(forms());
    QVERIFY(forms()->isVisible());
    QVERIFY(forms()->isWindow());
    QCOMPARE(forms()->windowTitle(), u"Morvelka \u2014 kardan"_s);
    // The written register, which for kardan is the main window's own forms.
    const FormTable &shown = forms()->forms();
    const FormTable kardan = kardan::forms();
    QCOMPARE(shown.input(), u"kardan"_s);
    QCOMPARE(shown.shownRegister(), Register::Written);
    for (const Polarity polarity : Polarities) {
        for (int row = 0; row < FormKey::RowCount; ++row) {
            for (int person = 0; person < PersonCount; ++person) {
                if (!FormKey::exists(row, person))
                    continue;
                const FormCell &cell = shown.cell(FormKey(row, person, shown.shownTable(polarity)));
                const FormCell &expected = kardan.cell(FormKey(row, person, {polarity}));
                QCOMPARE(cell.latin, expected.latin);
                QCOMPARE(cell.persian, expected.persian);
                QCOMPARE(cell.status, expected.status);
                QVERIFY(cell.note.isEmpty());
            }
        }
    }
    // It blocks nothing: the main window takes the next Conjugate.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(forms()->windowModality(), Qt::NonModal);
}

void MoreFormsTest::nextConjugateUpdatesTheOpenWindow()
{
    QVERIFY(f->conjugate(u"kardan"_s));
    f->click(u"cmdForms"_s);
    QVERIFY(f->conjugate(u"dust d12tan"_s));

    QCOMPARE(forms()->windowTitle(), u"Morvelka \u2014 dust dâštan"_s);
    QCOMPARE(cell(0, 0, FormsTableModel::LatinRole), u"dust dâštam"_s);
    QCOMPARE(cell(0, 0, FormsTableModel::PersianRole), u"دوست داشتم"_s);
    QCOMPARE(cell(FormKey::ImperativeRow, 1, FormsTableModel::LatinRole), u"dust dâšte bâš"_s);
    // The main window's lists hold the same verb.
    QCOMPARE(f->tenseList(0)->rowText(0), u"dust dâštam"_s);
}

void MoreFormsTest::closedWindowShowsTheLatestVerbWhenOpenedAgain()
{
    QVERIFY(f->conjugate(u"kardan"_s));
    f->click(u"cmdForms"_s);
    QVERIFY(forms()->close()); // its close button; Esc is the Forms window's own test
    QVERIFY(!forms()->isVisible());
    QVERIFY(f->window().isVisible());

    QVERIFY(f->conjugate(u"dust d12tan"_s));
    QCOMPARE(forms()->forms().input(), u"kardan"_s); // closed: left alone
    f->click(u"cmdForms"_s);
    QVERIFY(forms()->isVisible());
    QCOMPARE(forms()->forms().input(), u"dust dâštan"_s);
}

void MoreFormsTest::switchesAndCopiesOfAConjugatedVerb()
{
    QVERIFY(f->conjugate(u"dust d12tan"_s));
    f->click(u"cmdForms"_s);
    QVERIFY(QTest::qWaitForWindowExposed(forms()));

    // Modern written Persian: to love takes no mi (the main window: dust nemidâram).
    QTest::mouseClick(forms()->findChild<QRadioButton *>(u"optNegative"_s), Qt::LeftButton);
    QCOMPARE(cell(8, 0, FormsTableModel::LatinRole), u"dust nadâram"_s);
    QCOMPARE(cell(8, 0, FormsTableModel::PersianRole), u"دوست ندارم"_s);

    // A cell, chosen with the mouse, in both scripts.
    const QRect presentFuture = table()->visualRect(table()->model()->index(8, 0));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, presentFuture.center());
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), u"dust nadâram / دوست ندارم"_s);

    // Its row, in Latin alone.
    QTest::mouseClick(forms()->findChild<QRadioButton *>(u"optLatin"_s), Qt::LeftButton);
    forms()->findChild<QAction *>(u"mnuCopyRow"_s)->trigger();
    QCOMPARE(QApplication::clipboard()->text(),
             u"Present-Future\tdust nadâram\tdust nadâri\tdust nadârad\tdust nadârim"
             u"\tdust nadârid\tdust nadârand"_s);
}

void MoreFormsTest::formsThatDifferFromTheMainWindowAreMarked()
{
    QVERIFY(f->conjugate(u"dust d12tan"_s));
    f->click(u"cmdForms"_s);
    QVERIFY(QTest::qWaitForWindowExposed(forms()));
    const auto data = [&](int row, int person, int role) {
        return table()->model()->index(row, person).data(role);
    };
    // The Simple Past is the main window's own; the Present-Future is not, and says how.
    QVERIFY(!data(0, 0, FormsTableModel::DiffersRole).toBool());
    QVERIFY(data(0, 0, Qt::ToolTipRole).isNull());
    QVERIFY(data(8, 0, FormsTableModel::DiffersRole).toBool());
    const QString note = u"The main window shows dust midâram, the older written pattern."_s;
    QCOMPARE(data(8, 0, Qt::ToolTipRole).toString(), note);

    // The line under the table says it of the current cell.
    auto *line = forms()->findChild<QLabel *>(u"lblDifference"_s);
    QVERIFY(line);
    QVERIFY(line->isHidden());
    table()->setCurrentIndex(table()->model()->index(8, 0));
    QVERIFY(!line->isHidden());
    QCOMPARE(line->text(), note);

    // A verb of state has no progressive: the cell says so and shows no form.
    QCOMPARE(data(9, 0, FormsTableModel::LatinRole).toString(), u"\u2014"_s);
    QVERIFY(data(9, 0, FormsTableModel::PersianRole).isNull());
    QVERIFY(data(9, 0, Qt::ToolTipRole).toString().contains(u"no progressive"_s));
    table()->setCurrentIndex(table()->model()->index(0, 0));
    QVERIFY(line->isHidden());
}

void MoreFormsTest::exportedCsvIsTheKardanFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(f->conjugate(u"kardan"_s));
    f->click(u"cmdForms"_s);
    dialogs.answer = FileDialogs::Choice{folder.filePath(u"kardan.csv"_s),
                                         FormsExport::filters().at(0)};

    QTest::mouseClick(forms()->findChild<QPushButton *>(u"cmdExport"_s), Qt::LeftButton);

    QVERIFY(f->boxes.shown.isEmpty());
    const QByteArray expected = readFile(QString::fromUtf8(MORVELKA_EXPORT_FIXTURES)
                                         + u"/kardan-forms.csv"_s);
    QVERIFY(!expected.isEmpty());
    // The active forms are the kardan file's; the passive ones follow them.
    const QByteArray exported = readFile(folder.filePath(u"kardan.csv"_s));
    QCOMPARE(exported.left(expected.size()), expected);
    const QByteArray passive = exported.mid(expected.size());
    QVERIFY(passive.startsWith(
        "kardan,written,affirmative,passive,Simple Past,man,karde šodam,کرده شدم,known,"_ba));
    QVERIFY(passive.contains(
        "kardan,written,negative,passive,Present-Future,u,karde nemišavad,کرده نمی\u200cشود,known,"_ba));
    QVERIFY(!passive.contains(",active,"_ba));
    QVERIFY(!passive.contains(",Imperative,"_ba)); // the passive has none
}

void MoreFormsTest::spokenSwitchShowsAndExportsTheSpokenForms()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(f->conjugate(u"raftan"_s));
    f->click(u"cmdForms"_s);
    QVERIFY(QTest::qWaitForWindowExposed(forms()));
    auto *spoken = forms()->findChild<QRadioButton *>(u"optSpoken"_s);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(), u"Sp&oken"_s);
    QVERIFY(forms()->findChild<QRadioButton *>(u"optWritten"_s)->isChecked());
    QCOMPARE(cell(8, 2, FormsTableModel::LatinRole), u"miravad"_s);

    QTest::mouseClick(spoken, Qt::LeftButton);
    QCOMPARE(cell(8, 2, FormsTableModel::LatinRole), u"mire"_s);
    QCOMPARE(cell(8, 0, FormsTableModel::PersianRole),
             u"می\u200cرم"_s + FormsTableModel::GuessMark); // raftan's spelling is guessed
    QCOMPARE(cell(FormKey::ImperativeRow, 1, FormsTableModel::LatinRole), u"boro"_s);
    // The spoken register marks no difference from the main window; a cell speech has no
    // form for says why.
    const auto data = [&](int row, int person, int role) {
        return table()->model()->index(row, person).data(role);
    };
    QVERIFY(!data(8, 0, FormsTableModel::DiffersRole).toBool());
    QCOMPARE(data(12, 0, FormsTableModel::LatinRole).toString(), u"\u2014"_s);
    QVERIFY(data(12, 0, Qt::ToolTipRole).toString().contains(u"Present-Future"_s));

    // The next verb keeps the register chosen.
    QVERIFY(f->conjugate(u"kardan"_s));
    QCOMPARE(cell(8, 2, FormsTableModel::LatinRole), u"mikone"_s);

    // The export carries it.
    dialogs.answer = FileDialogs::Choice{folder.filePath(u"kardan.csv"_s),
                                         FormsExport::filters().at(0)};
    QTest::mouseClick(forms()->findChild<QPushButton *>(u"cmdExport"_s), Qt::LeftButton);
    QVERIFY(f->boxes.shown.isEmpty());
    const QByteArray csv = readFile(folder.filePath(u"kardan.csv"_s));
    QVERIFY(csv.contains("\r\nkardan,spoken,affirmative,active,Present-Future,u,mikone,"_ba));
    QVERIFY(!csv.contains(",written,"_ba));
}

// A folder below a regular file cannot be written, for root too.
void MoreFormsTest::exportIntoAFolderThatCannotBeWrittenSaysWhy()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile plain(folder.filePath(u"plain"_s));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(f->conjugate(u"kardan"_s));
    f->click(u"cmdForms"_s);
    const QString path = folder.filePath(u"plain/kardan.html"_s);
    dialogs.answer = FileDialogs::Choice{path, FormsExport::filters().at(1)};

    QTest::mouseClick(forms()->findChild<QPushButton *>(u"cmdExport"_s), Qt::LeftButton);

    QCOMPARE(f->boxes.shown.size(), 1);
    QCOMPARE(f->boxes.shown.first().title, u"Morvelka"_s);
    QCOMPARE(f->boxes.shown.first().text,
             u"The file \"%1\" could not be saved: %2"_s.arg(
                 path, QString::fromLocal8Bit(std::strerror(ENOTDIR))));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"plain"_s});
    QCOMPARE(readFile(folder.filePath(u"plain"_s)), QByteArray());
}

void MoreFormsTest::verbMissingFromTheSpellingFileIsMarkedGuessed()
{
    QVERIFY(f->conjugate(u"raftan"_s));
    f->click(u"cmdForms"_s);

    auto *note = forms()->findChild<QLabel *>(u"lblSpelling"_s);
    QVERIFY(note->isVisible());
    QVERIFY2(note->text().startsWith(u"* The Persian spelling of the verb"_s),
             qPrintable(note->text()));
    QVERIFY(cell(0, 0, FormsTableModel::PersianRole).endsWith(u'*'));
    QCOMPARE(cell(0, 0, Qt::ToolTipRole), note->text().mid(2));

    QVERIFY(f->conjugate(u"kardan"_s));
    QVERIFY(note->isHidden());
    QCOMPARE(cell(0, 0, FormsTableModel::PersianRole), u"کردم"_s);
}

void MoreFormsTest::spellingsReloadedWithTheVerbListShowAtTheNextConjugate()
{
    QVERIFY(f->conjugate(u"raftan"_s));
    f->click(u"cmdForms"_s);
    QVERIFY(forms()->forms().spellingGuessed());

    QFile spelling(QDir(f->folder()).filePath(u"spelling.txt"_s));
    QVERIFY(spelling.open(QIODevice::Append));
    QVERIFY(spelling.write("verb\traftan\tرفتن\tرو\n") > 0);
    spelling.close();
    f->click(u"cmdReload"_s);
    QVERIFY(forms()->forms().spellingGuessed()); // the forms shown stay as conjugated

    QVERIFY(f->conjugate(u"raftan"_s));
    QVERIFY(!forms()->forms().spellingGuessed());
    QCOMPARE(cell(0, 0, FormsTableModel::PersianRole), u"رفتم"_s);
    QCOMPARE(cell(8, 3, FormsTableModel::PersianRole), u"می\u200cرویم"_s);
}

// lexicon.txt beside the verb list: the title names the verb's gloss, a reading of Find
// carries it, and English in the Find box lists the verbs it means, to choose from.
void MoreFormsTest::theLexiconReloadedWithTheVerbListGivesTheGlossAndTakesEnglish()
{
    QFile lexicon(QDir(f->folder()).filePath(u"lexicon.txt"_s));
    QVERIFY(lexicon.open(QIODevice::WriteOnly));
    QVERIFY(lexicon.write("verb\traftan\tرفتن\tto go, to leave\t1\n"
                          "verb\tkardan\tکردن\tto do, to make\t1\n"
                          "compound\tkâr kardan\tکار کردن\tto work\tintransitive\t-\t1\n")
            > 0);
    lexicon.close();
    f->click(u"cmdReload"_s);
    QVERIFY(f->conjugate(u"kardan"_s));
    f->click(u"cmdForms"_s);
    QCOMPARE(forms()->windowTitle(), u"Morvelka \u2014 kardan (to do, to make)"_s);
    QCOMPARE(forms()->forms().gloss(), u"to do, to make"_s);

    auto *find = forms()->findChild<QLineEdit *>(u"txtFind"_s);
    auto *found = forms()->findChild<QListWidget *>(u"lstFound"_s);
    QVERIFY(find && found);
    find->setText(u"raftam"_s);
    QTest::keyClick(find, Qt::Key_Return);
    QVERIFY(found->count() > 0);
    QVERIFY(found->item(0)->text().endsWith(u" (to go, to leave)"_s));

    find->setText(u"to work"_s);
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(found->count(), 1);
    QCOMPARE(found->item(0)->text(), u"kâr kardan (کار کردن): to work"_s);
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {},
                      found->visualItemRect(found->item(0)).center());
    QCOMPARE(forms()->forms().input(), u"kâr kardan"_s);
    QCOMPARE(forms()->windowTitle(), u"Morvelka \u2014 kâr kardan (to work)"_s);
    // kâr kardan is intransitive: Passive is off.
    QVERIFY(!forms()->findChild<QRadioButton *>(u"optPassive"_s)->isEnabled());
    // The word's Persian is the lexicon's: nothing guessed.
    QCOMPARE(cell(0, 0, FormsTableModel::PersianRole), u"کار کردم"_s);
}

void MoreFormsTest::voiceSwitchShowsThePassiveOfAVerbThatHasOne()
{
    // No grammar file yet: kardan is taken as transitive, its passive a guess.
    QVERIFY(f->conjugate(u"kardan"_s));
    f->click(u"cmdForms"_s);
    auto *active = forms()->findChild<QRadioButton *>(u"optActive"_s);
    auto *passive = forms()->findChild<QRadioButton *>(u"optPassive"_s);
    auto *guess = forms()->findChild<QLabel *>(u"lblPassive"_s);
    QVERIFY(active && passive && guess);
    QCOMPARE(forms()->findChild<QWidget *>(u"fraVoice"_s), passive->parentWidget());
    QCOMPARE(active->text(), u"Ac&tive"_s);
    QCOMPARE(passive->text(), u"Passi&ve"_s);
    QVERIFY(active->isChecked());
    QVERIFY(passive->isEnabled());
    QVERIFY(guess->isHidden());

    QTest::mouseClick(passive, Qt::LeftButton);
    QVERIFY(passive->isChecked());
    QCOMPARE(cell(0, 0, FormsTableModel::LatinRole), u"karde šodam"_s);
    QCOMPARE(cell(0, 0, FormsTableModel::PersianRole), u"کرده شدم"_s);
    QCOMPARE(cell(8, 2, FormsTableModel::LatinRole), u"karde mišavad"_s);
    QCOMPARE(cell(FormKey::ImperativeRow, 1, FormsTableModel::LatinRole), u"\u2014"_s);
    QVERIFY(!guess->isHidden());
    QVERIFY(guess->text().contains(u"guess"_s));
    forms()->copyAll();
    QVERIFY(QApplication::clipboard()->text().contains(u"karde šodam / کرده شدم"_s));

    // With the data, raftan has no passive: Passive is off and says why, and the table
    // goes back to the active.
    QFile grammar(QDir(f->folder()).filePath(u"grammar.txt"_s));
    QVERIFY(grammar.open(QIODevice::WriteOnly));
    grammar.write("transitivity\tkardan\ttransitive\ntransitivity\traftan\tintransitive\n");
    grammar.close();
    f->click(u"cmdReload"_s);
    QVERIFY(f->conjugate(u"kardan"_s));
    QVERIFY(passive->isChecked());
    QVERIFY(guess->isHidden()); // the data names kardan
    QVERIFY(f->conjugate(u"raftan"_s));
    QVERIFY(active->isChecked());
    QVERIFY(!passive->isEnabled());
    QCOMPARE(passive->toolTip(), u"Raftan is intransitive: it has no passive."_s);
    QCOMPARE(cell(0, 0, FormsTableModel::LatinRole), u"raftam"_s);
    // The next verb with a passive shows it again, as chosen.
    QVERIFY(f->conjugate(u"kardan"_s));
    QVERIFY(passive->isEnabled());
    QVERIFY(passive->isChecked());
    QCOMPARE(cell(0, 0, FormsTableModel::LatinRole), u"karde šodam"_s);
}

} // namespace mrk

namespace mrk {

void MoreFormsTest::findTakesAPastedFormToItsVerb()
{
    // Nothing is built for Find until the first search.
    QVERIFY(!f->window().moreForms().formIndex().isBuilt());
    QVERIFY(f->conjugate(u"kardan"_s));
    f->click(u"cmdForms"_s);
    QVERIFY(!f->window().moreForms().formIndex().isBuilt());

    auto *find = forms()->findChild<QLineEdit *>(u"txtFind"_s);
    auto *found = forms()->findChild<QListWidget *>(u"lstFound"_s);
    QVERIFY(find && found);
    QVERIFY(found->isHidden());
    // The negative Simple Past of dâštan, 2nd person plural, pasted without its ZWNJ
    // troubles: a Persian form that has none.
    find->setText(u"نداشتید"_s);
    QTest::keyClick(find, Qt::Key_Return);

    // In writing dâštan takes no mi, so the form is its Past Imperfect too; the main
    // window's Simple Past comes last.
    QVERIFY(found->isVisible());
    QCOMPARE(found->count(), 3);
    QCOMPARE(found->item(0)->text(),
             u"نداشتید: dâštan, Simple Past, 2nd person plural, negative, active, written"_s);
    QCOMPARE(found->item(1)->text(),
             u"نداشتید: dâštan, Past Imperfect, 2nd person plural, negative, active, written"_s);
    QCOMPARE(found->item(2)->text(),
             u"نداشتید: dâštan, Simple Past, 2nd person plural, negative, active, window"_s);
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {},
                      found->visualItemRect(found->item(0)).center());

    QCOMPARE(forms()->forms().input(), u"dâštan"_s);
    QVERIFY(forms()->findChild<QRadioButton *>(u"optNegative"_s)->isChecked());
    QCOMPARE(table()->currentIndex().row(), 0);
    QCOMPARE(table()->currentIndex().column(), 4);
    QVERIFY(table()->selectionModel()->isSelected(table()->currentIndex()));
    QCOMPARE(cell(0, 4, FormsTableModel::LatinRole), u"nadâštid"_s);

    find->setText(u"nevaštan"_s);
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(found->count(), 1);
    QCOMPARE(found->item(0)->text(), u"No form found"_s);
}

void MoreFormsTest::findOffersTheNearestFormsToChoose()
{
    f->writeVerbList("kardan,kon\r\nxordan,xor\r\n");
    f->click(u"cmdReload"_s);
    QVERIFY(f->conjugate(u"kardan"_s));
    f->click(u"cmdForms"_s);
    auto *find = forms()->findChild<QLineEdit *>(u"txtFind"_s);
    auto *found = forms()->findChild<QListWidget *>(u"lstFound"_s);
    // A learner's misspelt infinitive: the list says so and offers the listed ones,
    // nearest first.
    find->setText(u"xurdan"_s);
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(found->count(), 3);
    QCOMPARE(found->item(0)->text(), u"No form found. Did you mean:"_s);
    QVERIFY(!(found->item(0)->flags() & Qt::ItemIsSelectable));
    QCOMPARE(found->item(1)->text(), u"xordan"_s);
    QCOMPARE(found->item(2)->text(), u"kardan"_s);
    // Choosing one from the keyboard searches for it and shows the verb.
    found->setFocus();
    QCOMPARE(found->currentRow(), 1);
    QTest::keyClick(found, Qt::Key_Return);
    QCOMPARE(find->text(), u"xordan"_s);
    QCOMPARE(found->item(0)->text().section(u':', 0, 0), u"xordan"_s);
    QCOMPARE(forms()->forms().input(), u"xordan"_s);
}

void MoreFormsTest::findSearchesTheVerbListReloadedLast()
{
    QVERIFY(f->conjugate(u"kardan"_s));
    f->click(u"cmdForms"_s);
    auto *find = forms()->findChild<QLineEdit *>(u"txtFind"_s);
    auto *found = forms()->findChild<QListWidget *>(u"lstFound"_s);
    find->setText(u"xordam"_s);
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(found->item(0)->text(), u"No form found"_s);

    f->writeVerbList("kardan,kon\r\nxordan,xor\r\n");
    f->click(u"cmdReload"_s);
    QVERIFY(!f->window().moreForms().formIndex().isBuilt());
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(found->item(0)->text(),
             u"xordam: xordan, Simple Past, 1st person singular, affirmative, active, written"_s);
}

} // namespace mrk

QTEST_MAIN(mrk::MoreFormsTest)
#include "MoreFormsTest.moc"
