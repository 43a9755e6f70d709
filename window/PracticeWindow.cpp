/*
 * Builds the practice window and runs its question and answer cycle on a Drill. setForms() makes
 * the drill, reading the stored progress the first time and handing the scheduler on after that;
 * next() then asks for a prompt and check() judges the typed answer, speaks the form after a wrong
 * one, saves and updates the score. A change to the choices goes through choiceChanged(), which
 * gives the drill the new selection and asks again. Until setForms() has been called there is no
 * drill, and the methods that can run before it test for that.
 */
#include "PracticeWindow.h"

#include "FormSpeaker.h"
#include "MessageBoxes.h"
#include "ProductTexts.h"
#include "ProgressFile.h"
#include "TransliterationLineEdit.h"
#include "WindowAccessibility.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The box starts ticked, so a caller that wants it clear must untick it afterwards, as is done for
// Passive. The accessible name is the caption without its shortcut mark: "A&ffirmative" becomes
// "Affirmative".
QCheckBox *makeCheck(QWidget *parent, QBoxLayout *layout, const QString &name, const QString &text)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setAccessibleName(QString(text).remove(u'&'));
    box->setChecked(true);
    layout->addWidget(box);
    return box;
}

// A line of text whose accessible name is what it says, and its description what it is.
QLabel *makeLine(QWidget *parent, const QString &name, const QString &description)
{
    auto *line = new QLabel(parent);
    line->setObjectName(name);
    line->setAccessibleDescription(description);
    // Plain text keeps Qt from guessing at rich text, so a character such as < in a message is
    // shown as it is.
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return line;
}

} // namespace

