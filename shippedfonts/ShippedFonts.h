// Loads the fonts installed beside the programs, so the layout never rests on a system's fallback.
#pragma once

#include <QString>

namespace tarvella {

// The folder of fonts installed with a program in the given folder
// (<prefix>/bin → <prefix>/share/fonts).
QString shippedFontsFolderBeside(const QString& executableFolder);

// Makes every font file of that folder known to this program; returns how
// many were loaded.
int loadShippedFonts(const QString& folder);

// On Windows, the fonts installed beside this program (Liberation Sans,
// DejaVu Sans); on Linux none, as its package depends on the system's fonts.
// Call once, after the QApplication is made.
int loadShippedFonts();

} // namespace tarvella
