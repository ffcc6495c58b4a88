// Notices a screen reader announces: an alert's role and its words as its name.
#pragma once

#include <QString>

class QWidget;

namespace tarvella {

// From now on the widget is an alert to assistive technology (a screen
// reader speaks an alert as it appears), whatever its own kind.
void makeAccessibleAlert(QWidget* widget);

// The alert's words, told as it shows: its name, then the platform's alert
// event. An empty text leaves it nameless while it is hidden.
void announceAlert(QWidget* widget, const QString& text);

} // namespace tarvella
