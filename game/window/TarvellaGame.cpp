// The game's main window TForm1: its controls at their design places and its event handlers.
#include "TarvellaGame.h"

#include "AnswerNotice.h"
#include "BankFile.h"
#include "BankTitle.h"
#include "BoardMarker.h"
#include "CellNumbers.h"
#include "ClockRandom.h"
#include "ErrorReportBox.h"
#include "FailureText.h"
#include "FileError.h"
#include "GameDialogs.h"
#include "AccessibleAlert.h"
#include "GameLook.h"
#include "MatchOutcome.h"
#include "KeptMatchText.h"
#include "MatchRecordWindow.h"
#include "QuestionLine.h"
#include "QuestionRecord.h"
#include "SoundPlayer.h"
#include "Unit1.h"
#include "Unit2.h"
#include "VariantButton.h"
#include "VariantGroup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QHeaderView>
#include <QRadioButton>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>
#include <utility>

using namespace tarvella;

const QString TForm1::kBankAtStartUp = QStringLiteral("Default.sb");
const QString TForm1::kSoundAtStartUp = QStringLiteral("waves.mp3");
const QString TForm1::kShippedBank = QStringLiteral(":/tarvella/Default.sb");

TForm1::TForm1(GameDialogs& dialogs, ErrorBox& errors, std::unique_ptr<RandomSource> random, QWidget* parent,
               const QString& keptMatchFile, std::unique_ptr<Clock> clock)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , dialogs_(dialogs)
    , errors_(errors)
    , mp_(new SoundPlayer(this))
    , media_(*mp_)
    , view_(*this, controls_, media_, shown_, form2_, errors_)
    , session_(std::make_unique<GameSession>(view_, random ? std::move(random) : std::make_unique<ClockRandom>(),
                                             clock ? std::move(clock) : std::make_unique<SteadyClock>(),
                                             keptMatchFile.toStdString()))
{
    mp_->setObjectName(QStringLiteral("mp"));
    buildControls();
    // The start-up sound is opened, not played; it stays open, silent,
    // until the first cue. Without it the game does not start.
    mp_->open(kSoundAtStartUp.toStdString());
    FormCreate();
}

TForm1::~TForm1()
{
    // The statistics window belongs to whoever made it, not to this window.
    if (form2_ && form2_->parent() == this)
        form2_->setParent(nullptr);
}

