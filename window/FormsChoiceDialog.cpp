/*
 * Builds a dialog of four groups of check boxes from a suggested selection, and reads the boxes
 * back as a new one. A box's place in its list is its index in the selection's array, so the lists
 * must be filled in the order those arrays use. Each toggle leads to showWhetherComplete(), which
 * enables OK by what selection() then gives.
 */
#include "FormsChoiceDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

QCheckBox *makeBox(QWidget *parent, const QString &name, const QString &text, bool checked)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    // The "&" only marks the underlined letter, and does not belong in the name a screen reader
    // says.
    box->setAccessibleName(QString(text).remove(u'&'));
    box->setChecked(checked);
    return box;
}

// "Simple Past" as an object name's part: "SimplePast".
QString namePart(const QString &caption)
{
    QString part;
    for (const QChar c : caption) {
        if (c.isLetterOrNumber())
            part += c;
    }
    return part;
}

} // namespace

// The table and the suggestion are read only while the dialog is built; neither is kept. The boxes
// belong to their group boxes, and the lists merely point to them.
FormsChoiceDialog::FormsChoiceDialog(const QString &caption, const FormTable &forms,
                                     const FormsSelection &suggested, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"dlgChooseForms"_s);
    setWindowTitle(caption);

    auto *rows = new QGroupBox(u"Tenses"_s, this);
    rows->setObjectName(u"fraTenses"_s);
    auto *rowGrid = new QGridLayout(rows);
    // Two columns, in the table's order down the first, then the second.
    const int half = (FormKey::RowCount + 1) / 2;
    for (int row = 0; row < FormKey::RowCount; ++row) {
        const QString text = FormKey::rowCaption(row);
        QCheckBox *box = makeBox(rows, u"chkRow"_s + namePart(text), text, suggested.holdsRow(row));
        // The half is rounded up, so an odd count puts the extra row in the first column. Were
        // there 15 rows, half would be 8, and row 9 would stand at grid row 1, column 1.
        rowGrid->addWidget(box, row % half, row / half);
        m_rows.append(box);
    }
    auto *all = new QPushButton(u"&All"_s, rows);
    all->setObjectName(u"cmdAllTenses"_s);
    auto *none = new QPushButton(u"N&one"_s, rows);
    none->setObjectName(u"cmdNoTenses"_s);
    auto *allOrNone = new QHBoxLayout;
    allOrNone->addWidget(all);
    allOrNone->addWidget(none);
    allOrNone->addStretch(1);
    // Grid row "half" is the first one free below both columns, and the buttons span the two.
    rowGrid->addLayout(allOrNone, half, 0, 1, 2);
    // setChecked() emits toggled for a box whose state changes, so OK follows without a call here.
    connect(all, &QPushButton::clicked, this, [this] {
        for (QCheckBox *box : std::as_const(m_rows))
            box->setChecked(true);
    });
    connect(none, &QPushButton::clicked, this, [this] {
        for (QCheckBox *box : std::as_const(m_rows))
            box->setChecked(false);
    });

    auto *polarities = new QGroupBox(u"Polarity"_s, this);
    auto *polarityRow = new QHBoxLayout(polarities);
    for (const Polarity polarity : Polarities) {
        QCheckBox *box = makeBox(polarities, u"chk"_s + captionOf(polarity), captionOf(polarity),
                                 suggested.holds(polarity));
        polarityRow->addWidget(box);
        m_polarities.append(box);
    }

    auto *voices = new QGroupBox(u"Voice"_s, this);
    auto *voiceRow = new QHBoxLayout(voices);
    for (const Voice voice : Voices) {
        QCheckBox *box = makeBox(voices, u"chk"_s + captionOf(voice), captionOf(voice),
                                 suggested.holds(voice));
        voiceRow->addWidget(box);
        m_voices.append(box);
    }

    auto *registers = new QGroupBox(u"Register"_s, this);
    auto *registerRow = new QHBoxLayout(registers);
    for (const Register reg : Registers) {
        const QString text = reg == Register::Window ? u"The main window's"_s : captionOf(reg);
        // The object name comes from captionOf() even where the box shows another text.
        QCheckBox *box = makeBox(registers, u"chk"_s + captionOf(reg), text, suggested.holds(reg));
        // A register the table was not made in has nothing to give.
        box->setEnabled(forms.hasRegister(reg));
        // A disabled box can still be checked, and selection() asks only isChecked(). Without
        // this, a suggestion could bring in a register that the table lacks.
        if (!box->isEnabled())
            box->setChecked(false);
        registerRow->addWidget(box);
        m_registers.append(box);
    }

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rows);
    auto *switches = new QHBoxLayout;
    switches->addWidget(polarities);
    switches->addWidget(voices);
    layout->addLayout(switches);
    layout->addWidget(registers);
    layout->addWidget(m_buttons);

    // Connected last, when every box and m_buttons exist: the setChecked() calls above would
    // otherwise reach showWhetherComplete() while m_buttons is still null.
    for (const QList<QCheckBox *> *group : {&m_rows, &m_polarities, &m_voices, &m_registers}) {
        for (QCheckBox *box : *group)
            connect(box, &QCheckBox::toggled, this, &FormsChoiceDialog::showWhetherComplete);
    }
    // No toggle has been heard yet, so OK is set here for the suggestion itself.
    showWhetherComplete();
}

// FormsWindow::chooseForms() indexes the registers by the enumerator's value, so Registers must
// list them in that order for the box at place i to mean the same register there.
FormsSelection FormsChoiceDialog::selection() const
{
    FormsSelection chosen;
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        chosen.rows[std::size_t(i)] = m_rows.at(i)->isChecked();
    for (qsizetype i = 0; i < m_polarities.size(); ++i)
        chosen.polarities[std::size_t(i)] = m_polarities.at(i)->isChecked();
    for (qsizetype i = 0; i < m_voices.size(); ++i)
        chosen.voices[std::size_t(i)] = m_voices.at(i)->isChecked();
    for (qsizetype i = 0; i < m_registers.size(); ++i)
        chosen.registers[std::size_t(i)] = m_registers.at(i)->isChecked();
    return chosen;
}

void FormsChoiceDialog::showWhetherComplete()
{
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!selection().isEmpty());
}

} // namespace mrk
