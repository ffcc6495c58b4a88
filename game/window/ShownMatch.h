// What the class sees of the match on the main window: each cell's picture, whose move it is, the question.
#pragma once

#include "CellLook.h"
#include "CellNumbers.h"
#include "MatchState.h"
#include "Player.h"

#include <QObject>

#include <array>
#include <optional>

namespace tarvella {

// The window's own note of what its widgets show, kept by its view as it
// shows the match, so that what is joined to the window (the board's frame,
// keyboard play, the screen reader's names, the pictures' scale) follows what
// the class sees from here, never from the widgets. Only the window reads
// it: the match itself, kept match included, is the rules'.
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

    void setLook(int cell, CellLook look);
    void setMover(std::optional<Player> mover);
    void setQuestion(const ShownQuestion& question) { question_ = question; }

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
};

// The working folder's picture file for a look: "free.bmp", "море.bmp",
// "ship.bmp", "w.bmp"; "" for None.
const char* pictureFile(CellLook look);

} // namespace tarvella
