// The recording view: what the class sees as fields and every report as one line.
#include "RecordingView.h"

#include <stdexcept>

namespace tarvella::testing {

namespace {

// Turns the rules' reports into log lines and, beside them, into fields that hold what the screen
// would show at that moment. A report that can be made to fail is logged before it throws, and its
// field changes only afterwards, so a test can see that the step was tried but not shown. The
// naming helpers supply the words for the log as well as for the names given to failOn, which
// keeps the two in step.
std::string onOff(bool on) { return on ? "on" : "off"; }

bool onTheBoards(const BoardCell& cell)
{
    return (cell.board == 1 || cell.board == 2) && cell.row >= 1 && cell.row <= kBoardRows && cell.column >= 1
           && cell.column <= kBoardColumns;
}

} // namespace

// `None`, and any value outside the enumeration, comes out as "none".
std::string nameOf(CellLook look)
{
    switch (look) {
    case CellLook::Free:
        return "free";
    case CellLook::Water:
        return "water";
    case CellLook::Hit:
        return "hit";
    case CellLook::Answered:
        return "answered";
    case CellLook::None:
        break;
    }
    return "none";
}

std::string nameOf(Cue cue)
{
    switch (cue) {
    case Cue::Hit:
        return "hit";
    case Cue::Miss:
        return "miss";
    case Cue::RightAnswer:
        break;
    }
    return "right";
}

RecordingView::RecordingView() = default;

// Static, so a test can build the expected error text without a view.
std::string RecordingView::failureMessage(const std::string& name)
{
    return "Не показано «" + name + "»: файл не найден";
}

// The name must match exactly, as in "cell hit". Nothing removes a name once it is added, so the
// failure repeats on each later report.
void RecordingView::failIfAsked(const std::string& name) const
{
    if (failing_.count(name) != 0)
        throw MediaError(failureMessage(name), "Cannot open the file of \"" + name + "\"");
}

void RecordingView::moveGoesTo(Player player)
{
    mover = player;
    record("move " + std::to_string(number(player)));
}

void RecordingView::matchEnded()
{
    mover.reset();
    record("match ended");
}

void RecordingView::newMatchOffered(bool offered)
{
    againOffered = offered;
    record("again " + onOff(offered));
}

// The check comes first because the number is used as an index into `look`, whose 201 entries take
// the numbers 1 to 200. On a failure set by failOn the line is logged but the cell keeps its old
// look.
void RecordingView::cellShows(BoardCell cell, CellLook lookNow)
{
    // A rule naming a cell off the boards is a fault of the rules.
    if (!onTheBoards(cell))
        throw std::out_of_range("view asked about a cell off the boards");
    record("cell " + std::to_string(cell.number()) + " " + nameOf(lookNow));
    failIfAsked("cell " + nameOf(lookNow));
    look[static_cast<std::size_t>(cell.number())] = lookNow;
}

void RecordingView::cueSounds(Cue cue)
{
    record("cue " + nameOf(cue));
    failIfAsked("cue " + nameOf(cue));
}

void RecordingView::questionShown(const ShownQuestion& shown)
{
    record("question " + shown.text + " | " + shown.variants[0] + " | " + shown.variants[1] + " | "
           + shown.variants[2]);
    // Thrown before the fields change, so the former question stays on the recorded screen.
    if (questionBreaks)
        throw std::runtime_error("the question line broke");
    question = shown;
    questionLine = shown.text;
}

void RecordingView::questionCleared()
{
    record("question cleared");
    question.reset();
    questionLine = "cleared";
}

void RecordingView::unfilledQuestionHit(int number)
{
    record("unfilled " + std::to_string(number));
    question.reset();
    questionLine = "unfilled " + std::to_string(number);
}

// Changes only the line; `question` keeps what it held.
void RecordingView::bankMissing()
{
    record("bank missing");
    questionLine = "bank missing";
}

void RecordingView::variantsOpen(bool open)
{
    variantsEnabled = open;
    record("variants " + onOff(open));
}

void RecordingView::choiceCleared()
{
    checked = 0;
    record("uncheck");
}

// Indexed by the player's number, 1 or 2, so entry 0 of the array stays unused.
void RecordingView::pointsChanged(Player side, int value)
{
    points[static_cast<std::size_t>(number(side))] = value;
    record("points " + std::to_string(number(side)) + " " + std::to_string(value));
}

void RecordingView::showStatistics(const Statistics& s)
{
    record("statistics " + std::to_string(s.hits1) + " " + std::to_string(s.hits2) + " "
           + std::to_string(s.points1) + " " + std::to_string(s.points2));
}

void RecordingView::refreshStatistics(const Statistics& s)
{
    record("refresh " + std::to_string(s.hits1) + " " + std::to_string(s.hits2) + " " + std::to_string(s.points1)
           + " " + std::to_string(s.points2));
}

// The clicked board is logged only for the two hints that answer a shot; for the others the
// argument is ignored.
void RecordingView::showHint(Hint hint, int clickedBoard)
{
    switch (hint) {
    case Hint::AnswerFirst:
        record("hint answer first " + std::to_string(clickedBoard));
        break;
    case Hint::MatchOver:
        record("hint match over " + std::to_string(clickedBoard));
        break;
    case Hint::ChooseAnswer:
        record("hint choose answer");
        break;
    case Hint::OpenBankFirst:
        record("hint open bank first");
        break;
    }
}

// Text and details go into two lists in step, so the same index in both belongs to one report.
void RecordingView::reportError(const ErrorReport& report)
{
    errors.push_back(report.text);
    errorDetails.push_back(report.details);
    record("error " + report.text);
}

} // namespace tarvella::testing
