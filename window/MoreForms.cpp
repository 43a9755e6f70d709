#include "MoreForms.h"

#include "AudioOutput.h"
#include "Conjugation.h"
#include "FindText.h"

#include "FormsWindow.h"
#include "MessageBoxes.h"
#include "ProductTexts.h"
#include "QtFileDialogs.h"
#include "SpeechModule.h"
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

MoreForms::MoreForms(MessageBoxes &messageBoxes, QWidget *owner)
    : QObject(owner)
    , m_messageBoxes(messageBoxes)
    , m_owner(owner)
    , m_platformDialogs(std::make_unique<QtFileDialogs>())
    , m_fileDialogs(m_platformDialogs.get())
{}

MoreForms::~MoreForms() = default;

void MoreForms::setFileDialogs(FileDialogs &fileDialogs)
{
    m_fileDialogs = &fileDialogs;
}

void MoreForms::setSpeech(SpeechSynthesizer &synthesizer, AudioOutput &output)
{
    m_synthesizer = &synthesizer;
    m_audio = &output;
    if (m_window)
        m_window->setSpeech(m_synthesizer, m_audio);
}

FormsWindow *MoreForms::window() const
{
    return m_window;
}

void MoreForms::conjugated(const QString &input, const VerbList &list,
                           const SpellingTable &spellings, const GrammarTable &grammar)
{
    // They share their data with the window's: copies that a later Reload leaves alone.
    m_input = input;
    m_list = list;
    m_spellings = spellings;
    m_grammar = grammar;
    if (m_window && m_window->isVisible())
        showForms();
}

void MoreForms::verbListLoaded(const VerbList &list, const SpellingTable &spellings,
                               const GrammarTable &grammar)
{
    m_index.setSources(list, spellings, grammar);
}

QString MoreForms::findHint(const QString &text)
{
    bool form = FindText::isPersian(text);
    if (!form) {
        const FindResult found = m_index.find(text);
        form = std::any_of(found.analyses.cbegin(), found.analyses.cend(),
                           [](const FormAnalysis &analysis) { return !analysis.infinitive; });
    }
    return form ? QString::fromUtf16(ProductTexts::FindHint).prepend(u'\n') : QString();
}

void MoreForms::setDataNote(const QString &note)
{
    m_dataNote = note;
    if (m_window)
        m_window->setDataNote(note);
}

void MoreForms::open()
{
    if (!m_window) {
        // A window of its own that belongs to the main window: above it, never blocking
        // it, and closed with it.
        m_window = new FormsWindow(m_messageBoxes, *m_fileDialogs, m_owner);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        m_window->setDataNote(m_dataNote);
        if (!m_synthesizer) {
            SpeechModule::Parts parts = SpeechModule::load();
            m_platformSynthesizer = std::move(parts.synthesizer);
            m_platformAudio = std::move(parts.audio);
            m_synthesizer = m_platformSynthesizer.get();
            m_audio = m_platformAudio.get();
        }
        m_window->setSpeech(m_synthesizer, m_audio);
        m_window->setFormIndex(&m_index);
    }
    // Before any Conjugate it opens for Find, which the input check's message points to
    // when a form or Persian script was typed.
    if (m_input)
        showForms();
    else
        m_window->setForms(FormTable());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    if (!m_input)
        m_window->focusFind();
}

void MoreForms::showForms()
{
    // Spellings the file does not have are guessed, and the Forms window marks them.
    // The written register, and the main window's to tell where they differ; the spoken
    // register for the window's switch.
    m_window->setForms(Conjugation(*m_input, m_list, &m_spellings, &m_grammar,
                                   {Register::Written, Register::Window, Register::Spoken})
                           .table());
}

} // namespace mrk
