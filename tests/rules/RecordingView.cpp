// The recording view: the screen as fields and every call as one line.
#include "RecordingView.h"

#include <stdexcept>

namespace tarvella::testing {

namespace {

std::string onOff(bool on) { return on ? "on" : "off"; }

std::size_t checkedIndex(int value, int last)
{
    // A rule asking about player 0 or variant 4 is a fault of the rules.
    if (value < 1 || value > last)
        throw std::out_of_range("view asked about index " + std::to_string(value));
    return static_cast<std::size_t>(value);
}

} // namespace

RecordingView::RecordingView() = default;

std::string RecordingView::failureMessage(const std::string& fileName)
{
    return "Не открыт файл «/games/" + fileName + "»: файл не найден";
}

void RecordingView::failIfAsked(const std::string& fileName) const
{
    if (failing_.count(fileName) != 0)
        throw MediaError(failureMessage(fileName), "Cannot open file \"/games/" + fileName + "\"");
}

void RecordingView::setMoveLabelVisible(int player, bool visible)
{
    moveLabel[checkedIndex(player, 2)] = visible;
    record("moveLabel " + std::to_string(player) + " " + onOff(visible));
}

void RecordingView::setBoardEnabled(int which, bool enabled)
{
    board[checkedIndex(which, 2)] = enabled;
    record("board " + std::to_string(which) + " " + onOff(enabled));
}

void RecordingView::setQuestionLine(const std::string& text)
{
    record("question " + text);
    if (questionLineBreaks)
        throw std::runtime_error("the question line broke");
    questionLine = text;
}

void RecordingView::setVariantCaption(int variant, const std::string& caption)
{
    variantCaption[checkedIndex(variant, 3)] = caption;
    record("caption " + std::to_string(variant) + " " + caption);
}

void RecordingView::setVariantEnabled(int variant, bool enabled)
{
    variantEnabled[checkedIndex(variant, 3)] = enabled;
    record("variant " + std::to_string(variant) + " " + onOff(enabled));
}

void RecordingView::uncheckVariants()
{
    checked = 0;
    record("uncheck");
}

void RecordingView::setPointsCaption(int player, const std::string& caption)
{
    pointsCaption[checkedIndex(player, 2)] = caption;
    record("points " + std::to_string(player) + " " + caption);
}

void RecordingView::setAgainVisible(bool visible)
{
    againVisible = visible;
    record(std::string("again ") + onOff(visible));
}

void RecordingView::ShowCellPicture(int cell, const std::string& fileName)
{
    const std::size_t index = checkedIndex(cell, 200);
    record("picture " + std::to_string(cell) + " " + fileName);
    failIfAsked(fileName);
    picture[index] = fileName;
}

void RecordingView::PlaySoundCue(const std::string& fileName)
{
    record("sound " + fileName);
    failIfAsked(fileName);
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

void RecordingView::setMatchOver(bool over)
{
    matchOver = over;
    record(std::string("match over ") + (over ? "on" : "off"));
}

void RecordingView::reportError(const ErrorReport& report)
{
    errors.push_back(report.text);
    errorDetails.push_back(report.details);
    record("error " + report.text);
}

} // namespace tarvella::testing
