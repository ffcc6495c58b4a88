// The warning colour and tooltip of an edit field.
#include "TextFieldWarning.h"

#include "TextProblems.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>

namespace editor {

namespace {

// Rebuilds both colour and tooltip from the usual ones at every change, so repeated warnings never
// pile up.
void showWarning(QLineEdit* field, const QString& usualToolTip, const QPalette& usualPalette)
{
    const TextCheck check = checkText(field->text().toStdString());
    if (check.fine()) {
        field->setPalette(usualPalette);
        field->setToolTip(usualToolTip);
        return;
    }
    QPalette palette = usualPalette;
    palette.setColor(QPalette::Base, warningColour());
    field->setPalette(palette);
    field->setToolTip(usualToolTip + QLatin1Char('\n') + QString::fromStdString(describeCheck(check)) + QLatin1Char('.'));
}

} // namespace

QColor warningColour()
{
    return QColor(255, 214, 214);
}

void watchTextField(QLineEdit* field, const QString& usualToolTip)
{
    // Taken before a warning can recolour the field; a second call while the warning shows would
    // keep that colour as the usual one.
    const QPalette usualPalette = field->palette();
    field->setToolTip(usualToolTip);
    // textChanged also fires for setText, so texts set by the program are checked too; text
    // already present waits for its next change.
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [field, usualToolTip, usualPalette] { showWarning(field, usualToolTip, usualPalette); });
}

} // namespace editor
