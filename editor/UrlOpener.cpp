/*
 * Passes the address to Qt's desktop services and drops the result.
 */
#include "UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace editor {

void DesktopUrlOpener::openUrl(const QUrl& url)
{
    static_cast<void>(QDesktopServices::openUrl(url));
}

} // namespace editor
