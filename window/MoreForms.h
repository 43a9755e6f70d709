#pragma once

#include "FormIndex.h"
#include "GrammarTable.h"
#include "Lexicon.h"
#include "SpellingTable.h"
#include "VerbList.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace mrk {

class AudioOutput;
class FileDialogs;
class FormsWindow;
class MessageBoxes;
class SpeechSynthesizer;

// The main window's More Forms command: the Forms window for the verb last conjugated,
// made on first use, kept up to date by each Conjugate while it is open. Its forms are
// those of the verb list and the Persian spellings read last: a Reload shows the same
// verb again from the data read then.
class MoreForms : public QObject
{
    Q_OBJECT

public:
    // owner: the main window, which the Forms window belongs to without being blocked by
    // it.
    MoreForms(MessageBoxes &messageBoxes, QWidget *owner);
    ~MoreForms() override;

    // The save dialog Export… asks; by default the platform's own.
    void setFileDialogs(FileDialogs &fileDialogs);
    // What says the forms and where they are played; by default eSpeak NG and the
    // default audio device, made with the Forms window.
    void setSpeech(SpeechSynthesizer &synthesizer, AudioOutput &output);

    // Conjugate has shown the forms of input with the verb list and the spellings:
    // remembered for More Forms, and shown at once when the Forms window is open.
    void conjugated(const QString &input, const VerbList &list, const SpellingTable &spellings,
                    const GrammarTable &grammar = GrammarTable());

    // The verb list and spellings read last, for Find, whose index is built on the first
    // search after, and for the forms the window shows.
    void verbListLoaded(const VerbList &list, const SpellingTable &spellings,
                        const GrammarTable &grammar = GrammarTable());
    // The lexicon file beside the verb list: read again when the Forms window or Find
    // first needs it after this, not at start-up. It gives the forms and Find's analyses
    // their glosses, Find its order and English look-ups, and the compounds their grammar
    // and Persian words where the grammar and spelling files have none. What it could
    // not read is told in the Forms window's note line. Without it, there is no lexicon.
    void setLexiconFile(const QString &path);
    FormIndex &formIndex()
    {
        return m_index;
    }
    // The line the input check's message adds when the text is Persian script or a form
    // Find finds, with the line break before it; empty otherwise.
    QString findHint(const QString &text);

    // What the window's user should know about the data files read last, shown in the
    // Forms window's note line, now and when it opens; empty for nothing.
    void setDataNote(const QString &note);

    // More Forms: shows the Forms window for the verb last conjugated, in front; before
    // any Conjugate, the window opens empty with the keyboard in its Find box.
    void open();

    // The Forms window, once it has been made.
    FormsWindow *window() const;

private:
    void showForms();
    // The lexicon, read if it has not been since setLexiconFile.
    const Lexicon &lexicon();
    // Find's sources and the last Conjugate's, with the lexicon's additions.
    void prepareIndex();
    void prepareForms();
    void showDataNote();

    MessageBoxes &m_messageBoxes;
    QWidget *m_owner;
    std::unique_ptr<FileDialogs> m_platformDialogs;
    FileDialogs *m_fileDialogs;
    std::unique_ptr<SpeechSynthesizer> m_platformSynthesizer;
    std::unique_ptr<AudioOutput> m_platformAudio;
    SpeechSynthesizer *m_synthesizer = nullptr;
    AudioOutput *m_audio = nullptr;
    QPointer<FormsWindow> m_window;

    QString m_dataNote;
    std::optional<QString> m_input; // as the input box held it at the last Conjugate
    VerbList m_list;                // the verb list that Conjugate used
    SpellingTable m_spellings;      // and the spellings
    GrammarTable m_grammar;         // and the grammar of the word
    bool m_formsCompleted = false;  // the lexicon's additions made to those two
    FormIndex m_index;              // of the verb list read last
    VerbList m_indexList;           // and its sources as read
    SpellingTable m_indexSpellings;
    GrammarTable m_indexGrammar;
    bool m_indexCompleted = true;   // the index has the lexicon's additions
    QString m_lexiconPath;
    bool m_lexiconRead = true;      // nothing to read until a path is given
    Lexicon m_lexicon;
    QString m_lexiconProblems;
};

} // namespace mrk
