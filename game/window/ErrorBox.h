// The game's error boxes: their title, their text and a handler tests replace.
#pragma once

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace tarvella {

// The program's title in error boxes: its file name up to the first dot.
QString applicationTitle();

// The box text: the failure's message with a full stop added unless it has one.
QString errorBoxText(const std::string& message);

// Shows one failure to the user: a critical box titled applicationTitle().
void showErrorBox(QWidget* parent, const std::string& message);

// Where error boxes go. Tests put a recorder here instead of a modal box;
// the previous handler is returned so it can be put back.
using ErrorBoxHandler = std::function<void(QWidget* parent, const QString& title, const QString& text)>;
ErrorBoxHandler setErrorBoxHandler(ErrorBoxHandler handler);

} // namespace tarvella
