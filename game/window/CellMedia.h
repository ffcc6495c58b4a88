// The main window's pictures and cues: cell pictures at the window's scale, sounds on mp.
#pragma once

#include "CellPictureCache.h"

#include <string>
#include <vector>

class QToolButton;

namespace tarvella {

class SoundPlayer;

// The plumbing under ShowCellPicture and PlaySoundCue; it keeps nothing of
// what each button shows. Failures are the media layers' own MediaError; the
// rules' view adds what the players are told.
class CellMedia {
public:
    explicit CellMedia(SoundPlayer& mp) : mp_(mp) {}

    // Puts the picture of the working folder's file on the button, drawn at
    // the scale; a failure leaves the button's old picture.
    void showPicture(QToolButton* button, const std::string& fileName);
    // Opens the cue on mp and starts it; returns as soon as it sounds.
    void playCue(const std::string& fileName);
    // A button and the file of the picture it shows.
    struct ShownPicture {
        QToolButton* button = nullptr;
        std::string fileName;
    };
    // Draws the pictures the buttons show at a new scale, reading no file.
    void setScale(double factor, const std::vector<ShownPicture>& shown);

private:
    SoundPlayer& mp_;
    CellPictureCache pictures_;
    double factor_ = 1.0;
};

} // namespace tarvella
