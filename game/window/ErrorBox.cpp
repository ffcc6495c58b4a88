// Shows the game's error boxes, kept above the statistics window.
#include "ErrorBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace tarvella {

namespace {

void showCriticalBox(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    // Never under the statistics window, which stays on top: the box would
    // be out of reach and the game blocked behind it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

ErrorBoxHandler& handler()
{
    static ErrorBoxHandler current = showCriticalBox;
    return current;
}

} // namespace

QString applicationTitle()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return name.section(QLatin1Char('.'), 0, 0);
}

QString errorBoxText(const std::string& message)
{
    QString text = QString::fromStdString(message);
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

void showErrorBox(QWidget* parent, const std::string& message)
{
    handler()(parent, applicationTitle(), errorBoxText(message));
}

ErrorBoxHandler setErrorBoxHandler(ErrorBoxHandler next)
{
    ErrorBoxHandler previous = std::move(handler());
    handler() = next ? std::move(next) : ErrorBoxHandler(showCriticalBox);
    return previous;
}

} // namespace tarvella
