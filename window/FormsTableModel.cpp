/*
 * Serves one verb's FormTable to a view as rows of tenses and columns of persons. The setters
 * change what is shown and announce every cell as changed, while setForms() alone resets the
 * model. data() finds the cell for the row, the person and the table of the current polarity,
 * voice and register, then makes the text for the role asked. The register is held both here and
 * in the table, so that a new table takes on the one last chosen.
 */
#include "FormsTableModel.h"

#include "FormsTsv.h"
#include "PersonTables.h"

#include <QStringList>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// The persons' pronouns in Persian script, as the Latin ones (man, to, u, mâ, šomâ, išân).
constexpr std::array<const char16_t *, PersonCount> PersianPronouns{
    u"\u0645\u0646", u"\u062A\u0648",       u"\u0627\u0648",
    u"\u0645\u0627", u"\u0634\u0645\u0627", u"\u0627\u06CC\u0634\u0627\u0646"};

// What a cell shows where Persian has no such form.
const QString NoSuchForm = u"\u2014"_s;

// Both passes this test and showsPersian() alike, since each rules out only the other script
// alone.
bool showsLatin(FormTable::Show script)
{
    return script != FormTable::Show::Persian;
}

bool showsPersian(FormTable::Show script)
{
    return script != FormTable::Show::Latin;
}

} // namespace

FormsTableModel::FormsTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

void FormsTableModel::setForms(FormTable forms)
{
    beginResetModel();
    m_forms = std::move(forms);
    // Set before the reset ends, so that a view reading the cells in answer to it finds them in
    // the chosen register.
    m_forms.setShownRegister(m_register);
    endResetModel();
}

void FormsTableModel::setPolarity(Polarity polarity)
{
    if (polarity == m_polarity)
        return;
    m_polarity = polarity;
    allChanged();
}

void FormsTableModel::setVoice(Voice voice)
{
    if (voice == m_voice)
        return;
    m_voice = voice;
    allChanged();
}

void FormsTableModel::setScript(FormTable::Show script)
{
    if (script == m_script)
        return;
    m_script = script;
    allChanged();
    // The column headings change with the script too, and dataChanged speaks only for cells.
    emit headerDataChanged(Qt::Horizontal, 0, PersonCount - 1);
}

void FormsTableModel::setShowIpa(bool show)
{
    if (show == m_showIpa)
        return;
    m_showIpa = show;
    allChanged();
}

void FormsTableModel::setRegister(Register reg)
{
    // Remembered even when the present table already shows this register and nothing needs
    // drawing, because setForms() gives m_register to the next table.
    m_register = reg;
    if (reg == m_forms.shownRegister())
        return;
    m_forms.setShownRegister(reg);
    allChanged();
}

void FormsTableModel::allChanged()
{
    // Every cell, keeping the selection; the view sizes its rows and columns anew.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// A line of 200 characters stays whole. One of 201 becomes its first 200 and "…", or its first 199
// and "…" when the 200th is the first half of a surrogate pair.
QString FormsTableModel::shownPart(const QString &line)
{
    if (line.size() <= ShownLength)
        return line;
    // Never between the two halves of a letter beyond the Basic Multilingual Plane.
    qsizetype cut = ShownLength;
    if (line.at(cut - 1).isHighSurrogate())
        --cut;
    return line.left(cut) + u'\u2026';
}

int FormsTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and the cells of a table have no children.
    return parent.isValid() ? 0 : FormKey::RowCount;
}

int FormsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : PersonCount;
}

