// Handing documents and web addresses to the desktop; tests record instead.
#pragma once

#include <functional>

class QObject;
class QUrl;

namespace editor {

// Hands a document or web address to the desktop; tests record instead.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the desktop refused at once; nothing waits for the page.
    virtual bool openUrl(const QUrl& url) = 0;
    // A document the program can show itself if need be: `refused` runs when
    // the desktop refuses it, at once or when its opener gives up a moment
    // later (no handler registered). Nothing runs after `context` is gone.
    virtual void openDocument(const QUrl& url, QObject* context, std::function<void()> refused);
};

// The desktop's registered handler. openUrl hands a page over unchecked;
// openDocument notices a desktop without a handler (no browser).
class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
    void openDocument(const QUrl& url, QObject* context, std::function<void()> refused) override;
};

} // namespace editor
