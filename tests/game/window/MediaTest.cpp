// Cell pictures read from the working folder, and what a missing picture or
// sound does to a rule.
#include "CellPicture.h"
#include "DesignScale.h"
#include "GameFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tarvella::testing {
namespace {

// Checks how cell pictures are read from disk and what the game does when a picture or sound can't
// be opened. The first fixture writes the media and starts the game, then calls showPicture on its
// own CellMedia or starts new matches with btnAgainClick. The second writes the media but leaves
// the start to its tests, because they delete a file first. Failures arrive as a MediaError from a
// direct call, or as one entry in errors.boxes when the game itself hits them, and the tests then
// check that the rule went on.
class CellPictureTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        writeGameMedia(folder.path());
        startGame();
        // Comes after startGame because the sound player is taken from the running form.
        media = std::make_unique<CellMedia>(soundPlayer(*form));
    }

    // Turns the MediaError into text that can be compared with an expected message. A picture that
    // loads gives "no failure", which matches none of the expected messages. An exception of
    // another type is not caught and fails the test.
    std::string failureOf(const std::string& fileName)
    {
        try {
            media->showPicture(button(1), fileName);
        } catch (const MediaError& error) {
            return error.details();
        }
        return "no failure";
    }

    // The window's plumbing, a copy of the test's own.
    std::unique_ptr<CellMedia> media;
};

TEST_F(CellPictureTest, ReadsTheFileAtEveryCallAndFitsTheIconToThePicture)
{
    const QString file = folder.file(QStringLiteral("free.bmp"));
    // Width and height differ, so an icon size with the two swapped or forced square would show.
    writeBmp(file, Qt::red, {30, 20});
    media->showPicture(button(7), "free.bmp");
    EXPECT_EQ(picture(7), QColor(Qt::red));
    EXPECT_EQ(button(7)->iconSize(), QSize(30, 20));

    // Same name, new contents: a picture remembered by file name alone would still be red and 30 x
    // 20.
    writeBmp(file, Qt::blue, {39, 39});
    media->showPicture(button(7), "free.bmp");
    EXPECT_EQ(picture(7), QColor(Qt::blue));
    EXPECT_EQ(button(7)->iconSize(), QSize(39, 39));

    // The waiting board shows its pictures unchanged, not greyed.
    media->showPicture(button(101), "free.bmp");
    // Qt derives a greyed pixmap for the disabled state when an icon supplies none, so that state
    // is asked for explicitly. Pixel (19, 19) is the middle of the 39 x 39 picture.
    const QImage disabled = button(101)->icon().pixmap(QSize(39, 39), QIcon::Disabled).toImage();
    EXPECT_EQ(disabled.pixelColor(19, 19), QColor(Qt::blue));
}

TEST_F(CellPictureTest, FailuresNameTheFileOrTheBadPictureAndKeepTheOldPicture)
{
    media->showPicture(button(1), "ship.bmp");
    writeBytes(folder.file(QStringLiteral("text.bmp")), "not a picture at all");
    // PNG data under a BMP name is no bitmap either.
    QImage(8, 8, QImage::Format_RGB32).save(folder.file(QStringLiteral("png.bmp")), "PNG");
    // A folder with a picture's name exists on disk, so a check for existence alone would let it
    // through.
    QDir(folder.path()).mkdir(QStringLiteral("folder.bmp"));

    struct Case {
        const char* file;
        std::string message;
    };
    const Case cases[] = {
        {"missing.bmp", "Cannot open file \"" + folder.fullPath("missing.bmp") + "\". No such file or directory"},
        {"folder.bmp", "Cannot open file \"" + folder.fullPath("folder.bmp") + "\". Is a directory"},
        {"text.bmp", "Bitmap image is not valid"},
        {"png.bmp", "Bitmap image is not valid"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.file);
        EXPECT_EQ(failureOf(bad.file), bad.message);
        // Button 1 got the ship picture before the loop. Checking inside the loop ties a lost
        // picture to the case that lost it.
        EXPECT_EQ(picture(1), kShipColour);
    }
}

TEST_F(CellPictureTest, FilesAreLookedUpInTheWorkingFolderNotBesideTheProgram)
{
    // The message must name this folder's path, so the lookup has to follow the current folder at
    // the time of the call. It goes out of scope before the fixture's own folder does.
    WorkingFolder elsewhere; // empty
    EXPECT_EQ(failureOf("море.bmp"),
              "Cannot open file \"" + elsewhere.fullPath(QStringLiteral("море.bmp")) + "\". No such file or directory");
}

TEST_F(CellPictureTest, NewMatchesReuseAnUnchangedPictureAndShowAChangedOneAtOnce)
{
    const QString file = folder.file(QStringLiteral("free.bmp"));
    // Equal cache keys mean the same shared icon, which comparing colours could not tell from a
    // second copy of the picture.
    const auto iconKey = [this](int cell) { return button(cell)->icon().cacheKey(); };
    form->btnAgainClick();
    const qint64 first = iconKey(1);
    EXPECT_EQ(iconKey(200), first) << "one picture for every cell of a new match";

    // The same bytes written again are the same picture.
    writeBmp(file, kFreeColour);
    form->btnAgainClick();
    EXPECT_EQ(iconKey(1), first);
    EXPECT_EQ(picture(1), kFreeColour);

    writeBmp(file, Qt::red);
    form->btnAgainClick();
    // The key must change along with the contents; cells 1 and 200 then show that both ends of the
    // two boards were refreshed.
    EXPECT_NE(iconKey(1), first);
    EXPECT_EQ(picture(1), QColor(Qt::red));
    EXPECT_EQ(picture(200), QColor(Qt::red));

    // Read at every use: a file gone since is missed at once, whatever was read before.
    ASSERT_TRUE(QFile::remove(file));
    form->btnAgainClick();
    // Counts the whole test: the three earlier new matches raised no box, and the failed one
    // raised a single box, not one for each cell. The assertion also guards the index below.
    ASSERT_EQ(errors.boxes.size(), 1u);
    EXPECT_TRUE(errors.boxes[0].text.startsWith(QStringLiteral("Не удалось открыть картинку «free.bmp»")))
        << errors.boxes[0].text.toStdString();
    EXPECT_TRUE(errors.boxes[0].details.startsWith(QStringLiteral("Cannot open file")))
        << errors.boxes[0].details.toStdString();
    EXPECT_EQ(picture(1), QColor(Qt::red));
}

