// The questions the editor asks before work could be lost or a file changed; tests answer them.
#pragma once

#include <QString>

class QWidget;

namespace editor {

inline constexpr const char* kSaveChangesQuestion = "Сохранить изменения?";
// Headings of the list shown before saving.
inline constexpr const char* kUnfinishedBankHeading = "Банк вопросов заполнен не до конца:";
inline constexpr const char* kChangedTextsHeading = "Эти тексты будут записаны в файл не так, как набраны:";
inline constexpr const char* kChecksHeading = "Проверьте банк вопросов:";

inline constexpr const char* kReplaceCharactersQuestion
    = "В текстах есть знаки, которых нет в кодировке Windows-1251: в файле они станут «?». Заменить их?";

enum class SaveChangesAnswer { Save, Discard, Cancel };

class Confirmations {
public:
    virtual ~Confirmations() = default;
    // «Сохранить изменения?» with Сохранить / Не сохранять / Отмена.
    virtual SaveChangesAnswer askSaveChanges(QWidget* parent) = 0;
    // Whether an existing file may be replaced.
    virtual bool askReplace(QWidget* parent, const QString& path) = 0;
    // Whether a bank changed on disk since it was opened or saved here (by
    // another editor, another program) may be written over; change says what
    // became of it.
    virtual bool askOverwriteChanged(QWidget* parent, const QString& path, const QString& change) = 0;
    // What is unfinished and the texts a save would change, under a heading
    // that says which; true saves anyway, false goes back to question firstNumber.
    virtual bool askSaveAnyway(QWidget* parent, const QString& heading, const QString& list, int firstNumber) = 0;
    // The characters code page 1251 lacks and their stand-ins, one a line;
    // true puts the stand-ins in everywhere.
    virtual bool askReplaceCharacters(QWidget* parent, const QString& list) = 0;
};

// Message boxes with Qt's standard buttons, worded in Russian whatever the desktop's language.
class MessageConfirmations final : public Confirmations {
public:
    SaveChangesAnswer askSaveChanges(QWidget* parent) override;
    bool askReplace(QWidget* parent, const QString& path) override;
    bool askOverwriteChanged(QWidget* parent, const QString& path, const QString& change) override;
    bool askSaveAnyway(QWidget* parent, const QString& heading, const QString& list, int firstNumber) override;
    bool askReplaceCharacters(QWidget* parent, const QString& list) override;
};

} // namespace editor
