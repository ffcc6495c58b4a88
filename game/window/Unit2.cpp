// The statistics window TForm2: figures, winner line and fade-out.
#include "Unit2.h"

#include "GameLook.h"
#include "MatchOutcome.h"
#include "MatchRecordWindow.h"
#include "TextFit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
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

constexpr QSize kClientSize{800, 487};
constexpr QRect kPicture{0, 0, 800, 488};
// No text touches the window's edges.
constexpr int kMargin = 16;
constexpr int kRightFigureWidth = kClientSize.width() - kMargin - 752;
// Right under the winner; under the reason too when there is one.
constexpr QRect kCloseHint{kMargin, 140, kClientSize.width() - 2 * kMargin, 20};
constexpr int kReasonHeight = 32;

} // namespace

QLabel* TForm2::makeLabel(const char* name, const QString& text, QRect design, const QColor& colour, int fontPixels)
{
    auto* label = layout_.add(new QLabel(text, this), name, design, fontPixels, true);
    // Caption and figure of a row share their top, though the figures' labels are taller.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    look::setTextColour(label, colour);
    return label;
}

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    registerGameResources();
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Статистика игры"));
    setFont(look::sansFont(11, false));

    // Bottom to top: the picture, then the texts over it. The picture is
    // decoded when the window is first shown, which keeps the JPEG decoder
    // off the game's start-up.
    Image1 = layout_.add(new StatisticsPicture(this), "Image1", kPicture);

    // The right-hand figures end short of the window's edge, as the
    // left-hand captions start clear of theirs.
    lblRb = makeLabel("lblRb", QStringLiteral("0"), {752, 16, kRightFigureWidth, 33}, look::Aqua);
    lblBallsa = makeLabel("lblBallsa", QStringLiteral("0"), {344, 48, 49, 33}, look::Aqua);
    lblBallsb = makeLabel("lblBallsb", QStringLiteral("0"), {752, 48, kRightFigureWidth, 33}, look::Aqua);
    Label2 = makeLabel("Label2", QStringLiteral("Попаданий игрока 2"), {408, 16, 254, 29}, look::Yellow);
    Label3 = makeLabel("Label3", QStringLiteral("Набрано очков игроком 1"), {kMargin, 48, 320, 29}, look::Yellow);
    Label4 = makeLabel("Label4", QStringLiteral("Набрано очков игроком 2"), {408, 48, 320, 29}, look::Yellow);
    // Player 1's hits on the line of player 2's, not 8 pixels above it.
    Label1 = makeLabel("Label1", QStringLiteral("Попаданий игрока 1"), {kMargin, 16, 254, 29}, look::Yellow);
    lblRa = makeLabel("lblRa", QStringLiteral("0"), {344, 16, 30, 33}, look::Aqua);

    constexpr int kLineWidth = kClientSize.width() - 2 * kMargin;
    lblOutcome = makeLabel("lblOutcome", QString(), {kMargin, 96, kLineWidth, 40}, look::Yellow, 32);
    lblOutcomeReason = makeLabel("lblOutcomeReason", QString(), {kMargin, 136, kLineWidth, 29}, look::Yellow);
    lblCloseHint = makeLabel("lblCloseHint", QStringLiteral("Щёлкните по картинке, чтобы закрыть это окно"),
                             kCloseHint, Qt::white, 15);
    // Along the bottom: which bank the figures are of.
    lblBank = makeLabel("lblBank", QStringLiteral("Тарвелла"), {kMargin, 440, kLineWidth, 32}, look::Yellow);
    for (QLabel* line : {lblOutcome, lblOutcomeReason, lblCloseHint, lblBank}) {
        line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // They lie on the picture; a click on them is a click on the picture.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // The match's record; its key is the main window's, which Qt gives a
    // tool window of its own too.
    btnRecord = layout_.add(new QPushButton(QStringLiteral("Итоги игры (%1)").arg(QLatin1String(MatchRecordWindow::kKey)), this),
                            "btnRecord", {280, 372, 240, 44}, 20, false);
    btnRecord->setFocusPolicy(Qt::NoFocus);
    connect(btnRecord, &QPushButton::clicked, this, &TForm2::recordAsked);

    TimerStatistics = new QTimer(this);
    TimerStatistics->setObjectName(QStringLiteral("TimerStatistics"));
    TimerStatistics->setInterval(kFadeIntervalMs);
    connect(TimerStatistics, &QTimer::timeout, this, &TForm2::TimerStatisticsTimer);
    connect(Image1, &StatisticsPicture::clicked, this, &TForm2::Image1Click);

    applyScale(DesignScale{});
}

void TForm2::applyScale(const DesignScale& scale)
{
    scale_ = scale;
    setFixedSize(scale.rectInOwnWindow(QRect(QPoint(0, 0), kClientSize)).size());
    layout_.apply([&](const DesignLayout::Placement& control) { return scale.rectInOwnWindow(control.design); },
                  [&](const DesignLayout::Placement& control) { return scale.fontPixels(control.fontPixels); });
    placeCloseHint();
    if (!Image1->pixmap().isNull())
        showSeaPicture();
    fitBankTitle();
    fitCaptions();
    centreOnScreen();
}

