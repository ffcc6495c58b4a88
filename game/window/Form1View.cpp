// The main window's side of GameView: labels, boards, question, variants, pictures and cues.
#include "Form1View.h"

#include "AnswerNotice.h"
#include "CellMedia.h"
#include "ErrorReportBox.h"
#include "FailureText.h"
#include "ShownMatch.h"
#include "Unit1.h"
#include "Unit2.h"
#include "VariantButton.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace tarvella {

namespace {

// Carries out the rules' requests on the main window's controls, turning their UTF-8 text into
// QString on the way. Pictures and cues go through CellMedia, whose MediaError is thrown on with a
// sentence for the player in front. Statistics go to the second window while there is one, and
// errors to the error box.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// No notice touches the screen's edge.
QRect clearOfEdges(const QWidget& window, const QRect& place)
{
    const int margin = std::max(4, window.height() / 96);
    return place.intersected(window.rect().adjusted(margin, margin, -margin, -margin));
}

QRect placeIn(const QWidget& window, const QWidget& control)
{
    return {control.mapTo(&window, QPoint(0, 0)), control.size()};
}

} // namespace

// The result over the variants and "Стрелять", the question it answers still
// in sight above.
QRect Form1View::resultPlace() const
{
    return clearOfEdges(window_, placeIn(window_, *controls_.RadioGroup1).united(placeIn(window_, *controls_.btnBomb)));
}

// "Выберите ответ" over "Стрелять", down to the screen's foot: never over the
// variants it asks for.
QRect Form1View::shootHintPlace() const
{
    QRect place = placeIn(window_, *controls_.btnBomb);
    place.setBottom(window_.height());
    return clearOfEdges(window_, place);
}

// A band across the middle of the board clicked, its cells still in sight
// above and below.
QRect Form1View::boardHintPlace(int board) const
{
    const QRect cells = placeIn(window_, *controls_.board(board)->GroupBox1);
    const int height = cells.height() / 4;
    const int margin = cells.width() / 16;
    return clearOfEdges(window_, {cells.left() + margin, cells.center().y() - height / 2, cells.width() - 2 * margin, height});
}

Form1View::Form1View(QWidget& window, const Form1Controls& controls, CellMedia& media, ShownMatch& shown,
                     const QPointer<TForm2>& statistics, ErrorBox& errors)
    : window_(window), controls_(controls), media_(media), shown_(shown), statistics_(statistics), errors_(errors)
{
}

QString pointsCaption(int points, const TeamNames& names, Player side)
{
    if (names.any())
        return QStringLiteral("%1 — очков: %2").arg(fromUtf8(names.shownName(side))).arg(points);
    return QStringLiteral("Набрано очков: %1").arg(points);
}

QString moveCaption(Player side, const TeamNames& names)
{
    if (names.any())
        return QStringLiteral("Ход: ") + fromUtf8(names.shownName(side));
    return QStringLiteral("Ход игрока %1").arg(number(side));
}

void Form1View::setTeamNames(const TeamNames& names)
{
    names_ = names;
    for (const Player side : {Player::One, Player::Two}) {
        controls_.moveLabel(number(side))->setText(moveCaption(side, names_));
        controls_.pointsLabel(number(side))->setText(
            pointsCaption(points_[std::size_t(number(side) - 1)], names_, side));
    }
}

void Form1View::moveGoesTo(Player player)
{
    // "Игра окончена" first, then the labels, then the boards: a screen
    // reader hears the changes in the order the game always made them.
    controls_.lblGameOver->hide();
    for (const Player side : {Player::One, Player::Two})
        controls_.moveLabel(number(side))->setVisible(side == player);
    for (const Player side : {Player::One, Player::Two})
        controls_.board(number(side))->GroupBox1->setEnabled(side == player);
    shown_.setMover(player);
}

void Form1View::matchEnded()
{
    for (const Player side : {Player::One, Player::Two}) {
        controls_.moveLabel(number(side))->hide();
        controls_.board(number(side))->GroupBox1->setEnabled(false);
    }
    // "Игра окончена" in the move labels' place.
    controls_.lblGameOver->show();
    shown_.setMover(std::nullopt);
}

void Form1View::newMatchOffered(bool offered)
{
    controls_.btnAgain->setVisible(offered);
}

void Form1View::cellShows(BoardCell cell, CellLook look)
{
    QToolButton* button = controls_.cellButton(cell.number());
    if (button == nullptr)
        return;
    if (look == CellLook::None)
        button->setIcon(QIcon());
    else
        ShowCellPicture(button, pictureFile(look));
    shown_.setLook(cell.number(), look);
}

void Form1View::ShowCellPicture(QToolButton* button, const std::string& fileName)
{
    try {
        media_.showPicture(button, fileName);
    } catch (const MediaError& error) {
        throw MediaError(withReason(pictureFailureSentence(fileName), error.what()), error.details());
    }
}

