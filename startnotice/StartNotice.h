// The notice a program may have for the user at start-up, from its own start or from a launcher.
#pragma once

#include <QString>

class QWidget;

namespace tarvella {

// The environment variable in which a launcher may leave a notice.
inline constexpr const char* kStartNoticeVariable = "TARVELLA_START_NOTICE";

// Leaves a notice of the program's own start (the working folder could not
// be prepared) for showStartNotice; no environment variable is involved.
void setStartNotice(const QString& text);

// Takes the notice left by setStartNotice, else the launcher's from the
// environment, and when there is one shows it once, in a warning box over
// window as soon as the event loop runs. The variable is taken out of the
// environment either way, so that nothing the program starts inherits it.
// The box does not block: the window goes on behind it. A line the program
// has to tell at start anyway (alsoSay) joins the notice, or makes one.
void showStartNotice(QWidget* window, const QString& alsoSay = {});

} // namespace tarvella
