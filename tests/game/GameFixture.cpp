// The game windows' fixture: media files, banks, the fixed fleet and the error box recorder.
#include "GameFixture.h"

#include "BankFile.h"
#include "CellNumbers.h"
#include "KeyboardPlay.h"
#include "SoundPlayer.h"
#include "Unit1.h"
#include "VariantButton.h"

#include <QDialog>
#include <QDir>
#include <QFontMetricsF>
#include <QtMath>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace tarvella::testing {

// Searches direct children by type alone, as the empty name matches any object name, and throws
// instead of returning null, so callers use the result unchecked.
KeyboardPlay* keyboardPlay(const QWidget& form)
{
    if (auto* keys = form.findChild<KeyboardPlay*>(QString(), Qt::FindDirectChildrenOnly))
        return keys;
    throw std::logic_error("the main window takes no keys");
}

SoundPlayer& soundPlayer(const QWidget& form)
{
    return *control<SoundPlayer>(form, "mp");
}

int drawnCaptionWidth(const VariantButton& button)
{
    // Measured in the font the fitting settled on, derived from the button's own font; the
    // button's font alone would give the wrong width for a caption drawn at another size.
    const FittedText fitted = button.fittedCaption();
    const QFontMetricsF metrics(fitted.font(button.font()));
    qreal width = 0;
    for (const QString& line : fitted.lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return qCeil(width);
}

QRect insideFrameLine(const QGroupBox& frame)
{
    // Without its title the line runs as far from the top as from the sides.
    const int line = frame.contentsRect().left();
    return frame.geometry().adjusted(line, line, -line, -line);
}

bool moveLabelShown(const QWidget& form, int player)
{
    // isHidden reads the label's own flag, so the answer does not depend on the window itself
    // being on screen, as isVisible would.
    return !control<QLabel>(form, player == 1 ? "lblHod1" : "lblHod2")->isHidden();
}

bool boardEnabled(const QWidget& form, int board)
{
    const TFrame1* frame = control<TFrame1>(form, board == 1 ? "Frame11" : "Frame12");
    // Asked relative to the frame, so a frame or window disabled as a whole does not count, only
    // the group box's own state.
    return frame->GroupBox1->isEnabledTo(frame);
}

int checkedVariant(const QWidget& form)
{
    // Goes from 3 down, so if several were checked at once the highest number would be returned.
    for (int number = 3; number >= 1; --number)
        if (control<VariantButton>(form, ("RB" + std::to_string(number)).c_str())->isChecked())
            return number;
    return 0;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + path.toStdString());
}

void writeBmp(const QString& path, const QColor& colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, "BMP"))
        throw std::runtime_error("cannot write fixture " + path.toStdString());
}

