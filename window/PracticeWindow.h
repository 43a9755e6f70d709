#pragma once

#include "Drill.h"
#include "FormTable.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace mrk {

class AudioOutput;
class FormIndex;
class FormSpeaker;
class MessageBoxes;
class SpeechSynthesizer;
class TransliterationLineEdit;

// Practice: a drill of one verb's forms in a window of its own, "Morvelka — Practice"
// (frmPractice). The prompt (lblPrompt) names a cell; the answer box (txtAnswer) takes the
// transliteration keys; Check (cmdCheck, Enter) says in the feedback line (lblFeedback)
// whether it is right, and for a wrong answer the form in both scripts with its IPA,
// and says it aloud where it can; Next (cmdNext, or Enter again once checked) asks the
// next cell. The choices say what is asked: the tenses (lstTenses), the persons
// (chkPerson0 to chkPerson5), the polarities (chkAffirmative, chkNegative), the register
// (optWritten, optSpoken), the voice (chkActive, chkPassive) and what a prompt asks
// (cboAsk). Under them the session's score (lblScore) and the cells due (lblDue).
//
// The boxes are kept in the progress file (ProgressFile) after every answer; a file that
// holds no progress is set aside and said so in a message box, once.
class PracticeWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PracticeWindow(MessageBoxes &messageBoxes, QWidget *parent = nullptr);
    ~PracticeWindow() override;

    // Where the boxes are kept; by default ProgressFile::defaultPath(). Read when the first
    // verb is set.
    void setProgressPath(const QString &path);
    void setFormIndex(FormIndex *index);
    void setSpeech(SpeechSynthesizer *synthesizer, AudioOutput *output);
    void setGlossProvider(Drill::GlossProvider provider);

    // The verb to practise, as the Forms window shows it; a new verb starts a new drill on
    // the same boxes, and asks its first prompt.
    void setForms(const FormTable &forms);
    const Drill *drill() const
    {
        return m_drill.get();
    }

    // Check and Next.
    void check();
    void next();

private:
    void createControls();
    DrillChoice choice() const;
    void choiceChanged();
    void showPrompt();
    void showFeedback(const QString &text);
    void showScore();
    void saveProgress();

    MessageBoxes &m_messageBoxes;
    QString m_progressPath;
    bool m_progressRead = false;
    bool m_progressWritable = true;
    bool m_saveFailed = false; // said once
    FormIndex *m_index = nullptr;
    Drill::GlossProvider m_gloss;
    std::unique_ptr<Drill> m_drill;
    FormSpeaker *m_speaker = nullptr;
    bool m_checked = false; // the current prompt has been checked

    QLabel *m_prompt = nullptr;
    TransliterationLineEdit *m_answer = nullptr;
    QPushButton *m_check = nullptr;
    QPushButton *m_next = nullptr;
    QLabel *m_feedback = nullptr;
    QLabel *m_score = nullptr;
    QLabel *m_due = nullptr;
    QListWidget *m_tenses = nullptr;
    QList<QCheckBox *> m_persons;
    QCheckBox *m_affirmative = nullptr;
    QCheckBox *m_negative = nullptr;
    QRadioButton *m_written = nullptr;
    QRadioButton *m_spoken = nullptr;
    QCheckBox *m_active = nullptr;
    QCheckBox *m_passive = nullptr;
    QComboBox *m_ask = nullptr;
};

} // namespace mrk