void TForm1::buildControls()
{
    Form1Controls& c = controls_;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Тарвелла"));
    setWindowIcon(QIcon(QStringLiteral(":/tarvella/tarvella.png")));
    resize(1011, 708);
    setFont(look::sansFont(11, false));
    QPalette background = palette();
    background.setColor(QPalette::Window, look::SkyBlue);
    setPalette(background);
    setAutoFillBackground(true);

    // Creation order is stacking order: later controls lie on top. Each
    // control's place and font size are its design's; applyScale sets them.
    c.Label1 = layout_.add(new QLabel(QStringLiteral("Вопрос"), this), "Label1", {0, 552, 108, 34}, 29, true);
    look::setTextColour(c.Label1, look::Navy);

    // The banner's width is the window's, whatever the design says.
    c.Label2 = layout_.add(new QLabel(QStringLiteral("Тарвелла"), this), "Label2", {0, 0, 0, 37}, 32, true);
    c.Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    {
        QPalette banner = c.Label2->palette();
        banner.setColor(QPalette::Window, look::Desktop);
        banner.setColor(QPalette::WindowText, look::Yellow);
        c.Label2->setPalette(banner);
        c.Label2->setAutoFillBackground(true);
    }

    c.lblHod1 = layout_.add(new QLabel(QStringLiteral("Ход игрока 1"), this), "lblHod1", {8, 40, 162, 29}, 24, true);
    c.lblHod2 = layout_.add(new QLabel(QStringLiteral("Ход игрока 2"), this), "lblHod2", {464, 40, 162, 29}, 24, true);
    for (QLabel* label : {c.lblHod1, c.lblHod2})
        look::setTextColour(label, look::Navy);
    c.lblHod2->hide();
    // Across both halves, once no board is to move.
    c.lblGameOver = layout_.add(new QLabel(QStringLiteral("Игра окончена"), this), "lblGameOver", {8, 40, 896, 29}, 24, true);
    look::setTextColour(c.lblGameOver, look::Navy);
    c.lblGameOver->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.lblGameOver->hide();

    // Wider than the classic font needed, so that twenty points show whole;
    // they end short of the cell name typed beside them.
    c.lblPoints1 = layout_.add(new QLabel(QStringLiteral("Набрано очков: 0"), this), "lblPoints1", {8, 64, 230, 29}, 24, true);
    c.lblPoints2 = layout_.add(new QLabel(QStringLiteral("Набрано очков: 0"), this), "lblPoints2", {464, 64, 230, 29}, 24, true);
    for (QLabel* label : {c.lblPoints1, c.lblPoints2})
        look::setTextColour(label, look::Fuchsia);
    // A label's text starts at its top-left corner, however tall the label.
    for (QLabel* label : {c.Label1, c.lblHod1, c.lblHod2, c.lblPoints1, c.lblPoints2})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    c.Frame11 = layout_.add(new TFrame1(this), "Frame11", {0, 96, 455, 452});
    c.Frame12 = layout_.add(new TFrame1(this), "Frame12", {456, 96, 455, 452});
    for (TFrame1* frame : {c.Frame11, c.Frame12})
        frame->setGroupBoxDesignPos({8, 0});
    c.Frame12->GroupBox1->setEnabled(false);
    for (int board = 1; board <= 2; ++board)
        connect(c.board(board), &TFrame1::cellClicked, this,
                [this, board](int button) { cellClick(BoardCell::ofButton(board, button).number()); });
    for (int board = 1; board <= 2; ++board)
        connect(c.board(board), &TFrame1::refusedClick, this, [this, board] { boardRefusedClick(board); });

    c.Button1 = layout_.add(new QPushButton(QStringLiteral("Выход"), this), "Button1", {912, 496, 91, 41}, 24, true);

    c.EditQ = layout_.add(new QuestionLine(this), "EditQ", {112, 552, 905, 42}, 29, true);
    // No limit on a question's length, unlike the line edit's default.
    c.EditQ->setMaxLength(std::numeric_limits<int>::max());
    // It only shows the question: nobody types over it, and the keys of play
    // never land in it.
    c.EditQ->setReadOnly(true);
    c.EditQ->setFocusPolicy(Qt::NoFocus);
    look::setTextColour(c.EditQ, look::Navy);

    c.RadioGroup1 = layout_.add(new QGroupBox(QStringLiteral("Выбор варианта"), this), "RadioGroup1", {8, 600, 1009, 81},
                         19, true);
    look::setTextColour(c.RadioGroup1, look::Green);

    // Children of the window, not of the frame: the three are the window's
    // only radio buttons and so one exclusive group.
    c.RB1 = layout_.add(new VariantButton(QStringLiteral("Вариант 1"), this), "RB1", {24, 632, 369, 25}, 24, true);
    c.RB2 = layout_.add(new VariantButton(QStringLiteral("Вариант 2"), this), "RB2", {392, 632, 321, 25}, 24, true);
    c.RB3 = layout_.add(new VariantButton(QStringLiteral("Вариант 3"), this), "RB3", {712, 632, 297, 25}, 24, true);
    for (VariantButton* button : c.variants()) {
        look::setActiveTextColour(button, look::Navy);
        button->setFrame(c.RadioGroup1);
        // Nothing to choose before a hit shows a question.
        button->setEnabled(false);
    }
    new VariantGroup(c.RadioGroup1, {c.RB1, c.RB2, c.RB3});

    c.btnBomb = layout_.add(new QPushButton(QStringLiteral("Стрелять"), this), "btnBomb", {8, 688, 1009, 41}, 24, true);

    c.Button2 = layout_.add(new QPushButton(QStringLiteral("Счёт"), this), "Button2", {912, 104, 89, 41}, 24, true);
    c.btnAgain = layout_.add(new QPushButton(QStringLiteral("Снова"), this), "btnAgain", {912, 152, 89, 41}, 24, true);
    c.btnAgain->hide();
    c.Button3 = layout_.add(new QPushButton(QStringLiteral("Открыть"), this), "Button3", {912, 448, 89, 41}, 19, false);
    // Under "Снова": the teacher's correction, pressed only when there is a
    // step to take back.
    c.btnUndo = layout_.add(new QPushButton(QStringLiteral("Отменить"), this), "btnUndo", {912, 200, 89, 41}, 17, false);
    c.btnUndo->setToolTip(QStringLiteral("Отменить последний выстрел или ответ (Ctrl+Z)"));
    c.btnUndo->setEnabled(false);
    // In "Вопрос"'s place while a question waits under a time limit.
    c.lblAnswerClock = layout_.add(new QLabel(this), "lblAnswerClock", {0, 548, 108, 44}, 40, true);
    c.lblAnswerClock->setAlignment(Qt::AlignCenter);
    look::setTextColour(c.lblAnswerClock, look::Navy);
    makeAccessibleAlert(c.lblAnswerClock);
    c.lblAnswerClock->hide();
    // Just above "Открыть", in the letters that fit the column.
    c.btnTeams = layout_.add(new QPushButton(QStringLiteral("Команды"), this), "btnTeams", {912, 400, 89, 41}, 19, false);

    // Last, so they lie over the boards and the question area.
    auto* marker = new BoardMarker(this, {c.Frame11->GroupBox1, c.Frame12->GroupBox1});
    auto markMover = [this, marker] {
        const std::optional<Player> mover = shown_.mover();
        marker->markBoard(mover ? controls_.board(number(*mover))->GroupBox1 : nullptr);
    };
    connect(&shown_, &ShownMatch::moverChanged, marker, markMover);
    markMover();
    c.answerNotice = new AnswerNotice(this, {c.RadioGroup1, c.btnBomb});
    c.boardNotice = new AnswerNotice(this, {c.Frame11});
    c.boardNotice->setObjectName(QStringLiteral("BoardNotice"));

    QWidget* tabOrder[] = {c.Button1, c.RB1, c.RB2, c.RB3, c.btnBomb, c.Button2, c.btnAgain, c.btnUndo, c.Button3, c.btnTeams};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(c.btnBomb, &QPushButton::clicked, this, &TForm1::btnBombClick);
    connect(c.btnAgain, &QPushButton::clicked, this, &TForm1::btnAgainClick);
    connect(c.Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(c.Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(c.Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(c.btnUndo, &QPushButton::clicked, this, &TForm1::btnUndoClick);
    // A new match by key at any time, "Снова" on screen or not; it asks
    // first as "Снова" does.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this), &QShortcut::activated, this,
            &TForm1::btnAgainClick);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this), &QShortcut::activated, this,
            &TForm1::btnUndoClick);
    answerClock_ = new QTimer(this);
    answerClock_->setObjectName(QStringLiteral("AnswerClock"));
    answerClock_->setInterval(200);
    connect(answerClock_, &QTimer::timeout, this, &TForm1::answerClockTick);
    connect(c.btnTeams, &QPushButton::clicked, this, &TForm1::btnTeamsClick);
    connect(new QShortcut(QKeySequence(QString::fromLatin1(MatchRecordWindow::kKey)), this), &QShortcut::activated, this,
            &TForm1::showMatchRecord);

    applyScale(DesignScale{});
}

