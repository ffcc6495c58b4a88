// The rules' view of the main window: what GameView asks, shown on its controls.
#pragma once

#include "Form1Controls.h"
#include "GameView.h"

#include <QPointer>
#include <QRect>

class QWidget;
class TForm2;

namespace tarvella {

class CellMedia;
class ErrorBox;

// Shows what the rules tell it on the window's controls, puts pictures and
// plays cues through the media plumbing, and opens the statistics window and
// the error boxes. It keeps nothing of the match: that is MatchState's.
class Form1View : public GameView {
public:
    // statistics is the window's own pointer to its statistics window, which
    // is made after it and may never be. errors shows the error boxes.
    Form1View(QWidget& window, const Form1Controls& controls, CellMedia& media, const QPointer<TForm2>& statistics,
              ErrorBox& errors);

    void setMoveLabelVisible(int player, bool visible) override;
    void setBoardEnabled(int board, bool enabled) override;
    void setQuestionLine(const std::string& text) override;
    void setVariantCaption(int variant, const std::string& caption) override;
    void setVariantEnabled(int variant, bool enabled) override;
    void uncheckVariants() override;
    void setPointsCaption(int player, const std::string& caption) override;
    void setAgainVisible(bool visible) override;
    void setMatchOver(bool over) override;
    void ShowCellPicture(int cell, const std::string& fileName) override;
    void PlaySoundCue(const std::string& fileName) override;
    void showStatistics(const Statistics& statistics) override;
    void refreshStatistics(const Statistics& statistics) override;
    void showAnswerResult(bool right, const std::string& rightVariant) override;
    void showHint(Hint hint, int board) override;
    void reportError(const ErrorReport& report) override;

private:
    QRect resultPlace() const;
    QRect shootHintPlace() const;
    QRect boardHintPlace(int board) const;

    QWidget& window_;
    const Form1Controls& controls_;
    CellMedia& media_;
    const QPointer<TForm2>& statistics_;
    ErrorBox& errors_;
};

} // namespace tarvella
