#pragma once
// What a console gives its macros beside its own widgets: the forms,
// controls and bitmaps they create (the engine's class importer), the
// events of those widgets and of the console's memos, and the lifetimes.
// A macro's forms outlive the macro until they are closed; their events
// are then refused with a line in the console's output, as are events of
// freed objects. Freeing hides a widget and deletes it once the events
// under way have returned.
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "app/console/ui/ZorWidgetState.h"
#include "zor/ZorImporter.h"

class QKeyEvent;
class QWidget;

class TZorMacroScope : public QObject, public TZorClassImporter {
    Q_OBJECT
public:
    explicit TZorMacroScope(const TZorRegistry& registry);
    // The widgets of macros go (those still shown too).
    ~TZorMacroScope() override;

    // TZorClassImporter
    TZorPtr<TZorObject> NewComponent(const TZorClass* cls, TZorObject* owner) override;
    TZorPtr<TZorObject> NewBitmap(const TZorClass* cls) override;

    // A widget of the console that macros reach, as the class of that name.
    void Adopt(QWidget* widget, const char* className, TZorKind kind);
    // The object macros hold for a widget: the one they have, or a new one.
    TZorPtr<TZorObject> WrapperOf(QWidget* widget);

    // Runs the widget's handler of the event; extra is the second argument
    // (Key, Action) when the event has one.
    void Fire(QWidget* widget, TZorEvent event, TZorValue* extra = nullptr);
    // Where refused events are reported (the console's output).
    std::function<void(const std::string& line)> Report;

    // Compile and Run: while no macro runs, hidden forms of macros go.
    void BeginRun() { running_ = true; }
    void RunEnded();
    // Stop: modal forms end their runs at once.
    void EndModalLoops();
    // A form of a macro is shown.
    bool FormsOpen() const;
    // Every form and loose control of the macros goes.
    void FreeAll();

    void FreeWidget(QWidget* widget);
    void FormHidden(QWidget* form);
    // A button's click: its modal result, OnClick, and a modal form's end.
    void ButtonClicked(QWidget* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QWidget* widget, TZorKind kind);
    bool KeyPressed(QObject* watched, QKeyEvent* event);
    char FireKey(QWidget* widget, char key);
    void Refuse(const TZorWidgetState& state, TZorEvent event, const char* reason);

    const TZorRegistry& registry_;
    std::vector<QPointer<QWidget>> made_;  // by macros, in the order made
    QPointer<QWidget> pressed_;            // the control the mouse went down on
    bool running_ = false;
    bool resending_ = false;               // a key a handler changed, sent on
};
