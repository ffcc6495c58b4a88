// Where the editor reports a failed command: the interface and its message box.
#pragma once

#include <QString>

class QWidget;

namespace editor {

// The application's title: its error boxes carry it as their caption.
inline constexpr const char* kApplicationTitle = "Tarvellaeditor";

// Where a failed command is reported; tests record instead of showing a box.
// details, where there are any, is what the library or the system said,
// in its own words; it is there for whoever asks, behind the text.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    virtual void showError(QWidget* parent, const QString& caption, const QString& text, const QString& details) = 0;
};

// An error icon, the text, the details behind a button, and OK.
class MessageErrorBox final : public ErrorBox {
public:
    void showError(QWidget* parent, const QString& caption, const QString& text, const QString& details) override;
};

} // namespace editor
