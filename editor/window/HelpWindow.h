// The help page shown by the editor itself when the desktop cannot open it.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace editor {

class HelpWindow final : public QWidget {
public:
    explicit HelpWindow(QWidget* parent);

    // The page with its pictures, or where it was looked for when it is missing.
    void showPage(const QString& path);

private:
    QTextBrowser* txtHelp = nullptr;
};

} // namespace editor
