// Which screen the game fills when several are attached, and moving it between them.
#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QTimer>

#include <vector>

class QSettings;
class TForm1;

namespace tarvella {

struct ScreenFacts {
    QString name;
    QSize size;
    bool primary = false;
};

// The index of the screen to open on: the remembered one while it is
// attached, else the largest one that is not the primary (a projector beside
// a laptop's panel), else the primary. -1 when there is no screen at all.
int chooseScreen(const std::vector<ScreenFacts>& screens, const QString& remembered);

} // namespace tarvella

// Keeps the game full screen on one screen: the chosen one at start, the next
// one on Ctrl+Shift+Right (remembered in the settings), a remaining one when
// its screen goes away, and the one chosen at start again when it comes back.
class GameScreens : public QObject {
    Q_OBJECT
public:
    static const QString kSettingsKey;          // "screen": the screen's name
    static constexpr int kNoticeMs = 2000;

    // settings may be null: then nothing is remembered.
    GameScreens(TForm1* window, QSettings* settings);

    // The screen the choice above gives now.
    QScreen* chosenScreen() const;
    // Puts the window full screen on the chosen screen and shows it.
    void showOnChosenScreen();
    // To the next screen in the system's order, remembered, with the notice.
    void moveToNextScreen();

    QScreen* currentScreen() const { return screen_; }
    QLabel* notice() const { return notice_; }
    // How long the notice stays, at once for one shown now; tests shorten it.
    void setNoticeMs(int ms) { noticeTimer_.setInterval(ms); }

private:
    void placeOn(QScreen* screen);
    void screenRemoved(QScreen* screen);
    void screenAdded();
    QString remembered() const;
    void showNotice();

    TForm1* window_;
    QSettings* settings_;
    QPointer<QScreen> screen_;
    QLabel* notice_;
    QTimer noticeTimer_;
};
