// The game's main window TForm1, the view the rules talk to.
#pragma once

#include "CellPictureCache.h"
#include "DesignScale.h"
#include "GameRules.h"
#include "GameView.h"
#include "MatchState.h"
#include "RandomSource.h"

#include <QWidget>

#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class AnswerNotice;
class KeyboardPlay;
class QFileDialog;
class QLabel;
class QLineEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolButton;
class TForm2;
class TFrame1;

namespace tarvella {
class SoundPlayer;
}

// The game's main window: the two boards, the question line, the answer
// variants and the command buttons. It shows what the rules tell it through
// GameView and turns clicks into calls of the rules.
class TForm1 : public QWidget, public tarvella::GameView {
    Q_OBJECT
public:
    static const QString kBankAtStartUp;    // "Default.sb"
    static const QString kSoundAtStartUp;   // "waves.mp3"

    // Builds every control, opens the start-up sound (not played) and runs
    // FormCreate. Throws MediaError when the sound cannot be opened; the
    // window is then unusable and the program must end.
    explicit TForm1(std::unique_ptr<tarvella::RandomSource> random = nullptr, QWidget* parent = nullptr);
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
    void Button1Click();
    void Button2Click();
    void Button3Click();

    void OpenQuestionFile();
    void ShowCellPicture(QToolButton* button, const std::string& fileName);
    void PlaySoundCue(const std::string& fileName);

    QToolButton* cellButton(int cell) const;
    const tarvella::MatchState& matchState() const { return state_; }
    tarvella::SoundPlayer& soundPlayer() const { return *mp; }

    // How the "OpenDialog" of OpenQuestionFile is run: exec() by default.
    // Tests choose the file here.
    std::function<int(QFileDialog&)> runOpenDialog;

    // tarvella::GameView
    bool moveLabelVisible(int player) const override;
    void setMoveLabelVisible(int player, bool visible) override;
    bool boardEnabled(int board) const override;
    void setBoardEnabled(int board, bool enabled) override;
    void setQuestionLine(const std::string& text) override;
    void setVariantCaption(int variant, const std::string& caption) override;
    void setVariantEnabled(int variant, bool enabled) override;
    int checkedVariant() const override;
    void uncheckVariants() override;
    void setPointsCaption(int player, const std::string& caption) override;
    void setAgainVisible(bool visible) override;
    void showCellPicture(int cell, const std::string& fileName) override;
    void playSound(const std::string& fileName) override;
    void showStatistics(const tarvella::Statistics& statistics) override;
    void refreshStatistics(const tarvella::Statistics& statistics) override;
    void showAnswerResult(bool right, const std::string& rightVariant) override;
    void showHint(tarvella::Hint hint) override;
    void reportError(const std::string& message) override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblHod1 = nullptr;
    QLabel* lblHod2 = nullptr;
    QLabel* lblPoints1 = nullptr;
    QLabel* lblPoints2 = nullptr;
    TFrame1* Frame11 = nullptr;
    TFrame1* Frame12 = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* EditQ = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RB1 = nullptr;
    QRadioButton* RB2 = nullptr;
    QRadioButton* RB3 = nullptr;
    QPushButton* btnBomb = nullptr;
    tarvella::SoundPlayer* mp = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* btnAgain = nullptr;
    QPushButton* Button3 = nullptr;
    AnswerNotice* answerNotice = nullptr;
    AnswerNotice* boardNotice = nullptr; // over the board to move
    KeyboardPlay* keyboardPlay = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placement {
        QWidget* widget;
        QRect design;        // in the design's window coordinates
        int fontPixels = 0;  // 0: the control keeps its font
        bool bold = false;
    };
    template <typename Widget>
    Widget* placed(Widget* widget, const char* name, QRect design, int fontPixels = 0, bool bold = false);
    void buildControls();
    void rescaleCellPictures();
    QFileDialog& openDialog();
    // Runs one event handler; a failure ends it and shows its error box.
    template <typename Handler>
    void guarded(Handler&& handler);
    // LoadQuestionBank with the failure explained for the box.
    void loadBank(const std::string& path, bool atStartUp);

    QLabel* moveLabel(int player) const;
    TFrame1* board(int board) const;
    QRadioButton* variant(int variant) const;
    QRect boardNoticePlace() const;

    tarvella::MatchState state_;
    std::unique_ptr<tarvella::RandomSource> random_;
    tarvella::GameRules rules_;
    QPointer<TForm2> form2_;
    std::vector<Placement> layout_;
    DesignScale scale_;
    tarvella::CellPictureCache pictures_;
    QFileDialog* openDialog_ = nullptr;
};