class MissingMediaTest : public GameWindowTest {
protected:
    // Stops short of startGame so that a test can remove a file first; each test here starts the
    // game itself.
    void SetUp() override { writeGameMedia(folder.path()); }

    // The assertion catches a misspelt name, but a fatal failure in a helper leaves only the
    // helper, and the test runs on.
    void remove(const char* name) { ASSERT_TRUE(QFile::remove(folder.file(QString::fromUtf8(name)))); }

    // What failed and what to do, then why.
    QString expectedBox(const char* kind, const char* name)
    {
        // An empty kind selects the picture sentence, any other text the sound sentence.
        const QString sentence
            = *kind == '\0'
                  ? QStringLiteral("Не удалось открыть картинку «%1» в папке «%2» — положите туда исправный рисунок "
                                   "BMP с этим именем.")
                  : QStringLiteral("Не удалось воспроизвести звук «%1» из папки «%2» — положите туда исправный "
                                   "звуковой файл с этим именем.");
        return sentence.arg(QString::fromUtf8(name), folder.shownPath())
               + QStringLiteral("\nПричина: нет такого файла или папки.");
    }

    // The failure's own message, in the box's details.
    QString expectedDetails(const char* kind, const char* name)
    {
        // The kind carries its own trailing space: "sound " gives "Cannot open sound file", and ""
        // gives "Cannot open file".
        return QStringLiteral("Cannot open %1file \"%2\". No such file or directory.")
            .arg(QString::fromLatin1(kind), QString::fromStdString(folder.fullPath(QString::fromUtf8(name))));
    }
};

TEST_F(MissingMediaTest, MissingShipPictureAndHitSoundGiveOneBoxAndTheQuestionIsShown)
{
    remove("ship.bmp");
    remove("BLAM.wav");
    startGame();
    // A ship cell makes a hit, which needs both removed files in the same shot.
    const int cell = fixedShipCells(1)[0];
    click(cell);
    ASSERT_EQ(errors.boxes.size(), 1u);
    EXPECT_EQ(errors.boxes[0].title, applicationTitle());
    // Both failures, one a line.
    EXPECT_EQ(errors.boxes[0].text, expectedBox("", "ship.bmp") + '\n' + expectedBox("sound ", "BLAM.wav"));
    EXPECT_EQ(errors.boxes[0].details, expectedDetails("", "ship.bmp") + '\n' + expectedDetails("sound ", "BLAM.wav"));
    EXPECT_FALSE(picture(cell).isValid());
    // The hit still leads to question 1, in the window and in the match state.
    EXPECT_EQ(EditQ(*form)->text(), QString::fromStdString(questionText("Вопрос", 1)));
    EXPECT_EQ(form->matchState().CurrentQuestion, 1);
    // The cell is what it shows: unshot to the screen reader, and still
    // without a picture at another scale.
    EXPECT_EQ(button(cell)->accessibleName(), QStringLiteral("Поле игрока 1, А1, не обстреляна"));
    form->applyScale(DesignScale::forScreen({1920, 1080}));
    EXPECT_FALSE(picture(cell).isValid());
}

TEST_F(MissingMediaTest, MissingSoundOfAMissStillPassesTheMove)
{
    remove("waves.wav");
    startGame();
    click(kWaterCell);
    ASSERT_EQ(errors.boxes.size(), 1u);
    EXPECT_EQ(errors.boxes[0].text, expectedBox("sound ", "waves.wav"));
    EXPECT_EQ(picture(kWaterCell), kWaterColour);
    // Player 1's move label is hidden, which shows that the miss gave the move away despite the
    // silent shot.
    EXPECT_TRUE(lblHod1(*form)->isHidden());
}

TEST_F(MissingMediaTest, MissingFreePictureGivesOneBoxForTheWholeNewMatch)
{
    remove("free.bmp");
    startGame();
    btnAgain(*form)->show();
    clickWidget(btnAgain(*form));
    // Both boards need this picture, yet the failure is reported once.
    ASSERT_EQ(errors.boxes.size(), 1u);
    EXPECT_EQ(errors.boxes[0].text, expectedBox("", "free.bmp"));
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Набрано очков: 0"));
    EXPECT_EQ(form->matchState().GameOn, 1);
}

TEST_F(MissingMediaTest, MissingRightAnswerSoundStillCountsThePoint)
{
    remove("ex-phs-7.wav");
    startGame();
    click(fixedShipCells(1)[0]);
    answer(rightVariant(1));
    ASSERT_EQ(errors.boxes.size(), 1u);
    EXPECT_EQ(errors.boxes[0].text, expectedBox("sound ", "ex-phs-7.wav"));
    // The point and the answered picture must both arrive although the sound between the answer
    // and the next move failed.
    EXPECT_EQ(lblPoints1(*form)->text(), QStringLiteral("Набрано очков: 1"));
    EXPECT_EQ(picture(fixedShipCells(1)[0]), kAnsweredColour);
}

} // namespace
} // namespace tarvella::testing
