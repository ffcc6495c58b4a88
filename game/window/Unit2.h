// The statistics window TForm2.
#pragma once

#include "DesignLayout.h"
#include "DesignScale.h"
#include "GameView.h"
#include "TeamNames.h"

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <vector>

class QPushButton;
class QTimer;

// The sea picture of the statistics window; a click on it (not on the texts
// laid over it) starts the fade-out.
class StatisticsPicture : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// The floating "Статистика игры" window with both players' hits and points,
// the outcome line and the fade-out that a click on its picture starts.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOpaque = 255;
    static constexpr int kFadeStep = 10;
    static constexpr int kFadeIntervalMs = 50;
    static constexpr int kTextPixels = 24;

    explicit TForm2(QWidget* parent = nullptr);

    // Fills the four figures and shows the window without blocking.
    void ShowStatistics(const tarvella::Statistics& statistics);
    // Fills them without showing: an open window shows them at once.
    void refreshFigures(const tarvella::Statistics& statistics);
    // The captions and the outcome line name the teams from now on.
    void setTeamNames(const tarvella::TeamNames& names);
    // The bank in play, as the main window's title strip names it.
    void setBankTitle(const QString& title);
    // Where the game's question band begins on the screen: the window lies
    // above it where it fits, else in the middle of the screen.
    void setQuestionBandTop(int screenY);

    // Lays out the picture, the texts and their fonts at the scale, and
    // centres the window on the screen.
    void applyScale(const DesignScale& scale);

    void Image1Click();
    void TimerStatisticsTimer();
    // The time between two steps of the fade; tests shorten it to a millisecond.
    void setFadeIntervalMs(int ms);

    // The window's own opacity, 0..255.
    int opacity() const { return opacity_; }

signals:
    // «Итоги игры» pressed.
    void recordAsked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    StatisticsPicture* Image1 = nullptr;
    QLabel* lblRb = nullptr;
    QLabel* lblBallsa = nullptr;
    QLabel* lblBallsb = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblRa = nullptr;
    QTimer* TimerStatistics = nullptr;
    // Added under the figures: who won (or leads), and how to close the window.
    QLabel* lblOutcome = nullptr;
    QLabel* lblOutcomeReason = nullptr; // equal points: the hits decide
    QLabel* lblCloseHint = nullptr;
    QLabel* lblBank = nullptr;
    QPushButton* btnRecord = nullptr;
    QString bankTitle_ = QStringLiteral("Тарвелла");

    QLabel* makeLabel(const char* name, const QString& text, QRect design, const QColor& colour,
                      int fontPixels = kTextPixels);
    void showSeaPicture();
    void centreOnScreen();
    static constexpr int kTitleAllowance = 32;
    int questionBandTop_ = 0;
    void setOpacity(int opacity);
    void fitBankTitle();
    void placeCloseHint();

    // The captions as the names word them, each whole on its line before its figure.
    void fitCaptions();

    tarvella::TeamNames names_;
    tarvella::Statistics figures_;

    DesignLayout layout_;
    DesignScale scale_;
    QImage sea_;

    int opacity_ = kOpaque;
};