namespace {

void appendLittleEndian(QByteArray& bytes, quint32 value, int size)
{
    // Lowest byte first: 22050 is 0x5622, so with size 2 it appends 0x22, then 0x56. Bits above
    // the given size are dropped.
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

void writeWav(const QString& path, int milliseconds)
{
    // The product in the next statement fits 32 bits up to 194783 milliseconds. By default it
    // gives 22050 samples, hence 44100 bytes of data.
    const quint32 rate = 22050;
    // One second by default: still playing when a test looks.
    const quint32 samples = rate * static_cast<quint32>(milliseconds) / 1000;
    const quint32 dataSize = samples * 2;
    QByteArray wav("RIFF");
    // The RIFF size leaves out its own eight bytes of tag and length: for one second it is 44136
    // in a file of 44144 bytes.
    appendLittleEndian(wav, 36 + dataSize, 4);
    wav.append("WAVEfmt ");
    appendLittleEndian(wav, 16, 4);       // fmt chunk size
    appendLittleEndian(wav, 1, 2);        // PCM
    appendLittleEndian(wav, 1, 2);        // mono
    appendLittleEndian(wav, rate, 4);
    appendLittleEndian(wav, rate * 2, 4); // bytes a second
    appendLittleEndian(wav, 2, 2);        // block align
    appendLittleEndian(wav, 16, 2);       // bits a sample
    wav.append("data");
    appendLittleEndian(wav, dataSize, 4);
    wav.append(QByteArray(static_cast<qsizetype>(dataSize), '\0'));
    writeBytes(path, wav);
}

int rightVariant(int question)
{
    // Cycles through the variants: question 1 gives 2, question 2 gives 3, question 3 gives 1.
    // Tests get a wrong variant by applying the same step to the result.
    return question % 3 + 1;
}

std::string questionText(const std::string& tag, int question)
{
    return tag + " " + std::to_string(question);
}

qb::QuestionBank makeBank(const std::string& tag)
{
    qb::QuestionBank bank;
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        bank[n].QuestionText = questionText(tag, n);
        bank[n].Variant1 = questionText(tag, n) + "/1";
        bank[n].Variant2 = questionText(tag, n) + "/2";
        bank[n].Variant3 = questionText(tag, n) + "/3";
        bank[n].RightVariant = rightVariant(n);
    }
    return bank;
}

void writeGameMedia(const QString& folder)
{
    const QDir dir(folder);
    writeBmp(dir.filePath(QStringLiteral("free.bmp")), kFreeColour);
    writeBmp(dir.filePath(QStringLiteral("море.bmp")), kWaterColour);
    writeBmp(dir.filePath(QStringLiteral("ship.bmp")), kShipColour);
    writeBmp(dir.filePath(QStringLiteral("w.bmp")), kAnsweredColour);
    for (const char* sound : {"BLAM.wav", "waves.wav", "ex-phs-7.wav", "waves.mp3"})
        writeWav(dir.filePath(QString::fromLatin1(sound)));
    // The tag must match the one tests pass to questionText when they compare what the window
    // shows.
    qb::writeBankFile(dir.filePath(QStringLiteral("Default.sb")).toStdString(),
                      makeBank("Вопрос"));
}

FixedFleet::FixedFleet()
{
    // Both boards get the same fleet. The draws must stand in the order the placement asks for
    // them: direction, row, column, the last two counted from 0. A vertical ship of size 3 at row
    // 2, column 5 becomes 1, 1, 4; a ship of size 1 has no direction draw.
    for (int board = 1; board <= 2; ++board) {
        for (const testfleet::ShipAt& ship : testfleet::kFixedFleet) {
            if (ship.size > 1)
                draws_.push_back(ship.vertical ? 1 : 0);
            draws_.push_back(ship.row - 1);
            draws_.push_back(ship.column - 1);
        }
    }
}

int FixedFleet::draw(int n)
{
    if (next_ >= draws_.size())
        throw std::logic_error("the fixed fleet has no more draws");
    // n is an exclusive upper bound. A value outside it means the placement asked in another order
    // than the list was built in, so the test stops here instead of playing on a different fleet.
    const int value = draws_[next_++];
    if (value >= n)
        throw std::logic_error("a fixed draw does not fit the range asked for");
    return value;
}

int ErrorBoxRecorder::show(QWidget*, const ErrorBoxContent& box)
{
    boxes.push_back(box);
    // A box without choices uses up no reply, so the replies line up with only those boxes that
    // offer some. The box is recorded either way.
    if (box.choices.isEmpty() || replies.isEmpty())
        return -1;
    const QString reply = replies.takeFirst();
    if (!box.choices.contains(reply))
        throw std::logic_error("the box offers no " + reply.toStdString());
    return static_cast<int>(box.choices.indexOf(reply));
}

QStringList ErrorBoxRecorder::texts() const
{
    QStringList texts;
    for (const ErrorBoxRecord& box : boxes)
        texts << box.text;
    return texts;
}

int ScriptedDialogs::runOpenDialog(QFileDialog& dialog)
{
    if (openDialog)
        return openDialog(dialog);
    // Marks the test failed without throwing, so the game code goes on as after a cancelled
    // dialog.
    ADD_FAILURE() << "the open dialog came up unanswered";
    return QDialog::Rejected;
}

bool ScriptedDialogs::askNewMatch(QWidget&)
{
    ++newMatchQuestions;
    return newMatchAnswer;
}

WindowView::WindowView(TForm1& form, ErrorBox& errors)
    : media_(soundPlayer(form))
    , statistics_(form.statisticsWindow())
    , view_(form, form.controls(), media_, shown_, statistics_, errors)
{
}

WorkingFolder::WorkingFolder()
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    // Entered only once the folder is known to exist, which is why current_ is optional. UTF-16
    // keeps non-ASCII letters in the path intact.
    current_.emplace(std::filesystem::path(dir_.path().toStdU16String()));
}

// Members go in reverse order of declaration: current_ ends before dir_ removes the folder.
WorkingFolder::~WorkingFolder() = default;

QString WorkingFolder::shownPath() const
{
    return QDir::toNativeSeparators(QDir::currentPath());
}

std::string WorkingFolder::fullPath(const QString& name) const
{
    return QDir::toNativeSeparators(file(name)).toStdString();
}

void GameWindowTest::startGame(std::unique_ptr<Clock> clock)
{
    // The old view refers to the old form's controls, so it must go before the form is replaced.
    view_.reset();
    form = std::make_unique<TForm1>(dialogs, errors, std::make_unique<FixedFleet>(), nullptr, QString(), std::move(clock));
    attachClassroom(*form);
    statistics = std::make_unique<TForm2>();
    form->setStatisticsWindow(statistics.get());
    // Built after setStatisticsWindow, because the view takes the statistics window from the form
    // in its constructor.
    view_ = std::make_unique<WindowView>(*form, errors);
    form->show();
}

void GameWindowTest::click(int cell)
{
    QTest::mouseClick(button(cell), Qt::LeftButton);
}

void GameWindowTest::clickWidget(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

QColor GameWindowTest::picture(int cell) const
{
    const QToolButton* cellButton = button(cell);
    if (cellButton->icon().isNull())
        return {};
    const QImage image = cellButton->icon().pixmap(cellButton->iconSize()).toImage();
    // The centre pixel lies clear of the edges at whatever size the icon is drawn.
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

void GameWindowTest::answer(int variant)
{
    // variant must be 1 to 3, as it indexes this array directly.
    QRadioButton* buttons[] = {RB1(*form), RB2(*form), RB3(*form)};
    QRadioButton* chosen = buttons[variant - 1];
    // On the circle: the middle of the wide button lies past its caption.
    QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(8, chosen->height() / 2));
    clickWidget(btnBomb(*form));
}

} // namespace tarvella::testing