void TForm1::applyScale(const DesignScale& scale)
{
    const Form1Controls& c = controls_;
    scale_ = scale;
    for (VariantButton* button : c.variants())
        button->setIndicatorScale(scale);
    // The question and its answers take the width a screen wider than the
    // design has to spare; the variants share it out among themselves.
    const auto variants = c.variants();
    const std::vector<QRect> columns =
        scale.answerColumns(designRect(c.RadioGroup1), {designRect(c.RB1), designRect(c.RB2), designRect(c.RB3)},
                            VariantButton::kCaptionGap);
    layout_.apply(
        [&](const DesignLayout::Placement& control) {
            const bool inBand = control.widget == c.Label1 || control.widget == c.lblAnswerClock || control.widget == c.EditQ
                                || control.widget == c.RadioGroup1 || control.widget == c.btnBomb;
            const auto variant = std::find(variants.begin(), variants.end(), control.widget);
            if (control.widget == c.Label2)
                return QRect(0, 0, width(), scale.length(control.design.height()));
            if (variant != variants.end())
                return columns[std::size_t(variant - variants.begin())];
            return inBand ? scale.answerRect(control.design) : scale.rect(control.design);
        },
        [&](const DesignLayout::Placement& control) {
            return control.widget == c.EditQ ? scale.answerFontPixels(control.fontPixels)
                                             : scale.fontPixels(control.fontPixels);
        });
    fitTeamLabels();
    for (TFrame1* frame : {c.Frame11, c.Frame12})
        frame->applyScale(scale, designRect(frame).topLeft());
    media_.setScale(scale_.factor, shownPictures());
    fitBanner();
    if (form2_) {
        form2_->applyScale(scale);
        form2_->setQuestionBandTop(c.Label1->mapToGlobal(QPoint(0, 0)).y());
    }
}

