// Every kind of error box the game shows leads with a Russian sentence saying
// what failed and what to do, and keeps the failure's own message below it.
#include "FailureText.h"
#include "GameFixture.h"

#include <QDir>
#include <QFile>

namespace tarvella::testing {
namespace {

enum class Failure { MissingBank, ShortBank, BadPicture, MissingSound, StartUp };

struct Case {
    const char* name;
    Failure failure;
    const char* sentence; // %1: the working folder
    const char* message;  // %1: the working folder
};

class FailureBoxes : public GameWindowTest {
protected:
    // Brings the failure about; the text of the box it shows.
    QString boxOf(Failure failure)
    {
        const auto remove = [this](const char* name) { QFile::remove(folder.file(QString::fromUtf8(name))); };
        switch (failure) {
        case Failure::MissingBank:
            remove("Default.sb");
            startGame();
            break;
        case Failure::ShortBank:
            QFile::resize(folder.file(QStringLiteral("Default.sb")), 5 * 288 + 100);
            startGame();
            break;
        case Failure::BadPicture:
            writeBytes(folder.file(QStringLiteral("ship.bmp")), "no picture");
            startGame();
            click(fixedShipCells(1)[0]);
            break;
        case Failure::MissingSound:
            remove("waves.wav");
            startGame();
            click(kWaterCell);
            break;
        case Failure::StartUp:
            // main() shows this text in its "Application Error" box.
            remove("waves.mp3");
            try {
                TForm1 window(std::make_unique<FixedFleet>());
            } catch (const std::exception& error) {
                return QString::fromStdString(startUpFailureText(error));
            }
            return QStringLiteral("the game started");
        }
        if (errors.boxes.size() != 1)
            return QStringLiteral("%1 boxes").arg(errors.boxes.size());
        EXPECT_EQ(errors.boxes[0].title, applicationTitle());
        return errors.boxes[0].text;
    }
};

TEST_F(FailureBoxes, LeadWithWhatFailedAndWhatToDoAndKeepTheOldMessage)
{
    const Case cases[] = {
        {"missing bank", Failure::MissingBank,
         "Не найден файл вопросов Default.sb в папке «%1» — сохраните банк под этим именем в редакторе.",
         "File not found."},
        {"short bank", Failure::ShortBank,
         "В файле вопросов «%1/Default.sb» меньше 40 вопросов: прочитано 5 — файл повреждён или это не файл "
         "вопросов; выберите другой.",
         "Read beyond end of file."},
        {"bad picture", Failure::BadPicture,
         "Не удалось открыть картинку «ship.bmp» в папке «%1» — положите туда исправный рисунок BMP с этим именем.",
         "Bitmap image is not valid."},
        {"missing sound", Failure::MissingSound,
         "Не удалось воспроизвести звук «waves.wav» из папки «%1» — положите туда исправный звуковой файл с этим "
         "именем.",
         "Cannot open sound file \"%1/waves.wav\". No such file or directory."},
        {"start-up failure", Failure::StartUp,
         "Игра не запустилась: не удалось открыть звук «waves.mp3» в папке «%1» — запустите игру из папки с её "
         "файлами или положите туда исправный звуковой файл с этим именем.",
         "Cannot open sound file \"%1/waves.mp3\". No such file or directory."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeGameMedia(folder.path());
        errors.boxes.clear();
        form.reset();
        statistics.reset();
        // Paths with the system's own separators, as a teacher knows them.
        const QString here = QDir::currentPath();
        EXPECT_EQ(boxOf(c.failure).toStdString(),
                  QDir::toNativeSeparators(QString::fromUtf8(c.sentence).arg(here) + '\n'
                                           + QString::fromUtf8(c.message).arg(here))
                      .toStdString());
    }
}

} // namespace
} // namespace tarvella::testing
