#pragma once
// The drag source of the program's memos: a left-button press that moves the
// system's drag distance starts the drag, so a plain click (or a double
// click) stays a click.
#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

class TDragStarter : public QObject {
public:
    // Watches Widget (a memo's viewport); StartDrag hands over what is dragged.
    TDragStarter(QWidget* widget, std::function<void()> startDrag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> startDrag_;
    QPoint pressPos_;
    bool pressed_ = false;
};