std::vector<CellMedia::ShownPicture> TForm1::shownPictures() const
{
    std::vector<CellMedia::ShownPicture> shown;
    for (int cell = 1; cell <= kCellCount; ++cell)
        if (const CellLook look = shown_.look(cell); look != CellLook::None)
            shown.push_back({controls_.cellButton(cell), pictureFile(look)});
    return shown;
}

QRect TForm1::designRect(const QWidget* control) const
{
    return layout_.designRect(control);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    // Full screen, the window is the screen: the design is fitted to it.
    // Otherwise only the banner follows the window's width.
    const DesignScale fitted = DesignScale::forScreen(size());
    if (isFullScreen() && fitted != scale_)
        applyScale(fitted);
    else
        controls_.Label2->setGeometry(0, 0, width(), scale_.length(designRect(controls_.Label2).height()));
    fitBanner();
    QWidget::resizeEvent(event);
}

void TForm1::fitBanner()
{
    // A long bank name loses its middle rather than its ends.
    QLabel* banner = controls_.Label2;
    banner->setText(banner->fontMetrics().elidedText(bannerTitle_, Qt::ElideMiddle, banner->width()));
}

template <typename Handler>
void TForm1::guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const ExplainedFailure& failure) {
        view_.reportError(failure.report());
    } catch (const std::exception& error) {
        view_.reportError(unexpectedFailure(error));
    }
}

void TForm1::loadBank(const std::string& path, bool atStartUp)
{
    const bool bankPlays = matchState().BankLoaded != 0;
    try {
        session_->loadBank(path, QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString());
    } catch (const std::exception& error) {
        throw ExplainedFailure(bankFailure(error, path, atStartUp, bankPlays));
    }
    showBankTitle();
}

void TForm1::showBankTitle()
{
    const QString title = QString::fromStdString(gameTitle(bank().path));
    bannerTitle_ = title;
    fitBanner();
    if (form2_)
        form2_->setBankTitle(title);
}

bool TForm1::askAfterBankFailure(ErrorReport report)
{
    for (;;) {
        const bool bankPlays = matchState().BankLoaded != 0;
        const QStringList choices{QString::fromUtf8(kOpenAnotherBank), QString::fromUtf8(kTakeShippedBank),
                                  QString::fromUtf8(bankPlays ? kKeepBank : kQuitGame)};
        // Enter keeps the bank that plays, the class's own; with none, it
        // gives a match at once, on questions known to be whole.
        switch (askInErrorBox(errors_, this, report, choices, bankPlays ? 2 : 1)) {
        case 0:
            try {
                if (OpenQuestionFile())
                    return true;
                // Cancelled: the same box again.
            } catch (const ExplainedFailure& failure) {
                // The next box is about the file just chosen.
                report = failure.report();
            }
            break;
        case 1:
            takeShippedBank();
            return true;
        case 2:
            if (!bankPlays)
                quitGame();
            return false;
        default:
            return false;
        }
    }
}

