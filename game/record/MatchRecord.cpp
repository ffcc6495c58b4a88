// The match's record in words, from the match value and the bank in play.
#include "MatchRecord.h"

#include "CellNumbers.h"

namespace tarvella {

// Turns the match value into ready texts and numbers, so that the window, the CSV and the pages
// need not look into the bank again. recordOf walks the asked questions once, in their stored
// order, and builds the rows, both teams' totals and the list of missed questions together. The
// caption functions give the wording that these outputs share.
QString teamCaption(Player team, const TeamNames& names)
{
    return QString::fromStdString(names.shownName(team));
}

QString judgementText(Judgement judgement)
{
    switch (judgement) {
    case Judgement::Waiting:
        return QStringLiteral("ожидает ответа");
    case Judgement::Right:
        return QStringLiteral("верно");
    case Judgement::Wrong:
        return QStringLiteral("неверно");
    case Judgement::Unfilled:
        return QStringLiteral("не заполнен");
    case Judgement::TimeUp:
        return QStringLiteral("время вышло");
    case Judgement::Unrecorded:
        break;
    }
    return QStringLiteral("не записано");
}

QString variantCaption(int variant, const QString& text)
{
    if (!qb::isRightVariant(variant))
        return QStringLiteral("—");
    return QStringLiteral("%1) %2").arg(variant).arg(text);
}

MatchRecord recordOf(const MatchState& state, const QString& bankTitle, const TeamNames& names)
{
    MatchRecord record;
    record.bankTitle = bankTitle;
    for (const Player team : {Player::One, Player::Two}) {
        TeamTotals& totals = record.totals[std::size_t(number(team) - 1)];
        totals.team = teamCaption(team, names);
        // The state counts ship cells still left, so hits are what is gone from a full board: a
        // full count left gives 0 hits.
        totals.hits = kShipCellsPerBoard - (team == Player::One ? state.ShipCellsLeft1 : state.ShipCellsLeft2);
        totals.points = team == Player::One ? state.Points1 : state.Points2;
    }
    for (const AskedQuestion& asked : state.Record) {
        RecordRow row;
        row.order = int(record.rows.size()) + 1;
        if (isCellNumber(asked.cell))
            row.cell = QString::fromStdString(BoardCell::ofNumber(asked.cell).name());
        row.question = asked.question;
        const Player shooter = playerOf(number(asked.shooter));
        row.team = teamCaption(shooter, names);
        row.judgement = asked.judgement;
        // A number that isRightVariant rejects becomes 0, which the rest of the record reads as no
        // variant chosen. The bank's right variant below is treated the same way.
        row.chosen = qb::isRightVariant(asked.chosen) ? asked.chosen : 0;
        // A record read from a file names no question outside the bank, but
        // the record is shown whatever it holds.
        if (asked.question >= 1 && asked.question <= qb::kQuestionCount) {
            const qb::GameQuestion& question = state.QuestionBank[asked.question];
            row.questionText = QString::fromStdString(question.QuestionText);
            row.chosenText = QString::fromStdString(qb::variantText(question, row.chosen));
            row.right = qb::isRightVariant(question.RightVariant) ? question.RightVariant : 0;
            row.rightText = QString::fromStdString(qb::variantText(question, row.right));
        }
        TeamTotals& totals = record.totals[std::size_t(number(shooter) - 1)];
        ++totals.asked;
        // Whatever is not Right counts as missed, so waiting, unfilled and timed-out questions are
        // listed too. The index is taken before the row is appended: with 4 rows stored, this one
        // is noted as 4 and then lands there.
        if (asked.judgement == Judgement::Right)
            ++totals.answeredRight;
        else
            record.missed.push_back(record.rows.size());
        record.rows.push_back(row);
    }
    return record;
}

} // namespace tarvella
