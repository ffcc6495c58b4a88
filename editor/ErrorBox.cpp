// The editor's error box: a critical message box with OK.
#include "ErrorBox.h"

#include <QMessageBox>

namespace editor {

void MessageErrorBox::showError(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox::critical(parent, caption, text);
}

} // namespace editor
