// Shows the launcher's notice in a box over the program's window.
#include "StartNotice.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtGlobal>

namespace tarvella {

// Takes the notice from the environment at once, then opens its box from a zero-delay timer, when
// control is back in the event loop.
void showStartNotice(QWidget* window)
{
    const QString text = qEnvironmentVariable(kStartNoticeVariable).trimmed();
    qunsetenv(kStartNoticeVariable);
    if (text.isEmpty())
        return;
    QTimer::singleShot(0, window, [window = QPointer<QWidget>(window), text] {
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Тарвелла"), text, QMessageBox::Ok, window);
        box->setObjectName(QStringLiteral("startNotice"));
        // No pointer to the box is kept here, so it has to delete itself when closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
}

} // namespace tarvella
