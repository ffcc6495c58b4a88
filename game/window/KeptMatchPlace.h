// Where the game keeps the running match between runs: a file in the user's state folder.
#pragma once

#include <QString>

// The kept match's file in the user's application data folder
// (~/.local/share/Tarvella on Linux, %APPDATA%\Tarvella on Windows), the
// folder made when missing; "" when there is no such folder to be had.
QString keptMatchFile();
