#pragma once
// A widget that runs a command of its own (its value being stored, a dialog
// it opened, the command of one of its buttons) must outlive that command,
// even when its owner lets go of it meanwhile: a message box or dialog runs
// the event loop, and a deletion posted then would be carried out there.
// Owners that are done with such a widget release it: it is hidden at once
// and deleted when its last use has ended.
#include <QPointer>
#include <QWidget>

class TWidgetInUse {
public:
    explicit TWidgetInUse(QWidget* widget);
    ~TWidgetInUse();
    TWidgetInUse(const TWidgetInUse&) = delete;
    TWidgetInUse& operator=(const TWidgetInUse&) = delete;

private:
    QPointer<QWidget> widget_;
};

bool WidgetInUse(const QWidget* widget);
// True once the owner has released the widget.
bool WidgetReleased(const QWidget* widget);
// Hides the widget and deletes it (later, as QObject::deleteLater does) once
// no command of its own runs any more.
void ReleaseWidget(QWidget* widget);