void TForm1::quitGame()
{
    quitChosen_ = true;
    QCoreApplication::quit();
}

void TForm1::takeShippedBank()
{
    QFile file(kShippedBank);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the built-in bank cannot be read");
    const QByteArray bytes = file.readAll();
    session_->takeBank(qb::decodeBankFile({bytes.constData(), static_cast<std::size_t>(bytes.size())}),
                       {kShippedBank.toStdString(), shippedBankChecksum().value_or(0)});
    showBankTitle();
}

std::optional<std::uint64_t> TForm1::shippedBankChecksum()
{
    QFile file(kShippedBank);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(qb::kFileSize);
    return checksum64({bytes.constData(), static_cast<std::size_t>(bytes.size())});
}

void TForm1::FormCreate()
{
    session_->rules().SetUpMatch();
    try {
        // The built-in bank is no file: its bytes are the program's own.
        kept_ = session_->lookForKeptMatch([](const std::string& path) {
            return path == kShippedBank.toStdString() ? shippedBankChecksum() : bankChecksum(path);
        });
    } catch (const std::exception&) {
        kept_ = {};
    }
    startUpLine_ = QString::fromStdString(keptMatchDropLine(kept_, session_->keeper().file()));
    // A failed load still leaves the complete match set up above, but no
    // shot is taken until a bank is loaded whole.
    guarded([this] {
        try {
            loadBank(kBankAtStartUp.toStdString(), true);
        } catch (const ExplainedFailure& failure) {
            // The start-up's one box tells of a kept match not offered too.
            ErrorReport report = failure.report();
            if (const QString line = takeStartUpLine(); !line.isEmpty())
                report.text += "\n" + line.toStdString();
            askAfterBankFailure(report);
        }
    });
    session_->rules().showBankMissing();
}

QString TForm1::takeStartUpLine()
{
    return std::exchange(startUpLine_, QString());
}

void TForm1::offerKeptMatch()
{
    const KeptMatchLook kept = std::exchange(kept_, KeptMatchLook{});
    if (kept.found != KeptMatchLook::Found::Match) {
        // Nothing, or a match that cannot be played on: dropped.
        if (kept.found != KeptMatchLook::Found::Nothing)
            guarded([this] { session_->forgetKeptMatch(); });
        return;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Тарвелла"),
                    QString::fromStdString(keptMatchQuestion(kept.match, teamNames())), QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("KeptMatchOffer"));
    QPushButton* resume = box.addButton(QStringLiteral("Продолжить"), QMessageBox::AcceptRole);
    QPushButton* anew = box.addButton(QStringLiteral("Новая игра"), QMessageBox::RejectRole);
    resume->setObjectName(QStringLiteral("btnResume"));
    anew->setObjectName(QStringLiteral("btnNewMatch"));
    box.setDefaultButton(resume);
    box.setEscapeButton(anew);
    box.exec();
    if (box.clickedButton() != resume) {
        guarded([this] { session_->forgetKeptMatch(); });
        return;
    }
    guarded([this, &kept] {
        if (kept.match.bank.path == kShippedBank.toStdString())
            takeShippedBank();
        else if (kept.match.bank.path != bank().path)
            loadBank(kept.match.bank.path, false);
        session_->resume(kept.match);
    });
    afterStep();
}

void TForm1::cellClick(int cell)
{
    guarded([this, cell] { session_->shoot(cell); });
    afterStep();
}

void TForm1::btnBombClick()
{
    guarded([this] { session_->answer(controls_.checkedVariant()); });
    afterStep();
}

void TForm1::btnUndoClick()
{
    std::optional<GameSession::TakenBack> taken;
    guarded([this, &taken] { taken = session_->undo(); });
    if (!taken)
        return;
    afterStep();
    view_.showTakenBack(taken->kind == GameSession::TakenBack::Kind::Shot
                            ? QStringLiteral("Отменён выстрел по %1")
                                  .arg(QString::fromStdString(BoardCell::ofNumber(taken->cell).name()))
                            : QStringLiteral("Отменён ответ на вопрос № %1").arg(taken->question));
}

