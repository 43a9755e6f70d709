#pragma once

#include "FormTable.h"

#include <QAbstractTableModel>

namespace mrk {

// The learner's table of one verb for a view: a row for each tense and the imperative, a
// column for each person, in the polarity, the voice and the script(s) chosen. Each cell gives its
// Latin and its Persian line apart (LatinRole, PersianRole) for the delegate that draws
// them, the text a copy takes as its display text, and a name that says the tense and the
// person for screen readers.
class FormsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        LatinRole = Qt::UserRole + 1, // the Latin line, or nothing when it is not shown
        PersianRole,                  // the Persian line, marked "*" when guessed
        DiffersRole, // true for a form that differs from the main window's (see NoteRole)
        NoteRole,    // why it differs, or why the cell holds no form; nothing when neither
    };

    // The mark after a Persian form whose spelling was guessed.
    static constexpr QChar GuessMark = u'*';

    // The characters of a line that a cell shows and measures: a longer line (a spelling
    // file's field can be millions long) is cut there and ends in "…", and the tooltip
    // gives it whole.
    static constexpr qsizetype ShownLength = 200;
    // The line as its cell shows it.
    static QString shownPart(const QString &line);

    explicit FormsTableModel(QObject *parent = nullptr);

    const FormTable &forms() const
    {
        return m_forms;
    }
    void setForms(FormTable forms);

    Polarity polarity() const
    {
        return m_polarity;
    }
    void setPolarity(Polarity polarity);

    Voice voice() const
    {
        return m_voice;
    }
    void setVoice(Voice voice);

    FormTable::Show script() const
    {
        return m_script;
    }
    void setScript(FormTable::Show script);

    // Whether each cell shows its form's IPA after the Latin line, between slashes.
    bool showsIpa() const
    {
        return m_showIpa;
    }
    void setShowIpa(bool show);
    // The register shown, which the forms' copies and exports follow too; kept for the
    // forms of the next verb.
    Register formRegister() const
    {
        return m_forms.shownRegister();
    }
    void setRegister(Register reg);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void allChanged();

    FormTable m_forms;
    Polarity m_polarity = Polarity::Affirmative;
    Voice m_voice = Voice::Active;
    FormTable::Show m_script = FormTable::Show::Both;
    bool m_showIpa = false;
    Register m_register = Register::Written;
};

} // namespace mrk
