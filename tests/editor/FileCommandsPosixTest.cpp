// The editor's "Сохранить" on POSIX systems: a disk that fills up half-way, made by a file size limit.
#include "FileCommandsFixture.h"
#include "FileSizeLimit.h"

#include "BankFile.h"

namespace filecommandstest {
namespace {

// Makes a save run out of room after it has begun and checks that nothing of the attempt remains.
// A bank file takes 11 520 bytes, so a limit of 5000 stops the write partway. The old bytes must
// survive, no partial or hidden file may stay in the folder, and the caption keeps its star
// without taking the file's name, because the typed question is still unsaved.
TEST_F(FileCommands, ASaveThatFailsHalfWayLeavesTheOldFileAndCaption)
{
    qb::writeBankFile(local(path("bank.sb")), otherBank());
    const QByteArray oldBytes = readAll(path("bank.sb"));
    type("Новый вопрос", "а", "б", "в", 1);

    confirmations.replaceAnswers.push_back(true);
    dialogs.saveAnswers.push_back(path("bank.sb"));
    {
        FileSizeLimit limit(5000);
        ASSERT_TRUE(limit.ok());
        menuItem("mnuSave")->trigger();
    }

    EXPECT_EQ(errors.shown, std::vector<ShownError>{errorBox(
                                "Не удалось сохранить файл вопросов «" + shown(path("bank.sb"))
                                + "»: на диске не хватило места — освободите место или выберите другой диск; "
                                  "прежний файл не изменён.\nПричина: на диске нет места.",
                                "Disk full.")});
    EXPECT_EQ(readAll(path("bank.sb")), oldBytes);
    EXPECT_EQ(filesInFolder(), QStringList{"bank.sb"});
    EXPECT_EQ(frmMain.windowTitle(), "*" + title());
}

} // namespace
} // namespace filecommandstest
