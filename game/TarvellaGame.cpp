// The game's main window TForm1: its controls, their layout and the rules' view.
#include "TarvellaGame.h"

#include "AccessibleNames.h"
#include "AnswerNotice.h"
#include "BoardMarker.h"
#include "CellNumbers.h"
#include "ClockRandom.h"
#include "BankFailureText.h"
#include "DesignScale.h"
#include "ErrorBox.h"
#include "FailureText.h"
#include "GameLook.h"
#include "KeyboardPlay.h"
#include "QuestionLine.h"
#include "SoundPlayer.h"
#include "Unit1.h"
#include "Unit2.h"
#include "VariantButton.h"
#include "VariantGroup.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>

using namespace tarvella;

const QString TForm1::kBankAtStartUp = QStringLiteral("Default.sb");
const QString TForm1::kSoundAtStartUp = QStringLiteral("waves.mp3");

namespace {

// The property of a cell button that names the file its picture came from.
const char* const kPictureFile = kCellPictureProperty;

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TForm1::TForm1(std::unique_ptr<RandomSource> random, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , runOpenDialog([](QFileDialog& dialog) { return dialog.exec(); })
    , random_(random ? std::move(random) : std::make_unique<ClockRandom>())
    , rules_(state_, *this, *random_)
{
    buildControls();
    // The start-up sound is opened, not played; it stays open, silent,
    // until the first cue. Without it the game does not start.
    mp->open(kSoundAtStartUp.toStdString());
    FormCreate();
}

TForm1::~TForm1()
{
    // The statistics window belongs to whoever made it, not to this window.
    if (form2_ && form2_->parent() == this)
        form2_->setParent(nullptr);
}

template <typename Widget>
Widget* TForm1::placed(Widget* widget, const char* name, QRect design, int fontPixels, bool bold)
{
    widget->setObjectName(QString::fromLatin1(name));
    layout_.push_back({widget, design, fontPixels, bold});
    return widget;
}

void TForm1::buildControls()
{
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
    Label1 = placed(new QLabel(QStringLiteral("Вопрос"), this), "Label1", {0, 552, 108, 34}, 29, true);
    look::setTextColour(Label1, look::Navy);

    // The banner's width is the window's, whatever the design says.
    Label2 = placed(new QLabel(QStringLiteral("Тарвелла"), this), "Label2", {0, 0, 0, 37}, 32, true);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    {
        QPalette banner = Label2->palette();
        banner.setColor(QPalette::Window, look::Desktop);
        banner.setColor(QPalette::WindowText, look::Yellow);
        Label2->setPalette(banner);
        Label2->setAutoFillBackground(true);
    }

    lblHod1 = placed(new QLabel(QStringLiteral("Ход игрока 1"), this), "lblHod1", {8, 40, 162, 29}, 24, true);
    lblHod2 = placed(new QLabel(QStringLiteral("Ход игрока 2"), this), "lblHod2", {464, 40, 162, 29}, 24, true);
    for (QLabel* label : {lblHod1, lblHod2})
        look::setTextColour(label, look::Navy);
    lblHod2->hide();

    lblPoints1 = placed(new QLabel(QStringLiteral("Набрано очков: 0"), this), "lblPoints1", {8, 64, 215, 29}, 24, true);
    lblPoints2 = placed(new QLabel(QStringLiteral("Набрано очков: 0"), this), "lblPoints2", {464, 64, 215, 29}, 24, true);
    for (QLabel* label : {lblPoints1, lblPoints2})
        look::setTextColour(label, look::Fuchsia);
    // A label's text starts at its top-left corner, however tall the label.
    for (QLabel* label : {Label1, lblHod1, lblHod2, lblPoints1, lblPoints2})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Frame11 = placed(new TFrame1(this), "Frame11", {0, 96, 455, 452});
    Frame12 = placed(new TFrame1(this), "Frame12", {456, 96, 455, 452});
    for (TFrame1* frame : {Frame11, Frame12})
        frame->setGroupBoxDesignPos({8, 0});
    Frame12->GroupBox1->setEnabled(false);
    connect(Frame11, &TFrame1::cellClicked, this, [this](int number) { cellClick(cellNumber(1, number)); });
    connect(Frame12, &TFrame1::cellClicked, this, [this](int number) { cellClick(cellNumber(2, number)); });

    Button1 = placed(new QPushButton(QStringLiteral("Выход"), this), "Button1", {912, 496, 91, 41}, 24, true);

    EditQ = placed(new QuestionLine(this), "EditQ", {112, 552, 905, 42}, 29, true);
    // No limit on what may be typed there, unlike the line edit's default.
    EditQ->setMaxLength(std::numeric_limits<int>::max());
    look::setTextColour(EditQ, look::Navy);

    RadioGroup1 = placed(new QGroupBox(QStringLiteral("Выбор варианта"), this), "RadioGroup1", {8, 600, 1009, 81},
                         19, true);
    look::setTextColour(RadioGroup1, look::Green);

    // Children of the window, not of the frame: the three are the window's
    // only radio buttons and so one exclusive group.
    RB1 = placed(new VariantButton(QStringLiteral("Вариант 1"), this), "RB1", {24, 632, 369, 25}, 24, true);
    RB2 = placed(new VariantButton(QStringLiteral("Вариант 2"), this), "RB2", {392, 632, 321, 25}, 24, true);
    RB3 = placed(new VariantButton(QStringLiteral("Вариант 3"), this), "RB3", {712, 632, 297, 25}, 24, true);
    for (QRadioButton* button : {RB1, RB2, RB3}) {
        look::setActiveTextColour(button, look::Navy);
        static_cast<VariantButton*>(button)->setFrame(RadioGroup1);
        // Nothing to choose before a hit shows a question.
        button->setEnabled(false);
    }
    new VariantGroup(RadioGroup1, {static_cast<VariantButton*>(RB1), static_cast<VariantButton*>(RB2),
                                   static_cast<VariantButton*>(RB3)});

    btnBomb = placed(new QPushButton(QStringLiteral("Стрелять"), this), "btnBomb", {8, 688, 1009, 41}, 24, true);

    mp = new SoundPlayer(this);
    mp->setObjectName(QStringLiteral("mp"));

    Button2 = placed(new QPushButton(QStringLiteral("Счёт"), this), "Button2", {912, 104, 89, 41}, 24, true);
    btnAgain = placed(new QPushButton(QStringLiteral("Снова"), this), "btnAgain", {912, 152, 89, 41}, 24, true);
    btnAgain->hide();
    Button3 = placed(new QPushButton(QStringLiteral("Открыть"), this), "Button3", {912, 448, 89, 41}, 19, false);

    // Last, so they lie over the boards and the question area.
    new BoardMarker(this, {Frame11->GroupBox1, Frame12->GroupBox1});
    answerNotice = new AnswerNotice(this, {Label1, EditQ, RadioGroup1});
    boardNotice = new AnswerNotice(this, [this] { return boardNoticePlace(); });
    boardNotice->setObjectName(QStringLiteral("BoardNotice"));
    keyboardPlay = new KeyboardPlay(this);
    new AccessibleNames(this);

    QWidget* tabOrder[] = {Button1, EditQ, RB1, RB2, RB3, btnBomb, Button2, btnAgain, Button3};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(btnBomb, &QPushButton::clicked, this, &TForm1::btnBombClick);
    connect(btnAgain, &QPushButton::clicked, this, &TForm1::btnAgainClick);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    applyScale(DesignScale{});
}

void TForm1::applyScale(const DesignScale& scale)
{
    scale_ = scale;
    for (QRadioButton* button : {RB1, RB2, RB3})
        static_cast<VariantButton*>(button)->setIndicatorScale(scale);
    // The question and its answers take the width a screen wider than the
    // design has to spare; the variants share it out among themselves.
    QRadioButton* const variants[] = {RB1, RB2, RB3};
    const std::vector<QRect> columns =
        scale.answerColumns(designRect(RadioGroup1), {designRect(RB1), designRect(RB2), designRect(RB3)},
                            VariantButton::kCaptionGap);
    for (const Placement& control : layout_) {
        const bool inBand = control.widget == Label1 || control.widget == EditQ || control.widget == RadioGroup1
                            || control.widget == btnBomb;
        const auto variant = std::find(std::begin(variants), std::end(variants), control.widget);
        if (control.widget == Label2)
            Label2->setGeometry(0, 0, width(), scale.length(control.design.height()));
        else if (variant != std::end(variants))
            control.widget->setGeometry(columns[std::size_t(variant - std::begin(variants))]);
        else
            control.widget->setGeometry(inBand ? scale.answerRect(control.design) : scale.rect(control.design));
        if (control.fontPixels > 0) {
            const int pixels = control.widget == EditQ ? scale.answerFontPixels(control.fontPixels)
                                                       : scale.fontPixels(control.fontPixels);
            control.widget->setFont(look::sansFont(pixels, control.bold));
        }
    }
    for (TFrame1* frame : {Frame11, Frame12})
        frame->applyScale(scale, designRect(frame).topLeft());
    rescaleCellPictures();
    if (form2_)
        form2_->applyScale(scale);
}

QRect TForm1::designRect(const QWidget* control) const
{
    for (const Placement& placement : layout_)
        if (placement.widget == control)
            return placement.design;
    return {};
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    // Full screen, the window is the screen: the design is fitted to it.
    // Otherwise only the banner follows the window's width.
    const DesignScale fitted = DesignScale::forScreen(size());
    if (isFullScreen() && fitted != scale_)
        applyScale(fitted);
    else
        Label2->setGeometry(0, 0, width(), scale_.length(designRect(Label2).height()));
    QWidget::resizeEvent(event);
}

template <typename Handler>
void TForm1::guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const ExplainedFailure& failure) {
        reportError(failure.what());
    } catch (const std::exception& error) {
        reportError(qb::withDetail(unexpectedFailureSentence(), error.what()));
    }
}