void TForm1::boardRefusedClick(int board)
{
    guarded([this, board] { session_->rules().boardRefusedClick(board); });
}

void TForm1::btnAgainClick()
{
    // A match under way is lost only when the teacher says so; a finished
    // one, or one not yet shot at, goes without a word.
    if (session_->rules().matchUnderWay() && !dialogs_.askNewMatch(*this))
        return;
    guarded([this] { session_->newMatch(); });
    afterStep();
}

void TForm1::Button1Click()
{
    QCoreApplication::quit();
}

void TForm1::Button2Click()
{
    guarded([this] { view_.showStatistics(session_->rules().statistics()); });
}

void TForm1::Button3Click()
{
    guarded([this] {
        // Also after a cancelled dialog, so a new match can use the bank;
        // not after a failure that left the bank as it was.
        bool showAgain = true;
        try {
            // Cancelled with no bank at all: the ways to one are offered again.
            if (!OpenQuestionFile() && matchState().BankLoaded == 0)
                showAgain = askAfterBankFailure(bankMissing());
        } catch (const ExplainedFailure& failure) {
            showAgain = askAfterBankFailure(failure.report());
        }
        session_->rules().showBankMissing();
        if (showAgain)
            session_->rules().offerNewMatch();
    });
    afterStep();
}

void TForm1::afterStep()
{
    keepMatch();
    controls_.btnUndo->setEnabled(session_->canUndo());
    // Once the last question is judged, the outcome stays where the move
    // labels stood, after the statistics window is gone.
    const MatchState& m = matchState();
    const bool over = m.GameOn == 0 && m.AnswerPending == 0 && m.BankLoaded != 0;
    const QString line = QStringLiteral("Игра окончена");
    const Statistics figures = session_->rules().statistics();
    const QString outcome = QString::fromStdString(outcomeLine(figures, teamNames()));
    const QString reason = QString::fromStdString(outcomeReason(figures, teamNames()));
    // Where the hits decided, that is said instead of the words of the end.
    controls_.lblGameOver->setText(!over ? line
                                   : reason.isEmpty() ? line + QStringLiteral(". ") + outcome
                                                      : outcome + QLatin1Char(' ') + reason);
    showAnswerClock();
}

void TForm1::showAnswerClock()
{
    const auto left = session_->rules().answerTimeLeft();
    QLabel* clock = controls_.lblAnswerClock;
    if (!left) {
        answerClock_->stop();
        clock->hide();
        controls_.Label1->show();
        announcedSeconds_ = 0;
        return;
    }
    const int seconds = static_cast<int>((left->count() + 999) / 1000);
    clock->setText(QString::number(seconds));
    // The last five seconds in red.
    look::setTextColour(clock, seconds <= 5 ? look::Red : look::Navy);
    controls_.Label1->hide();
    clock->show();
    if (seconds == 10 && announcedSeconds_ != seconds) {
        announcedSeconds_ = seconds;
        announceAlert(clock, QStringLiteral("Осталось 10 секунд"));
    }
    if (!answerClock_->isActive())
        answerClock_->start();
}

void TForm1::answerClockTick()
{
    const auto left = session_->rules().answerTimeLeft();
    if (left && left->count() == 0) {
        announceAlert(controls_.lblAnswerClock, QStringLiteral("Время вышло"));
        guarded([this] { session_->checkAnswerTime(); });
        afterStep();
        return;
    }
    showAnswerClock();
}

void TForm1::showMatchRecord()
{
    // One window for the run: it remembers the folder last saved to.
    if (!record_)
        record_ = new MatchRecordWindow(this);
    record_->showRecord(recordOf(matchState(), bannerTitle_, teamNames()), scale_);
}

void TForm1::keepMatch()
{
    try {
        if (session_->keep() == MatchKeeper::Kept::LinkRemoved)
            view_.reportError({keptLinkRemovedSentence(session_->keeper().file()), {}});
    } catch (const qb::FileError& error) {
        // Once a run: the match goes on, only unkept.
        if (!std::exchange(keepFailureShown_, true))
            view_.reportError({keepFailureSentence(error, session_->keeper().file()), error.what()});
    }
}

