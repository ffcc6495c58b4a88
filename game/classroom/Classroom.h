// The classroom's ways into the game window: play from the keyboard and the names a screen reader reads.
#pragma once

class TForm1;

namespace tarvella {

// Joins keyboard play and the screen reader's names to a window just built,
// before it is shown; they live as long as the window. The program does it
// once, and so does every test or tool that starts the game as the program does.
void attachClassroom(TForm1& form);

} // namespace tarvella
