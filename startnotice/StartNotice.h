// The notice the menu entries' launcher may leave for the program it starts.
#pragma once

class QWidget;

namespace tarvella {

// The environment variable that carries the notice's text.
inline constexpr const char* kStartNoticeVariable = "TARVELLA_START_NOTICE";

// Takes the launcher's notice out of the environment, so that nothing the
// program starts inherits it, and when there is one shows it once, in a
// warning box over window as soon as the event loop runs. The box does not
// block: the window goes on behind it.
void showStartNotice(QWidget* window);

} // namespace tarvella
