#include "MoreForms.h"

#include "Conjugation.h"
#include "FormsWindow.h"
#include "MessageBoxes.h"
#include "ProductTexts.h"
#include "QtFileDialogs.h"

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

void MoreForms::setDataNote(const QString &note)
{
    m_dataNote = note;
    if (m_window)
        m_window->setDataNote(note);
}

void MoreForms::open()
{
    if (!m_input) {
        m_messageBoxes.critical(
            QString::fromUtf16(ProductTexts::ApplicationTitle),
            u"Please first hit Conjugate button to have your verb conjugated."_s);
        return;
    }
    if (!m_window) {
        // A window of its own that belongs to the main window: above it, never blocking
        // it, and closed with it.
        m_window = new FormsWindow(m_messageBoxes, *m_fileDialogs, m_owner);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        m_window->setDataNote(m_dataNote);
    }
    showForms();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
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