void TForm2::centreOnScreen()
{
    // On the game's screen, with its title bar once the window manager has
    // given it one.
    const QScreen* screen = parentWidget() ? parentWidget()->window()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QRect frame(QPoint(0, 0), frameGeometry().size());
    QPoint at = area.center() - frame.center();
    // Above the question and its answers where it fits there, so that the
    // last question and its result stay in sight; a title bar not yet given
    // is allowed for.
    const int titleAllowance = frame.height() > height() ? 0 : kTitleAllowance;
    const int room = questionBandTop_ - area.top();
    if (questionBandTop_ > area.top() && frame.height() + titleAllowance <= room)
        at.setY(area.top() + (room - frame.height() - titleAllowance) / 2 + titleAllowance / 2);
    move(at);
}

void TForm2::setQuestionBandTop(int screenY)
{
    questionBandTop_ = screenY;
    centreOnScreen();
}

void TForm2::showSeaPicture()
{
    if (sea_.isNull())
        sea_.load(QStringLiteral(":/tarvella/sea.jpg"));
    if (sea_.isNull())
        return;
    // The picture as it is at the design's scale, smoothly scaled elsewhere.
    const QSize size = scale_.rectInOwnWindow(QRect(QPoint(0, 0), sea_.size())).size();
    Image1->setPixmap(QPixmap::fromImage(
        size == sea_.size() ? sea_ : sea_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    Image1->resize(size);
}

void TForm2::showEvent(QShowEvent* event)
{
    if (Image1->pixmap().isNull())
        showSeaPicture();
    centreOnScreen();
    QWidget::showEvent(event);
}
void TForm2::ShowStatistics(const Statistics& statistics)
{
    refreshFigures(statistics);
    // A window manager may let the user minimise it; "Счёт" brings it back.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
}

void TForm2::refreshFigures(const Statistics& statistics)
{
    lblRa->setText(QString::number(statistics.hits1));
    lblRb->setText(QString::number(statistics.hits2));
    lblBallsa->setText(QString::number(statistics.points1));
    lblBallsb->setText(QString::number(statistics.points2));
    figures_ = statistics;
    lblOutcome->setText(QString::fromStdString(outcomeLine(statistics, names_)));
    lblOutcomeReason->setText(QString::fromStdString(outcomeReason(statistics, names_)));
    placeCloseHint();
}

void TForm2::placeCloseHint()
{
    const QRect below = lblOutcomeReason->text().isEmpty() ? kCloseHint : kCloseHint.translated(0, kReasonHeight);
    lblCloseHint->setGeometry(scale_.rectInOwnWindow(below));
}

void TForm2::setTeamNames(const TeamNames& names)
{
    names_ = names;
    fitCaptions();
    // Once figures are shown, their line in the new words.
    if (!lblOutcome->text().isEmpty()) {
        lblOutcome->setText(QString::fromStdString(outcomeLine(figures_, names_)));
        lblOutcomeReason->setText(QString::fromStdString(outcomeReason(figures_, names_)));
        placeCloseHint();
    }
}

void TForm2::fitCaptions()
{
    struct Caption {
        QLabel* label;
        QLabel* figure;
        Player side;
        const char* unnamed;
        const char* named; // after the team's name
    };
    const Caption captions[] = {
        {Label1, lblRa, Player::One, "Попаданий игрока 1", " — попаданий"},
        {Label2, lblRb, Player::Two, "Попаданий игрока 2", " — попаданий"},
        {Label3, lblBallsa, Player::One, "Набрано очков игроком 1", " — очков"},
        {Label4, lblBallsb, Player::Two, "Набрано очков игроком 2", " — очков"},
    };
    constexpr int kGapBeforeFigure = 8;
    for (const Caption& caption : captions) {
        QRect design = layout_.designRect(caption.label);
        const QFont base = look::sansFont(scale_.fontPixels(kTextPixels), true);
        if (!names_.any()) {
            caption.label->setText(QString::fromUtf8(caption.unnamed));
            caption.label->setGeometry(scale_.rectInOwnWindow(design));
            caption.label->setFont(base);
            continue;
        }
        // A name takes the room up to its figure, in smaller letters where
        // the design's do not hold it.
        const QString text = QString::fromStdString(names_.shownName(caption.side)) + QString::fromUtf8(caption.named);
        design.setRight(layout_.designRect(caption.figure).left() - kGapBeforeFigure - 1);
        caption.label->setGeometry(scale_.rectInOwnWindow(design));
        caption.label->setText(text);
        const QFont fitted = fitText(base, text, caption.label->contentsRect().size(), 1).font(base);
        caption.label->setFont(fitted);
        // Smaller letters on the line of the others.
        const int lower = QFontMetrics(base).ascent() - QFontMetrics(fitted).ascent();
        if (lower > 0)
            caption.label->setGeometry(caption.label->geometry().adjusted(0, lower, 0, 0));
    }
}

void TForm2::setBankTitle(const QString& title)
{
    bankTitle_ = title;
    fitBankTitle();
}

void TForm2::fitBankTitle()
{
    lblBank->setText(lblBank->fontMetrics().elidedText(bankTitle_, Qt::ElideMiddle, lblBank->width()));
}

void TForm2::Image1Click()
{
    // A click during the fade must not restart its interval.
    if (!TimerStatistics->isActive())
        TimerStatistics->start();
}

void TForm2::setFadeIntervalMs(int ms)
{
    TimerStatistics->setInterval(ms);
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
