/*
 * Ties macro data to widgets by hanging a state object under each as a direct child. Of finds that
 * child, and ControlOf climbs from an inner object to the widget that has one.
 */
#include "app/console/ui/ZorWidgetState.h"

#include <QWidget>

#include "app/console/ui/ZorMacroScope.h"

TZorWidgetState::TZorWidgetState(QWidget* widget, const TZorClass* cls, TZorKind kind, TZorMacroScope* scope, bool own)
    : QObject(widget), Class(cls), Kind(kind), Scope(scope), Own(own)
{
    setObjectName("ZorState");
}

TZorWidgetState* TZorWidgetState::Of(const QObject* widget)
{
    // A deeper search could return the state of a control lying on the form instead of the form's
    // own.
    return widget ? widget->findChild<TZorWidgetState*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QWidget* TZorWidgetState::ControlOf(QObject* watched)
{
    for (QObject* o = watched; o; o = o->parent()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && Of(w)) return w;
        // Tested after the state, so a form can still be found itself, but the search does not
        // pass from a window to its owner.
        if (w && w->isWindow()) return nullptr;
    }
    return nullptr;
}

QWidget* TZorWidgetState::Widget() const { return static_cast<QWidget*>(parent()); }

bool ZorIsContainer(TZorKind kind)
{
    return kind == TZorKind::Form || kind == TZorKind::ConsoleForm || kind == TZorKind::Panel || kind == TZorKind::GroupBox;
}

bool ZorClicksByMouse(TZorKind kind)
{
    switch (kind) {
    case TZorKind::Button:
    case TZorKind::CheckBox:
    case TZorKind::RadioButton:
    case TZorKind::ListBox:
    case TZorKind::ComboBox: return false;
    default: return true;
    }
}
