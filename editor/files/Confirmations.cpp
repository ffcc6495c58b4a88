// The editor's questions as message boxes.
#include "Confirmations.h"

#include "EditorTitle.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace editor {

namespace {

// File names and typed texts are shown as they are, never as markup.
void showAsPlainText(QMessageBox& box)
{
    // With Qt's automatic format, a text that looks like HTML would be rendered as markup.
    box.setTextFormat(Qt::PlainText);
    // Reaches the label of the informative text as well. It finds only labels that already exist,
    // so callers set the informative text before calling showAsPlainText.
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

// Qt's standard button, worded in Russian whatever the desktop's language.
void name(QMessageBox& box, QMessageBox::StandardButton which, const char* text)
{
    // Only the caption changes: the button keeps its standard identity, which is how
    // standardButton() recognises the answer later.
    box.addButton(which)->setText(QString::fromUtf8(text));
}

// A warning with «Да» and «Нет», «Нет» taken by Enter and Esc: true for «Да».
bool askYesNo(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle), text, QMessageBox::NoButton,
                    parent);
    showAsPlainText(box);
    name(box, QMessageBox::Yes, "Да");
    name(box, QMessageBox::No, "Нет");
    // Default and escape buttons are looked up among those already in the box, so this has to
    // follow the two name() calls.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    // Closing the window counts as the escape button, so it answers «Нет», like Esc.
    return box.standardButton(box.clickedButton()) == QMessageBox::Yes;
}

} // namespace

SaveChangesAnswer MessageConfirmations::askSaveChanges(QWidget* parent)
{
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle),
                    QString::fromUtf8(kSaveChangesQuestion), QMessageBox::NoButton, parent);
    name(box, QMessageBox::Save, "Сохранить");
    name(box, QMessageBox::Discard, "Не сохранять");
    name(box, QMessageBox::Cancel, "Отмена");
    // Enter saves and Esc cancels, so throwing the work away takes a deliberate choice of «Не
    // сохранять».
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Save:
        return SaveChangesAnswer::Save;
    case QMessageBox::Discard:
        return SaveChangesAnswer::Discard;
    // Whatever is neither Save nor Discard becomes Cancel, the answer that neither writes nor
    // drops anything.
    default:
        return SaveChangesAnswer::Cancel;
    }
}

bool MessageConfirmations::askReplace(QWidget* parent, const QString& path)
{
    return askYesNo(parent, QStringLiteral("Файл «%1» уже есть. Заменить его?").arg(QDir::toNativeSeparators(path)));
}

bool MessageConfirmations::askOverwriteChanged(QWidget* parent, const QString& path, const QString& change)
{
    // Both values go into one arg() call, which fills the places in a single pass. With chained
    // calls, a "%2" inside the file name would be taken for the place of change.
    return askYesNo(parent,
                    QStringLiteral("Файл «%1» изменён на диске после того, как редактор открыл или сохранил его: %2. "
                                   "Записать поверх него то, что в редакторе?")
                        .arg(QDir::toNativeSeparators(path), change));
}

bool MessageConfirmations::askSaveAnyway(QWidget* parent, const QString& heading, const QString& list,
                                         int firstNumber)
{
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle), heading, QMessageBox::NoButton,
                    parent);
    box.setInformativeText(list);
    showAsPlainText(box);
    // These buttons have captions of their own and no standard identity, so the answer is found by
    // comparing the clicked button's pointer, not through standardButton().
    QPushButton* save = box.addButton(QStringLiteral("Сохранить так"), QMessageBox::AcceptRole);
    QPushButton* back
        = box.addButton(QStringLiteral("Вернуться к вопросу %1").arg(firstNumber), QMessageBox::RejectRole);
    // Enter, Esc and closing the window all lead back to the question; saving as is needs its own
    // button.
    box.setDefaultButton(back);
    box.setEscapeButton(back);
    box.exec();
    return box.clickedButton() == save;
}

bool MessageConfirmations::askReplaceCharacters(QWidget* parent, const QString& list)
{
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kApplicationTitle),
                    QString::fromUtf8(kReplaceCharactersQuestion), QMessageBox::NoButton, parent);
    box.setInformativeText(list);
    showAsPlainText(box);
    QPushButton* replace = box.addButton(QStringLiteral("Заменить все"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(QStringLiteral("Оставить как есть"), QMessageBox::RejectRole);
    // Unlike in askSaveAnyway, Enter accepts the change here, while Esc or closing the window
    // keeps the characters. A false result therefore means "leave the texts alone", and this box
    // offers no separate way to cancel.
    box.setDefaultButton(replace);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == replace;
}

} // namespace editor
