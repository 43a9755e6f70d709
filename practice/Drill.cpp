/*
 * Runs a question-and-answer drill over a list of verb tables. collectCells() gives every question
 * the current choice allows a name, next() lets the scheduler pick one of the names and builds the
 * prompt from it, and answer() or giveUp() judges the prompt held in m_current. Both end in
 * scored(), which writes the feedback, keeps the score and reports the result to the scheduler
 * under the same name. Until next() has produced a prompt, answering returns a default Result and
 * changes nothing.
 */
#include "Drill.h"

#include "FindText.h"

using namespace Qt::Literals::StringLiterals;

namespace mrk {

namespace {

// This is a bare char16_t pointer, so each use wraps it in a QStringView before joining it to a
// QString.
constexpr auto Separator = u" \u00b7 ";

QString withPersian(const QString &latin, const QString &persian)
{
    return persian.isEmpty() ? latin : latin + u" ("_s + persian + u')';
}

// The polarity always; the register and voice where they are not the beginner's.
QString tableText(const TableKey &table)
{
    QString text = nameOf(table.polarity);
    if (table.formRegister != Register::Written)
        text += QStringView(Separator) + nameOf(table.formRegister);
    if (table.voice != Voice::Active)
        text += QStringView(Separator) + nameOf(table.voice);
    return text;
}

} // namespace

QString Drill::Prompt::cellText() const
{
    return DrillChoice::rowName(key.row) + QStringView(Separator)
           + DrillChoice::personName(key.person);
}

QString Drill::Prompt::text() const
{
    const QString named = gloss.isEmpty() ? verb : verb + u" ("_s + gloss + u')';
    if (asksCell) {
        // Both texts go into a single arg() call, so a "%2" inside a form or gloss is not taken
        // for a place marker.
        return u"Which tense and person is %1? %2"_s.arg(
            withPersian(form, persian), named + QStringView(Separator) + tableText(key.table));
    }
    return named + QStringView(Separator) + cellText() + QStringView(Separator)
           + tableText(key.table);
}

Drill::Drill(QList<FormTable> verbs, DrillChoice choice, LeitnerScheduler scheduler)
    : m_verbs(std::move(verbs))
    , m_choice(std::move(choice))
    , m_scheduler(std::move(scheduler))
{
    collectCells();
}

// Each call restarts the random sequence from the seed. Until the first call next() hands the
// scheduler a null generator.
void Drill::setSeed(quint32 seed)
{
    m_random.emplace(seed);
}

void Drill::setGlossProvider(GlossProvider provider)
{
    m_gloss = std::move(provider);
}

void Drill::setFormIndex(FormIndex *index)
{
    m_checker.setFormIndex(index);
}

// The score is kept, and so is the current prompt if the new choice still contains its question.
void Drill::setChoice(DrillChoice choice)
{
    m_choice = std::move(choice);
    collectCells();
}

// The scheduler knows a question only by this text, so a changed format would no longer match
// names it already holds. Row and person go in as numbers, and the "|cell" suffix keeps the two
// directions of one cell apart, each with its own results.
QString Drill::cellName(const QString &verb, const FormKey &key, bool asksCell)
{
    QString name = verb + u'|' + nameOf(key.table.formRegister) + u'|' + nameOf(key.table.voice)
                   + u'|' + nameOf(key.table.polarity) + u'|' + QString::number(key.row) + u'|'
                   + QString::number(key.person);
    if (asksCell)
        name += u"|cell"_s;
    return name;
}

void Drill::collectCells()
{
    m_cells.clear();
    m_cellsByName.clear();
    m_stems.clear();
    // m_stems runs parallel to m_verbs: answer() uses one verb index for both. Stems are gathered
    // for each entry of Registers, whatever registers the choice names.
    for (const FormTable &forms : std::as_const(m_verbs)) {
        QStringList stems;
        for (const Register formRegister : Registers)
            stems += AnswerChecker::stemsOf(forms, formRegister);
        m_stems.append(stems);
    }
    // Each direction is switched off only by the opposite setting, so a value of ask that is
    // neither Form nor Cell turns both on.
    const bool forms = m_choice.ask != DrillChoice::Ask::Cell;
    const bool cells = m_choice.ask != DrillChoice::Ask::Form;
    for (int verb = 0; verb < m_verbs.size(); ++verb) {
        const FormTable &table = m_verbs[verb];
        for (const Register formRegister : m_choice.registers) {
            for (const Voice voice : m_choice.voices) {
                for (const Polarity polarity : m_choice.polarities) {
                    for (const int row : m_choice.rows) {
                        for (const int person : m_choice.persons) {
                            const FormKey key(row, person, {polarity, voice, formRegister});
                            if (!key.exists())
                                continue;
                            const FormCell &cell = table.cell(key);
                            // A cell without Latin text is left out as well, since answerCell()
                            // compares Latin forms and the feedback quotes them.
                            if (!cell.isFormed() || cell.latin.isEmpty())
                                continue;
                            for (const bool asksCell : {false, true}) {
                                if ((asksCell && !cells) || (!asksCell && !forms))
                                    continue;
                                const QString name = cellName(table.input(), key, asksCell);
                                // Two tables with the same input text, or a value repeated in the
                                // choice, give the same name; the first stays, so the scheduler is
                                // not offered a question twice.
                                if (m_cellsByName.contains(name))
                                    continue;
                                m_cells.append(name);
                                m_cellsByName.insert(name, {verb, key, asksCell});
                            }
                        }
                    }
                }
            }
        }
    }
    // cellOf() finds the cell through the prompt's name, and value() on a missing name gives a
    // default Cell instead of failing. A prompt whose question is gone must therefore not stay
    // current.
    if (m_current && !m_cellsByName.contains(m_current->cellName))
        m_current.reset();
}

Drill::Prompt Drill::promptFor(const Cell &cell) const
{
    const FormTable &forms = m_verbs[cell.verb];
    Prompt prompt;
    prompt.verb = forms.input();
    prompt.gloss = m_gloss ? m_gloss(prompt.verb).trimmed() : QString();
    prompt.key = cell.key;
    prompt.asksCell = cell.asksCell;
    prompt.cellName = cellName(prompt.verb, cell.key, cell.asksCell);
    // Only a question about the cell carries the form; for the other direction the form is the
    // answer and stays out of the prompt.
    if (cell.asksCell) {
        prompt.form = forms.cell(cell.key).latin;
        prompt.persian = forms.cell(cell.key).persian;
    }
    return prompt;
}

std::optional<Drill::Prompt> Drill::next()
{
    // The name is copied before m_current changes, so the scheduler can be told which question
    // came last.
    const QString justAsked = m_current ? m_current->cellName : QString();
    const QString name = m_scheduler.next(m_cells, justAsked, m_random ? &*m_random : nullptr);
    if (name.isEmpty()) {
        m_current.reset();
        return std::nullopt;
    }
    m_current = promptFor(m_cellsByName.value(name));
    // Opens the new prompt for counting; without this reset scored() would count only the first
    // prompt of the drill.
    m_answered = false;
    return m_current;
}

const FormCell &Drill::cellOf(const Prompt &prompt) const
{
    return m_verbs[m_cellsByName.value(prompt.cellName).verb].cell(prompt.key);
}

Drill::Result Drill::answerCell(const Prompt &prompt, const QString &typed) const
{
    Result result;
    const FormTable &forms = m_verbs[m_cellsByName.value(prompt.cellName).verb];
    // The tense's name first, the person after it: "Present Subjunctive šomâ", "simple
    // past 3s"; the longest name that starts the answer is the tense.
    const QString words = typed.simplified();
    std::optional<int> row;
    std::optional<int> person;
    // Tries the whole text first, then shorter starts that end at a space. For "simple past 3s"
    // the split at 14 names no tense, the one at 11 leaves "simple past", and " 3s" goes to
    // personNamed().
    for (qsizetype split = words.size(); split > 0 && !row; --split) {
        if (split < words.size() && words[split] != u' ')
            continue;
        row = DrillChoice::rowNamed(QStringView(words).first(split));
        if (row)
            person = DrillChoice::personNamed(QStringView(words).sliced(split));
    }
    // Stands for words that name no tense, no person or a pair that does not exist. This direction
    // has no near miss.
    result.outcome = AnswerChecker::Outcome::Wrong;
    if (row && person && FormKey::exists(*row, *person)) {
        // Another cell of the same form is as right: the form cannot tell them apart.
        const FormCell &named = forms.cell(FormKey(*row, *person, prompt.key.table));
        const auto same = [](const QString &a, const QString &b) {
            return FindText::normalised(a) == FindText::normalised(b);
        };
        if (named.isFormed() && same(named.latin, cellOf(prompt).latin))
            result.outcome = AnswerChecker::Outcome::Right;
    } else if (words.isEmpty()) {
        result.outcome = AnswerChecker::Outcome::Empty;
    }
    return result;
}

Drill::Result Drill::answer(const QString &typed)
{
    if (!m_current)
        return {};
    const Prompt &prompt = *m_current;
    Result result;
    // The two directions are judged differently: a tense and person are looked up in the table, a
    // form goes to the checker with the verb's stems.
    if (prompt.asksCell) {
        result = answerCell(prompt, typed);
    } else {
        const Cell &named = m_cellsByName.value(prompt.cellName);
        const AnswerChecker::Verdict verdict = m_checker.check(typed, prompt.verb, prompt.key,
                                                               cellOf(prompt), m_stems[named.verb]);
        result.outcome = verdict.outcome;
        result.difference = verdict.difference;
    }
    result.answer = typed;
    return scored(std::move(result));
}

// Counts as a wrong answer through scored(), unless the prompt was already counted, and then
// replaces the feedback, since "Not right" would not suit someone who typed nothing.
Drill::Result Drill::giveUp()
{
    if (!m_current)
        return {};
    Result result;
    result.outcome = AnswerChecker::Outcome::Wrong;
    result = scored(std::move(result));
    result.feedback = m_current->asksCell
                          ? u"It is %1."_s.arg(m_current->cellText())
                          : u"The answer is %1%2."_s.arg(
                              withPersian(result.form, result.persian),
                              result.ipa.isEmpty() ? QString() : u", /"_s + result.ipa + u'/');
    return result;
}

// Needs m_current to be set; both callers return early when it is not.
Drill::Result Drill::scored(Result result)
{
    const Prompt &prompt = *m_current;
    const FormCell &cell = cellOf(prompt);
    // A near miss is not correct: it raises m_asked but not m_right, and the scheduler is told
    // false.
    result.correct = result.outcome == AnswerChecker::Outcome::Right;
    result.form = cell.latin;
    result.persian = cell.persian;
    result.ipa = cell.ipa;
    const QString said = result.ipa.isEmpty() ? QString() : u", /"_s + result.ipa + u'/';
    const QString whole = withPersian(result.form, result.persian);
    switch (result.outcome) {
    case AnswerChecker::Outcome::Empty:
        result.feedback = u"Type the answer, then Check."_s;
        // Returns before the counting below, so an empty Check costs nothing and the prompt can
        // still be answered.
        return result;
    case AnswerChecker::Outcome::Right:
        result.feedback = prompt.asksCell ? u"Right: %1 is %2."_s.arg(whole, prompt.cellText())
                                          : u"Right: %1."_s.arg(whole);
        break;
    case AnswerChecker::Outcome::NearMiss:
        result.feedback = u"Nearly: %1 differs. The answer is %2%3."_s.arg(
            result.difference.isEmpty() ? u"a letter"_s : result.difference, whole, said);
        break;
    case AnswerChecker::Outcome::Wrong:
        result.feedback = prompt.asksCell ? u"Not right: %1 is %2."_s.arg(whole, prompt.cellText())
                                          : u"Not right. The answer is %1%2."_s.arg(whole, said);
        break;
    }
    // One answer a prompt counts: a second Check of the same prompt only shows it again.
    if (!m_answered) {
        m_answered = true;
        ++m_asked;
        if (result.correct)
            ++m_right;
        m_scheduler.answered(prompt.cellName, result.correct);
    }
    return result;
}

} // namespace mrk
