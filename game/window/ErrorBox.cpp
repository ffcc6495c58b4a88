// Shows the game's error boxes, kept above the statistics window.
#include "ErrorBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace tarvella {

namespace {

ErrorBoxContent contentOf(const ErrorReport& report, const QStringList& choices, int defaultChoice)
{
    return {applicationTitle(), withFullStop(report.text), withFullStop(report.details), choices, defaultChoice};
}

} // namespace

int MessageErrorBox::show(QWidget* parent, const ErrorBoxContent& content)
{
    QMessageBox box(QMessageBox::Critical, content.title, content.text, QMessageBox::NoButton, parent);
    // The English words only for whoever asks: a technician, a bug report.
    box.setDetailedText(content.details);
    std::vector<QAbstractButton*> buttons;
    if (content.choices.isEmpty())
        box.setStandardButtons(QMessageBox::Ok);
    for (const QString& choice : content.choices)
        buttons.push_back(box.addButton(choice, QMessageBox::AcceptRole));
    if (content.defaultChoice >= 0 && std::size_t(content.defaultChoice) < buttons.size())
        box.setDefaultButton(static_cast<QPushButton*>(buttons[std::size_t(content.defaultChoice)]));
    // Never under the statistics window, which stays on top: the box would
    // be out of reach and the game blocked behind it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return chosen == buttons.end() ? -1 : static_cast<int>(chosen - buttons.begin());
}

QString applicationTitle()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return name.section(QLatin1Char('.'), 0, 0);
}

QString withFullStop(const std::string& message)
{
    QString text = QString::fromStdString(message);
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

void showErrorBox(ErrorBox& box, QWidget* parent, const ErrorReport& report)
{
    box.show(parent, contentOf(report, {}, 0));
}

int askInErrorBox(ErrorBox& box, QWidget* parent, const ErrorReport& report, const QStringList& choices,
                  int defaultChoice)
{
    return box.show(parent, contentOf(report, choices, defaultChoice));
}

} // namespace tarvella
