// Every kind of error box the game shows is in Russian: what failed, why and
// what to do; the failure's own English words only in its details.
#include "FailureText.h"
#include "FileError.h"
#include "GameFixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>

namespace tarvella::testing {
namespace {

// Provokes each kind of failure in a freshly written game folder and compares the one box that
// appears, words and details, with the expected text. A table pairs every Failure with its texts;
// boxOf does the damage, starts the game and plays as far as the failure needs. Damage to files
// the game reads at start-up has to come before startGame, while a bank opened later needs a
// healthy start first. The last test skips the window and asks bankFailure for its text directly.
enum class Failure { MissingBank, ShortBank, BankIsAFolder, OpenedShortBank, BadPicture, MissingSound, StartUp };

struct Case {
    const char* name;
    Failure failure;
    const char* text;    // %1: the working folder
    const char* details; // %1: the working folder
};

// Two Latin words in a row outside «quotes», which hold names and paths.
bool hasLatinSentence(const QString& text)
{
    // A copy, because QString::remove changes the string it is called on.
    QString words = text;
    // The pattern stops at the first closing mark, so each quotation goes by itself and the words
    // between two of them stay in the check.
    words.remove(QRegularExpression(QStringLiteral("«[^»]*»")));
    // "File not found" matches by its first two words. "BMP" among Russian words does not, nor
    // does Default.sb outside quotes, as a dot is not among the separators.
    return words.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}[ ,]+[A-Za-z]{2,}")));
}

// Holds the one way to bring a failure about, so that the test itself can stay a table with a
// loop.
class FailureBoxes : public GameWindowTest {
protected:
    // Brings the failure about; the box it shows.
    ErrorBoxRecord boxOf(Failure failure)
    {
        const auto remove = [this](const char* name) { QFile::remove(folder.file(QString::fromUtf8(name))); };
        switch (failure) {
        case Failure::MissingBank:
            remove("Default.sb");
            startGame();
            break;
        case Failure::ShortBank:
            // 5 * 288 + 100 = 1540 bytes: five whole questions and a piece of the sixth, which the
            // message must not count.
            QFile::resize(folder.file(QStringLiteral("Default.sb")), 5 * 288 + 100);
            startGame();
            break;
        case Failure::BankIsAFolder:
            remove("Default.sb");
            // The file was removed just before because a folder cannot be made under a name that
            // is taken.
            QDir(folder.path()).mkdir(QStringLiteral("Default.sb"));
            startGame();
            break;
        case Failure::OpenedShortBank:
            // Starts on the good default bank, so that the box comes from the file opened
            // afterwards and not from start-up.
            startGame();
            writeBytes(folder.file(QStringLiteral("short.sb")), QByteArray(288 * 3, '\0'));
            dialogs.openDialog = [this](QFileDialog& dialog) {
                dialog.selectFile(folder.file(QStringLiteral("short.sb")));
                return int(QDialog::Accepted);
            };
            clickWidget(Button3(*form));
            break;
        case Failure::BadPicture:
            writeBytes(folder.file(QStringLiteral("ship.bmp")), "no picture");
            startGame();
            click(fixedShipCells(1)[0]);
            break;
        case Failure::MissingSound:
            // waves.mp3, the sound that start-up opens, stays in place, so the window can be built
            // and a shot at water played.
            remove("waves.wav");
            startGame();
            click(kWaterCell);
            break;
        case Failure::StartUp:
            // As main() shows it.
            remove("waves.mp3");
            try {
                // The constructor throws, so there is no window to own the box, and the handler
                // shows it with a null parent.
                TForm1 window(dialogs, errors, std::make_unique<FixedFleet>());
            } catch (const std::exception& error) {
                showErrorBox(errors, nullptr, startUpFailure(error));
            }
            break;
        }
        // With no box at all boxes[0] would not exist. The record returned instead carries the
        // count, such as "0 boxes", so the caller's comparison fails and prints it.
        if (errors.boxes.size() != 1)
            return {{}, QStringLiteral("%1 boxes").arg(errors.boxes.size()), {}, {}};
        EXPECT_EQ(errors.boxes[0].title, applicationTitle());
        return errors.boxes[0];
    }
};

TEST_F(FailureBoxes, SayWhatFailedWhyAndWhatToDoInRussianWithTheOldMessageInTheDetails)
{
    const Case cases[] = {
        {"missing bank", Failure::MissingBank,
         "Не удалось загрузить банк вопросов «%1/Default.sb», с которого игра начинает.\n"
         "Причина: файл не найден.\n\n"
         "Нажмите «Открыть другой…», чтобы выбрать файл вопросов, или «Стандартный банк», чтобы играть на 40 "
         "вопросах, поставляемых с игрой.\n"
         "Чтобы игра начинала с вашего банка, сохраните его в редакторе под именем Default.sb в папке «%1».",
         "File not found."},
        {"short bank", Failure::ShortBank,
         "Не удалось загрузить банк вопросов «%1/Default.sb», с которого игра начинает.\n"
         "Причина: файл кончился раньше, чем ожидалось (целых вопросов в нём 5 из 40).\n\n"
         "Нажмите «Открыть другой…», чтобы выбрать файл вопросов, или «Стандартный банк», чтобы играть на 40 "
         "вопросах, поставляемых с игрой.\n"
         "Чтобы игра начинала с вашего банка, сохраните его в редакторе под именем Default.sb в папке «%1».",
         "Read beyond end of file."},
        {"bank is a folder", Failure::BankIsAFolder,
         "Не удалось загрузить банк вопросов «%1/Default.sb», с которого игра начинает.\n"
         "Причина: это папка, а не файл.\n\n"
         "Нажмите «Открыть другой…», чтобы выбрать файл вопросов, или «Стандартный банк», чтобы играть на 40 "
         "вопросах, поставляемых с игрой.\n"
         "Чтобы игра начинала с вашего банка, сохраните его в редакторе под именем Default.sb в папке «%1».",
         "File access denied."},
        {"short bank opened", Failure::OpenedShortBank,
         "Не удалось загрузить банк вопросов «%1/short.sb».\n"
         "Причина: файл кончился раньше, чем ожидалось (целых вопросов в нём 3 из 40).\n\n"
         "Нажмите «Открыть другой…», чтобы выбрать файл вопросов, или «Стандартный банк», чтобы играть на 40 "
         "вопросах, поставляемых с игрой. «Оставить прежний» — игра продолжится на прежнем банке.",
         "Read beyond end of file."},
        {"bad picture", Failure::BadPicture,
         "Не удалось открыть картинку «ship.bmp» в папке «%1» — положите туда исправный рисунок BMP с этим именем.\n"
         "Причина: это не рисунок BMP или он повреждён.",
         "Bitmap image is not valid."},
        {"missing sound", Failure::MissingSound,
         "Не удалось воспроизвести звук «waves.wav» из папки «%1» — положите туда исправный звуковой файл с этим "
         "именем.\nПричина: нет такого файла или папки.",
         "Cannot open sound file \"%1/waves.wav\". No such file or directory."},
        {"start-up failure", Failure::StartUp,
         "Игра не запустилась: не удалось открыть звук «waves.mp3» в папке «%1» — запустите игру из папки с её "
         "файлами или положите туда исправный звуковой файл с этим именем.\nПричина: нет такого файла или папки.",
         "Cannot open sound file \"%1/waves.mp3\". No such file or directory."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the folder left by the "bank is a folder" case, so that writeGameMedia can
        // write a file of that name. On a plain file rmdir only fails and changes nothing.
        QDir(folder.path()).rmdir(QStringLiteral("Default.sb"));
        writeGameMedia(folder.path());
        errors.boxes.clear();
        // The windows of the last case go before the next is set up, so that each case starts its
        // own game.
        form.reset();
        statistics.reset();
        // Paths with the system's own separators, as a teacher knows them.
        const QString here = QDir::currentPath();
        const ErrorBoxRecord box = boxOf(c.failure);
        // The folder is filled in first and the separators converted afterwards, so the slash in
        // "%1/Default.sb" is changed along with those of the path.
        EXPECT_EQ(box.text.toStdString(),
                  QDir::toNativeSeparators(QString::fromUtf8(c.text).arg(here)).toStdString());
        EXPECT_EQ(box.details.toStdString(),
                  QDir::toNativeSeparators(QString::fromUtf8(c.details).arg(here)).toStdString());
        EXPECT_FALSE(hasLatinSentence(box.text)) << box.text.toStdString();
        // Runs the same check on words known to be English: if it found nothing here, its silence
        // about the Russian text would prove nothing.
        EXPECT_TRUE(hasLatinSentence(box.details)) << "the check would miss English";
    }
}

TEST_F(FailureBoxes, AnInstalledGameSaysDeletingTheStartBankBringsTheShippedOneBack)
{
    setShippedFilesComeBack(true);
    const std::string installed = bankFailure(qb::ShortBankFile(2), "Default.sb", true, false).text;
    // The setting is shared by the whole program, so it is put back as soon as the text is made,
    // before a check can fail.
    setShippedFilesComeBack(false);
    const std::string here = QDir::toNativeSeparators(QDir::currentPath()).toStdString();
    // The expected piece begins with a line break, so the advice has to stand on a line of its
    // own.
    EXPECT_NE(installed.find("\nЧтобы игра снова начинала со стандартного банка, удалите «Default.sb» из папки «" + here
                             + "»: при следующем запуске он вернётся."),
              std::string::npos)
        << installed;
    // Not about a bank chosen with «Открыть»: only Default.sb comes back.
    EXPECT_EQ(bankFailure(qb::ShortBankFile(2), "Химия.sb", false, false).text.find("удалите"), std::string::npos);
}

} // namespace
} // namespace tarvella::testing
