// The help page, and texts the About window shows, in a window of the editor's own.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace editor {

class HelpWindow final : public QWidget {
public:
    // Qt::Dialog for one opened from a window that stays on top: the window
    // manager keeps it above that one.
    explicit HelpWindow(QWidget* parent, Qt::WindowFlags flags = Qt::Window);

    // The page with its pictures, or where it was looked for when it is missing.
    void showPage(const QString& path);
    // A text file as it is written, or where it was looked for.
    void showTextFile(const QString& title, const QString& path);
    // A page made by the program itself.
    void showHtml(const QString& title, const QString& html);

private:
    void showUp();
    // Within the screen the editor is on, frame and all: smaller there if need be.
    void fitToScreen();

    static constexpr int kFrameSide = 8;
    static constexpr int kFrameTop = 32;

    QTextBrowser* txtHelp = nullptr;
    bool placed_ = false;
};

} // namespace editor
