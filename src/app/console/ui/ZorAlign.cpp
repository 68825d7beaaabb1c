/*
 * Docks the aligned children of one container by shrinking a free rectangle: a placed child takes
 * a strip along its edge, and the next child is placed in what remains. Nothing is remembered
 * between calls, so a change of size, text, visibility, parent or alignment needs a new call.
 */
#include "app/console/ui/ZorAlign.h"

#include <QLayout>
#include <QWidget>
#include <algorithm>

#include "app/console/ui/ZorWidgetState.h"

void ZorRealign(QWidget* container)
{
    // Containers with a layout of their own (the console) place their
    // children themselves.
    if (!container || container->layout()) return;
    QRect r = container->contentsRect();
    for (int align : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (QObject* child : container->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            const TZorWidgetState* s = TZorWidgetState::Of(w);
            // Visible is what the macro asked for, not what is on screen, so the children of a
            // form still hidden are placed too.
            if (!s || s->Align != align || s->Freed || !s->Visible || !s->HasParent || w->isWindow()) continue;
            const int width = std::max(r.width(), 0), height = std::max(r.height(), 0);
            switch (align) {
            case alTop:
                w->setGeometry(r.left(), r.top(), width, w->height());
                r.setTop(r.top() + w->height());
                break;
            case alBottom:
                // QRect's bottom is its last row: with rows 0 to 99, a control 20 high goes to 80
                // and leaves 79 as the new bottom.
                w->setGeometry(r.left(), r.bottom() + 1 - w->height(), width, w->height());
                r.setBottom(r.bottom() - w->height());
                break;
            case alLeft:
                w->setGeometry(r.left(), r.top(), w->width(), height);
                r.setLeft(r.left() + w->width());
                break;
            case alRight:
                w->setGeometry(r.right() + 1 - w->width(), r.top(), w->width(), height);
                r.setRight(r.right() - w->width());
                break;
            default: w->setGeometry(r.left(), r.top(), width, height); break;
            }
        }
    }
}
