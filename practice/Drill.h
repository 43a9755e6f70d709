#pragma once

#include "AnswerChecker.h"
#include "DrillChoice.h"
#include "FormTable.h"
#include "LeitnerScheduler.h"

#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace mrk {

class FormIndex;

// A practice session: prompts for the cells the choice names, in the order the scheduler
// gives, each answer checked and scored and put in its cell's box. A prompt names a cell
// and asks its form ("raftan (to go) · Present Subjunctive · šomâ · negative"), or shows
// a form and asks its tense and person. Only cells that hold a form are asked. Each
// cell has its name in the scheduler (cellName), the same from run to run.
//
//     Drill drill({conjugation.table()}, DrillChoice(), ProgressFile::load(path).scheduler);
//     while (const auto prompt = drill.next()) {
//         const Drill::Result result = drill.answer(readLine());
//         ProgressFile::save(path, drill.scheduler());
//     }
class Drill
{
public:
    // A verb's meaning in a few words ("to go"), or nothing when it is not known.
    using GlossProvider = std::function<QString(const QString &verb)>;

    struct Prompt
    {
        QString verb;
        QString gloss;
        FormKey key;
        // A form is given and its tense and person asked, not the other way round.
        bool asksCell = false;
        // The cell's form, shown when asksCell.
        QString form;
        QString persian;
        QString cellName; // in the scheduler

        // The line that asks it.
        QString text() const;
        // "Present Subjunctive · šomâ": the tense and person.
        QString cellText() const;
    };

    struct Result
    {
        QString answer;
        bool correct = false;
        AnswerChecker::Outcome outcome = AnswerChecker::Outcome::Empty;
        QString difference; // what a near miss differs in
        // The right form in both scripts and how it is said.
        QString form;
        QString persian;
        QString ipa;
        // One line to show: "Right: naravid (نروید)".
        QString feedback;
    };

    Drill(QList<FormTable> verbs, DrillChoice choice, LeitnerScheduler scheduler = {});

    // New cells are drawn at random from the seed; without one, in the choice's order.
    void setSeed(quint32 seed);
    void setGlossProvider(GlossProvider provider);
    void setFormIndex(FormIndex *index);
    // Another choice for the prompts to come; the boxes stay.
    void setChoice(DrillChoice choice);
    const DrillChoice &choice() const
    {
        return m_choice;
    }

    // The cells the choice names that hold a form, by their names in the scheduler.
    const QStringList &cells() const
    {
        return m_cells;
    }
    // The next prompt, which becomes the current one; none when no cell holds a form.
    std::optional<Prompt> next();
    const std::optional<Prompt> &current() const
    {
        return m_current;
    }
    // Checks the answer to the current prompt, scores it and puts the cell in its box; the
    // prompt stays current until next(). An empty answer is no answer and changes nothing.
    Result answer(const QString &typed);
    // The learner gives the current prompt up: a miss, and the right answer shown.
    Result giveUp();

    int asked() const
    {
        return m_asked;
    }
    int right() const
    {
        return m_right;
    }
    int dueCount() const
    {
        return m_scheduler.dueCount(m_cells);
    }
    const LeitnerScheduler &scheduler() const
    {
        return m_scheduler;
    }

    // The name a cell of the verb has in the scheduler: "raftan|written|active|negative|
    // 10|4", and "…|cell" for a prompt that asks its tense and person.
    static QString cellName(const QString &verb, const FormKey &key, bool asksCell = false);

private:
    struct Cell
    {
        int verb; // in m_verbs
        FormKey key;
        bool asksCell;
    };
    void collectCells();
    Prompt promptFor(const Cell &cell) const;
    Result answerCell(const Prompt &prompt, const QString &typed) const;
    // The right form into the result, its feedback for the outcome, and the score.
    Result scored(Result result);
    const FormCell &cellOf(const Prompt &prompt) const;

    QList<FormTable> m_verbs;
    QList<QStringList> m_stems; // by verb, then register
    DrillChoice m_choice;
    LeitnerScheduler m_scheduler;
    AnswerChecker m_checker;
    GlossProvider m_gloss;
    std::optional<QRandomGenerator> m_random;
    QStringList m_cells;
    QHash<QString, Cell> m_cellsByName;
    std::optional<Prompt> m_current;
    bool m_answered = false;
    int m_asked = 0;
    int m_right = 0;
};

} // namespace mrk
