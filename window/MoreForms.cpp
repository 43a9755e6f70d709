#include "MoreForms.h"

#include "AudioOutput.h"
#include "Conjugation.h"
#include "FindText.h"
#include "LexiconFile.h"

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
    // They share their data with the window's: copies that a later Reload replaces.
    m_input = input;
    m_list = list;
    m_spellings = spellings;
    m_grammar = grammar;
    m_formsCompleted = false;
    if (m_window && m_window->isVisible())
        showForms();
}

void MoreForms::verbListLoaded(const VerbList &list, const SpellingTable &spellings,
                               const GrammarTable &grammar)
{
    m_index.setSources(list, spellings, grammar);
    m_indexList = list;
    m_indexSpellings = spellings;
    m_indexGrammar = grammar;
    m_indexCompleted = false;
    // An open Forms window searches the index at once.
    if (m_window)
        prepareIndex();
    // Reload refreshes the forms shown: the same verb, from the data read now.
    if (m_input) {
        m_list = list;
        m_spellings = spellings;
        m_grammar = grammar;
        m_formsCompleted = false;
        if (m_window && m_window->isVisible())
            showForms();
    }
}

void MoreForms::setLexiconFile(const QString &path)
{
    m_lexiconPath = path;
    m_lexiconRead = false;
    m_indexCompleted = false;
    if (m_window)
        prepareIndex();
}

const Lexicon &MoreForms::lexicon()
{
    if (m_lexiconRead)
        return m_lexicon;
    m_lexiconRead = true;
    LexiconFile::Result read = LexiconFile::load(m_lexiconPath);
    m_lexiconProblems = LexiconFile::problems(read);
    // One that cannot be read keeps the lexicon read before, as the other files do.
    if (read.status == LexiconFile::Status::Loaded || read.status == LexiconFile::Status::Missing)
        m_lexicon = std::move(read.lexicon);
    m_formsCompleted = false;
    m_indexCompleted = false;
    showDataNote();
    return m_lexicon;
}

void MoreForms::prepareIndex()
{
    const Lexicon &words = lexicon();
    if (m_indexCompleted)
        return;
    m_indexCompleted = true;
    SpellingTable spellings = m_indexSpellings;
    GrammarTable grammar = m_indexGrammar;
    words.completeSpellings(spellings);
    words.completeGrammar(grammar);
    m_index.setSources(words.withCausatives(m_indexList), std::move(spellings), std::move(grammar));
    m_index.setLexicon(words);
}

void MoreForms::prepareForms()
{
    const Lexicon &words = lexicon();
    if (m_formsCompleted)
        return;
    m_formsCompleted = true;
    words.completeSpellings(m_spellings);
    words.completeGrammar(m_grammar);
}

QString MoreForms::findHint(const QString &text)
{
    bool form = FindText::isPersian(text);
    if (!form) {
        prepareIndex();
        const FindResult found = m_index.find(text);
        form = std::any_of(found.analyses.cbegin(), found.analyses.cend(),
                           [](const FormAnalysis &analysis) { return !analysis.infinitive; });
    }
    return form ? QString::fromUtf16(ProductTexts::FindHint).prepend(u'\n') : QString();
}

void MoreForms::setDataNote(const QString &note)
{
    m_dataNote = note;
    showDataNote();
}

void MoreForms::showDataNote()
{
    if (m_window)
        m_window->setDataNote(m_lexiconProblems.isEmpty() || m_dataNote.isEmpty()
                                  ? QString(m_dataNote + m_lexiconProblems)
                                  : QString(m_dataNote + u' ' + m_lexiconProblems));
}

void MoreForms::open()
{
    if (!m_window) {
        // A window of its own that belongs to the main window: above it, never blocking
        // it, and closed with it.
        m_window = new FormsWindow(m_messageBoxes, *m_fileDialogs, m_owner);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        showDataNote();
        FormsWindow *forms = m_window;
        m_window->setPractice([forms] { forms->openPractice(); });
        m_window->setReader([forms] { forms->openReader(); });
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
    prepareIndex();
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
    prepareForms();
    const Conjugation conjugation(*m_input, m_list, &m_spellings, &m_grammar,
                                  {Register::Written, Register::Window, Register::Spoken});
    FormTable forms = conjugation.table();
    forms.setGloss(lexicon().gloss(forms.input()));
    m_window->setForms(std::move(forms));
    // An infinitive the verb list does not hold is said to be so, with what Find takes it
    // for: nev12tan, typed for neveštan.
    const QString infinitive = conjugation.verb(Register::Written).section(u' ', -1);
    if (infinitive.isEmpty() || m_list.storedStem(infinitive)) {
        m_window->setVerbNote(QString(), QString());
        return;
    }
    prepareIndex();
    const QStringList suggestions = m_index.find(infinitive).suggestions;
    m_window->setVerbNote(u"%1 is not in the verb list."_s.arg(infinitive), suggestions.value(0));
}

} // namespace mrk
