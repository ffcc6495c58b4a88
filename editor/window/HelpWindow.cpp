// The help page, and texts the About window shows, in a window of the editor's own.
#include "HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace editor {

HelpWindow::HelpWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Помощь"));
    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    // Links within the page stay here, web addresses go to the browser.
    txtHelp->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtHelp);
    resize(900, 700);
}

void HelpWindow::showPage(const QString& path)
{
    txtHelp->document()->setDefaultFont(txtHelp->font());
    if (QFileInfo(path).isFile()) {
        txtHelp->setSource(QUrl::fromLocalFile(path));
    } else {
        txtHelp->setHtml(QStringLiteral("<h2>Помощь не найдена</h2><p>Файла «%1» нет в папке «%2».</p>"
                                        "<p>Программа ищет его в папке, в которой её запустили.</p>")
                             .arg(QFileInfo(path).fileName().toHtmlEscaped(),
                                  QFileInfo(path).absolutePath().toHtmlEscaped()));
    }
    setWindowTitle(QStringLiteral("Помощь"));
    showUp();
}

void HelpWindow::showTextFile(const QString& title, const QString& path)
{
    setWindowTitle(title);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Laid out by columns, as such files are.
        txtHelp->document()->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        txtHelp->setPlainText(QString::fromUtf8(file.readAll()));
    } else {
        txtHelp->document()->setDefaultFont(txtHelp->font());
        txtHelp->setHtml(QStringLiteral("<h2>Файл не найден</h2><p>Программа искала его здесь: «%1».</p>")
                             .arg(QDir::toNativeSeparators(path).toHtmlEscaped()));
    }
    showUp();
}

void HelpWindow::showHtml(const QString& title, const QString& html)
{
    setWindowTitle(title);
    txtHelp->document()->setDefaultFont(txtHelp->font());
    txtHelp->setHtml(html);
    showUp();
}

void HelpWindow::showUp()
{
    fitToScreen();
    show();
    raise();
    activateWindow(); // the window manager raises it too
}

void HelpWindow::fitToScreen()
{
    const QScreen* screen = parentWidget() != nullptr && parentWidget()->screen() != nullptr
                                ? parentWidget()->screen()
                                : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // The frame the window manager adds is not known before the first show:
    // room is left for a title bar and the borders.
    const QRect room = screen->availableGeometry().adjusted(kFrameSide, kFrameTop, -kFrameSide, -kFrameSide);
    const QSize size = this->size().boundedTo(room.size());
    QRect place(isVisible() || placed_ ? pos() : QPoint(), size);
    if (!placed_ || !room.contains(place))
        place.moveCenter(room.center());
    setGeometry(place);
    placed_ = true;
}

} // namespace editor
