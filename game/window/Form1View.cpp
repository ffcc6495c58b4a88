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

namespace tarvella {

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Form1View::Form1View(QWidget& window, const Form1Controls& controls, CellMedia& media,
                     const QPointer<TForm2>& statistics)
    : window_(window), controls_(controls), media_(media), statistics_(statistics)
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
    controls_.answerNotice->showResult(right, fromUtf8(rightVariant));
}

void Form1View::showHint(Hint hint)
{
    switch (hint) {
    case Hint::AnswerFirst:
        controls_.boardNotice->showHint(QStringLiteral("Сначала ответьте на вопрос"));
        break;
    case Hint::OpenBankFirst:
        controls_.boardNotice->showHint(QStringLiteral("Сначала откройте банк вопросов"));
        break;
    case Hint::ChooseAnswer:
        controls_.answerNotice->showHint(QStringLiteral("Выберите ответ"));
        break;
    }
}

void Form1View::reportError(const ErrorReport& report)
{
    showErrorBox(&window_, report);
}

} // namespace tarvella
