// The game's main window TForm1: its controls at their design places and its event handlers.
#pragma once

#include "CellMedia.h"
#include "DesignLayout.h"
#include "DesignScale.h"
#include "Form1Controls.h"
#include "Form1View.h"
#include "MediaError.h"
#include "Clock.h"
#include "GameSession.h"
#include "MatchState.h"
#include "RandomSource.h"
#include "ShownMatch.h"
#include "TeamNames.h"

#include <QWidget>

#include <QPointer>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>
#include <vector>

class QFileDialog;
class QTimer;
class QSettings;
class QToolButton;
class TForm2;

namespace tarvella {
class ErrorBox;
class GameDialogs;
class MatchRecordWindow;
class TeamsDialog;
} // namespace tarvella

// The game's main window: the two boards, the question line, the answer
// variants and the command buttons. It builds and places the controls and
// turns clicks into calls of the session's rules, which show the match
// through Form1View; the window holds no fact of the match itself.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    static const QString kBankAtStartUp;    // "Default.sb"
    static const QString kSoundAtStartUp;   // "waves.mp3"
    // The "Открыть" dialog's letters at the design's scale, and its least size.
    static constexpr int kOpenDialogFontPixels = 13;
    static constexpr QSize kOpenDialogLeast{980, 580};
    static const QString kShippedBank;      // the standard bank, built into the game

    // Builds every control, opens the start-up sound (not played) and runs
    // FormCreate. Throws MediaError when the sound cannot be opened; the
    // window is then unusable and the program must end.
    // dialogs runs the open dialog and asks before "Снова" ends a match;
    // errors shows the error boxes. Both are the caller's and outlive the
    // window. keptMatchFile is where the running match is kept between runs;
    // with none, nothing is kept or offered. Without a random source or a
    // clock the real ones are taken.
    TForm1(tarvella::GameDialogs& dialogs, tarvella::ErrorBox& errors,
           std::unique_ptr<tarvella::RandomSource> random = nullptr, QWidget* parent = nullptr,
           const QString& keptMatchFile = {}, std::unique_ptr<tarvella::Clock> clock = nullptr);
    ~TForm1() override;

    // The statistics window is created after the main window; it takes the
    // main window's scale.
    void setStatisticsWindow(TForm2* form2);
    TForm2* statisticsWindow() const;

    // Lays out every control, font and cell picture of the window (and of
    // the statistics window) at the scale. The window fits itself to the
    // screen whenever it is full screen; tests may choose a scale here.
    void applyScale(const DesignScale& scale);
    const DesignScale& scale() const { return scale_; }
    // A control's place in the design, which applyScale scales.
    QRect designRect(const QWidget* control) const;

    // Event handlers.
    void FormCreate();
    void cellClick(int cell);
    void btnBombClick();
    void btnAgainClick();
    // "Отменить" (Ctrl+Z): the last step of the match taken back.
    void btnUndoClick();
    // A click on a board that takes no shot now.
    void boardRefusedClick(int board);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // «Итоги игры»: the record of this match, from the statistics window or
    // by its key at any time.
    void showMatchRecord();

    // Seconds a question may wait for its answer (10..180), 0 for no limit.
    void setAnswerSeconds(int seconds);
    int answerSeconds() const;

    // "Команды": the teams' names and the answer time, in a window-modal
    // dialog; the names change only between matches.
    void btnTeamsClick();
    // The dialog while it is open, else null.
    tarvella::TeamsDialog* teamsDialog() const;
    // Every text that names a side names these teams.
    void setTeamNames(const tarvella::TeamNames& names);
    const tarvella::TeamNames& teamNames() const { return view_.teamNames(); }
    // The names and the answer time remembered between runs are read from
    // these settings and taken, and the dialog's choices written there.
    // Null: nothing is remembered.
    void useSettings(QSettings* settings);

    // Shows the open dialog and loads the chosen bank. False when the dialog
    // was cancelled; throws ExplainedFailure when the bank could not be read.
    bool OpenQuestionFile();
    // The standard bank the game ships with, from the copy inside the program.
    void takeShippedBank();
    // The user chose to leave the game from a box: the event loop ends, or
    // does not start when the window is still being built.
    bool quitChosen() const { return quitChosen_; }

    // Once the window shows: offers the match kept by the last run when its
    // bank is the same, as a question box; Enter continues, Esc starts anew.
    void offerKeptMatch();
    // The line to tell at start-up of a kept match not offered, unless the
    // start-up's own error box has told it already; "" when there is none.
    QString takeStartUpLine();
    // The bank in play: its absolute path ("" before one is loaded).
    const tarvella::KeptBank& bank() const { return session_->bank(); }

    QToolButton* cellButton(int cell) const { return controls_.cellButton(cell); }
    // The one sound channel of the game's cues, "mp"; it turns the sound off and on.
    tarvella::SoundPlayer& soundPlayer() const { return *mp_; }
    // The controls under their design names, for what is joined to the window.
    const Form1Controls& controls() const { return controls_; }
    const tarvella::MatchState& matchState() const { return session_->state(); }
    // What the class sees of the match, with word of each change.
    const tarvella::ShownMatch& shown() const { return shown_; }

signals:
    void teamNamesChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    // The button of each cell that shows a picture, with that picture's file.
    std::vector<tarvella::CellMedia::ShownPicture> shownPictures() const;
    QFileDialog& openDialog();
    // Its size and letters for the game's screen, at every showing.
    void fitOpenDialog(QFileDialog& dialog) const;
    // Runs one event handler; a failure ends it and shows its error box.
    template <typename Handler>
    void guarded(Handler&& handler);
    // LoadQuestionBank with the failure explained for the box.
    void loadBank(const std::string& path, bool atStartUp);
    // After a failed load: asks what to do until a bank is loaded whole, the
    // user keeps the bank that plays, quits or closes the box. True when a
    // bank was loaded.
    bool askAfterBankFailure(tarvella::ErrorReport report);
    void quitGame();
    // Writes the running match after a step that may have changed it.
    void keepMatch();
    // After every step: the match kept, "Отменить", the answer's clock and
    // the line of a match that is over.
    void afterStep();
    // The answer's seconds beside the question while one waits under a limit.
    void showAnswerClock();
    void answerClockTick();
    static std::optional<std::uint64_t> shippedBankChecksum();
    void showBankTitle();
    void fitBanner();
    // The move and points labels placed and their letters fitted to the names.
    void fitTeamLabels();

    tarvella::GameDialogs& dialogs_;
    tarvella::ErrorBox& errors_;
    Form1Controls controls_;
    tarvella::SoundPlayer* mp_ = nullptr;
    tarvella::CellMedia media_;
    QPointer<TForm2> form2_;
    QPointer<tarvella::MatchRecordWindow> record_;
    tarvella::ShownMatch shown_;
    tarvella::Form1View view_;
    std::unique_ptr<tarvella::GameSession> session_;
    DesignLayout layout_;
    DesignScale scale_;
    QFileDialog* openDialog_ = nullptr;
    // Runs only while a question waits under a time limit.
    QTimer* answerClock_ = nullptr;
    int announcedSeconds_ = 0;
    QString bannerTitle_ = QStringLiteral("Тарвелла");
    // What the start found kept, until offerKeptMatch has dealt with it.
    tarvella::KeptMatchLook kept_;
    QString startUpLine_;
    bool keepFailureShown_ = false;
    bool quitChosen_ = false;
    QSettings* settings_ = nullptr;
    QPointer<tarvella::TeamsDialog> teamsDialog_;
};
