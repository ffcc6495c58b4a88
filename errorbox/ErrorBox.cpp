// The real error box: a critical message box with its choices or OK, long lists scrolled.
#include "ErrorBox.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <vector>

namespace tarvella {

namespace {

// A list longer than this would take the box off the screen.
constexpr int kLinesInText = 15;
constexpr int kLinesInList = 15;

} // namespace

int MessageErrorBox::show(QWidget* parent, const ErrorBoxContent& content)
{
    const QString& text = content.text;
    const qsizetype firstBreak = text.indexOf(QLatin1Char('\n'));
    const bool list = text.count(QLatin1Char('\n')) >= kLinesInText;
    // The first line of a long list leads as the box's text; the whole list
    // scrolls below it, shown from the start.
    QMessageBox box(QMessageBox::Critical, content.title, list ? text.left(firstBreak) : text, QMessageBox::NoButton,
                    parent);
    box.setTextFormat(Qt::PlainText); // file names and cell texts are never markup
    // The system's own words only for whoever asks: a technician, a bug report.
    if (list)
        box.setDetailedText(content.details.isEmpty() ? text.mid(firstBreak + 1)
                                                      : text.mid(firstBreak + 1) + "\n\n" + content.details);
    else if (!content.details.isEmpty())
        box.setDetailedText(content.details);
    std::vector<QAbstractButton*> buttons;
    if (content.choices.isEmpty())
        box.setStandardButtons(QMessageBox::Ok);
    for (const QString& choice : content.choices)
        buttons.push_back(box.addButton(choice, QMessageBox::AcceptRole));
    if (content.defaultChoice >= 0 && std::size_t(content.defaultChoice) < buttons.size())
        box.setDefaultButton(static_cast<QPushButton*>(buttons[std::size_t(content.defaultChoice)]));
    if (list) {
        // The list open at once, in a view tall enough for it.
        for (QAbstractButton* button : box.buttons())
            if (box.buttonRole(button) == QMessageBox::ActionRole)
                button->click();
        if (auto* detailsView = box.findChild<QTextEdit*>()) {
            const QFontMetrics metrics(detailsView->font());
            detailsView->setFixedHeight(metrics.lineSpacing() * kLinesInList + 2 * detailsView->frameWidth()
                                        + 2 * static_cast<int>(detailsView->document()->documentMargin()));
            detailsView->setMinimumWidth(metrics.averageCharWidth() * 80);
        }
    }
    // Never under a window that stays on top: the box would be out of reach
    // and the program blocked behind it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return chosen == buttons.end() ? -1 : static_cast<int>(chosen - buttons.begin());
}

} // namespace tarvella
