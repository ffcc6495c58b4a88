// The main window's side of GameView: labels, boards, question, variants, pictures and cues.
#include "Form1View.h"

#include "AnswerNotice.h"
#include "CellMedia.h"
#include "ErrorBox.h"
#include "FailureText.h"
#include "Unit1.h"
#include "Unit2.h"
#include "VariantButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace tarvella {

namespace {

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

namespace {

} // namespace

Form1View::Form1View(QWidget& window, const Form1Controls& controls, CellMedia& media,
                     const QPointer<TForm2>& statistics, ErrorBox& errors)
    : window_(window), controls_(controls), media_(media), statistics_(statistics), errors_(errors)
{
}

void Form1View::setMoveLabelVisible(int player, bool visible)
{
    controls_.moveLabel(player)->setVisible(visible);
}

void Form1View::setBoardEnabled(int number, bool enabled)
{
    controls_.board(number)->GroupBox1->setEnabled(enabled);
}

void Form1View::setQuestionLine(const std::string& text)
{
    controls_.EditQ->setText(fromUtf8(text));
    // setText leaves the cursor at the end, which scrolls a question wider
    // than the line to its last words; it must be read from its first.
    controls_.EditQ->setCursorPosition(0);
}

void Form1View::setVariantCaption(int number, const std::string& caption)
{
    controls_.variant(number)->setCaption(fromUtf8(caption));
}

void Form1View::setVariantEnabled(int number, bool enabled)
{
    controls_.variant(number)->setEnabled(enabled);
}

void Form1View::uncheckVariants()
{
    // A checked button of an exclusive group cannot be unchecked: each is
    // taken out of the group for the moment.
    for (VariantButton* button : controls_.variants()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

void Form1View::setPointsCaption(int player, const std::string& caption)
{
    controls_.pointsLabel(player)->setText(fromUtf8(caption));
}

void Form1View::setAgainVisible(bool visible)
{
    controls_.btnAgain->setVisible(visible);
}

void Form1View::setMatchOver(bool over)
{
    controls_.lblGameOver->setVisible(over);
}

void Form1View::ShowCellPicture(int cell, const std::string& fileName)
{
    QToolButton* button = controls_.cellButton(cell);
    if (button == nullptr)
        return;
    try {
        media_.showPicture(button, fileName);
    } catch (const MediaError& error) {
        throw MediaError(withReason(pictureFailureSentence(fileName), error.what()), error.details());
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

void Form1View::showStatistics(const Statistics& statistics)
{
    if (statistics_)
        statistics_->ShowStatistics(statistics);
}

void Form1View::refreshStatistics(const Statistics& statistics)
{
    if (statistics_)
        statistics_->refreshFigures(statistics);
}

void Form1View::showAnswerResult(bool right, const std::string& rightVariant)
{
    controls_.answerNotice->setPlace([this] { return resultPlace(); });
    controls_.answerNotice->showResult(right, fromUtf8(rightVariant));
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
