#include "Unit2.h"

#include "GameLook.h"
#include "MatchOutcome.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

using namespace tarvella;

// The sea picture is compiled into the windows library; a static library
// needs its resources registered by hand.
static void registerGameResources()
{
    Q_INIT_RESOURCE(game);
}

void StatisticsPicture::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void StatisticsPicture::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h,
                  const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, y, w, h);
    // Caption and figure of a row share their top, though the figures' labels are taller.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(look::sansFont(24, true));
    look::setTextColour(label, colour);
    return label;
}

} // namespace

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    registerGameResources();
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Статистика игры"));
    setFont(look::sansFont(11, false));
    setFixedSize(800, 487);

    // Bottom to top: the picture, then the texts over it.
    Image1 = new StatisticsPicture(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The picture's own size; it is decoded when the window is first shown,
    // which keeps the JPEG decoder off the game's start-up.
    Image1->setGeometry(0, 0, 800, 488);

    lblRb = makeLabel(this, "lblRb", QStringLiteral("0"), 752, 16, 65, 33, look::Aqua);
    lblBallsa = makeLabel(this, "lblBallsa", QStringLiteral("0"), 344, 48, 49, 33, look::Aqua);
    lblBallsb = makeLabel(this, "lblBallsb", QStringLiteral("0"), 752, 48, 49, 33, look::Aqua);
    Label2 = makeLabel(this, "Label2", QStringLiteral("Попаданий игрока 2"), 408, 16, 254, 29, look::Yellow);
    Label3 = makeLabel(this, "Label3", QStringLiteral("Набрано очков игроком 1"), 0, 48, 320, 29, look::Yellow);
    Label4 = makeLabel(this, "Label4", QStringLiteral("Набрано очков игроком 2"), 408, 48, 320, 29, look::Yellow);
    Label1 = makeLabel(this, "Label1", QStringLiteral("Попаданий игрока 1"), 0, 8, 254, 29, look::Yellow);
    lblRa = makeLabel(this, "lblRa", QStringLiteral("0"), 344, 8, 30, 33, look::Aqua);

    lblOutcome = makeLabel(this, "lblOutcome", QString(), 0, 96, 800, 40, look::Yellow);
    lblOutcome->setFont(look::sansFont(32, true));
    lblCloseHint = makeLabel(this, "lblCloseHint", QStringLiteral("Щёлкните по картинке, чтобы закрыть это окно"),
                             0, 140, 800, 20, Qt::white);
    lblCloseHint->setFont(look::sansFont(15, false));
    for (QLabel* line : {lblOutcome, lblCloseHint}) {
        line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // They lie on the picture; a click on them is a click on the picture.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    TimerStatistics = new QTimer(this);
    TimerStatistics->setObjectName(QStringLiteral("TimerStatistics"));
    TimerStatistics->setInterval(kFadeIntervalMs);
    connect(TimerStatistics, &QTimer::timeout, this, &TForm2::TimerStatisticsTimer);
    connect(Image1, &StatisticsPicture::clicked, this, &TForm2::Image1Click);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TForm2::showEvent(QShowEvent* event)
{
    if (Image1->pixmap().isNull()) {
        const QPixmap sea(QStringLiteral(":/tarvella/sea.jpg"));
        Image1->setPixmap(sea);
        if (!sea.isNull())
            Image1->resize(sea.size());
    }
    QWidget::showEvent(event);
}

void TForm2::ShowStatistics(const Statistics& statistics)
{
    lblRa->setText(QString::number(statistics.hits1));
    lblRb->setText(QString::number(statistics.hits2));
    lblBallsa->setText(QString::number(statistics.points1));
    lblBallsb->setText(QString::number(statistics.points2));
    lblOutcome->setText(QString::fromStdString(outcomeLine(statistics)));
    show();
}

void TForm2::Image1Click()
{
    // A click during the fade must not restart its interval.
    if (!TimerStatistics->isActive())
        TimerStatistics->start();
}

void TForm2::TimerStatisticsTimer()
{
    if (opacity_ - kFadeStep > 0) {
        setOpacity(opacity_ - kFadeStep);
        return;
    }
    hide();
    setOpacity(kOpaque);
    TimerStatistics->stop();
}

void TForm2::setOpacity(int opacity)
{
    opacity_ = opacity;
    setWindowOpacity(opacity / 255.0);
    // Under X11 the new opacity is a window property that goes out with the
    // next flush of the display connection; a fade that no mouse moves over
    // would sit at full opacity until the window hides. A repaint flushes it.
    update();
}
