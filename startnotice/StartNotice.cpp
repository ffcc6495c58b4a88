// Shows the start-up notice in a box over the program's window.
#include "StartNotice.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtGlobal>

namespace tarvella {

namespace {

// The static is built on first use and handed out by reference, so setStartNotice and
// showStartNotice work on the same string.
QString& ownNotice()
{
    static QString text;
    return text;
}

} // namespace

void setStartNotice(const QString& text)
{
    ownNotice() = text;
}

void showStartNotice(QWidget* window, const QString& alsoSay)
{
    QString text = ownNotice().trimmed();
    ownNotice().clear();
    const QString launchers = qEnvironmentVariable(kStartNoticeVariable).trimmed();
    qunsetenv(kStartNoticeVariable);
    if (text.isEmpty())
        text = launchers;
    if (!alsoSay.isEmpty())
        text = text.isEmpty() ? alsoSay : text + QStringLiteral("\n\n") + alsoSay;
    if (text.isEmpty())
        return;
    // With window as its context, the timer drops the call if the window is destroyed before the
    // event loop gets to it.
    QTimer::singleShot(0, window, [window = QPointer<QWidget>(window), text] {
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Тарвелла"), text, QMessageBox::Ok, window);
        box->setObjectName(QStringLiteral("startNotice"));
        // open() returns at once, so the box lives on the heap and deletes itself when closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
}

} // namespace tarvella