PracticeWindow::PracticeWindow(MessageBoxes &messageBoxes, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_messageBoxes(messageBoxes)
    , m_progressPath(ProgressFile::defaultPath())
    , m_speaker(new FormSpeaker(this))
{
    WindowAccessibility::install();
    setObjectName(u"frmPractice"_s);
    setWindowTitle(QString::fromUtf16(ProductTexts::ApplicationTitle) + u" \u2014 Practice"_s);
    createControls();
}

PracticeWindow::~PracticeWindow()
{
    // Done in the destructor's body, while the speaker still exists: as a child of this widget it
    // is deleted only later, by the base class.
    m_speaker->waitForDone();
}

void PracticeWindow::createControls()
{
    m_prompt = makeLine(this, u"lblPrompt"_s, u"Prompt"_s);
    // A quarter larger than the theme's own text, whatever its size and scale.
    QFont larger = m_prompt->font();
    // A font sized in pixels reports a point size of -1 and is left as it is; one of 10 points
    // becomes 12.5.
    if (larger.pointSizeF() > 0)
        larger.setPointSizeF(larger.pointSizeF() * 1.25);
    m_prompt->setFont(larger);

    auto *answerLabel = new QLabel(u"&Answer:"_s, this);
    m_answer = new TransliterationLineEdit(this);
    m_answer->setObjectName(u"txtAnswer"_s);
    m_answer->setAccessibleName(u"Answer"_s);
    m_answer->setToolTip(u"Type the form in Latin (1, 2 and 3 type â, š and ž) or in Persian "
                         u"script, then press Enter"_s);
    answerLabel->setBuddy(m_answer);
    m_check = new QPushButton(u"&Check"_s, this);
    m_check->setObjectName(u"cmdCheck"_s);
    m_check->setAccessibleName(u"Check"_s);
    m_next = new QPushButton(u"&Next"_s, this);
    m_next->setObjectName(u"cmdNext"_s);
    m_next->setAccessibleName(u"Next"_s);
    m_next->setAutoDefault(false);

    m_feedback = makeLine(this, u"lblFeedback"_s, u"Feedback"_s);
    m_score = makeLine(this, u"lblScore"_s, u"Score"_s);
    m_due = makeLine(this, u"lblDue"_s, u"Due"_s);

    // The choices.
    auto *tensesBox = new QGroupBox(u"&Tenses"_s, this);
    tensesBox->setObjectName(u"fraTenses"_s);
    auto *tensesLayout = new QVBoxLayout(tensesBox);
    m_tenses = new QListWidget(tensesBox);
    m_tenses->setObjectName(u"lstTenses"_s);
    m_tenses->setAccessibleName(u"Tenses"_s);
    const QList<int> beginner = DrillChoice::beginnerRows();
    // Items are added in row order with none left out, because choice() takes an item's position
    // in the list as its row number.
    for (int row = 0; row < FormKey::RowCount; ++row) {
        auto *item = new QListWidgetItem(DrillChoice::rowName(row), m_tenses);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(beginner.contains(row) ? Qt::Checked : Qt::Unchecked);
    }
    tensesLayout->addWidget(m_tenses);

    auto *personsBox = new QGroupBox(u"Persons"_s, this);
    personsBox->setObjectName(u"fraPersons"_s);
    auto *personsLayout = new QVBoxLayout(personsBox);
    for (int person = 0; person < PersonCount; ++person)
        m_persons.append(makeCheck(personsBox, personsLayout, u"chkPerson%1"_s.arg(person),
                                   DrillChoice::personName(person)));

    auto *tableBox = new QGroupBox(u"Forms"_s, this);
    tableBox->setObjectName(u"fraForms"_s);
    auto *tableLayout = new QVBoxLayout(tableBox);
    // The shortcut letters in this window's captions are all different (A, C, N, T, F, G, W, O, V,
    // P, K). A new caption needs a free letter, or its shortcut becomes ambiguous.
    m_affirmative = makeCheck(tableBox, tableLayout, u"chkAffirmative"_s, u"A&ffirmative"_s);
    m_negative = makeCheck(tableBox, tableLayout, u"chkNegative"_s, u"Ne&gative"_s);
    // The two radio buttons share a parent, which makes them exclusive: checking one clears the
    // other, so exactly one register is chosen.
    m_written = new QRadioButton(u"&Written"_s, tableBox);
    m_written->setObjectName(u"optWritten"_s);
    m_written->setAccessibleName(u"Written"_s);
    m_written->setChecked(true);
    m_spoken = new QRadioButton(u"Sp&oken"_s, tableBox);
    m_spoken->setObjectName(u"optSpoken"_s);
    m_spoken->setAccessibleName(u"Spoken"_s);
    tableLayout->addWidget(m_written);
    tableLayout->addWidget(m_spoken);
    m_active = makeCheck(tableBox, tableLayout, u"chkActive"_s, u"Acti&ve"_s);
    m_passive = makeCheck(tableBox, tableLayout, u"chkPassive"_s, u"&Passive"_s);
    m_passive->setChecked(false);
    auto *askLabel = new QLabel(u"As&k:"_s, tableBox);
    m_ask = new QComboBox(tableBox);
    m_ask->setObjectName(u"cboAsk"_s);
    m_ask->setAccessibleName(u"Ask"_s);
    // Each entry carries its Ask value as data, and choice() reads that rather than the position,
    // so entries can be reordered. The first one added becomes the current one, which makes it the
    // default.
    m_ask->addItem(u"The form"_s, int(DrillChoice::Ask::Form));
    m_ask->addItem(u"The tense and person"_s, int(DrillChoice::Ask::Cell));
    m_ask->addItem(u"Both in turn"_s, int(DrillChoice::Ask::Both));
    askLabel->setBuddy(m_ask);
    tableLayout->addWidget(askLabel);
    tableLayout->addWidget(m_ask);
    tableLayout->addStretch(1);

    auto *answerRow = new QHBoxLayout;
    answerRow->addWidget(answerLabel);
    answerRow->addWidget(m_answer, 1);
    answerRow->addWidget(m_check);
    answerRow->addWidget(m_next);
    auto *choices = new QHBoxLayout;
    choices->addWidget(tensesBox, 1);
    choices->addWidget(personsBox);
    choices->addWidget(tableBox);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addLayout(answerRow);
    layout->addWidget(m_feedback);
    layout->addWidget(m_score);
    layout->addWidget(m_due);
    layout->addLayout(choices, 1);

    setTabOrder(m_answer, m_check);
    setTabOrder(m_check, m_next);
    setTabOrder(m_next, m_tenses);
    m_answer->setFocus();

    connect(m_check, &QPushButton::clicked, this, &PracticeWindow::check);
    connect(m_next, &QPushButton::clicked, this, &PracticeWindow::next);
    // Enter checks; once checked, Enter again asks the next prompt.
    connect(m_answer, &QLineEdit::returnPressed, this, [this] {
        if (m_checked)
            next();
        else
            check();
    });
    // textEdited comes from the user's editing, not from clear() or setText(). Changing the text
    // after a check thus makes Enter check again instead of moving on.
    connect(m_answer, &QLineEdit::textEdited, this, [this] { m_checked = false; });
    // The choices are connected only after their starting states are set, so building the window
    // does not call choiceChanged() for each of them.
    connect(m_tenses, &QListWidget::itemChanged, this, &PracticeWindow::choiceChanged);
    for (QCheckBox *box : std::as_const(m_persons))
        connect(box, &QCheckBox::toggled, this, &PracticeWindow::choiceChanged);
    for (QCheckBox *box : {m_affirmative, m_negative, m_active, m_passive})
        connect(box, &QCheckBox::toggled, this, &PracticeWindow::choiceChanged);
    // One connection is enough for both registers, since switching either way toggles Written;
    // connecting Spoken as well would ask two new prompts for one click.
    connect(m_written, &QRadioButton::toggled, this, &PracticeWindow::choiceChanged);
    connect(m_ask, &QComboBox::currentIndexChanged, this, &PracticeWindow::choiceChanged);

    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Window context lets Escape close the window whichever of its controls has the focus.
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    // There is no drill yet, so this fills the lines with "Score: 0 of 0 right" and "0 cells due".
    showScore();
}

// Call this before the first setForms(), the only place that reads the file. A later call changes
// only where saveProgress() writes.
void PracticeWindow::setProgressPath(const QString &path)
{
    m_progressPath = path;
}

// Works before or after setForms(): the pointer goes to the running drill, if there is one, and is
// kept for each drill made later. The window does not delete it.
void PracticeWindow::setFormIndex(FormIndex *index)
{
    m_index = index;
    if (m_drill)
        m_drill->setFormIndex(index);
}

void PracticeWindow::setSpeech(SpeechSynthesizer *synthesizer, AudioOutput *output)
{
    m_speaker->setSpeech(synthesizer, output);
}

// Kept as well as passed on, because every setForms() makes a new drill that needs it again.
void PracticeWindow::setGlossProvider(Drill::GlossProvider provider)
{
    m_gloss = std::move(provider);
    if (m_drill)
        m_drill->setGlossProvider(m_gloss);
}

// Reads the whole selection from the controls, which are the only place it is kept. The lists are
// cleared first so that they hold just what is ticked, whatever a new DrillChoice starts with. A
// group with nothing ticked gives an empty list. With the controls untouched, the result is the
// beginner rows, every person, both polarities, Written, Active and Ask::Form.
DrillChoice PracticeWindow::choice() const
{
    DrillChoice choice;
    choice.rows.clear();
    for (int row = 0; row < m_tenses->count(); ++row) {
        if (m_tenses->item(row)->checkState() == Qt::Checked)
            choice.rows.append(row);
    }
    choice.persons.clear();
    for (int person = 0; person < m_persons.size(); ++person) {
        if (m_persons[person]->isChecked())
            choice.persons.append(person);
    }
    choice.polarities.clear();
    if (m_affirmative->isChecked())
        choice.polarities.append(Polarity::Affirmative);
    if (m_negative->isChecked())
        choice.polarities.append(Polarity::Negative);
    choice.registers = {m_written->isChecked() ? Register::Written : Register::Spoken};
    choice.voices.clear();
    if (m_active->isChecked())
        choice.voices.append(Voice::Active);
    if (m_passive->isChecked())
        choice.voices.append(Voice::Passive);
    choice.ask = DrillChoice::Ask(m_ask->currentData().toInt());
    return choice;
}

// The flag makes the file be read, and its message shown, once for the life of the window. Later
// verbs take the scheduler from the current drill instead, so answers that could not be saved
// still count.
void PracticeWindow::setForms(const FormTable &forms)
{
    if (!m_progressRead) {
        m_progressRead = true;
        ProgressFile::Loaded loaded = ProgressFile::load(m_progressPath);
        m_progressWritable = loaded.writable;
        m_drill = std::make_unique<Drill>(QList<FormTable>{forms}, choice(),
                                          std::move(loaded.scheduler));
        // The drill is made before this box opens, as critical() does not return until the user
        // has closed it.
        if (!loaded.message.isEmpty())
            m_messageBoxes.critical(windowTitle(), loaded.message);
    } else {
        // The new drill is complete before the assignment destroys the old one, so the old
        // scheduler can still be read here.
        m_drill = std::make_unique<Drill>(QList<FormTable>{forms}, choice(), m_drill->scheduler());
    }
    m_drill->setFormIndex(m_index);
    if (m_gloss)
        m_drill->setGlossProvider(m_gloss);
    setWindowTitle(QString::fromUtf16(ProductTexts::ApplicationTitle) + u" \u2014 Practice"_s);
    next();
}

// Without a drill nothing needs doing, since setForms() reads the controls itself. Otherwise the
// current prompt is replaced and whatever was typed is cleared.
void PracticeWindow::choiceChanged()
{
    if (!m_drill)
        return;
    m_drill->setChoice(choice());
    next();
}

// The drill moves first, because showPrompt() and showScore() read its new state. The focus comes
// last: showPrompt() may have to enable the answer box again, and a disabled box cannot take the
// focus.
void PracticeWindow::next()
{
    if (!m_drill)
        return;
    m_drill->next();
    // Reset by hand, since clear() does not emit textEdited.
    m_checked = false;
    m_answer->clear();
    m_feedback->clear();
    showPrompt();
    showScore();
    m_answer->setFocus();
}

// The drill has no current prompt when the choices match no cell of the verb. The answer box and
// both buttons are then disabled, while the choices stay usable; changing one leads back here
// through next() and enables them again.
void PracticeWindow::showPrompt()
{
    const std::optional<Drill::Prompt> &prompt = m_drill->current();
    const QString text = prompt ? prompt->text()
                                : u"Nothing to practise: choose tenses, persons and forms "
                                  u"that the verb has."_s;
    m_prompt->setText(text);
    // Read with the answer box as the keyboard enters it.
    m_answer->setAccessibleDescription(text);
    m_answer->setEnabled(prompt.has_value());
    m_check->setEnabled(prompt.has_value());
    m_next->setEnabled(prompt.has_value());
    QAccessibleEvent event(m_prompt, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void PracticeWindow::showFeedback(const QString &text)
{
    m_feedback->setText(text);
    // Told to assistive tools each time, the same words again too.
    QAccessibleEvent changed(m_feedback, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    // The alert asks for the words to be announced although the focus is not on this line.
    QAccessibleEvent alert(m_feedback, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// Judges the answer against the current prompt. It can be called from outside, so it tests for a
// drill and a prompt itself and does not rely on the disabled button.
void PracticeWindow::check()
{
    if (!m_drill || !m_drill->current())
        return;
    const Drill::Result result = m_drill->answer(m_answer->text());
    showFeedback(result.feedback);
    // An empty answer gets its feedback but is neither marked as checked nor saved, so the next
    // Enter checks again rather than skipping the prompt.
    if (result.outcome == AnswerChecker::Outcome::Empty)
        return;
    m_checked = true;
    if (!result.correct)
        m_speaker->say(result.ipa);
    saveProgress();
    showScore();
}

// With 2 right of 3 asked and 1 cell due, the lines read "Score: 2 of 3 right" and "1 cell due";
// any other number due, 0 included, takes the plural.
void PracticeWindow::showScore()
{
    const int asked = m_drill ? m_drill->asked() : 0;
    const int right = m_drill ? m_drill->right() : 0;
    m_score->setText(u"Score: %1 of %2 right"_s.arg(right).arg(asked));
    const int due = m_drill ? m_drill->dueCount() : 0;
    m_due->setText(due == 1 ? u"1 cell due"_s : u"%1 cells due"_s.arg(due));
}

// Writes nothing if loading reported the file as not writable, or once a save has failed. Practice
// goes on either way, with the progress held in the drill's scheduler.
void PracticeWindow::saveProgress()
{
    if (!m_progressWritable || m_saveFailed)
        return;
    if (const auto failed = ProgressFile::save(m_progressPath, m_drill->scheduler())) {
        // Set before the box opens, so that the failure is reported once and not after every
        // answer.
        m_saveFailed = true;
        // Both values go into one arg() call, which fills the places together. With two chained
        // calls, a "%2" within the path would be taken for the second place.
        m_messageBoxes.critical(windowTitle(),
                                u"The practice progress could not be saved to \"%1\": %2"_s.arg(
                                    QDir::toNativeSeparators(m_progressPath), *failed));
    }
}

} // namespace mrk
