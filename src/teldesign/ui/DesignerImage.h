#pragma once
// A thumbnail of a designer window: the picture control of the plot windows
// (pointer moves in picture pixels, a drag of the picture once the left
// button has moved) with the thumbnail's own pop-up menu.
#include "analysis/frame/ui/PlotImage.h"

class QMenu;

class TDesignerImage : public TPlotImage {
    Q_OBJECT
public:
    TDesignerImage(QWidget* parent, const char* name, const char* hint);

    void SetPopup(QMenu* popup) { popup_ = popup; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QMenu* popup_ = nullptr;
};