void TForm1::loadBank(const std::string& path, bool atStartUp)
{
    try {
        rules_.LoadQuestionBank(path);
    } catch (const std::exception& error) {
        throw ExplainedFailure(qb::withDetail(bankFailureSentence(error, path, atStartUp), error.what()));
    }
}

void TForm1::FormCreate()
{
    rules_.SetUpMatch();
    // A failed load still leaves the complete match set up above.
    guarded([this] { loadBank(QFile::encodeName(kBankAtStartUp).toStdString(), true); });
}

void TForm1::cellClick(int cell)
{
    guarded([this, cell] { rules_.shoot(cell); });
}

void TForm1::btnBombClick()
{
    guarded([this] { rules_.btnBombClick(); });
}

void TForm1::btnAgainClick()
{
    guarded([this] { rules_.btnAgainClick(); });
}

void TForm1::Button1Click()
{
    QCoreApplication::quit();
}

void TForm1::Button2Click()
{
    guarded([this] { showStatistics(rules_.statistics()); });
}

void TForm1::Button3Click()
{
    guarded([this] {
        OpenQuestionFile();
        // Also after a cancelled dialog, so a new match can use the bank.
        setAgainVisible(true);
    });
}

QFileDialog& TForm1::openDialog()
{
    // One dialog for the whole run: it also remembers the folder last used.
    if (!openDialog_) {
        openDialog_ = new QFileDialog(this);
        openDialog_->setObjectName(QStringLiteral("OpenDialog"));
        openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
        openDialog_->setFileMode(QFileDialog::AnyFile);
        openDialog_->setNameFilter(QStringLiteral("Вопросы (*.sb)"));
        openDialog_->setDefaultSuffix(QStringLiteral("sb"));
        // Never under the statistics window, which stays on top.
        openDialog_->setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    return *openDialog_;
}

void TForm1::OpenQuestionFile()
{
    QFileDialog& dialog = openDialog();
    if (runOpenDialog(dialog) != QDialog::Accepted)
        return;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return;
    loadBank(QFile::encodeName(files.first()).toStdString(), false);
}

void TForm1::ShowCellPicture(QToolButton* button, const std::string& fileName)
{
    const CellPictureCache::Picture& picture = pictures_.picture(fileName, scale_.factor);
    button->setIcon(picture.icon);
    button->setIconSize(picture.size);
    button->setProperty(kPictureFile, QString::fromStdString(fileName));
}

void TForm1::rescaleCellPictures()
{
    for (int cell = 1; cell <= 2 * kCellsPerBoard; ++cell) {
        QToolButton* button = cellButton(cell);
        const QVariant file = button->property(kPictureFile);
        if (!file.isValid())
            continue;
        if (const CellPictureCache::Picture* picture = pictures_.rescaled(file.toString().toStdString(), scale_.factor)) {
            button->setIcon(picture->icon);
            button->setIconSize(picture->size);
        }
    }
}

void TForm1::setStatisticsWindow(TForm2* form2)
{
    form2_ = form2;
    if (!form2_)
        return;
    // A window of the main window's, so a window manager keeps it above the
    // full-screen main window, not in the layer beneath it.
    form2_->setParent(this, form2_->windowFlags());
    form2_->applyScale(scale_);
}

TForm2* TForm1::statisticsWindow() const
{
    return form2_;
}

void TForm1::PlaySoundCue(const std::string& fileName)
{
    mp->open(fileName);
    mp->play();
}

QToolButton* TForm1::cellButton(int cell) const
{
    if (!isCellNumber(cell))
        return nullptr;
    const CellAddress address = cellAddress(cell);
    return board(address.board)->SpeedButton(address.button);
}

QLabel* TForm1::moveLabel(int player) const
{
    return player == 1 ? lblHod1 : lblHod2;
}

TFrame1* TForm1::board(int number) const
{
    return number == 1 ? Frame11 : Frame12;
}

QRadioButton* TForm1::variant(int number) const
{
    switch (number) {
    case 1:
        return RB1;
    case 2:
        return RB2;
    default:
        return RB3;
    }
}

bool TForm1::moveLabelVisible(int player) const
{
    return !moveLabel(player)->isHidden();
}

void TForm1::setMoveLabelVisible(int player, bool visible)
{
    moveLabel(player)->setVisible(visible);
}

bool TForm1::boardEnabled(int number) const
{
    TFrame1* frame = board(number);
    return frame->GroupBox1->isEnabledTo(frame);
}

void TForm1::setBoardEnabled(int number, bool enabled)
{
    board(number)->GroupBox1->setEnabled(enabled);
}

void TForm1::setQuestionLine(const std::string& text)
{
    EditQ->setText(fromUtf8(text));
    // setText leaves the cursor at the end, which scrolls a question wider
    // than the line to its last words; it must be read from its first.
    EditQ->setCursorPosition(0);
}

void TForm1::setVariantCaption(int number, const std::string& caption)
{
    static_cast<VariantButton*>(variant(number))->setCaption(fromUtf8(caption));
}

void TForm1::setVariantEnabled(int number, bool enabled)
{
    variant(number)->setEnabled(enabled);
}

int TForm1::checkedVariant() const
{
    if (RB3->isChecked())
        return 3;
    if (RB2->isChecked())
        return 2;
    if (RB1->isChecked())
        return 1;
    return 0;
}

void TForm1::uncheckVariants()
{
    // A checked button of an exclusive group cannot be unchecked: each is
    // taken out of the group for the moment.
    for (QRadioButton* button : {RB1, RB2, RB3}) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

void TForm1::setPointsCaption(int player, const std::string& caption)
{
    (player == 1 ? lblPoints1 : lblPoints2)->setText(fromUtf8(caption));
}

void TForm1::setAgainVisible(bool visible)
{
    btnAgain->setVisible(visible);
}

void TForm1::showCellPicture(int cell, const std::string& fileName)
{
    QToolButton* button = cellButton(cell);
    if (button == nullptr)
        return;
    try {
        ShowCellPicture(button, fileName);
    } catch (const MediaError& error) {
        throw MediaError(pictureFailureSentence(fileName) + "\n" + error.what());
    }
}

void TForm1::playSound(const std::string& fileName)
{
    try {
        PlaySoundCue(fileName);
    } catch (const MediaError& error) {
        throw MediaError(soundFailureSentence(fileName) + "\n" + error.what());
    }
}

void TForm1::showStatistics(const Statistics& statistics)
{
    if (form2_)
        form2_->ShowStatistics(statistics);
}

void TForm1::refreshStatistics(const Statistics& statistics)
{
    if (form2_)
        form2_->refreshFigures(statistics);
}

void TForm1::showAnswerResult(bool right, const std::string& rightVariant)
{
    answerNotice->showResult(right, fromUtf8(rightVariant));
}

void TForm1::showHint(Hint hint)
{
    if (hint == Hint::AnswerFirst)
        boardNotice->showHint(QStringLiteral("Сначала ответьте на вопрос"));
    else
        answerNotice->showHint(QStringLiteral("Выберите ответ"));
}

QRect TForm1::boardNoticePlace() const
{
    // A band across the middle of the board to move, its cells still in sight
    // above and below.
    const QWidget* box = (boardEnabled(1) ? Frame11 : Frame12)->GroupBox1;
    const QRect cells(box->mapTo(this, QPoint(0, 0)), box->size());
    const int height = cells.height() / 4;
    const int margin = cells.width() / 16;
    return {cells.left() + margin, cells.center().y() - height / 2, cells.width() - 2 * margin, height};
}

void TForm1::reportError(const std::string& message)
{
    showErrorBox(this, message);
}
