// Marks an edit field whose text a save would cut or write with "?", while the teacher types.
#pragma once

#include <QColor>
#include <QString>

class QLineEdit;

namespace editor {

// The colour a field takes while its text would not be saved as typed.
QColor warningColour();

// Keeps the field's colour and tooltip in step with its text: the usual
// tooltip, and under it what a save would do to the text.
void watchTextField(QLineEdit* field, const QString& usualToolTip);

} // namespace editor
