// The editor's file commands on real files in a temporary folder, with the dialogs answered by the test.
#pragma once

#include "EditorTestWindow.h"

#include "QuestionRecord.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace filecommandstest {

using editortest::EditorWindowTest;
using editortest::Screen;
using editortest::ShownError;


inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline std::string local(const QString& path)
{
    return path.toStdString();
}

inline ShownError errorBox(const QString& text, const QString& details = {})
{
    return {QStringLiteral("Tarvellaeditor"), text, details};
}

// A bank as another editor might have left it.
inline qb::QuestionBank otherBank()
{
    qb::QuestionBank bank;
    for (int n = 1; n <= qb::kQuestionCount; ++n) {
        bank[n].QuestionText = "Другой вопрос " + std::to_string(n);
        bank[n].Variant1 = "да";
        bank[n].Variant2 = "нет";
        bank[n].Variant3 = "не знаю";
    }
    return bank;
}

class FileCommands : public EditorWindowTest {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString path(const QString& name) const { return folder_.filePath(name); }
    // A path as the error boxes show it: with the system's own separators.
    static QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

    // The questions before replacing a file or dropping unsaved work are
    // answered "go on": these tests are about what the commands do then.
    void saveAs(const QString& file)
    {
        if (QFile::exists(file))
            confirmations.replaceAnswers.push_back(true);
        dialogs.saveAnswers.push_back(file);
        menuItem("mnuSaveAs")->trigger();
    }

    void open(const QString& file)
    {
        if (frmMain.hasUnsavedChanges())
            confirmations.saveChangesAnswers.push_back(editor::SaveChangesAnswer::Discard);
        dialogs.openAnswers.push_back(file);
        menuItem("mnuOpen")->trigger();
    }

    QString captionFor(const QString& fileName) const { return fileName + QStringLiteral(" - ") + title(); }

    QStringList filesInFolder() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder_;
};

} // namespace filecommandstest
