// Opening documents and web addresses with the desktop's handler, noticing a refusal.
#include "UrlOpener.h"

#include <QDesktopServices>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace editor {

namespace {

// Runs the desktop's opener ($1) on a file or address ($2) and ends with its exit
// status, or with 0 once it has run five seconds: by then it found a
// handler, which may well keep it running as long as the page is open.
const char* const kWatchOpener = R"(
"$1" "$2" </dev/null >/dev/null 2>&1 &
opener=$!
trap 'exit 0' USR1
(sleep 5; kill -USR1 $$) >/dev/null 2>&1 &
watchdog=$!
wait "$opener"
status=$?
kill "$watchdog" 2>/dev/null
exit "$status"
)";

} // namespace

void UrlOpener::openDocument(const QUrl& url, QObject*, std::function<void()> refused)
{
    if (!openUrl(url))
        refused();
}

bool DesktopUrlOpener::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void DesktopUrlOpener::openDocument(const QUrl& url, QObject* context, std::function<void()> refused)
{
    // QDesktopServices reports only whether xdg-open started, not whether it
    // found anything to open the file or page with.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    const bool watched = url.isLocalFile() || url.scheme() == QLatin1String("http")
                         || url.scheme() == QLatin1String("https");
    if (!watched || opener.isEmpty()) {
        UrlOpener::openDocument(url, context, std::move(refused));
        return;
    }
    auto* watch = new QProcess(context);
    watch->setStandardOutputFile(QProcess::nullDevice());
    watch->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(watch, &QProcess::finished, context,
                     [watch, refused](int exitCode, QProcess::ExitStatus status) {
                         watch->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0)
                             refused();
                     });
    QObject::connect(watch, &QProcess::errorOccurred, context, [watch, refused](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        watch->deleteLater();
        refused();
    });
    watch->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromLatin1(kWatchOpener),
                                             QStringLiteral("sh"), opener,
                                             url.isLocalFile() ? url.toLocalFile() : url.toString()});
}

} // namespace editor
