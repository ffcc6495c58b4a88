// The editor's About window: credits, links and an OK button.
#pragma once

#include <QWidget>

class LinkLabel;
class QLabel;
class QPushButton;

namespace editor {
class HelpWindow;
class UrlOpener;
} // namespace editor

// The About window: what the programs are for and who made them. Created
// hidden once; "OK" hides it again, nothing else closes it (a window
// manager's close box or Alt+F4 is refused). It stays on top of other
// windows, except while a modal dialog of the program is open.
class TfrmAbout : public QWidget {
    Q_OBJECT

public:
    TfrmAbout(editor::UrlOpener& urls, QWidget* parent = nullptr);

    // Shows the window centred over the given one; when it is already shown
    // nothing changes.
    void showOver(const QWidget* mainWindow);

    // The text file the programmer's link shows when its address is a file:
    // the installed tree's copyright file (the program's own copy where that
    // is missing) unless set.
    QString copyrightFile() const;
    void setCopyrightFile(const QString& path) { copyrightFile_ = path; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Button1Click();
    void Label6Click();
    void Label9Click();

private:
    void keepOnTopUnlessADialogIsOpen();
    // The window the copyright and the licence show in, above this one.
    editor::HelpWindow* textWindow();
    void showLicence();

    editor::UrlOpener& urls_;
    QString copyrightFile_;
    editor::HelpWindow* textWindow_ = nullptr;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    LinkLabel* Label9 = nullptr;
    QLabel* Label5 = nullptr;
    LinkLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    LinkLabel* Label10 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* Button1 = nullptr;
};
