// Where the game keeps the running match between runs: a file in the user's state folder.
#pragma once

#include <QString>

struct KeptMatchPlace {
    // "" when the match is not kept.
    QString file;
    // Why it is not, in one line for the start-up notice; "" when it is.
    QString notice;
};

// The kept match's file in the user's application data folder
// (~/.local/share/Tarvella on Linux, %APPDATA%\Tarvella on Windows), the
// folder made when missing, but only inside a home that exists: with HOME
// unset or naming no folder nothing is kept, and the notice says so.
KeptMatchPlace findKeptMatchPlace();
