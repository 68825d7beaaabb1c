/*
 * Counts the running uses of a widget in a dynamic property, so that uses can nest. Whichever
 * comes last, the end of the final use or the release, posts the deletion; a widget destroyed in
 * between is noticed through the QPointer.
 */
#include "app/controls/ui/WidgetInUse.h"

namespace {
constexpr const char* UsesProperty = "widgetUses";
constexpr const char* ReleasedProperty = "widgetReleased";

int Uses(const QWidget* widget) { return widget->property(UsesProperty).toInt(); }
}  // namespace

TWidgetInUse::TWidgetInUse(QWidget* widget) : widget_(widget)
{
    if (widget) widget->setProperty(UsesProperty, Uses(widget) + 1);
}

TWidgetInUse::~TWidgetInUse()
{
    if (!widget_) return;
    const int uses = Uses(widget_) - 1;
    widget_->setProperty(UsesProperty, uses);
    if (uses == 0 && WidgetReleased(widget_)) widget_->deleteLater();
}

bool WidgetInUse(const QWidget* widget) { return widget && Uses(widget) > 0; }

bool WidgetReleased(const QWidget* widget) { return widget && widget->property(ReleasedProperty).toBool(); }

void ReleaseWidget(QWidget* widget)
{
    if (!widget || WidgetReleased(widget)) return;
    widget->setProperty(ReleasedProperty, true);
    widget->hide();
    if (!WidgetInUse(widget)) widget->deleteLater();
}
