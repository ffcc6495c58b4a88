// What the class sees of the match on the main window: each cell's picture, whose move it is, the question.
#pragma once

#include "CellLook.h"
#include "GameView.h"
#include "MatchState.h"
#include "Player.h"

#include <QObject>

#include <array>
#include <optional>

namespace tarvella {

// Kept by the window's view as it shows what the rules report, so that what
// is joined to the window (the board's frame, keyboard play, the screen
// reader's names, the pictures' scale, the kept match) follows the match from
// here, never from the widgets.
class ShownMatch : public QObject {
    Q_OBJECT
public:
    // A cell 1..200's picture; None for any other number.
    CellLook look(int cell) const;
    // The player whose board may be shot at; none once the match is over.
    std::optional<Player> mover() const { return mover_; }
    // What the view last put on the question line and the three variants,
    // word for word: a question, an unfilled question's line, no question.
    const ShownQuestion& question() const { return question_; }
    bool newMatchOffered() const { return newMatchOffered_; }

    void setLook(int cell, CellLook look);
    void setMover(std::optional<Player> mover);
    void setQuestion(const ShownQuestion& question) { question_ = question; }
    void setNewMatchOffered(bool offered) { newMatchOffered_ = offered; }

signals:
    // Only when the cell's look is another than before.
    void lookChanged(int cell);
    // Only when the mover is another than before.
    void moverChanged();

private:
    std::array<CellLook, kCellCount + 1> looks_{};
    // The window starts with player 1's move.
    std::optional<Player> mover_ = Player::One;
    ShownQuestion question_;
    bool newMatchOffered_ = false;
};

// The working folder's picture file for a look: "free.bmp", "море.bmp",
// "ship.bmp", "w.bmp"; "" for None.
const char* pictureFile(CellLook look);

} // namespace tarvella