QVariant FormsTableModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    const int person = index.column();
    // A place that FormKey::exists() refuses is blank for every role, and flags() disables it. A
    // cell whose status is NoSuchForm is another matter: it shows a dash and can still be
    // selected.
    if (!index.isValid() || !FormKey::exists(row, person))
        return {};
    const FormCell &cell = m_forms.cell(
        FormKey(row, person, m_forms.shownTable(m_polarity, m_voice)));
    // Answered before the status is looked at, since a cell without a form may have a note as
    // well.
    if (role == NoteRole)
        return cell.note.isEmpty() ? QVariant() : cell.note;
    if (cell.status == FormStatus::NoSuchForm) {
        switch (role) {
        case Qt::DisplayRole:
        case LatinRole: return NoSuchForm;
        case Qt::AccessibleTextRole:
            return QString(FormKey::rowCaption(row) + u", "_s
                           + PersonTables::standard().pronouns.at(std::size_t(person))
                           + u": no such form"_s);
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: return cell.note.isEmpty() ? QVariant() : cell.note;
        // PersianRole and DiffersRole end here, so a dash has no second line and no dot.
        default: return {};
        }
    }
    const bool differs = cell.isFormed() && !cell.note.isEmpty();
    if (role == DiffersRole)
        return differs;
    // Until a Persian form is known, the Latin one stands in for it; a form the same in
    // both scripts ("-") is shown once.
    QString latin = showsLatin(m_script) || cell.persian.isEmpty() ? cell.latin : QString();
    // The IPA shares the Latin line: a form a said b gives "a  /b/". With Persian alone chosen the
    // line is otherwise empty, and "/b/" stands there by itself.
    if (m_showIpa && cell.isFormed() && !cell.ipa.isEmpty())
        latin = latin.isEmpty() ? QString(u'/' + cell.ipa + u'/')
                                : QString(latin + u"  /"_s + cell.ipa + u'/');
    const QString persian = showsPersian(m_script) && cell.persian != latin ? cell.persian
                                                                            : QString();
    // A guess concerns a written form.
    const bool guessed = m_forms.spellingGuessed() && cell.isFormed() && !persian.isEmpty();

    switch (role) {
    // cellText() is not told of the IPA switch, so turning that on leaves this text as it was.
    case Qt::DisplayRole: return FormsTsv::cellText(cell, m_script);
    case LatinRole: return latin.isEmpty() ? QVariant() : latin;
    case PersianRole:
        if (persian.isEmpty())
            return {};
        // The mark is added for this role only. The accessible text leaves it out, and the
        // accessible description gives the spelling note instead.
        return guessed ? QString(persian + GuessMark) : persian;
    case Qt::AccessibleTextRole: {
        QStringList shown{latin, persian};
        // A line that is not shown is empty, and would leave a stray comma in the joined text.
        shown.removeAll(QString());
        return QString(FormKey::rowCaption(row) + u", "_s
                       + PersonTables::standard().pronouns.at(std::size_t(person)) + u": "_s
                       + shown.join(u", "_s));
    }
    case Qt::AccessibleDescriptionRole: {
        QStringList said{cell.note, guessed ? m_forms.spellingNote() : QString()};
        said.removeAll(QString());
        return said.isEmpty() ? QVariant() : said.join(u' ');
    }
    case Qt::ToolTipRole: {
        // A cut form is given whole, then how it differs from the main window's, then what
        // was guessed.
        QStringList tip;
        for (const QString &line : {latin, persian}) {
            // The same limit as in shownPart(): a line the cell shows whole is not repeated in the
            // tooltip.
            if (line.size() > ShownLength)
                tip.append(line);
        }
        if (differs)
            tip.append(cell.note);
        if (guessed)
            tip.append(m_forms.spellingNote());
        return tip.isEmpty() ? QVariant() : tip.join(u'\n');
    }
    default: return {};
    }
}

QVariant FormsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal) {
        // The range is tested first because the array of Persian pronouns is indexed without a
        // check of its own.
        if (section < 0 || section >= PersonCount)
            return {};
        // Persian alone is headed by the Persian pronouns.
        if (m_script == FormTable::Show::Persian)
            return QString::fromUtf16(PersianPronouns[std::size_t(section)]);
        return PersonTables::standard().pronouns.at(std::size_t(section));
    }
    if (section < 0 || section >= FormKey::RowCount)
        return {};
    return FormKey::rowCaption(section);
}

Qt::ItemFlags FormsTableModel::flags(const QModelIndex &index) const
{
    // The same test as in data(), so that a blank place cannot be selected.
    if (!index.isValid() || !FormKey::exists(index.row(), index.column()))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

} // namespace mrk