namespace {

// The game's working folder, where its banks are kept and may be saved, and
// the teacher's documents; not only the shipped folder, which is read-only.
QList<QUrl> openDialogPlaces()
{
    QList<QUrl> places;
    const QString folders[] = {QDir::currentPath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                               QDir::homePath()};
    for (const QString& folder : folders) {
        const QUrl url = QUrl::fromLocalFile(QDir(folder).absolutePath());
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && !places.contains(url))
            places << url;
    }
    return places;
}

} // namespace

QFileDialog& TForm1::openDialog()
{
    // One dialog for the whole run: it also remembers the folder last used.
    if (!openDialog_) {
        openDialog_ = new QFileDialog(this);
#ifdef Q_OS_WIN
        // Windows' own dialog keeps its size, place, letters and language
        // whatever it is asked: Qt's, as on Linux, takes them. Chosen first,
        // as the rest is set on the dialog it chooses.
        openDialog_->setOption(QFileDialog::DontUseNativeDialog);
#endif
        openDialog_->setObjectName(QStringLiteral("OpenDialog"));
        openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
        openDialog_->setFileMode(QFileDialog::AnyFile);
        openDialog_->setNameFilter(QStringLiteral("Вопросы (*.sb)"));
        openDialog_->setDefaultSuffix(QStringLiteral("sb"));
        openDialog_->setSidebarUrls(openDialogPlaces());
        // Never under the statistics window, which stays on top.
        openDialog_->setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    return *openDialog_;
}

void TForm1::fitOpenDialog(QFileDialog& dialog) const
{
    // Letters the class can read on the projector, and room for whole names:
    // two thirds of the game's screen each way.
    dialog.setFont(look::sansFont(scale_.fontPixels(kOpenDialogFontPixels), false));
    const QSize screen = size();
    const QSize room(std::max(screen.width() * 2 / 3, std::min(screen.width(), kOpenDialogLeast.width())),
                     std::max(screen.height() * 2 / 3, std::min(screen.height(), kOpenDialogLeast.height())));
    dialog.resize(room);
    // The places beside whole folder names; the columns share the rest, the
    // file's name taking most.
    if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter")))
        splitter->setSizes({room.width() / 5, room.width() * 4 / 5});
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const int shares[] = {45, 10, 15, 22};
        for (int column = 0; column < 4; ++column)
            view->header()->resizeSection(column, room.width() * 4 / 5 * shares[column] / 100);
    }
}

bool TForm1::OpenQuestionFile()
{
    QFileDialog& dialog = openDialog();
    fitOpenDialog(dialog);
    const int result = dialogs_.runOpenDialog(dialog);
    closeNameCompletions(dialog);
    if (result != QDialog::Accepted)
        return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return false;
    loadBank(files.first().toStdString(), false);
    return true;
}

void TForm1::setAnswerSeconds(int seconds)
{
    session_->rules().setAnswerTime(std::chrono::seconds(seconds > 0 ? std::clamp(seconds, 10, 180) : 0));
    showAnswerClock();
}

int TForm1::answerSeconds() const
{
    return static_cast<int>(session_->rules().answerTime().count());
}

void TForm1::setStatisticsWindow(TForm2* form2)
{
    form2_ = form2;
    if (!form2_)
        return;
    // A window of the main window's, so a window manager keeps it above the
    // full-screen main window, not in the layer beneath it.
    form2_->setParent(this, form2_->windowFlags());
    connect(form2_, &TForm2::recordAsked, this, &TForm1::showMatchRecord, Qt::UniqueConnection);
    form2_->applyScale(scale_);
    form2_->setQuestionBandTop(controls_.Label1->mapToGlobal(QPoint(0, 0)).y());
    form2_->setBankTitle(QString::fromStdString(gameTitle(bank().path)));
    form2_->setTeamNames(teamNames());
}

TForm2* TForm1::statisticsWindow() const
{
    return form2_;
}
