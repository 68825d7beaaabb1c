#pragma once
// The window hook of the plot windows: four window events as callbacks,
// raised before the form's own handling of them. Minimise and Restore come
// from the window state changes; BeforeShow when the form is being shown,
// AfterShow once the show has been processed and the event loop has run.
// The hook is owned by the form it watches and goes with it.
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

class TFormEvents : public QObject {
    Q_OBJECT
public:
    explicit TFormEvents(QWidget* owner);

    // The watched form; nullptr unhooks. A second form unhooks the first.
    QWidget* Form() const { return form_; }
    void SetForm(QWidget* form);

    std::function<void()> OnBeforeShow;
    std::function<void()> OnAfterShow;
    std::function<void()> OnMinimize;
    std::function<void()> OnRestore;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> form_;
};
