// Which screen the game fills when several are attached, and moving it between them.
#include "ScreenChoice.h"

#include "AccessibleAlert.h"
#include "DesignScale.h"
#include "GameLook.h"
#include "TarvellaGame.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QSettings>
#include <QShortcut>

namespace tarvella {

int chooseScreen(const std::vector<ScreenFacts>& screens, const QString& remembered)
{
    if (screens.empty())
        return -1;
    int primary = 0;
    int largest = -1;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const ScreenFacts& screen = screens[i];
        if (!remembered.isEmpty() && screen.name == remembered)
            return int(i);
        if (screen.primary) {
            primary = int(i);
            continue;
        }
        const auto area = [](QSize size) { return qint64(size.width()) * size.height(); };
        if (largest < 0 || area(screen.size) > area(screens[std::size_t(largest)].size))
            largest = int(i);
    }
    return largest >= 0 ? largest : primary;
}

} // namespace tarvella

using namespace tarvella;

const QString GameScreens::kSettingsKey = QStringLiteral("screen");

namespace {

// The design's notice: big enough to read from the back of the room.
constexpr QRect kNoticeDesign{262, 300, 500, 120};
constexpr int kNoticeFontPixels = 64;

std::vector<ScreenFacts> factsOf(const QList<QScreen*>& screens)
{
    std::vector<ScreenFacts> facts;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : screens)
        facts.push_back({screen->name(), screen->geometry().size(), screen == primary});
    return facts;
}

} // namespace

GameScreens::GameScreens(TForm1* window, QSettings* settings)
    : window_(window)
    , settings_(settings)
    , notice_(new QLabel(window))
{
    notice_->setObjectName(QStringLiteral("ScreenNotice"));
    makeAccessibleAlert(notice_);
    look::setNoticeLook(notice_);
    connect(&noticeTimer_, &QTimer::timeout, notice_, [this] { announceAlert(notice_, QString()); });
    noticeTimer_.setSingleShot(true);
    noticeTimer_.setInterval(kNoticeMs);
    connect(&noticeTimer_, &QTimer::timeout, notice_, &QWidget::hide);

    // Whatever window of the game is active, the statistics window included.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right), window);
    next->setContext(Qt::ApplicationShortcut);
    connect(next, &QShortcut::activated, this, &GameScreens::moveToNextScreen);

    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &GameScreens::screenRemoved);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &GameScreens::screenAdded);
}

QString GameScreens::remembered() const
{
    return settings_ ? settings_->value(kSettingsKey).toString() : QString();
}

QScreen* GameScreens::chosenScreen() const
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int index = chooseScreen(factsOf(screens), remembered());
    return index < 0 ? nullptr : screens.at(index);
}

void GameScreens::showOnChosenScreen()
{
    if (QScreen* screen = chosenScreen())
        placeOn(screen);
    else
        window_->showFullScreen();
}

void GameScreens::placeOn(QScreen* screen)
{
    screen_ = screen;
    // A window manager puts a full-screen window on the monitor it lies on:
    // out of full screen, onto the new screen, then full screen again.
    if (window_->isFullScreen())
        window_->setWindowState(window_->windowState() & ~Qt::WindowFullScreen);
    window_->setScreen(screen);
    window_->setGeometry(screen->geometry());
    window_->applyScale(DesignScale::forScreen(screen->geometry().size()));
    window_->showFullScreen();
    if (notice_->isVisible())
        showNotice();
}

void GameScreens::moveToNextScreen()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    const qsizetype at = screens.indexOf(screen_.data());
    QScreen* next = screens.at((at + 1) % screens.size());
    if (settings_)
        settings_->setValue(kSettingsKey, next->name());
    placeOn(next);
    showNotice();
}

void GameScreens::screenRemoved(QScreen* screen)
{
    // The system has already taken it off its list; the remembered name stays,
    // so the game goes back when the projector is plugged in again.
    if (screen != screen_.data() && screen_)
        return;
    const QList<QScreen*> screens = QGuiApplication::screens();
    QList<QScreen*> remaining;
    for (QScreen* candidate : screens)
        if (candidate != screen)
            remaining << candidate;
    const int index = chooseScreen(factsOf(remaining), remembered());
    if (index >= 0)
        placeOn(remaining.at(index));
}

void GameScreens::screenAdded()
{
    // The projector back (the remembered one, or with nothing remembered the
    // largest beside the primary) takes the game again; a screen the teacher
    // chose by the key keeps it.
    QScreen* chosen = chosenScreen();
    if (chosen && chosen != screen_.data())
        placeOn(chosen);
}

void GameScreens::showNotice()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    notice_->setText(QStringLiteral("Экран %1 из %2").arg(screens.indexOf(screen_.data()) + 1).arg(screens.size()));
    const DesignScale& scale = window_->scale();
    notice_->setFont(look::sansFont(scale.fontPixels(kNoticeFontPixels), true));
    notice_->setGeometry(scale.rect(kNoticeDesign));
    notice_->show();
    notice_->raise();
    announceAlert(notice_, notice_->text());
    noticeTimer_.start();
}
