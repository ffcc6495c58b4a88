// The editor's error box: a critical message box with OK.
#include "ErrorBox.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTextEdit>

namespace editor {
namespace {

// A list longer than this would take the box off the screen.
constexpr int kLinesInText = 15;
constexpr int kLinesInList = 15;

} // namespace

void MessageErrorBox::showError(QWidget* parent, const QString& caption, const QString& text)
{
    const qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
    if (text.count(QLatin1Char('\n')) < kLinesInText) {
        QMessageBox::critical(parent, caption, text);
        return;
    }
    // The first line leads as the box's text; the whole list scrolls below it,
    // shown from the start.
    QMessageBox box(QMessageBox::Critical, caption, text.left(firstBreak), QMessageBox::Ok, parent);
    box.setDetailedText(text.mid(firstBreak + 1));
    for (QAbstractButton* button : box.buttons()) {
        if (box.buttonRole(button) == QMessageBox::ActionRole)
            button->click();
    }
    if (auto* list = box.findChild<QTextEdit*>()) {
        const QFontMetrics metrics(list->font());
        list->setFixedHeight(metrics.lineSpacing() * kLinesInList + 2 * list->frameWidth()
                             + 2 * static_cast<int>(list->document()->documentMargin()));
        list->setMinimumWidth(metrics.averageCharWidth() * 80);
    }
    box.exec();
}

} // namespace editor
