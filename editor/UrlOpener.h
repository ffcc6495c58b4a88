#pragma once

class QUrl;

namespace editor {

// Hands a document or web address to the desktop; tests record instead.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void openUrl(const QUrl& url) = 0;
};

// The desktop's registered handler. Neither waits for it nor checks that
// anything opened: a missing page or handler is simply not reported.
class DesktopUrlOpener final : public UrlOpener {
public:
    void openUrl(const QUrl& url) override;
};

} // namespace editor
