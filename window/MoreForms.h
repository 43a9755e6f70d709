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
// those of the verb list and the Persian spellings that Conjugate used: a Reload after
// it changes them at the next Conjugate, as it does the main window's lists.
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
                    const GrammarTable &grammar = GrammarTable(),
                    const Lexicon &lexicon = Lexicon());

    // The verb list and spellings read last, for Find; its index is built on the first
    // search after. The lexicon gives its analyses their glosses and order, and finds
    // verbs by English.
    void verbListLoaded(const VerbList &list, const SpellingTable &spellings,
                        const GrammarTable &grammar = GrammarTable(),
                        const Lexicon &lexicon = Lexicon());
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
    Lexicon m_lexicon;              // and the glosses
    FormIndex m_index;              // of the verb list read last
};

} // namespace mrk
