// The accessible side of the game's notices: the alert role and the alert event.
#include "AccessibleAlert.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tarvella {

namespace {

constexpr const char* kAlertProperty = "tarvellaAccessibleAlert";

QAccessibleInterface* alertFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->property(kAlertProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::AlertMessage);
}

} // namespace

void makeAccessibleAlert(QWidget* widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(alertFactory);
        return true;
    }();
    (void)installed;
    widget->setProperty(kAlertProperty, true);
    // One made for it before, of its own kind, gives way to the alert.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made != nullptr && made->role() != QAccessible::AlertMessage)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void announceAlert(QWidget* widget, const QString& text)
{
    widget->setAccessibleName(text);
    if (text.isEmpty())
        return;
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace tarvella
