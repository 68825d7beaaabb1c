/*
 * Sets up a thumbnail of 160 by 160 pixels and opens the menu given to SetPopup, if there is one.
 */
#include "teldesign/ui/DesignerImage.h"

#include <QContextMenuEvent>
#include <QMenu>

#include "app/forms/ui/WidgetHelpers.h"

TDesignerImage::TDesignerImage(QWidget* parent, const char* name, const char* hint) : TPlotImage(parent)
{
    setObjectName(name);
    SetHint(this, hint);
    Resize(160, 160);
}

void TDesignerImage::contextMenuEvent(QContextMenuEvent* event)
{
    if (popup_) popup_->popup(event->globalPos());
}