void Form1View::cueSounds(Cue cue)
{
    switch (cue) {
    case Cue::Hit:
        PlaySoundCue("BLAM.wav");
        break;
    case Cue::Miss:
        PlaySoundCue("waves.wav");
        break;
    case Cue::RightAnswer:
        PlaySoundCue("ex-phs-7.wav");
        break;
    }
}

void Form1View::PlaySoundCue(const std::string& fileName)
{
    try {
        media_.playCue(fileName);
    } catch (const MediaError& error) {
        throw MediaError(withReason(soundFailureSentence(fileName), error.what()), error.details());
    }
}

void Form1View::setQuestionLine(const std::string& line)
{
    controls_.EditQ->setText(fromUtf8(line));
    // setText leaves the cursor at the end, which scrolls a question wider
    // than the line to its last words; it must be read from its first.
    controls_.EditQ->setCursorPosition(0);
}

void Form1View::setQuestionTexts(const ShownQuestion& texts)
{
    setQuestionLine(texts.text);
    for (int number = 1; number <= qb::kVariantCount; ++number)
        controls_.variant(number)->setCaption(fromUtf8(texts.variants[static_cast<std::size_t>(number - 1)]));
    shown_.setQuestion(texts);
}

namespace {

// The line and the variants' own captions, while no question is on screen.
ShownQuestion noQuestion(std::string line)
{
    return {std::move(line), {"Вариант 1", "Вариант 2", "Вариант 3"}};
}

} // namespace

void Form1View::questionShown(const ShownQuestion& question)
{
    setQuestionTexts(question);
}

void Form1View::questionCleared()
{
    setQuestionTexts(noQuestion(std::string()));
}

void Form1View::unfilledQuestionHit(int question)
{
    setQuestionTexts(noQuestion("Вопрос № " + std::to_string(question) + " в банке не заполнен"));
}

void Form1View::bankMissing()
{
    // The line alone: the variants keep what they show.
    ShownQuestion texts = shown_.question();
    texts.text = "Банк вопросов не загружен — нажмите «Открыть», чтобы выбрать файл или взять стандартный банк";
    setQuestionLine(texts.text);
    shown_.setQuestion(texts);
}

void Form1View::variantsOpen(bool open)
{
    for (VariantButton* button : controls_.variants())
        button->setEnabled(open);
}

void Form1View::choiceCleared()
{
    // A checked button of an exclusive group cannot be unchecked: each is
    // taken out of the group for the moment.
    for (VariantButton* button : controls_.variants()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

void Form1View::pointsChanged(Player side, int points)
{
    points_[std::size_t(number(side) - 1)] = points;
    controls_.pointsLabel(number(side))->setText(pointsCaption(points, names_, side));
}

void Form1View::showStatistics(const Statistics& statistics)
{
    // The pointer is the window's own QPointer, seen by reference: it is null until a statistics
    // window is set and again once that window is destroyed, and then the call does nothing.
    if (statistics_)
        statistics_->ShowStatistics(statistics);
}

void Form1View::refreshStatistics(const Statistics& statistics)
{
    if (statistics_)
        statistics_->refreshFigures(statistics);
}

void Form1View::answerJudged(bool right, const std::string& rightVariant)
{
    controls_.answerNotice->setPlace([this] { return resultPlace(); });
    controls_.answerNotice->showResult(right, fromUtf8(rightVariant));
}

void Form1View::answerTimedOut(const std::string& rightVariant)
{
    controls_.answerNotice->setPlace([this] { return resultPlace(); });
    controls_.answerNotice->showTimeUp(fromUtf8(rightVariant));
}

void Form1View::showTakenBack(const QString& text)
{
    controls_.answerNotice->setPlace([this] { return resultPlace(); });
    controls_.answerNotice->showHint(text);
}

void Form1View::showHint(Hint hint, int board)
{
    if (hint == Hint::ChooseAnswer || board < 1 || board > 2) {
        controls_.answerNotice->setPlace([this] { return shootHintPlace(); });
        controls_.answerNotice->showHint(QStringLiteral("Выберите ответ"));
        return;
    }
    controls_.boardNotice->setPlace([this, board] { return boardHintPlace(board); });
    switch (hint) {
    case Hint::AnswerFirst:
        controls_.boardNotice->showHint(QStringLiteral("Сначала ответьте на вопрос"));
        break;
    case Hint::OpenBankFirst:
        controls_.boardNotice->showHint(QStringLiteral("Сначала откройте банк вопросов"));
        break;
    default:
        controls_.boardNotice->showHint(QStringLiteral("Игра окончена — нажмите «Снова»"));
        break;
    }
}

void Form1View::reportError(const ErrorReport& report)
{
    showErrorBox(errors_, &window_, report);
}

} // namespace tarvella
