#pragma once

#include "FormTable.h"
#include "FormsSelection.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QDialogButtonBox;

namespace mrk {

// The small dialog Export… and Add to a deck… ask which forms to take in: the tenses
// and the imperative, the polarities, the voices and the registers, each a check box
// named as the Forms window names it. OK needs one of each.
class FormsChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    FormsChoiceDialog(const QString &caption, const FormTable &forms,
                      const FormsSelection &suggested, QWidget *parent = nullptr);

    FormsSelection selection() const;

private:
    void showWhetherComplete();

    QList<QCheckBox *> m_rows;
    QList<QCheckBox *> m_polarities;
    QList<QCheckBox *> m_voices;
    QList<QCheckBox *> m_registers;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace mrk
