// The help page shown by the editor itself when the desktop cannot open it.
#include "HelpWindow.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace editor {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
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
    if (QFileInfo(path).isFile()) {
        txtHelp->setSource(QUrl::fromLocalFile(path));
    } else {
        txtHelp->setHtml(QStringLiteral("<h2>Помощь не найдена</h2><p>Файла «%1» нет в папке «%2».</p>"
                                        "<p>Программа ищет его в папке, в которой её запустили.</p>")
                             .arg(QFileInfo(path).fileName().toHtmlEscaped(),
                                  QFileInfo(path).absolutePath().toHtmlEscaped()));
    }
    show();
    activateWindow(); // the window manager raises it too
}

} // namespace editor
