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

void MessageErrorBox::showError(QWidget* parent, const QString& caption, const QString& text, const QString& details)
{
    const qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
    const bool list = text.count(QLatin1Char('\n')) >= kLinesInText;
    // The first line of a long list leads as the box's text; the whole list
    // scrolls below it, shown from the start.
    QMessageBox box(QMessageBox::Critical, caption, list ? text.left(firstBreak) : text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText); // file names and cell texts are never markup
    if (!list) {
        if (!details.isEmpty())
            box.setDetailedText(details);
        box.exec();
        return;
    }
    box.setDetailedText(details.isEmpty() ? text.mid(firstBreak + 1) : text.mid(firstBreak + 1) + "\n\n" + details);
    for (QAbstractButton* button : box.buttons()) {
        if (box.buttonRole(button) == QMessageBox::ActionRole)
            button->click();
    }
    if (auto* detailsView = box.findChild<QTextEdit*>()) {
        const QFontMetrics metrics(detailsView->font());
        detailsView->setFixedHeight(metrics.lineSpacing() * kLinesInList + 2 * detailsView->frameWidth()
                                    + 2 * static_cast<int>(detailsView->document()->documentMargin()));
        detailsView->setMinimumWidth(metrics.averageCharWidth() * 80);
    }
    box.exec();
}

} // namespace editor
