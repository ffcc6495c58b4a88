// The game's failures put in its error box: title, full stops, choices.
#include "ErrorReportBox.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tarvella {

namespace {

ErrorBoxContent contentOf(const ErrorReport& report, const QStringList& choices, int defaultChoice)
{
    return {applicationTitle(), withFullStop(report.text), withFullStop(report.details), choices, defaultChoice};
}

} // namespace

QString applicationTitle()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // A name such as "quiz.v2.exe" gives "quiz"; a name without a dot comes back whole.
    return name.section(QLatin1Char('.'), 0, 0);
}

QString withFullStop(const std::string& message)
{
    // The bytes are read as UTF-8.
    QString text = QString::fromStdString(message);
    // The empty check keeps missing details empty, so the message box gets no details button for a
    // lone dot.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

void showErrorBox(ErrorBox& box, QWidget* parent, const ErrorReport& report)
{
    // With no choices the default index 0 matches no button, and the result could only be -1.
    box.show(parent, contentOf(report, {}, 0));
}

int askInErrorBox(ErrorBox& box, QWidget* parent, const ErrorReport& report, const QStringList& choices,
                  int defaultChoice)
{
    // The index goes on unchecked; MessageErrorBox sets no default button when it is out of range.
    return box.show(parent, contentOf(report, choices, defaultChoice));
}

} // namespace tarvella
