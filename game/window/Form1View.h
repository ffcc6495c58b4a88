// The rules' view of the main window: the match and what happens in play, shown on its controls and noted in ShownMatch.
#pragma once

#include "Form1Controls.h"
#include "MatchScreen.h"
#include "TeamNames.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <array>

class QToolButton;
class QWidget;
class TForm2;

namespace tarvella {

class CellMedia;
class ErrorBox;
class ShownMatch;

// "Набрано очков: " and the points, as the points labels show them; with
// named teams the side's name first: "Синие — очков: 5".
QString pointsCaption(int points, const TeamNames& names = {}, Player side = Player::One);
// "Ход игрока 1", or with named teams "Ход: Синие".
QString moveCaption(Player side, const TeamNames& names = {});

// Shows the match the rules report on the window's controls, puts pictures
// and plays cues through the media plumbing, and opens the statistics window
// and the error boxes. What the class sees of the match it notes in
// ShownMatch, the window's own record of its widgets; the match itself is
// MatchState's.
class Form1View : public MatchScreen {
public:
    // statistics is the window's own pointer to its statistics window, which
    // is made after it and may never be. errors shows the error boxes.
    Form1View(QWidget& window, const Form1Controls& controls, CellMedia& media, ShownMatch& shown,
              const QPointer<TForm2>& statistics, ErrorBox& errors);

    void cueSounds(Cue cue) override;
    void answerJudged(bool right, const std::string& rightVariant) override;
    void answerTimedOut(const std::string& rightVariant) override;
    // A word over the variants that a step of the match was taken back.
    void showTakenBack(const QString& text);
    void showStatistics(const Statistics& statistics) override;
    void refreshStatistics(const Statistics& statistics) override;
    void showHint(Hint hint, int board) override;
    void reportError(const ErrorReport& report) override;

    // The move and points labels name the teams from now on.
    void setTeamNames(const TeamNames& names);
    const TeamNames& teamNames() const { return names_; }

protected:
    void moveGoesTo(Player player) override;
    void matchEnded() override;
    void newMatchOffered(bool offered) override;
    void cellShows(BoardCell cell, CellLook look) override;
    void questionShown(const ShownQuestion& question) override;
    void questionCleared() override;
    void unfilledQuestionHit(int question) override;
    void bankMissing() override;
    void variantsOpen(bool open) override;
    void choiceCleared() override;
    void pointsChanged(Player side, int points) override;

private:
    // Puts the picture of the working folder's file on a cell's button;
    // throws MediaError naming the picture, the button keeping its old one.
    void ShowCellPicture(QToolButton* button, const std::string& fileName);
    // Plays one sound file of the working folder; throws MediaError naming it.
    void PlaySoundCue(const std::string& fileName);
    QRect resultPlace() const;
    QRect shootHintPlace() const;
    QRect boardHintPlace(int board) const;

    void setQuestionLine(const std::string& line);
    // The question line and the variants, noted as the class reads them.
    void setQuestionTexts(const ShownQuestion& texts);

    QWidget& window_;
    const Form1Controls& controls_;
    CellMedia& media_;
    ShownMatch& shown_;
    const QPointer<TForm2>& statistics_;
    ErrorBox& errors_;
    TeamNames names_;
    // The points the labels show, to word them anew with other names.
    std::array<int, 2> points_{};
};

} // namespace tarvella
